// Announcements reach a screen reader as it listens: a notification object shown with
// the text as its name, the focus left alone.

#include "platform/steady_clock.h"
#include "support/heard_announcements.h"
#include "toolkit/announce.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using toolkit::Urgency;

TEST(Announce, EachTextIsAShownNotificationNamedByItAndTheFocusStays)
{
    HeardAnnouncements heard;
    qint64 now = 0;
    platform::ScopedSteadyClock clock([&now] { return now; });
    QWidget window;
    auto *box = new QLineEdit(&window);
    (new QVBoxLayout(&window))->addWidget(box);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), box);

    toolkit::announce(&window, QStringLiteral("Записано"));
    toolkit::announce(&window, QStringLiteral("Остават 10 секунди"), Urgency::Assertive);
    now += 60'000;                                           // long after the warning was said
    toolkit::announce(&window, QStringLiteral("Записано"));  // the same words again are heard again

    const auto &all = HeardAnnouncements::all();
    ASSERT_EQ(all.size(), 3U);
    EXPECT_EQ(
        HeardAnnouncements::texts(QAccessible::Notification),
        QStringList({QStringLiteral("Записано"), QStringLiteral("Остават 10 секунди"), QStringLiteral("Записано")}));
    for (const auto &h : all)
        EXPECT_TRUE(h.showing) << h.text.toStdString();
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(window.focusWidget(), box);
}

// Each announcement cuts short what Orca was saying, so a polite text made while an
// assertive one is still being said (the solution right after time-up) waits for it and
// is said after it, with any other polite text that waited; an assertive one never waits.
TEST(Announce, PoliteTextsWaitUntilTheAssertiveOneHasBeenSaid)
{
    HeardAnnouncements heard;
    qint64 now = 1'000;
    platform::ScopedSteadyClock clock([&now] { return now; });
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QString timeUp = QStringLiteral("Времето изтече. Полето за отговор е затворено.");

    toolkit::announce(&window, timeUp, Urgency::Assertive);
    toolkit::announce(&window, QStringLiteral("Решение: x+y"));
    now += 40;
    toolkit::announce(&window, QStringLiteral("Указание: y"));
    EXPECT_EQ(HeardAnnouncements::texts(), QStringList({timeUp}));
    auto *wait = window.findChild<QTimer *>(QStringLiteral("toolkit_announcement_wait"));
    ASSERT_NE(wait, nullptr) << "the window's timer says them later";
    EXPECT_TRUE(wait->isActive());
    EXPECT_GT(wait->interval(), 1'000) << "about as long as the words take to say";

    now += 1'500;
    toolkit::sayWaitingAnnouncements(&window);
    EXPECT_EQ(HeardAnnouncements::texts(), QStringList({timeUp})) << "still being said";
    EXPECT_TRUE(wait->isActive()) << "the timer waits for the rest";

    // A warning made meanwhile is said at once, and the polite texts wait for it too.
    now = 5'000;
    toolkit::announce(&window, QStringLiteral("Остават 10 секунди"), Urgency::Assertive);
    now = 6'000;  // time-up has been said, the warning not yet
    toolkit::sayWaitingAnnouncements(&window);
    EXPECT_EQ(HeardAnnouncements::texts(), QStringList({timeUp, QStringLiteral("Остават 10 секунди")}));

    now = 8'000;
    toolkit::sayWaitingAnnouncements(&window);
    toolkit::sayWaitingAnnouncements(&window);  // nothing left: nothing said twice
    toolkit::announce(&window, QStringLiteral("Записано"));
    EXPECT_EQ(HeardAnnouncements::texts(),
              QStringList({timeUp, QStringLiteral("Остават 10 секунди"), QStringLiteral("Решение: x+y Указание: y"),
                           QStringLiteral("Записано")}));
}

// Only the latest announcement stays shown (a review of the window reads no stale
// warning), and the one before keeps its words for a reader still asking.
TEST(Announce, OnlyTheLatestStaysShownAndTheOneBeforeKeepsItsName)
{
    HeardAnnouncements heard;
    QWidget window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(toolkit::lastAnnouncement(&window), nullptr);

    const QStringList texts{QStringLiteral("едно"), QStringLiteral("две"), QStringLiteral("три"),
                            QStringLiteral("четири")};
    QWidget *before = nullptr;
    for (const QString &text : texts) {
        toolkit::announce(&window, text);
        QWidget *latest = toolkit::lastAnnouncement(&window);
        ASSERT_NE(latest, nullptr);
        EXPECT_NE(latest, before) << "a fresh object for each announcement";
        EXPECT_TRUE(latest->isVisible());
        EXPECT_EQ(latest->focusPolicy(), Qt::NoFocus);
        EXPECT_FALSE(latest->objectName().isEmpty());
        if (before != nullptr) {
            EXPECT_FALSE(before->isVisible());
            EXPECT_EQ(before->accessibleName(), texts.at(texts.indexOf(text) - 1));
        }
        before = latest;
    }
    EXPECT_EQ(HeardAnnouncements::texts(), texts);
}
