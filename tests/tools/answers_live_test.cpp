// The answers window following a class at work: the polling refresh, who is working
// now, the class list, the folders the teacher says are no pupil's, and the table as a
// screen reader reads it.

#include "answers_window.h"
#include "class_fixture.h"
#include "platform/files.h"
#include "support/case_name.h"
#include "support/temp_folder.h"
#include "toolkit/message_box.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace lesson_answers;

namespace {

// The fixture's window, with the teacher's lists kept beside its marks.
WindowSetup liveSetup()
{
    WindowSetup setup = ClassFixture::windowSetup();
    setup.notPupilsFile = QDir::current().filePath(QStringLiteral("учител/данни/not-pupils.txt"));
    setup.classListStore = QDir::current().filePath(QStringLiteral("учител/данни/class-lists"));
    return setup;
}

// Rewrites a file's bytes in place, keeping its inode, size and both times, as a
// refresh that goes by lstat alone cannot tell: only reading the file would show it.
void replaceUnseen(const QString &path, QByteArray bytes)
{
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
    ASSERT_LE(bytes.size(), before.st_size);
    bytes = bytes.leftJustified(before.st_size, ' ');
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

class LiveWindow : public ::testing::Test {
protected:
    LiveWindow() { window->show(); }

    QTableView *table() { return window->findChild<QTableView *>(QStringLiteral("answersTable")); }
    const AnswersModel *model() { return static_cast<const AnswersModel *>(table()->model()); }
    QModelIndex cell(int row, int task) { return model()->index(row, model()->columnOf(task)); }
    QString shown(int row, int task) { return model()->data(cell(row, task)).toString(); }
    QString state(int row) { return model()->data(model()->index(row, AnswersModel::kWrittenColumn)).toString(); }
    int rowOf(const QString &pupil)
    {
        for (int r = 0; r < model()->rowCount(); ++r) {
            if (window->answers().rows[static_cast<std::size_t>(r)].pupil == pupil)
                return r;
        }
        return -1;
    }
    void reopen()
    {
        window = std::make_unique<AnswersWindow>(f.material, liveSetup());
        window->show();
        window->openFolder(f.folder);
    }

    TempFolder temp;
    ClassFixture f;
    toolkit::ScopedScriptedMessageBoxes boxes;
    std::unique_ptr<AnswersWindow> window = std::make_unique<AnswersWindow>(f.material, liveSetup());
};

}  // namespace

TEST_F(LiveWindow, AnAnswersFileChangedWhileOpenChangesItsRowAndTheTeachersPlaceAndMarksStay)
{
    window->openFolder(f.folder);
    table()->setCurrentIndex(cell(0, 3));
    QTest::keyClicks(table(), QStringLiteral("-"));  // Ана's task 3 marked wrong
    table()->setCurrentIndex(cell(0, 3));
    ASSERT_EQ(shown(0, 3), QStringLiteral("✗ 8 реда:…"));
    ASSERT_EQ(shown(0, 7), QStringLiteral("(?) =НЕ x ИЛИ НЕ y"));

    // Ана answers task 7 again; task 3 stands as it was.
    ClassFixture::writeAnswers(f.path(QStringLiteral("Ана Иванова")),
                               {{1, ClassFixture::kAnaTask1}, {3, ClassFixture::kAnaTask3}, {7, QStringLiteral("2")}});
    window->refreshTick();
    EXPECT_TRUE(shown(0, 7).endsWith(QStringLiteral(") 2"))) << shown(0, 7).toStdString();
    EXPECT_EQ(shown(0, 3), QStringLiteral("✗ 8 реда:…"));
    EXPECT_EQ(table()->currentIndex(), cell(0, 3));
    EXPECT_TRUE(table()->selectionModel()->isSelected(cell(0, 3)));

    // A pupil who starts now comes before Ана: the teacher stays on Ана's task 3, and
    // the comment being written keeps the keyboard.
    QApplication::setActiveWindow(window.get());
    auto *comment = window->findChild<QLineEdit *>(QStringLiteral("teacherComment"));
    comment->setFocus();
    comment->setText(QStringLiteral("номерът на"));
    comment->setModified(true);
    ASSERT_EQ(QApplication::focusWidget(), comment);
    ASSERT_TRUE(QDir(f.folder).mkpath(QStringLiteral("Аврам Колев")));
    ClassFixture::writeAnswers(f.path(QStringLiteral("Аврам Колев")), {{3, QStringLiteral("1")}});
    window->refreshTick();
    ASSERT_EQ(rowOf(QStringLiteral("Аврам Колев")), 0);
    EXPECT_EQ(table()->currentIndex(), cell(1, 3));
    EXPECT_TRUE(table()->selectionModel()->isSelected(cell(1, 3)));
    EXPECT_EQ(shown(1, 3), QStringLiteral("✗ 8 реда:…"));
    EXPECT_EQ(state(0), QStringLiteral("работи сега"));
    EXPECT_EQ(QApplication::focusWidget(), comment);
    EXPECT_EQ(comment->text(), QStringLiteral("номерът на"));
    EXPECT_TRUE(boxes->shown().empty());
}

// A refresh goes by each file's name, size, time and inode: a file whose bytes changed
// behind the same lstat is not opened, so its old text stays until its time moves.
TEST_F(LiveWindow, ARefreshThatFindsNothingChangedOpensNoFile)
{
    window->openFolder(f.folder);
    const QString answers = f.path(QStringLiteral("Ана Иванова/QUARN_OTGOVORI.TXT"));
    const QString taskFile = f.path(QStringLiteral("Борис Петров/QUARN_05.TXT"));
    const QString ana3 = shown(0, 3);
    const QString boris5 = shown(1, 5);
    replaceUnseen(answers, QByteArrayLiteral("garbled"));
    replaceUnseen(taskFile, QByteArrayLiteral("garbled"));

    window->refreshTick();
    EXPECT_EQ(shown(0, 3), ana3);
    EXPECT_EQ(shown(1, 5), boris5);
    EXPECT_TRUE(window->answers().rows[0].notes.isEmpty())
        << window->answers().rows[0].notes.join(QLatin1Char(' ')).toStdString();

    // Once its time moves the file is read again: the check above would have seen a re-read.
    setModified(answers, kLatestRun.addSecs(1));
    window->refreshTick();
    EXPECT_NE(shown(0, 3), ana3);
    EXPECT_EQ(shown(1, 5), boris5);
}

namespace {

struct LockCase {
    std::string name;
    QByteArray lock;  // the lock's bytes; empty for no lock
    qint64 lockAgeSecs;
    bool lockIsLink;
    qint64 answersAgeSecs;  // Борис's answers file, from now
    bool working;
};

const QByteArray kLock = QByteArrayLiteral("4242\nboolean-lesson\nкомпютър-7\n\nstarted 2026-12-14T08:15:00Z\n");

class WorkingNow : public LiveWindow, public ::testing::WithParamInterface<LockCase> {};

}  // namespace

TEST_P(WorkingNow, ComesFromAFreshLockOrAnswersJustWritten)
{
    const LockCase &c = GetParam();
    const QString boris = f.path(QStringLiteral("Борис Петров"));
    const QDateTime now = QDateTime::currentDateTime();
    setModified(boris + QStringLiteral("/QUARN_OTGOVORI.TXT"), now.addSecs(-c.answersAgeSecs));
    setModified(boris + QStringLiteral("/QUARN_05.TXT"), now.addSecs(-c.answersAgeSecs));
    if (!c.lock.isEmpty()) {
        const QString lock =
            c.lockIsLink ? temp.path(QStringLiteral("чужд.LCK")) : boris + QStringLiteral("/QUARN.LCK");
        ASSERT_TRUE(platform::writeFileBytes(lock, c.lock).ok);
        setModified(lock, now.addSecs(-c.lockAgeSecs));
        if (c.lockIsLink) {
            ASSERT_TRUE(QFile::link(lock, boris + QStringLiteral("/QUARN.LCK")));
        }
    }
    window->openFolder(f.folder);
    ASSERT_EQ(rowOf(QStringLiteral("Борис Петров")), 1);
    EXPECT_EQ(state(1).startsWith(QStringLiteral("работи сега")), c.working) << state(1).toStdString();
    if (c.working && !c.lock.isEmpty()) {
        EXPECT_EQ(state(1), QStringLiteral("работи сега (от %1)")
                                .arg(QDateTime(QDate(2026, 12, 14), QTime(8, 15), Qt::UTC)
                                         .toLocalTime()
                                         .toString(QStringLiteral("HH:mm"))));
    }
    // A lock's heartbeat moves only its time: the row follows without the lock being read again.
    if (!c.lock.isEmpty() && !c.lockIsLink) {
        setModified(boris + QStringLiteral("/QUARN.LCK"), now.addSecs(-(c.working ? 500 : 5)));
        window->refreshTick();
        const bool workingAfter = !c.working && c.lock == kLock;
        EXPECT_EQ(state(1).startsWith(QStringLiteral("работи сега")), workingAfter) << state(1).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Locks, WorkingNow,
                         ::testing::Values(LockCase{"FreshLock", kLock, 10, false, 3600, true},
                                           LockCase{"StaleLock", kLock, 200, false, 3600, false},
                                           LockCase{"GarbledLock", QByteArrayLiteral("\x01\xff ключ\n"), 10, false,
                                                    3600, false},
                                           LockCase{"LinkInTheLocksPlace", kLock, 10, true, 3600, false},
                                           LockCase{"AnswersWrittenAMinuteAgo", {}, 0, false, 60, true},
                                           LockCase{"AnswersWrittenAnHourAgo", {}, 0, false, 3600, false}),
                         CaseName());

TEST_F(LiveWindow, AClassListShowsWhoNeverStartedAndIsKeptWithTheTeacher)
{
    window->openFolder(f.folder);
    ASSERT_EQ(model()->rowCount(), 2);
    temp.write(QStringLiteral("8в.txt"),
               QStringLiteral("Ана Иванова\r\n# отсъства днес?\nВасил Стоянов\nГеорги Димов\n\n").toUtf8());
    ASSERT_TRUE(window->useClassList(temp.path(QStringLiteral("8в.txt"))));

    ASSERT_EQ(model()->rowCount(), 4);
    // Васил's folder holds none of the lesson's files; Георги has no folder at all.
    for (const QString &pupil : {QStringLiteral("Васил Стоянов"), QStringLiteral("Георги Димов")}) {
        ASSERT_GE(rowOf(pupil), 0) << pupil.toStdString();
        EXPECT_EQ(state(rowOf(pupil)), QStringLiteral("не е започнал"));
    }
    EXPECT_FALSE(QFileInfo::exists(f.path(QStringLiteral("8в.txt"))));
    ASSERT_TRUE(QFile::remove(temp.path(QStringLiteral("8в.txt"))));
    reopen();
    EXPECT_EQ(model()->rowCount(), 4) << "the list is kept in the teacher's data folder";
    // A listed name the teacher says is no pupil's leaves the table, folder or not.
    table()->setCurrentIndex(model()->index(rowOf(QStringLiteral("Георги Димов")), AnswersModel::kPupilColumn));
    ASSERT_TRUE(window->excludeCurrent());
    EXPECT_EQ(rowOf(QStringLiteral("Георги Димов")), -1);
    ASSERT_TRUE(window->putBack(QStringLiteral("Георги Димов")));
    EXPECT_EQ(model()->rowCount(), 4);

    // What is no class list is said, and the list kept stays.
    temp.write(QStringLiteral("снимка.png"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    temp.write(QStringLiteral("голям.txt"), QByteArray(100 * 1024, 'a'));
    ASSERT_TRUE(QFile::link(temp.path(QStringLiteral("голям.txt")), temp.path(QStringLiteral("връзка.txt"))));
    platform::writeText(f.path(QStringLiteral("Борис Петров/списък.txt")), QStringLiteral("Борис Петров"));
    QStringList many;
    for (int n = 0; n < 600; ++n)
        many << QStringLiteral("ученик%1").arg(n);
    temp.write(QStringLiteral("много.txt"), many.join(QLatin1Char('\n')).toUtf8());
    const QStringList bad{temp.path(QStringLiteral("снимка.png")),
                          temp.path(QStringLiteral("голям.txt")),
                          temp.path(QStringLiteral("много.txt")),
                          temp.path(QStringLiteral("връзка.txt")),
                          f.path(QStringLiteral("Борис Петров/списък.txt")),
                          temp.path(QStringLiteral("няма.txt"))};
    for (const QString &path : bad) {
        const std::size_t before = boxes->shown().size();
        EXPECT_FALSE(window->useClassList(path)) << path.toStdString();
        ASSERT_EQ(boxes->shown().size(), before + 1) << path.toStdString();
        EXPECT_TRUE(boxes->shown().back().text.contains(QStringLiteral("Списъкът")))
            << boxes->shown().back().text.toStdString();
        EXPECT_EQ(model()->rowCount(), 4) << path.toStdString();
    }
}

TEST_F(LiveWindow, AFolderMarkedAsNoPupilsLeavesTheTableAndComesBack)
{
    window->openFolder(f.folder);
    table()->setCurrentIndex(cell(rowOf(QStringLiteral("Борис Петров")), 5));
    window->findChild<QAction *>(QStringLiteral("mnu_NotPupil"))->trigger();
    EXPECT_EQ(rowOf(QStringLiteral("Борис Петров")), -1);
    const auto &others = window->answers().others;
    EXPECT_TRUE(std::any_of(others.begin(), others.end(),
                            [](const PupilRow &r) { return r.pupil == QStringLiteral("Борис Петров"); }));
    const std::optional<QByteArray> list = platform::readRegularFile(liveSetup().notPupilsFile);
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(notPupilsList(*list), QStringList{QStringLiteral("Борис Петров")});
    // The next start reads the same list (WindowSetup::forThisUser reads it the same way).
    EXPECT_EQ(table()->currentIndex().row(), 0) << "the teacher stays in the table";

    // Back from the menu entry that names it.
    QMenu *putBack = window->findChild<QMenu *>(QStringLiteral("mnu_PutBack"));
    ASSERT_NE(putBack, nullptr);
    emit putBack->aboutToShow();
    ASSERT_EQ(putBack->actions().size(), 1);
    putBack->actions()[0]->trigger();
    EXPECT_EQ(rowOf(QStringLiteral("Борис Петров")), 1);
    EXPECT_TRUE(notPupilsList(*platform::readRegularFile(liveSetup().notPupilsFile)).isEmpty());
    EXPECT_FALSE(putBack->menuAction()->isEnabled());

    // A list that cannot be written is said, and the pupil stays.
    ASSERT_TRUE(QFile::remove(liveSetup().notPupilsFile));
    ASSERT_TRUE(QDir().mkpath(liveSetup().notPupilsFile));
    table()->setCurrentIndex(cell(1, 5));
    EXPECT_FALSE(window->excludeCurrent());
    ASSERT_EQ(boxes->shown().size(), 1u);
    EXPECT_TRUE(boxes->shown()[0].text.startsWith(QStringLiteral("Списъкът „")))
        << boxes->shown()[0].text.toStdString();
    EXPECT_EQ(rowOf(QStringLiteral("Борис Петров")), 1);
}

TEST_F(LiveWindow, EachCellTellsAScreenReaderItsPupilTaskMarkAndAnswer)
{
    window->openFolder(f.folder);
    EXPECT_FALSE(table()->accessibleDescription().isEmpty());
    EXPECT_EQ(model()->data(cell(0, 1), Qt::AccessibleTextRole).toString(),
              QStringLiteral("Ана Иванова, задача 1: предложено вярно; отговор: 1. Стрелката на Пърс, за…"));
    EXPECT_EQ(model()->data(cell(1, 1), Qt::AccessibleTextRole).toString(),
              QStringLiteral("Борис Петров, задача 1: няма отговор"));
    EXPECT_TRUE(model()
                    ->data(cell(0, 1), Qt::AccessibleDescriptionRole)
                    .toString()
                    .contains(QStringLiteral("QUARN_OTGOVORI.TXT")));
    EXPECT_EQ(model()->data(model()->index(1, AnswersModel::kPupilColumn), Qt::AccessibleTextRole).toString(),
              QStringLiteral("Ученик: Борис Петров"));
    EXPECT_EQ(model()->headerData(1, Qt::Vertical, Qt::AccessibleTextRole).toString(),
              QStringLiteral("Ученик 2: Борис Петров"));
    EXPECT_EQ(model()->headerData(model()->columnOf(3), Qt::Horizontal, Qt::AccessibleTextRole).toString(),
              QStringLiteral("Задача 3"));

    // As a screen reader gets them: through the table's accessible interface.
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(table());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->text(QAccessible::Description), table()->accessibleDescription());
    ASSERT_NE(view->tableInterface(), nullptr);
    QAccessibleInterface *answer = view->tableInterface()->cellAt(0, model()->columnOf(1));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->text(QAccessible::Name), model()->data(cell(0, 1), Qt::AccessibleTextRole).toString());
    EXPECT_EQ(answer->text(QAccessible::Description),
              model()->data(cell(0, 1), Qt::AccessibleDescriptionRole).toString());
}
