// The demo profile's hint delays, run on the tasks window's own clock: a harder task
// counts its time and its hint delay tenfold, so a delay chosen carelessly leaves the
// hint for after the task has closed.

#include "config/config_reader.h"
#include "lesson_profile/profile.h"
#include "rules/task_session.h"
#include "support/temp_folder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Says yes to the warning before a harder task, where switch 25 gives it.
struct AlwaysYes final : rules::TaskQuestions {
    rules::Answer ask(rules::MessageCode) override { return rules::Answer::Yes; }
};

QByteArray demoFile()
{
    QFile file(QStringLiteral(LESSON_DEMO_PROFILE));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const lesson_profile::ParseResult parsed = lesson_profile::parseProfile(QString::fromUtf8(file.readAll()));
    EXPECT_TRUE(parsed.records) << parsed.error.toStdString();
    return parsed.records ? lesson_profile::toFileBytes(*parsed.records) : QByteArray();
}

}  // namespace

TEST(DemoProfile, EveryTaskOffersItsHintBeforeItsTimeIsUp)
{
    TempFolder folder;
    folder.write(QStringLiteral("QUARN.UFG"), demoFile());
    const int tasks = content::loadLesson().Uslowie_L[0].count() - 1;
    ASSERT_GE(tasks, 1);
    // The task list holds every task, in order: row t - 1 is task t.
    QStringList labels;
    for (int t = 1; t <= tasks; ++t)
        labels.append(QStringLiteral("%1 ").arg(t, 2, 10, QLatin1Char('0')));

    for (int t = 1; t <= tasks; ++t) {
        SCOPED_TRACE("task " + std::to_string(t));
        content::Lesson lesson = content::loadLesson();
        ASSERT_EQ(config::ReadLessonConfig(lesson).status, config::ConfigStatus::Applied);
        AlwaysYes yes;
        rules::TaskSession session(lesson);
        session.setQuestions(&yes);
        session.fillTaskList(labels);
        session.chooseTaskRow(t - 1);
        ASSERT_EQ(session.chosenRow(), t - 1);
        ASSERT_GT(session.remainingTime(), 0);
        ASSERT_FALSE(session.answerLocked());

        const int allowed = static_cast<int>(session.remainingTime() * 10);
        int ticks = 0;
        while (!session.hintShown() && !session.answerLocked() && ticks <= allowed + 10) {
            session.Timer_n_Timer();
            ++ticks;
        }
        EXPECT_TRUE(session.hint().startsWith(rules::TaskSession::kHintHeading))
            << "no hint in " << allowed / 10 << " seconds";
        EXPECT_FALSE(session.answerLocked()) << "the task closed before its hint came";
        EXPECT_LT(ticks, allowed) << "the hint came as the time ran out";
    }
}
