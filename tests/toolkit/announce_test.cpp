// Announcements reach a screen reader as it listens: a notification object shown with
// the text as its name, the focus left alone.

#include "support/heard_announcements.h"
#include "toolkit/announce.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using toolkit::Urgency;

TEST(Announce, EachTextIsAShownNotificationNamedByItAndTheFocusStays)
{
    HeardAnnouncements heard;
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
    QCoreApplication::processEvents();
    toolkit::announce(&window, QStringLiteral("Записано"));  // the same words again are heard again

    const auto &all = HeardAnnouncements::all();
    ASSERT_EQ(all.size(), 3U);
    EXPECT_EQ(HeardAnnouncements::texts(QAccessible::Notification),
              QStringList({QStringLiteral("Записано"), QStringLiteral("Остават 10 секунди"), QStringLiteral("Записано")}));
    for (const auto &h : all)
        EXPECT_TRUE(h.showing) << h.text.toStdString();
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(window.focusWidget(), box);
}

// A polite text right after an assertive one (the time up, then the solution) would cut
// it short; it carries the assertive words at its head, but only within the same turn.
TEST(Announce, APoliteTextAtOnceAfterAnAssertiveOneKeepsItFirst)
{
    HeardAnnouncements heard;
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    toolkit::announce(&window, QStringLiteral("Времето изтече."), Urgency::Assertive);
    toolkit::announce(&window, QStringLiteral("Решение: x+y"));
    toolkit::announce(&window, QStringLiteral("Решение: x"));
    QCoreApplication::processEvents();
    toolkit::announce(&window, QStringLiteral("Записано"));
    EXPECT_EQ(HeardAnnouncements::texts(),
              QStringList({QStringLiteral("Времето изтече."), QStringLiteral("Времето изтече. Решение: x+y"),
                           QStringLiteral("Времето изтече. Решение: x"), QStringLiteral("Записано")}));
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
