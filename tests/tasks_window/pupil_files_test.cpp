// What reaches the teacher: task files, the chooser that finds tasks, and
// "Допълнително".

#include "messages/messages.h"
#include "platform/cp1251.h"
#include "support/blocked_file.h"
#include "support/case_name.h"
#include "support/find_control.h"
#include "support/temp_folder.h"
#include "tasks_window/pupil_files.h"
#include "task_fixture.h"
#include "tasks_window/urok_n.h"
#include "toolkit/menus.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

using namespace tasks_window;

namespace {

QByteArray fileBytes(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The shipped lesson with every switch on but 25 and 31, offering its first
// `offered` tasks, shown in the tasks window.
class FilesFixture : public TaskFixture {
public:
    explicit FilesFixture(int offered = 33, const std::vector<std::pair<int, int>> &switches = {})
        : TaskFixture({.switches = switches, .offered = offered, .shortTasks = false})
    {
    }
    // Chooses a task as the pupil would, agreeing to leave the one on show.
    void choose(int task)
    {
        boxes->queueAnswer(QMessageBox::Yes);
        session.chooseTaskRow(task - 1);
    }
    // The statement box as the lesson stored it: each row after a line break.
    QString statementOf(int task) const
    {
        QString text;
        const int first = lesson.Redowe_L[1].at(task).toInt();
        const int solution = lesson.Redowe_L[2].at(task).toInt();
        for (int r = first; r < solution; ++r)
            text += QStringLiteral("\r\n") + lesson.Uslowie_L[task].at(r);
        return text;
    }
    template <class T>
    T *control(const char *name) const
    {
        return findControl<T>(*window, QString::fromUtf8(name));
    }
    QPlainTextEdit *answerBox() const { return control<QPlainTextEdit>("Text_Un(0)"); }
    QAction *saveEntry(int mode) const { return control<QAction>(QStringLiteral("mnu_ZapReshen(%1)").arg(mode).toUtf8()); }
};

struct SaveCase {
    const char *name;
    int task;  // 0: no task chosen
    int mode;
    const char *answer;
    const char *file;
};

void PrintTo(const SaveCase &c, std::ostream *os) { *os << c.name; }

class TaskFiles : public ::testing::TestWithParam<SaveCase> {};

class FailedTaskSave : public ::testing::TestWithParam<WriteFailureCase> {};

}  // namespace

TEST_P(TaskFiles, HoldExactlyWhatTheEntrySaves)
{
    const SaveCase &c = GetParam();
    FilesFixture f;
    if (c.task > 0)
        f.choose(c.task);
    f.answerBox()->setPlainText(QString::fromUtf8(c.answer));
    f.saveEntry(c.mode)->trigger();
    EXPECT_EQ(f.session.TaskFileName, QString::fromUtf8(c.file));
    const QString answer = QString::fromUtf8(c.answer).replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    QString expected;
    if (c.mode == 1) {
        expected = QStringLiteral("Условие на задачата:\r\n") + (c.task > 0 ? f.statementOf(c.task) : QString()) +
                   QStringLiteral("Представено решение:\r\n") + answer;
    } else if (c.mode == 2) {
        expected = answer;
    }
    EXPECT_EQ(fileBytes(QString::fromUtf8(c.file)), platform::toCp1251(expected));
    EXPECT_TRUE(f.boxes->shown().size() <= 1u) << "no message beyond the question to leave task 1";
}

INSTANTIATE_TEST_SUITE_P(
    TasksWindow, TaskFiles,
    ::testing::Values(SaveCase{"StatementAndAnswerOfTaskOne", 1, 1, "отговор", "QUARN_01.TXT"},
                      SaveCase{"StatementAndAnswerOfTaskSeven", 7, 1, "ред 1\nред 2", "QUARN_07.TXT"},
                      SaveCase{"AnswerOfTaskTwelve", 12, 2, "x ИЛИ y", "QUARN_12.TXT"},
                      SaveCase{"EmptyAnswerGivesAnEmptyFile", 7, 2, "", "QUARN_07.TXT"},
                      SaveCase{"SolutionBeforeTheTaskClosesIsEmpty", 12, 3, "нещо", "QUARN_12.TXT"},
                      SaveCase{"NoTaskChosen", 0, 1, "само отговор", "QUARN_00.TXT"}),
    CaseName());

TEST(TaskFilesMore, TheSolutionOrItsNoAccessTextIsSavedOnceTheTaskCloses)
{
    for (const int solutions : {1, 0}) {
        FilesFixture f(33, {{6, solutions}});
        f.choose(2);
        f.session.CloseTask();
        f.window->mnu_ZapReshen_Click(3);
        const QByteArray saved = fileBytes(QStringLiteral("QUARN_02.TXT"));
        if (solutions == 1) {
            EXPECT_TRUE(saved.startsWith(platform::toCp1251(QStringLiteral("\r\n       Верният отговор е:="))));
            EXPECT_FALSE(saved.endsWith("\r\n"));
        } else {
            EXPECT_EQ(saved, platform::toCp1251(QStringLiteral("Нямате достъп за раглеждане на решението!")));
        }
    }
}

TEST_P(FailedTaskSave, SaysWhyAndChangesNothing)
{
    FilesFixture f(33, {{1, 0}});
    f.window->applySwitches(f.lesson);  // as the lesson's start-up does: switch 1 off locks the task list
    f.window->openFromLesson();
    f.choose(7);
    f.answerBox()->setPlainText(QStringLiteral("моят отговор"));
    const double remaining = f.session.RemainingTime;
    BlockedFile blocked(GetParam().how, QStringLiteral("QUARN_07.TXT"));
    f.control<QTimer>("Timer_n")->start();
    f.saveEntry(2)->trigger();
    ASSERT_EQ(f.boxes->shown().size(), 2u);
    const toolkit::MessageBoxRequest &shown = f.boxes->shown()[1];
    EXPECT_EQ(shown.title, messages::kTitle);
    EXPECT_EQ(shown.icon, QMessageBox::Critical);
    EXPECT_TRUE(shown.text.contains(QStringLiteral("„QUARN_07.TXT“"))) << shown.text.toStdString();
    if (GetParam().how == WriteFailure::FileSizeLimit) {
        EXPECT_THAT(shown.text.toStdString(), ::testing::HasSubstr(std::strerror(EFBIG)));
    }
    EXPECT_TRUE(blocked.leftAsItWas());
    EXPECT_EQ(f.answerBox()->toPlainText(), QStringLiteral("моят отговор"));
    EXPECT_EQ(f.session.RemainingTime, remaining);
    EXPECT_TRUE(f.control<QTimer>("Timer_n")->isActive());
    EXPECT_FALSE(f.control<QListWidget>("List_Un(1)")->isEnabled()) << "only a written file frees the task list";

    blocked.unblock();
    f.saveEntry(2)->trigger();
    EXPECT_EQ(fileBytes(QStringLiteral("QUARN_07.TXT")), platform::toCp1251(QStringLiteral("моят отговор")));
    EXPECT_TRUE(f.control<QListWidget>("List_Un(1)")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(TasksWindow, FailedTaskSave, ::testing::ValuesIn(kWriteFailures), CaseName());

TEST(Chooser, ListsEveryOfferedTaskByLevelAndKindAndPicksByTheLastTwoCharacters)
{
    FilesFixture f(15, {{25, 1}});
    f.window->openFromLesson();
    f.window->mnu_Tip_Wid_Click();
    Urok_Glos &chooser = *f.window->chooser();
    EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Тип и сложност на задачи"));
    EXPECT_EQ(chooser.levelList()->toolTip(), QStringLiteral(" Описва във възходящ ред сложността на задачите "));
    EXPECT_EQ(chooser.typeList()->toolTip(),
              QStringLiteral("  Описва във във взъходящ ред типа решение  на задачите "));
    ASSERT_EQ(chooser.levelList()->count(), 15);
    ASSERT_EQ(chooser.typeList()->count(), 15);
    EXPECT_EQ(chooser.levelList()->item(2)->text(),
              QStringLiteral("Сложност ") + f.lesson.Wremena[content::wremena::Levels].at(3) + QStringLiteral(" за задача 3"));
    EXPECT_EQ(chooser.typeList()->item(12)->text(), f.lesson.Wremena[content::wremena::Kinds].at(13) + QStringLiteral(" за задача 13"));
    EXPECT_EQ(chooser.levelList()->currentRow(), -1);
    EXPECT_TRUE(chooser.isVisible());

    chooser.levelList()->choose(4);
    f.boxes->queueAnswer(QMessageBox::Yes);
    chooser.typeList()->choose(11);  // task 12; the level list lets go of its line
    EXPECT_EQ(chooser.levelList()->currentRow(), -1);
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_EQ(f.session.CurrentTask, 12);
    EXPECT_EQ(f.lesson.StateList.at(content::state::TaskMarker), QStringLiteral("12"));
    // The first pick (task 5) was asked about and then refused by the scripted "No".
    ASSERT_GE(f.boxes->shown().size(), 2u);
    EXPECT_EQ(f.boxes->shown().back().text, messages::tasksMessage(2).text);

    f.window->mnu_All_zadachi_Click();
    f.window->mnu_Tip_Wid_Click();
    EXPECT_EQ(chooser.levelList()->count(), 33) << "after \"Допълнително\" every task is listed";
}

TEST(MoreTasks, ListsEveryTaskKeepingTheChosenOneOnShow)
{
    FilesFixture f(15);
    EXPECT_EQ(toolkit::caption(f.control<QAction>("mnu_All_zadachi")), QStringLiteral("+ 18 задачи"));
    f.choose(7);
    f.answerBox()->setPlainText(QStringLiteral("седма"));
    f.window->Timer_n_Timer();
    const double remaining = f.session.RemainingTime;
    f.control<QAction>("mnu_All_zadachi")->trigger();
    EXPECT_EQ(f.control<QListWidget>("List_Un(1)")->count(), 33);
    EXPECT_EQ(f.control<QListWidget>("List_Un(1)")->item(32)->text(), f.lesson.Uslowie_L[0].at(33));
    EXPECT_EQ(f.control<QListWidget>("List_Un(1)")->currentRow(), 6);
    EXPECT_EQ(f.session.CurrentTask, 7);
    EXPECT_EQ(f.answerBox()->toPlainText(), QStringLiteral("седма"));
    EXPECT_DOUBLE_EQ(f.session.RemainingTime, remaining);
    EXPECT_EQ(toolkit::caption(f.control<QAction>("mnu_All_zadachi")), QStringLiteral("+0 задачи"));
    EXPECT_FALSE(f.control<QAction>("mnu_All_zadachi")->isEnabled());
}

TEST(AnswersFile, NamesDifferAndCarryTheLessonIdentifier)
{
    EXPECT_EQ(answersFileName(QStringLiteral("QUARN"), false), QStringLiteral("QUARN_OTGOVORI.TXT"));
    EXPECT_EQ(answersFileName(QStringLiteral("QUARN"), true), QStringLiteral("QUARN_OTGOVORI_K.TXT"));
}

namespace {

struct KeptNameCase {
    const char *name;
    const char *answersFile;
    const char *fileName;
    bool kept;  // when true, written on 13.12.2026 at 09:05
};

void PrintTo(const KeptNameCase &c, std::ostream *os) { *os << c.name; }

class KeptAnswersFileTime : public ::testing::TestWithParam<KeptNameCase> {};

}  // namespace

TEST_P(KeptAnswersFileTime, ReadsBackOnlyTheNamesTheLessonGivesItsKeptFiles)
{
    const KeptNameCase &c = GetParam();
    const std::optional<QDateTime> time =
        keptAnswersFileTime(QString::fromUtf8(c.answersFile), QString::fromUtf8(c.fileName));
    ASSERT_EQ(time.has_value(), c.kept);
    if (c.kept) {
        EXPECT_EQ(*time, QDateTime(QDate(2026, 12, 13), QTime(9, 5)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    TasksWindow, KeptAnswersFileTime,
    ::testing::Values(
        KeptNameCase{"AsTheLessonNamesIt", "QUARN_OTGOVORI.TXT", "QUARN_OTGOVORI.2026-12-13_0905.TXT", true},
        KeptNameCase{"ScrambledLessonsFile", "QUARN_OTGOVORI_K.TXT", "QUARN_OTGOVORI_K.2026-12-13_0905.TXT", true},
        KeptNameCase{"SecondFileOfTheMinute", "QUARN_OTGOVORI.TXT", "QUARN_OTGOVORI.2026-12-13_0905-2.TXT", true},
        KeptNameCase{"InSmallLettersFromAStick", "QUARN_OTGOVORI.TXT", "quarn_otgovori.2026-12-13_0905.txt", true},
        KeptNameCase{"TheOtherLessonsStem", "QUARN_OTGOVORI.TXT", "QUARN_OTGOVORI_K.2026-12-13_0905.TXT", false},
        KeptNameCase{"TheAnswersFileItself", "QUARN_OTGOVORI.TXT", "QUARN_OTGOVORI.TXT", false},
        KeptNameCase{"NoSuchDay", "QUARN_OTGOVORI.TXT", "QUARN_OTGOVORI.2026-12-32_0905.TXT", false},
        KeptNameCase{"HourWithoutItsZero", "QUARN_OTGOVORI.TXT", "QUARN_OTGOVORI.2026-12-13_905.TXT", false},
        KeptNameCase{"SuffixOneIsNeverWritten", "QUARN_OTGOVORI.TXT", "QUARN_OTGOVORI.2026-12-13_0905-1.TXT", false},
        KeptNameCase{"SuffixWithALeadingZero", "QUARN_OTGOVORI.TXT", "QUARN_OTGOVORI.2026-12-13_0905-02.TXT", false},
        KeptNameCase{"AnotherEnding", "QUARN_OTGOVORI.TXT", "QUARN_OTGOVORI.2026-12-13_0905.BAK", false}),
    CaseName());

TEST(KeptAnswersFileTimeMore, ReadsBackWhatTheNameWriterWrites)
{
    const QDateTime written(QDate(2027, 1, 2), QTime(23, 59, 41));
    const QString name = keptAnswersFileName(QStringLiteral("QUARN_OTGOVORI.TXT"), written);
    EXPECT_EQ(keptAnswersFileTime(QStringLiteral("QUARN_OTGOVORI.TXT"), name),
              QDateTime(QDate(2027, 1, 2), QTime(23, 59)));
}
