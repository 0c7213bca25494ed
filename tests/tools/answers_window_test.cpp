// The teacher's window over a class folder: every control named, the table, and
// the detail of a chosen cell.

#include "answers_window.h"
#include "class_fixture.h"
#include "platform/files.h"
#include "support/access_keys.h"
#include "support/contrast.h"
#include "support/temp_folder.h"
#include "toolkit/message_box.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace lesson_answers;

namespace {

class AnswersWindowTest : public ::testing::Test {
protected:
    // The window is shown before any test runs, so isVisible checks, widget geometry and mouse
    // clicks on the table all work on a laid-out window.
    AnswersWindowTest() { window.show(); }

    template <typename T>
    T *control(const char *name)
    {
        // A missing child only records a non-fatal failure that names it, and null is still
        // returned. Callers that go on to use the result must ASSERT first, as the menu and focus
        // tests do; text and label dereference it directly.
        T *found = window.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString text(const char *name) { return control<QPlainTextEdit>(name)->toPlainText(); }
    QString label(const char *name) { return control<QLabel>(name)->text(); }
    // A click on the cell, as the teacher chooses it.
    void click(int row, int task)
    {
        // Task numbers are not column numbers, because the notes column comes before the tasks.
        // The model's columnOf maps a task to its column.
        QTableView *table = control<QTableView>("answersTable");
        const QModelIndex cell =
            table->model()->index(row, static_cast<const AnswersModel *>(table->model())->columnOf(task));
        // The cell is scrolled into view first. For a cell outside the viewport, visualRect would
        // lie off screen and the click would miss it.
        table->scrollTo(cell);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
    }

    // Members are built in declaration order, so the window is built last, from the material and
    // setup of the already-made class fixture.
    TempFolder temp;
    ClassFixture f;
    // Message boxes are scripted here rather than shown, and each one is recorded; the export test
    // reads them through boxes->shown().
    toolkit::ScopedScriptedMessageBoxes boxes;
    AnswersWindow window{f.material, f.windowSetup()};
};

}  // namespace

TEST_F(AnswersWindowTest, EveryControlAndCommandIsNamed)
{
    window.openFolder(f.folder);
    // Only tables, text edits, lists and labels are checked. Each must have an object name and an
    // accessible name; the failure message names the widget by class or by object name.
    for (QWidget *w : window.findChildren<QWidget *>()) {
        const bool shown = qobject_cast<QTableView *>(w) || qobject_cast<QPlainTextEdit *>(w) ||
                           qobject_cast<QListWidget *>(w) || qobject_cast<QLabel *>(w);
        if (!shown)
            continue;
        EXPECT_FALSE(w->objectName().isEmpty()) << w->metaObject()->className();
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
    }
    // Each box is reached with Alt and its caption's letter.
    for (QLabel *caption : window.findChildren<QLabel *>()) {
        // Labels without a buddy caption nothing, so they need no '&' access letter.
        if (caption->buddy() != nullptr) {
            EXPECT_TRUE(caption->text().contains(QLatin1Char('&'))) << caption->buddy()->objectName().toStdString();
        }
    }
    for (const char *name : {"mnu_Open", "mnu_Reload", "mnu_ExportCsv", "mnu_ExportPdf", "mnu_Quit"}) {
        QAction *command = control<QAction>(name);
        // control only EXPECTs, so the ASSERT keeps a missing action from being dereferenced.
        ASSERT_NE(command, nullptr);
        EXPECT_FALSE(command->text().isEmpty()) << name;
    }
}

// The two exports both begin with "Запис": each still has a key of its own.
TEST_F(AnswersWindowTest, EveryMenuEntryHasAnAccessKeyOfItsOwn)
{
    expectUniqueAccessKeys(window);
    // Of the two entries sharing a first word, the PDF entry's caption is pinned in full.
    EXPECT_EQ(toolkit::caption(control<QAction>("mnu_ExportPdf")), QStringLiteral("Запис като PDF за печат…"));
}

TEST_F(AnswersWindowTest, ChoosingACellShowsTheWholeAnswerBesideTheTask)
{
    window.openFolder(f.folder);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Отговори на класа – ") + f.folder);
    EXPECT_FALSE(control<QLabel>("classNote")->isVisible());
    // The class folder has three pupil folders, but the third holds no file of the lesson. Only
    // two rows appear, so a folder without lesson files gets no row.
    EXPECT_EQ(control<QTableView>("answersTable")->model()->rowCount(), 2);

    click(0, 3);
    const QString owner = loginOf(::getuid());
    // The owner is the login of the account running the test, since the test process made the
    // pupil's files.
    EXPECT_EQ(label("detailTitle"), QStringLiteral("Ана Иванова, собственик %1 – задача 3").arg(owner));
    EXPECT_EQ(text("pupilAnswer"), ClassFixture::kAnaTask3);
    // Task 3 was written only by the latest run, so its source is the answers file with the
    // kLatestRun modification time.
    EXPECT_EQ(label("answerSource"), QStringLiteral("QUARN_OTGOVORI.TXT, 14.12.2026 10:20"));
    EXPECT_EQ(text("taskStatement"),
              QStringLiteral("Колко реда има таблицата на истинност на булева функция с 3 променливи?"));
    QListWidget *options = control<QListWidget>("taskOptions");
    ASSERT_EQ(options->count(), 3);
    // Item indices start at 0, so item(1) is option 2, the right option. It alone of the two items
    // checked is bold.
    EXPECT_EQ(options->item(1)->text(), QStringLiteral("2. 8 реда"));
    EXPECT_TRUE(options->item(1)->font().bold());
    EXPECT_FALSE(options->item(0)->font().bold());
    EXPECT_EQ(label("rightOption"), QStringLiteral("Верен отговор: 2"));
    EXPECT_EQ(text("authorSolution"), f.material.task(3).solution);
    // This keeps the solution comparison above from passing with two empty texts.
    EXPECT_FALSE(f.material.task(3).solution.isEmpty());

    // The keys move the choice; the answer saved in an earlier run is the pupil's too.
    QTest::keyClick(control<QTableView>("answersTable"), Qt::Key_Right);
    // The detail follows the table's current cell, not just clicks. Task 4's answer comes from the
    // task file saved in the earlier run, with its kEarlierTaskFile time.
    EXPECT_EQ(label("detailTitle"), QStringLiteral("Ана Иванова, собственик %1 – задача 4").arg(owner));
    EXPECT_EQ(text("pupilAnswer"), ClassFixture::kAnaTask4);
    EXPECT_EQ(label("answerSource"), QStringLiteral("QUARN_04.TXT, 13.12.2026 09:00"));
    EXPECT_EQ(label("rightOption"), QStringLiteral("Верен отговор: 1"));

    // A cell without an answer says so.
    click(0, 5);
    // The first pupil never answered task 5; only the second pupil has a task 5 file.
    EXPECT_EQ(text("pupilAnswer"), QString());
    EXPECT_EQ(label("answerSource"), QStringLiteral("Няма отговор."));

    // A column before the tasks has no task to show.
    QTableView *table = control<QTableView>("answersTable");
    // Setting the current index directly on row 1's notes column shows that the detail clears to a
    // prompt, whichever row is chosen.
    table->setCurrentIndex(table->model()->index(1, AnswersModel::kNotesColumn));
    EXPECT_EQ(label("detailTitle"), QStringLiteral("Изберете клетка със задача."));
    EXPECT_EQ(text("taskStatement"), QString());
}

TEST_F(AnswersWindowTest, AnEarlierAnswerThatDiffersIsShownUnderItsFile)
{
    // The pupil saved task 1 after the answers file last listed it, with other words.
    platform::writeText(f.path(QStringLiteral("Ана Иванова/QUARN_01.TXT")), QStringLiteral("по-нов отговор"));
    // The new task file is dated 60 seconds after kLatestRun, so it is newer than the answers
    // file's entry. It is shown first and names the source; older texts follow, newest first, each
    // under a line with its file and time.
    setModified(f.path(QStringLiteral("Ана Иванова/QUARN_01.TXT")), kLatestRun.addSecs(60));
    window.openFolder(f.folder);
    click(0, 1);
    // The earlier run's answer, kept aside by the lesson, follows with its time.
    EXPECT_EQ(text("pupilAnswer"),
              QStringLiteral("по-нов отговор\n\n— QUARN_OTGOVORI.TXT, 14.12.2026 10:20 —\n") + ClassFixture::kAnaTask1 +
                  QStringLiteral("\n\n— QUARN_OTGOVORI.2026-12-13_0905.TXT, 13.12.2026 09:05 —\n") +
                  ClassFixture::kAnaTask1Earlier);
    EXPECT_EQ(label("answerSource"), QStringLiteral("QUARN_01.TXT, 14.12.2026 10:21"));
}

TEST_F(AnswersWindowTest, AFolderWithoutPupilsIsSaidAboveTheTable)
{
    // The empty folder is made relative to the current folder, where openFolder also looks for it.
    QDir().mkdir(QStringLiteral("празен"));
    window.openFolder(QStringLiteral("празен"));
    EXPECT_TRUE(control<QLabel>("classNote")->isVisible());
    EXPECT_EQ(label("classNote"), QStringLiteral("В папката „празен“ няма папки на ученици."));
    EXPECT_EQ(control<QTableView>("answersTable")->model()->rowCount(), 0);
    EXPECT_FALSE(control<QAction>("mnu_ExportCsv")->isEnabled());
    EXPECT_FALSE(control<QAction>("mnu_ExportPdf")->isEnabled());

    // Opening a folder with pupils afterwards hides the note and enables the exports again, so
    // each open resets this state.
    window.openFolder(f.folder);
    EXPECT_FALSE(control<QLabel>("classNote")->isVisible());
    EXPECT_TRUE(control<QAction>("mnu_ExportCsv")->isEnabled());
    EXPECT_TRUE(control<QAction>("mnu_ExportPdf")->isEnabled());
}

TEST_F(AnswersWindowTest, AnExportItRefusesIsExplainedInAMessage)
{
    window.openFolder(f.folder);
    const QString path = f.path(QStringLiteral("отговори.csv"));
    // The target lies inside the class folder, so the export is refused with one warning box and
    // no file is written.
    EXPECT_FALSE(window.exportTo(path));
    ASSERT_EQ(boxes->shown().size(), 1u);
    EXPECT_EQ(boxes->shown()[0].title, QStringLiteral("Отговори на класа"));
    EXPECT_EQ(boxes->shown()[0].icon, QMessageBox::Warning);
    EXPECT_EQ(
        boxes->shown()[0].text,
        QStringLiteral("„%1“ не е записан: в папката на класа не се записва нищо; изберете друго място.").arg(path));
    EXPECT_FALSE(QFileInfo::exists(path));

    EXPECT_TRUE(window.exportTo(temp.path(QStringLiteral("отговори.csv"))));
    // The second export succeeds without another box; the count stays at 1.
    EXPECT_EQ(boxes->shown().size(), 1u);
    EXPECT_TRUE(QFileInfo::exists(temp.path(QStringLiteral("отговори.csv"))));
}

// The text boxes show the focus as the lesson's boxes do: a 2 px frame over the box's
// edge standing out from the box and from the window around it. The table marks its
// current cell itself and takes no frame.
TEST_F(AnswersWindowTest, TheTextBoxesInFocusAreFramed)
{
    window.openFolder(f.folder);
    // Clicking a cell fills the detail boxes before focus is tried on them.
    click(0, 3);
    // Focus changes need an active window, or the focus checks below would fail for the wrong
    // reason.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // A single frame widget serves every box. It is moved into the box's parent with the box's
    // geometry, as the checks below require.
    QWidget *frame = window.findChild<QWidget *>(QStringLiteral("focusFrame"));
    ASSERT_NE(frame, nullptr);
    for (const char *name : {"pupilAnswer", "taskStatement", "authorSolution", "teacherComment"}) {
        SCOPED_TRACE(name);
        QWidget *box = control<QWidget>(name);
        ASSERT_NE(box, nullptr);
        box->setFocus(Qt::TabFocusReason);
        // This lets the queued focus handling move the frame before it is checked.
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), box);
        EXPECT_TRUE(frame->isVisible());
        EXPECT_EQ(frame->parentWidget(), box->parentWidget());
        EXPECT_EQ(frame->geometry(), box->geometry());
        const QImage shot = box->parentWidget()->grab(box->geometry()).toImage();
        const QColor outside = box->parentWidget()->palette().color(box->parentWidget()->backgroundRole());
        const QColor inside = box->palette().color(QPalette::Base);
        // Pixels are sampled along the middle row. Columns 0, 1 and the last one form the outer
        // ring, checked against the parent's background. Columns 2, 3 and the third from the end
        // form the inner ring, checked against the box's Base colour. Each needs a contrast ratio
        // of at least 3.
        const int mid = shot.height() / 2;
        for (const int x : {0, 1, shot.width() - 1})
            EXPECT_GE(contrastRatio(shot.pixelColor(x, mid), outside), 3.0) << "outer ring at " << x;
        for (const int x : {2, 3, shot.width() - 3})
            EXPECT_GE(contrastRatio(shot.pixelColor(x, mid), inside), 3.0) << "inner ring at " << x;
    }
    control<QTableView>("answersTable")->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    // The frame hides once the table has focus, since the table marks its own current cell.
    EXPECT_FALSE(frame->isVisible());
}
