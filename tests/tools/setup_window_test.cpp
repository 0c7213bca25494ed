/*
 * Tests SetupWindow, the window in which a teacher edits a lesson's configuration records
 * (switches, task levels, hints and times, point factors, version and date), and checks how it
 * saves them as QUARN.UFG, opens such files, saves for every pupil, starts a trial lesson and
 * serves keyboard and screen-reader users. Each test gets a fresh fixture: a temporary folder,
 * scripted message boxes whose shown() list the tests read, the loaded lesson and a window built
 * from it. Expected bytes always start from demo() and are edited record by record, so each test
 * states only the fields it changes. Derived fixtures replace the window's seams (the class-save
 * runner, the lesson starter, the accessibility update handler) after the window exists.
 */
#include "content/switch_meanings.h"
#include "setup_window.h"
#include "support/access_keys.h"
#include "support/accessibility_on.h"
#include "support/blocked_file.h"
#include "support/case_name.h"
#include "support/temp_folder.h"
#include "toolkit/announce.h"
#include "toolkit/menus.h"
#include "toolkit/message_box.h"

#include <QAccessible>
#include <QAccessibleTableCellInterface>
#include <QAccessibleTableInterface>
#include <QAccessibleTextInterface>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using lesson_setup::SetupWindow;
using namespace lesson_profile;
using content::kScrambledRowsSwitch;
using content::scrambledRowsSwitchAllowed;
using content::scrambledRowsSwitchLockedReason;
using content::switchIsUsed;
using content::switchMeaning;
using content::switchToolTip;

namespace {

// Members are built in declaration order, so the lesson is loaded before the window that is built
// from it. The tests rely on the window's default folder and folder.path() naming the same place,
// because savedFile() reads what window.save() wrote there.
class SetupWindowTest : public ::testing::Test {
protected:
    // QLineEdit is the default because typed fields are the most common lookup.
    template <typename T = QLineEdit>
    T *control(const QString &name)
    {
        // Looks the control up by its object name among all of the window's descendants.
        T *found = window.findChild<T *>(name);
        // A missing control is only a non-fatal failure that names it, and the null pointer is
        // still returned to the caller.
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // Types over the field's text as a teacher would.
    void type(const QString &name, const QString &text)
    {
        // Looked up as a QLineEdit, so every name passed here must be a line edit.
        QLineEdit *edit = control(name);
        // Selecting everything and pressing Delete clears the old value, so the typed text
        // replaces it rather than being appended.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        // Return ends the entry. The tests read refusedValues() right after this, so the window
        // has judged the value by the time the call returns.
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // Tasks are numbered from 1 and table rows from 0, so task 5 is row 4.
    QTableWidgetItem *cell(int task, int column)
    {
        // Returns the item at that place, whatever the column holds. The tests edit the level,
        // hint and time columns and read the computed ones.
        return control<QTableWidget>(QStringLiteral("taskTable"))->item(task - 1, column);
    }
    // Reads the file that save() writes in the test's folder.
    QByteArray savedFile() const
    {
        QFile file(folder.path(QStringLiteral("QUARN.UFG")));
        // A file that is missing, or that cannot be opened (a folder with that name, for
        // instance), gives an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Parses the built-in demo profile and dereferences its optional records, so the demo text
    // must always parse. Every expected configuration in these tests is a copy of this one.
    static Records demo() { return *parseProfile(demoProfileText()).records; }

    TempFolder folder;
    // Message boxes are scripted for the whole test: none blocks, shown() lists each one with its
    // text, icon and buttons, and queueAnswer() sets the next answer.
    toolkit::ScopedScriptedMessageBoxes boxes;
    content::Lesson lesson = content::loadLesson();
    // Built last, from the lesson above.
    SetupWindow window{lesson};
};

}  // namespace

// A fresh window shows the demo profile and points at the current folder.
TEST_F(SetupWindowTest, StartsFromTheDemoProfileAndSavesIntoTheCurrentFolder)
{
    EXPECT_EQ(QDir(window.folder()), QDir(QDir::currentPath()));
    // Switch n's check box mirrors the low bit of the switch record's value n-1.
    for (int n = 1; n <= 40; ++n)
        EXPECT_EQ(control<QCheckBox>(QStringLiteral("switch_%1").arg(n))->isChecked(),
                  record(demo(), kSwitchRecord).Values[n - 1] & 1)
            << n;
    // An unchanged window saves exactly the demo bytes, and a save that succeeds shows no message
    // box.
    ASSERT_TRUE(window.save());
    EXPECT_EQ(savedFile(), toFileBytes(demo()));
    EXPECT_TRUE(boxes->shown().empty());
}

TEST_F(SetupWindowTest, AProfileEditedInTheWindowIsSavedAsTheseBytes)
{
    // Each click toggles a switch, so the expected value below is the demo's value flipped, not a
    // fixed one.
    control<QCheckBox>(QStringLiteral("switch_12"))->click();  // keeping the answers
    control<QCheckBox>(QStringLiteral("switch_3"))->click();   // the remaining time
    type(QStringLiteral("tasksKept"), QStringLiteral("30"));
    type(QStringLiteral("tasksOffered"), QStringLiteral("20"));
    cell(5, SetupWindow::kLevelColumn)->setText(QStringLiteral("3"));
    cell(7, SetupWindow::kHintColumn)->setText(QStringLiteral("45"));
    cell(33, SetupWindow::kTimeColumn)->setText(QStringLiteral("600"));
    type(QStringLiteral("pointFactor_2"), QStringLiteral("50"));
    // The version is typed with a comma and two decimals. Below it is stored as the hint record's
    // Number, 102 for 1,02.
    type(QStringLiteral("version"), QStringLiteral("1,02"));
    // Setting the date edit directly is enough; no Return is needed for it.
    control<QDateEdit>(QStringLiteral("date"))->setDate(QDate(2024, 9, 15));
    // The refused values are printed if the save fails, so the failure shows which entry was not
    // accepted.
    ASSERT_TRUE(window.save()) << window.refusedValues().join(QLatin1Char('\n')).toStdString();

    // Each on-screen change has one place in the records: the kept and offered task counts are the
    // switch and level records' Numbers, task N's level, hint and time are Values[N-1] of their
    // records, point factor 2 is the point record's Values[1], and the date is the time record's
    // Number written as yyyymmdd (2024-09-15 becomes 20240915).
    Records expected = demo();
    // Indices 11 and 2 are switches 12 and 3. A toggled switch is stored as exactly 0 or 1, so any
    // higher bits the demo value had are dropped.
    for (int i : {11, 2})
        record(expected, kSwitchRecord).Values[i] = (record(expected, kSwitchRecord).Values[i] & 1) ? 0 : 1;
    record(expected, kSwitchRecord).Number = 30;
    record(expected, kLevelRecord).Number = 20;
    record(expected, kLevelRecord).Values[4] = 3;
    record(expected, kHintRecord).Values[6] = 45;
    record(expected, kTimeRecord).Values[32] = 600;
    record(expected, kPointRecord).Values[1] = 50;
    record(expected, kHintRecord).Number = 102;
    record(expected, kTimeRecord).Number = 20240915;
    EXPECT_EQ(savedFile(), toFileBytes(expected));
}

TEST_F(SetupWindowTest, ABadValueIsRefusedWithItsReasonAndNothingIsWritten)
{
    struct Case {
        // The digit after "task:" is added to kLevelColumn, which relies on the hint and time
        // columns following the level column.
        const char *field;  // a typed field, or "task:N" for task 4's level (0), hint (1) or time (2)
        const char *text;
        const char *reason;
    };
    // Each case holds one value the window must refuse and part of the reason it must give. The
    // tasks-kept range stops at 33, the lesson's task count.
    const Case cases[] = {
        {"task:0", "7", "от 1 до 3"},
        {"task:1", "abc", "не е цяло число"},
        {"task:2", "40000", "извън границите"},
        {"tasksKept", "34", "от 0 до 33"},
        {"tasksOffered", "40", "повече задачи, отколкото са в урока (33)"},
        {"pointFactor_1", "-5", "извън границите"},
        {"version", "0.965", "най-много две цифри"},
    };
    for (const Case &c : cases) {
        // Names the failing field and value in the output, since every case runs in one test body.
        SCOPED_TRACE(std::string(c.field) + " = " + c.text);
        const QString field = QString::fromUtf8(c.field);
        QString before;
        // Table cells are edited through their item text, and typed fields through the keyboard.
        if (field.startsWith(QLatin1String("task:"))) {
            QTableWidgetItem *item = cell(4, SetupWindow::kLevelColumn + field.mid(5).toInt());
            // The old text is kept so the refusal can be undone at the end of the case.
            before = item->text();
            item->setText(QString::fromUtf8(c.text));
        } else {
            before = control(field)->text();
            type(field, QString::fromUtf8(c.text));
        }
        // Exactly one refusal is listed. This holds only because the previous case put its value
        // back and cleared its own refusal.
        ASSERT_EQ(window.refusedValues().size(), 1);
        EXPECT_TRUE(window.refusedValues().first().contains(QString::fromUtf8(c.reason)))
            << window.refusedValues().first().toStdString();
        // The red refusal label shows the same reason text.
        EXPECT_EQ(control<QLabel>(QStringLiteral("refusal"))->text(), window.refusedValues().first());
        // A refused value never reaches the records; they stay equal to the demo's.
        EXPECT_EQ(window.records(), demo()) << "a refused value reached the records";

        // Saving with a refusal pending fails, shows the reason in a message box and creates no
        // file.
        EXPECT_FALSE(window.save());
        ASSERT_FALSE(boxes->shown().empty());
        EXPECT_TRUE(boxes->shown().back().text.contains(QString::fromUtf8(c.reason)));
        EXPECT_FALSE(QFile::exists(folder.path(QStringLiteral("QUARN.UFG"))));

        // Putting the old value back clears the refusal.
        if (field.startsWith(QLatin1String("task:")))
            cell(4, SetupWindow::kLevelColumn + field.mid(5).toInt())->setText(before);
        else
            type(field, before);
        // Putting the old value back leaves no refusal behind.
        EXPECT_TRUE(window.refusedValues().isEmpty());
    }
    // With every case undone the window is valid again and saves.
    EXPECT_TRUE(window.save());
}

// Lowering the kept count below the demo's offered count makes the offered value the refused one,
// even though it was not touched. Offering 10 of 10 kept fits again.
TEST_F(SetupWindowTest, FewerTasksKeptRefusesAnOfferThatNoLongerFits)
{
    type(QStringLiteral("tasksKept"), QStringLiteral("10"));
    ASSERT_EQ(window.refusedValues().size(), 1);
    EXPECT_TRUE(window.refusedValues().first().contains(QStringLiteral("предлагани")));
    type(QStringLiteral("tasksOffered"), QStringLiteral("10"));
    EXPECT_TRUE(window.refusedValues().isEmpty());
    EXPECT_TRUE(window.save());
}

// Three entries, in the table and in two typed fields, are refused at once.
TEST_F(SetupWindowTest, EveryRefusedValueIsListedAtOnce)
{
    type(QStringLiteral("version"), QStringLiteral("x"));
    cell(2, SetupWindow::kTimeColumn)->setText(QStringLiteral("-3"));
    type(QStringLiteral("pointFactor_1"), QStringLiteral("y"));
    const QStringList refused = window.refusedValues();
    ASSERT_EQ(refused.size(), 3);
    // The refusal label lists every reason, one per line.
    EXPECT_EQ(control<QLabel>(QStringLiteral("refusal"))->text(), refused.join(QLatin1Char('\n')));
    EXPECT_FALSE(window.save());
    // One save shows a single message box that lists every reason, not one box per value.
    ASSERT_EQ(boxes->shown().size(), 1u);
    for (const QString &reason : refused)
        EXPECT_TRUE(boxes->shown()[0].text.contains(reason)) << reason.toStdString();
}

// Each case is a file that must not be taken as this lesson's configuration. The window refuses it
// with a warning and leaves the screen as it was.
TEST_F(SetupWindowTest, OpeningAFileThatIsNotThisLessonsConfigurationSaysSoAndChangesNothing)
{
    // Writes another lesson's name into the time record, so the file is of the right size but for
    // another lesson.
    Records foreign = demo();
    config::scrambleConfigText(QStringLiteral("OTHER"), record(foreign, kTimeRecord));
    Records lowerCase = demo();
    // The same name in lower case is also a foreign lesson, so the name is compared with case.
    config::scrambleConfigText(QStringLiteral("quarn"), record(lowerCase, kTimeRecord));
    struct Case {
        const char *name;
        QByteArray bytes;
        const char *says;
    };
    // The demo file is 600 bytes: dropping one byte gives 599 and appending one gives 601, and
    // each length is named in the warning.
    const Case cases[] = {
        {"short.UFG", toFileBytes(demo()).left(599), "има 599 байта"},
        {"long.UFG", toFileBytes(demo()) + '\0', "има 601 байта"},
        {"other.UFG", toFileBytes(foreign), "за друг урок („OTHER“)"},
        {"case.UFG", toFileBytes(lowerCase), "за друг урок („quarn“)"},
        {"missing.UFG", QByteArray(), "не може да бъде отворен"},
    };
    // The screen is made to differ from the demo first, so a failed open that reset the window to
    // anything would be seen.
    type(QStringLiteral("tasksOffered"), QStringLiteral("9"));
    const Records onScreen = window.records();
    const QString profileBefore = control<QPlainTextEdit>(QStringLiteral("profileText"))->toPlainText();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.path(QString::fromUtf8(c.name));
        // Only the missing case has a null array, so no file is written for it. The short file is
        // empty of nothing and still written.
        if (!c.bytes.isNull())
            folder.write(QString::fromUtf8(c.name), c.bytes);
        // A refused open returns false, warns, and leaves the records, the typed fields and the
        // profile text as they were.
        EXPECT_FALSE(window.openFile(path));
        ASSERT_FALSE(boxes->shown().empty());
        EXPECT_TRUE(boxes->shown().back().text.contains(QString::fromUtf8(c.says)))
            << boxes->shown().back().text.toStdString();
        EXPECT_EQ(boxes->shown().back().icon, QMessageBox::Warning);
        EXPECT_EQ(window.records(), onScreen);
        EXPECT_EQ(control(QStringLiteral("tasksOffered"))->text(), QStringLiteral("9"));
        EXPECT_EQ(control<QPlainTextEdit>(QStringLiteral("profileText"))->toPlainText(), profileBefore);
    }
}

// A file may hold values the window would never accept, such as level 0 or no date. It still
// opens, and those values are listed as refusals until the teacher fixes them.
TEST_F(SetupWindowTest, OpeningAConfigurationShowsItAndMarksValuesATeacherCouldNotType)
{
    Records opened = demo();
    record(opened, kSwitchRecord).Values[0] = 0;
    record(opened, kLevelRecord).Values[2] = 0;  // level 0 is not one a teacher can choose
    record(opened, kTimeRecord).Number = 0;      // no day
    record(opened, kPointRecord).Values[0] = 50;
    // The file is opened from a subfolder so the test can show that the window's folder follows
    // the opened file.
    QDir().mkdir(folder.path(QStringLiteral("class")));
    folder.write(QStringLiteral("class/QUARN.UFG"), toFileBytes(opened));

    ASSERT_TRUE(window.openFile(folder.path(QStringLiteral("class/QUARN.UFG"))));
    EXPECT_FALSE(control<QCheckBox>(QStringLiteral("switch_1"))->isChecked());
    EXPECT_EQ(control(QStringLiteral("pointFactor_1"))->text(), QStringLiteral("50"));
    EXPECT_EQ(QDir(window.folder()), QDir(folder.path(QStringLiteral("class"))));
    // The refusals come in screen order: the task table before the version date.
    ASSERT_EQ(window.refusedValues().size(), 2);
    EXPECT_TRUE(window.refusedValues()[0].startsWith(QStringLiteral("Задача 3, ниво")));
    EXPECT_TRUE(window.refusedValues()[1].startsWith(QStringLiteral("Дата на версията")));
    QDateEdit *date = control<QDateEdit>(QStringLiteral("date"));
    // A date of 0 is shown with the date field's no-date text, and its tooltip carries the
    // refusal.
    EXPECT_EQ(date->text(), QStringLiteral("няма дата"));
    EXPECT_EQ(date->toolTip(), window.refusedValues()[1]);
    // The opened file cannot be saved back until both values are fixed.
    EXPECT_FALSE(window.save());
    // Task 3 is row 2, the level that was opened as 0.
    cell(3, SetupWindow::kLevelColumn)->setText(QStringLiteral("1"));
    date->setDate(QDate(2009, 10, 28));
    EXPECT_EQ(date->text(), QStringLiteral("28.10.2009"));
    // The save goes back into the subfolder the file came from and writes the opened records with
    // the two fixes (level 1 and 20091028).
    ASSERT_TRUE(window.save()) << window.refusedValues().join(QLatin1Char('\n')).toStdString();
    record(opened, kLevelRecord).Values[2] = 1;
    record(opened, kTimeRecord).Number = 20091028;
    QFile saved(folder.path(QStringLiteral("class/QUARN.UFG")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), toFileBytes(opened));
}

TEST_F(SetupWindowTest, AFailedWriteSaysWhyAndLeavesNoFile)
{
    // A folder with the file's name makes the write fail.
    QDir().mkdir(folder.path(QStringLiteral("QUARN.UFG")));  // a folder where the file should go
    EXPECT_FALSE(window.save());
    ASSERT_EQ(boxes->shown().size(), 1u);
    // The message names the file and says it was not written, and the folder is left in place.
    EXPECT_TRUE(boxes->shown()[0].text.startsWith(QStringLiteral("Файлът „"))) << boxes->shown()[0].text.toStdString();
    EXPECT_TRUE(boxes->shown()[0].text.contains(QStringLiteral("не е записан")));
    EXPECT_TRUE(QFileInfo(folder.path(QStringLiteral("QUARN.UFG"))).isDir());
}

TEST_F(SetupWindowTest, ClosingWithUnsavedChangesAsksAndSavesOnlyWhenTold)
{
    // A window with no changes closes without asking anything.
    window.show();
    EXPECT_TRUE(window.close()) << "nothing changed, nothing to ask";
    EXPECT_TRUE(boxes->shown().empty());

    window.show();
    control<QCheckBox>(QStringLiteral("switch_4"))->click();
    // Read after the click, so the test does not depend on the demo's value for switch 4.
    const bool dictionary = control<QCheckBox>(QStringLiteral("switch_4"))->isChecked();
    // Cancel keeps the window open and writes nothing.
    boxes->queueAnswer(QMessageBox::Cancel);
    EXPECT_FALSE(window.close());
    ASSERT_EQ(boxes->shown().size(), 1u);
    // The question offers Save, Discard and Cancel, with the lesson's own labels for each.
    EXPECT_EQ(boxes->shown()[0].buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    EXPECT_EQ(boxes->shown()[0].buttonTexts.value(QMessageBox::Save), QStringLiteral("Запис"));
    EXPECT_EQ(boxes->shown()[0].buttonTexts.value(QMessageBox::Discard), QStringLiteral("Без запис"));
    EXPECT_EQ(boxes->shown()[0].buttonTexts.value(QMessageBox::Cancel), QStringLiteral("Отказ"));
    // The unsaved changes are listed in the question, one bullet per change with the switch's
    // number and meaning.
    EXPECT_TRUE(boxes->shown()[0].text.contains(QStringLiteral("• Превключвател 4 (речникът е достъпен): ")))
        << boxes->shown()[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(folder.path(QStringLiteral("QUARN.UFG"))));

    // Save writes the file and lets the window close.
    boxes->queueAnswer(QMessageBox::Save);
    EXPECT_TRUE(window.close());
    Records expected = demo();
    // The switch is stored as 0 or 1 from what the check box showed.
    record(expected, kSwitchRecord).Values[3] = dictionary ? 1 : 0;
    EXPECT_EQ(savedFile(), toFileBytes(expected));

    window.show();
    // A refused value still counts as an unsaved change, so closing asks again.
    cell(1, SetupWindow::kLevelColumn)->setText(QStringLiteral("9"));  // refused: still a change not saved
    boxes->queueAnswer(QMessageBox::Discard);
    // Discard closes without writing, so the file keeps what the previous close saved.
    EXPECT_TRUE(window.close());
    EXPECT_EQ(savedFile(), toFileBytes(expected));
}

// The profile text written by saveProfile() matches the profile page and parses back to the
// window's records.
TEST_F(SetupWindowTest, TheSavedProfileReadsBackAsTheSameConfiguration)
{
    cell(2, SetupWindow::kLevelColumn)->setText(QStringLiteral("3"));
    const QString path = folder.path(QStringLiteral("profile.txt"));
    // Row 2's level is changed first, so the file cannot simply be the unchanged demo text.
    ASSERT_TRUE(window.saveProfile(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_EQ(text.trimmed(), control<QPlainTextEdit>(QStringLiteral("profileText"))->toPlainText().trimmed());
    const ParseResult back = parseProfile(text);
    ASSERT_TRUE(back.records) << back.error.toStdString();
    EXPECT_EQ(*back.records, window.records());
}

// The consequence label explains the kept and offered counts. With 33 kept and 15 offered it
// offers 18 more (33 - 15), tasks 16 to 33. With all 33 offered the extra round is off.
TEST_F(SetupWindowTest, TasksShowTheirConsequenceAndRealSeconds)
{
    QLabel *consequence = control<QLabel>(QStringLiteral("tasksConsequence"));
    type(QStringLiteral("tasksKept"), QStringLiteral("33"));
    type(QStringLiteral("tasksOffered"), QStringLiteral("15"));
    EXPECT_TRUE(consequence->text().contains(QStringLiteral("„Допълнително“ ще предложи още 18, от 16 до 33: ")));
    type(QStringLiteral("tasksOffered"), QStringLiteral("33"));
    EXPECT_TRUE(consequence->text().contains(QStringLiteral("„Допълнително“ остава изключено")));
    // The offered count is lowered before the kept count, because lowering kept to 30 while 33 are
    // offered would make the offered value refused. With 30 kept and 5 offered there are 25 more,
    // and tasks 31 to 33 go unused.
    type(QStringLiteral("tasksOffered"), QStringLiteral("5"));
    type(QStringLiteral("tasksKept"), QStringLiteral("30"));
    EXPECT_TRUE(consequence->text().contains(QStringLiteral("още 25")));
    EXPECT_TRUE(consequence->text().contains(QStringLiteral("Задачите от 31 до 33 не се използват.")));

    // The level rule states each level's time multiplier: level 2 multiplies by 10.
    EXPECT_TRUE(control<QLabel>(QStringLiteral("levelRule"))->text().contains(QStringLiteral("ниво 2 – по 10")));

    // The real times come from the model; the window marks a hint that never shows and
    // a time with no practical limit.
    struct Row {
        const char *level, *hint, *time;
        const char *realHint, *realTime;
        bool marked;  // the hint cell is coloured
    };
    // Time multipliers are 1, 10 and 1000 by level: 240 s is 4 min at level 1 and 40 min at level
    // 2, and 2 s at level 3 is 2000 s, 33 min 20 s. The remaining times add up: 240 - 29 = 211 s,
    // which is 3 min 31 s, and 2000 - 1997 = 3 s.
    const Row rows[] = {
        {"1", "30", "240", "след 29 с (остават 3 мин 31 с)", "4 мин 0 с (× 1)", false},
        {"2", "30", "240", "няма да се покаже: идва след края на времето", "40 мин 0 с (× 10)", true},
        {"3", "0", "2", "след 33 мин 17 с (остават 3 с)", "33 мин 20 с (× 1000) – без ограничение на практика", false},
    };
    // All three rows use task 1, rewriting level, hint and time each time, so each row is judged
    // on its own values.
    for (const Row &r : rows) {
        SCOPED_TRACE(r.realTime);
        cell(1, SetupWindow::kLevelColumn)->setText(QString::fromUtf8(r.level));
        cell(1, SetupWindow::kHintColumn)->setText(QString::fromUtf8(r.hint));
        cell(1, SetupWindow::kTimeColumn)->setText(QString::fromUtf8(r.time));
        EXPECT_EQ(cell(1, SetupWindow::kRealHintColumn)->text(), QString::fromUtf8(r.realHint));
        EXPECT_EQ(cell(1, SetupWindow::kRealTimeColumn)->text(), QString::fromUtf8(r.realTime));
        // Only a hint that can never show colours its cell.
        EXPECT_EQ(cell(1, SetupWindow::kRealHintColumn)->background().style() != Qt::NoBrush, r.marked);
        // Only level 3's real time, the one with no practical limit, colours its cell.
        EXPECT_EQ(cell(1, SetupWindow::kRealTimeColumn)->background().style() != Qt::NoBrush, r.level[0] == '3');
    }
    // Switch 5 turns hints off. The hint cell then says so and loses its colour, even for a hint
    // that would have been coloured.
    control<QCheckBox>(QStringLiteral("switch_5"))->click();
    EXPECT_EQ(cell(1, SetupWindow::kRealHintColumn)->text(),
              QStringLiteral("не се показва по време на работа: указанията са изключени"));
    EXPECT_EQ(cell(1, SetupWindow::kRealHintColumn)->background().style(), Qt::NoBrush);
}

// The statement and kind columns name each task. A long statement is cut with an ellipsis and
// given in full as the tooltip, and the column cannot be edited.
TEST_F(SetupWindowTest, TaskRowsNameTheirTaskByItsStatementAndKind)
{
    EXPECT_EQ(cell(8, SetupWindow::kStatementColumn)->text(),
              QStringLiteral("На какво е равен изразът x ИЛИ (x И y)?"));
    EXPECT_EQ(cell(12, SetupWindow::kKindColumn)->text(), QStringLiteral("физика"));
    EXPECT_TRUE(cell(5, SetupWindow::kStatementColumn)->text().endsWith(QStringLiteral("…")));
    EXPECT_EQ(cell(5, SetupWindow::kStatementColumn)->toolTip(), window.model().taskRow(5).statement);
    EXPECT_FALSE(cell(5, SetupWindow::kStatementColumn)->flags() & Qt::ItemIsEditable);
}

TEST_F(SetupWindowTest, EachPointShowsItsReadingTimeForItsText)
{
    // The reading time is worked out from the length of this text.
    const qint64 characters = lesson.Podtochki.at(2).size();
    type(QStringLiteral("pointFactor_2"), QStringLiteral("100"));  // a second a character
    // A factor of 100 gives one second per character, plus the 2 s that a factor of 0 still shows
    // below.
    const qint64 seconds = characters + 2;
    // The text must take at least an hour so the hours part of the format is exercised.
    ASSERT_GE(seconds, 3600);
    const QString shown = control<QLabel>(QStringLiteral("pointTime_2"))->text();
    // Seconds split as hours, minutes and seconds: for example 3725 s gives 1 ч 2 мин 5 с.
    EXPECT_EQ(shown, QStringLiteral("= %1 ч %2 мин %3 с за %4 знака")
                         .arg(seconds / 3600)
                         .arg(seconds / 60 % 60)
                         .arg(seconds % 60)
                         .arg(characters));
    // The plan entry's own number is not repeated after the point's.
    const auto labels = window.findChildren<QLabel *>();
    // The point's label joins its number and the plan entry's title, with no second number.
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [](QLabel *l) { return l->text() == QStringLiteral("Точка &2: Базис"); }));
    type(QStringLiteral("pointFactor_2"), QStringLiteral("0"));
    EXPECT_TRUE(control<QLabel>(QStringLiteral("pointTime_2"))->text().startsWith(QStringLiteral("= 2 с")));
}

// Each of the 40 switches has exactly one check box that shows its meaning. Unused switches sit in
// a folded container and are hidden until the tool button unfolds it.
TEST_F(SetupWindowTest, EverySwitchHasOneCheckBoxWithItsMeaningAndTheUnusedOnesAreFoldedAway)
{
    window.show();
    QWidget *unused = control<QWidget>(QStringLiteral("unusedSwitches"));
    for (int n = 1; n <= 40; ++n) {
        SCOPED_TRACE(n);
        const auto boxes = window.findChildren<QCheckBox *>(QStringLiteral("switch_%1").arg(n));
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0]->text().contains(switchMeaning(n)));
        // A box is enabled only when its switch is used, and never for the scrambled-rows switch.
        EXPECT_EQ(boxes[0]->isEnabled(), switchIsUsed(n) && n != kScrambledRowsSwitch);
        EXPECT_EQ(unused->isAncestorOf(boxes[0]), !switchIsUsed(n));
        EXPECT_EQ(boxes[0]->isVisibleTo(&window), switchIsUsed(n));
        // The scrambled-rows switch carries its locked reason as tooltip instead, checked in its
        // own test.
        if (n != kScrambledRowsSwitch) {
            EXPECT_EQ(boxes[0]->toolTip(), switchToolTip(n));
            EXPECT_EQ(boxes[0]->accessibleDescription(), switchToolTip(n));
        }
    }
    // Unfolding makes the last unused switch visible.
    control<QToolButton>(QStringLiteral("showUnusedSwitches"))->click();
    EXPECT_TRUE(control<QCheckBox>(QStringLiteral("switch_40"))->isVisibleTo(&window));
}

// On every tab page, each visible control has an object name and an accessible name, and each
// enabled one can be reached with Tab.
TEST_F(SetupWindowTest, EveryControlHasANameAndTheKeyboardReachesEachOne)
{
    window.show();
    QTabWidget *tabs = control<QTabWidget>(QStringLiteral("tabs"));
    for (int t = 0; t < tabs->count(); ++t) {
        SCOPED_TRACE(tabs->tabText(t).toStdString());
        // Each tab's text has an access key marker.
        EXPECT_TRUE(tabs->tabText(t).contains(QLatin1Char('&')));
        tabs->setCurrentIndex(t);
        QList<QWidget *> reachable;
        // Walks the focus chain once around from the focused widget (or the tab widget),
        // collecting every widget Tab can reach. The start itself is not added.
        QWidget *start = window.focusWidget() ? window.focusWidget() : tabs;
        for (QWidget *w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain())
            reachable << w;
        for (QWidget *w : window.findChildren<QWidget *>()) {
            // The date field's own line edit and the tab bar's scroll buttons are Qt's, not ours.
            const bool ours =
                !qobject_cast<QAbstractSpinBox *>(w->parentWidget()) && !qobject_cast<QTabBar *>(w->parentWidget());
            // Only these control types are checked. Labels and containers need no keyboard access.
            const bool control = ours && (qobject_cast<QLineEdit *>(w) || qobject_cast<QCheckBox *>(w) ||
                                          qobject_cast<QPushButton *>(w) || qobject_cast<QToolButton *>(w) ||
                                          qobject_cast<QTableWidget *>(w) || qobject_cast<QPlainTextEdit *>(w) ||
                                          qobject_cast<QDateEdit *>(w));
            if (!control || !w->isVisible())
                continue;
            EXPECT_FALSE(w->objectName().isEmpty()) << w->metaObject()->className();
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
            if (w->isEnabled()) {
                EXPECT_TRUE(reachable.contains(w)) << w->objectName().toStdString();
                EXPECT_NE(w->focusPolicy() & Qt::TabFocus, 0) << w->objectName().toStdString();
            }
        }
    }
    // Typed fields and the task table are reached with Alt and their label's letter.
    for (QLabel *label : window.findChildren<QLabel *>()) {
        // Every label with a buddy gives it an access key.
        if (label->buddy() != nullptr) {
            EXPECT_TRUE(label->text().contains(QLatin1Char('&'))) << label->buddy()->objectName().toStdString();
        }
    }
    // Each of these fields is reached through a buddy label.
    for (const char *name : {"tasksKept", "tasksOffered", "pointFactor_1", "version", "date", "folder"}) {
        const auto labels = window.findChildren<QLabel *>();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](QLabel *l) {
            return l->buddy() && l->buddy()->objectName() == QLatin1String(name);
        })) << name;
    }
}

// This lesson's task rows are stored readable: switch 31 would turn every task into
// gibberish, so the window keeps it off and says why, even for a file that has it on.
TEST_F(SetupWindowTest, SwitchThirtyOneStaysOffForReadableTasksAndSaysWhy)
{
    ASSERT_FALSE(scrambledRowsSwitchAllowed());
    QCheckBox *scrambled = control<QCheckBox>(QStringLiteral("switch_31"));
    EXPECT_FALSE(scrambled->isEnabled());
    EXPECT_FALSE(scrambled->isChecked());
    EXPECT_EQ(scrambled->toolTip(), scrambledRowsSwitchLockedReason());
    EXPECT_EQ(scrambled->accessibleDescription(), scrambledRowsSwitchLockedReason());

    Records withScrambled = demo();
    // A file with the switch on is opened. The window unchecks it, counts that as an unsaved
    // change, and saving writes the demo bytes, so the demo has the switch off.
    record(withScrambled, kSwitchRecord).Values[kScrambledRowsSwitch - 1] = 1;
    // An empty name gives the test folder itself.
    ASSERT_TRUE(QDir(folder.path(QString())).mkdir(QStringLiteral("other")));
    folder.write(QStringLiteral("other/QUARN.UFG"), toFileBytes(withScrambled));
    ASSERT_TRUE(window.openFile(folder.path(QStringLiteral("other/QUARN.UFG"))));
    EXPECT_FALSE(scrambled->isChecked());
    EXPECT_TRUE(window.hasUnsavedChanges()) << "turning it off is a change to save";
    ASSERT_TRUE(window.save());
    QFile saved(folder.path(QStringLiteral("other/QUARN.UFG")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), toFileBytes(demo()));
}

namespace {

// "Запис за всички ученици на този компютър" with the class folder in the test's folder.
class ClassSaveTest : public SetupWindowTest {
protected:
    // The variable is set in the constructor body, after the base fixture has built the window, so
    // the window must read it when saving for the class and not when it is built. It points the
    // class folder at the test's folder.
    ClassSaveTest() { qputenv("LESSON_CLASS_DIR", QDir::currentPath().toLocal8Bit()); }
    // Removes the variable so later fixtures start without it.
    ~ClassSaveTest() override { qunsetenv("LESSON_CLASS_DIR"); }
    QByteArray classFile() const { return savedFile(); }  // the class folder is the test's folder

    // pkexec as the tests script it: records the call and what it was given on its standard input.
    SetupWindow::ProcessRunner pkexec(SetupWindow::ProcessOutcome outcome)
    {
        // The runner never starts a process. It records the program with its arguments in calls,
        // keeps the standard input in handedOver, and returns the scripted outcome.
        return [this, outcome](const QString &program, const QStringList &arguments, const QByteArray &input) {
            calls.push_back(QStringList{program} + arguments);
            handedOver = input;
            return outcome;
        };
    }
    std::vector<QStringList> calls;
    QByteArray handedOver;
};

}  // namespace

// With the first seam set to root, the class file is written directly and the runner is never
// called.
TEST_F(ClassSaveTest, RootWritesTheClassConfigurationDirectly)
{
    window.setClassSaveSeams(true, pkexec({true, 0, {}}));
    // A switch is changed so the class file can be told apart from the demo.
    control<QCheckBox>(QStringLiteral("switch_12"))->click();
    ASSERT_TRUE(window.saveForClass());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(classFile(), toFileBytes(window.records()));
    EXPECT_NE(classFile(), toFileBytes(demo()));
    EXPECT_TRUE(boxes->shown().empty());
}

// Runs once for each case in kWriteFailures.
class ClassSaveFailure : public ClassSaveTest, public ::testing::WithParamInterface<WriteFailureCase> {};

// For root, each way of blocking the class file makes the save fail, leave the file as it was, and
// show one message naming the file as unchanged.
TEST_P(ClassSaveFailure, RootSeesWhyAndNothingChanges)
{
    window.setClassSaveSeams(true, pkexec({true, 0, {}}));
    BlockedFile blocked(GetParam().how, QStringLiteral("QUARN.UFG"));
    EXPECT_FALSE(window.saveForClass());
    EXPECT_TRUE(blocked.leftAsItWas());
    ASSERT_EQ(boxes->shown().size(), 1u);
    EXPECT_TRUE(boxes->shown()[0].text.contains(
        QStringLiteral("„%1“ не е променен.").arg(QDir::toNativeSeparators(folder.path(QStringLiteral("QUARN.UFG"))))))
        << boxes->shown()[0].text.toStdString();
}

// CaseName() names each instance after its case.
INSTANTIATE_TEST_SUITE_P(SetupWindow, ClassSaveFailure, ::testing::ValuesIn(kWriteFailures), CaseName());

struct PkexecCase {
    const char *name;
    // The outcome holds whether the program ran, its exit code, and the text it printed, in that
    // order.
    SetupWindow::ProcessOutcome outcome;
    const char *said;      // part of the message shown; nullptr when the save succeeds
    bool passwordRefused;  // the message says the password was not accepted
};

// Lets gtest print a case by its name.
void PrintTo(const PkexecCase &c, std::ostream *os) { *os << c.name; }

class ClassSaveThroughPkexec : public ClassSaveTest, public ::testing::WithParamInterface<PkexecCase> {};

// pkexec runs the helper alone, hands it the configuration on its standard input, and
// what the window says follows pkexec's exit code and its own words: only a refusal is
// called one, and a failure names the class file and where the settings are kept.
TEST_P(ClassSaveThroughPkexec, AnotherUserAsksForTheAdministratorsPassword)
{
    const PkexecCase &c = GetParam();
    // The first seam set to false means another user, so the save goes through the runner.
    window.setClassSaveSeams(false, pkexec(c.outcome));
    EXPECT_EQ(window.saveForClass(), c.said == nullptr);
    // pkexec is called once, with the helper's path as its only argument.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0],
              (QStringList{QStringLiteral("pkexec"), QStringLiteral("/usr/libexec/boolean-lesson/install-class")}));
    // The helper receives the same bytes a direct save would write.
    EXPECT_EQ(handedOver, toFileBytes(window.records()));
    // Only the helper writes; nothing appears in the current folder.
    EXPECT_FALSE(QFile::exists(QStringLiteral("QUARN.UFG"))) << "only the helper writes the class file";
    if (c.said == nullptr) {
        EXPECT_TRUE(boxes->shown().empty());
        // On success no box is shown and the status bar ends with the class file's path.
        EXPECT_TRUE(window.statusBar()->currentMessage().endsWith(QStringLiteral("/etc/boolean-lesson/QUARN.UFG")));
        return;
    }
    ASSERT_EQ(boxes->shown().size(), 1u);
    const QString text = boxes->shown()[0].text;
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.said))) << text.toStdString();
    // The words saying the password was not accepted appear only for a refused password.
    EXPECT_EQ(text.contains(QStringLiteral("не беше приета")), c.passwordRefused) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("„/etc/boolean-lesson/QUARN.UFG“ не е променен."))) << text.toStdString();
    // Nothing was saved in the teacher's own file in these cases, so the message says the settings
    // are only in the window.
    EXPECT_TRUE(text.contains(QStringLiteral("само в този прозорец"))) << text.toStdString();
}

// Exit code 126 is a dismissed dialog, and 127 is either a refusal or one of pkexec's own errors,
// told apart by its text. A helper that cannot be found is named in the lesson's words, and the
// helper's own message is passed on. A pkexec that never ran gives exit code -1, and the message
// names pkexec.
INSTANTIATE_TEST_SUITE_P(
    SetupWindow, ClassSaveThroughPkexec,
    ::testing::Values(
        PkexecCase{"TheHelperReplacedTheFile", {true, 0, {}}, nullptr, false},
        PkexecCase{"PasswordDialogDismissed",
                   {true, 126, QStringLiteral("Error executing command as another user: Request dismissed\n")},
                   "беше затворен",
                   false},
        PkexecCase{
            "PasswordRefused",
            {true, 127,
             QStringLiteral(
                 "Error executing command as another user: Not authorized\n\nThis incident has been reported.\n")},
            "Паролата на администратор не беше приета",
            true},
        PkexecCase{
            "NoAuthenticationAgent",
            {true, 127,
             QStringLiteral("Error creating textual authentication agent: Error opening current controlling terminal "
                            "for the process (`/dev/tty'): No such device or address\n"
                            "Error executing command as another user: No authentication agent found.\n")},
            "No authentication agent found.",
            false},
        PkexecCase{
            "NoSystemBus",
            {true, 127,
             QStringLiteral("Error getting authority: Error initializing authority: Could not connect: No such file "
                            "or directory\n")},
            "Could not connect: No such file or directory",
            false},
        PkexecCase{
            "TheHelperIsMissing",
            {true, 127,
             QStringLiteral("Error accessing /usr/libexec/boolean-lesson/install-class: No such file or directory\n")},
            "„/usr/libexec/boolean-lesson/install-class“, която записва настройките за всички ученици, липсва",
            false},
        PkexecCase{
            "TheHelperRefusedTheFile",
            {true, 1, QStringLiteral("install-class: „/etc/boolean-lesson/QUARN.UFG“ не е променен: disk full.\n")},
            "disk full",
            false},
        PkexecCase{"NoPkexecOnThisComputer", {false, -1, {}}, "pkexec", false}),
    CaseName());

// A failed save for all pupils says whether the settings on screen are already in the
// teacher's own file, or only in the window.
TEST_F(ClassSaveTest, AFailedSaveSaysWhereTheSettingsAreKept)
{
    // Every class save here fails with exit code 126.
    window.setClassSaveSeams(false, pkexec({true, 126, {}}));
    // Saving the teacher's file first makes the first failure end with the path where the screen's
    // settings already are.
    ASSERT_TRUE(window.save());
    EXPECT_FALSE(window.saveForClass());
    // After a change the file no longer matches the screen, so the second message says the
    // settings are only in the window, yet still names the file.
    control<QCheckBox>(QStringLiteral("switch_12"))->click();
    EXPECT_FALSE(window.saveForClass());
    ASSERT_EQ(boxes->shown().size(), 2u);
    const QString saved = QDir::toNativeSeparators(window.configFilePath());
    EXPECT_TRUE(boxes->shown()[0].text.endsWith(QStringLiteral("Настройките от екрана са записани в „%1“.").arg(saved)))
        << boxes->shown()[0].text.toStdString();
    EXPECT_TRUE(boxes->shown()[1].text.contains(QStringLiteral("само в този прозорец")));
    EXPECT_TRUE(boxes->shown()[1].text.contains(saved)) << boxes->shown()[1].text.toStdString();
}

namespace {

// "Пробен старт" with a starter that records what would start, and a class folder of the test's.
class TrialStartTest : public SetupWindowTest {
protected:
    TrialStartTest()
    {
        // Created in the current folder, which is the test's folder, as the second entry of
        // teachersFolder() shows.
        QDir().mkdir(QStringLiteral("class"));
        qputenv("LESSON_CLASS_DIR", folder.path(QStringLiteral("class")).toLocal8Bit());
        // The starter starts nothing. It records the program, the scratch folder, that folder's
        // entries and the configuration written there. It keeps the ended callback for the test to
        // call, and returns starterSays.
        window.setLessonStarter([this](const QString &program, const QString &scratch, std::function<void()> ended) {
            QFile configuration(QDir(scratch).filePath(QStringLiteral("QUARN.UFG")));
            started.push_back({program, scratch,
                               QDir(scratch).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                               configuration.open(QIODevice::ReadOnly) ? configuration.readAll() : QByteArray()});
            // Keeps the window's own ended callback, so the test decides when the lesson ends.
            this->ended = std::move(ended);
            return starterSays;
        });
    }
    ~TrialStartTest() override { qunsetenv("LESSON_CLASS_DIR"); }
    // Sorted, so the comparisons do not depend on the order the folder is listed in.
    QStringList teachersFolder() const
    {
        QStringList entries =
            QDir(folder.path(QString())).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        entries.sort();
        return entries;
    }

    struct Start {
        QString program;
        QString folder;
        QStringList files;
        QByteArray configuration;
    };
    std::vector<Start> started;
    std::function<void()> ended;
    // A non-empty text is reported as the reason the lesson could not start.
    QString starterSays;  // empty: the lesson started
};

}  // namespace

// A trial starts the lesson program in a scratch folder holding only QUARN.UFG with the settings
// on screen. The teacher's folder and the class folder are left untouched.
TEST_F(TrialStartTest, TheLessonRunsWithTheSettingsOnScreenInAScratchFolderRemovedWhenItEnds)
{
    // The saved file is taken before the changes, so the trial can be shown not to overwrite it.
    ASSERT_TRUE(window.save());  // the teacher's saved file, which the trial leaves alone
    const QByteArray saved = savedFile();
    control<QCheckBox>(QStringLiteral("switch_12"))->click();
    cell(5, SetupWindow::kTimeColumn)->setText(QStringLiteral("100"));
    type(QStringLiteral("tasksOffered"), QStringLiteral("20"));

    ASSERT_TRUE(window.trialStart());
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(QFileInfo(started[0].program).fileName(), QStringLiteral("boolean-lesson"));
    EXPECT_EQ(started[0].files, QStringList{QStringLiteral("QUARN.UFG")});
    // Switch 12 is written here as 0, what the clicked box stores, rather than flipped.
    Records onScreen = demo();
    record(onScreen, kSwitchRecord).Values[11] = 0;
    record(onScreen, kTimeRecord).Values[4] = 100;
    record(onScreen, kLevelRecord).Number = 20;
    EXPECT_EQ(started[0].configuration, toFileBytes(onScreen));

    EXPECT_EQ(savedFile(), saved);
    // The scratch folder is not in the teacher's folder, which holds only the saved file and the
    // class folder.
    EXPECT_EQ(teachersFolder(), (QStringList{QStringLiteral("QUARN.UFG"), QStringLiteral("class")}));
    EXPECT_TRUE(QDir(folder.path(QStringLiteral("class"))).isEmpty());
    // A trial does not mark the settings as saved.
    EXPECT_TRUE(window.hasUnsavedChanges()) << "a trial saves nothing";
    EXPECT_TRUE(boxes->shown().empty());

    ASSERT_TRUE(QFileInfo(started[0].folder).isDir());
    // The lesson ending removes the scratch folder.
    ended();
    EXPECT_FALSE(QFileInfo::exists(started[0].folder));
}

TEST_F(TrialStartTest, ARefusedValueOrAProgramThatWillNotStartSaysWhyAndLeavesNothing)
{
    // Level 5 is refused, so the trial stops before the starter is called and the message lists
    // the refusal.
    cell(2, SetupWindow::kLevelColumn)->setText(QStringLiteral("5"));
    EXPECT_FALSE(window.trialStart());
    EXPECT_TRUE(started.empty());
    ASSERT_EQ(boxes->shown().size(), 1u);
    EXPECT_TRUE(boxes->shown()[0].text.startsWith(QStringLiteral("Урокът не е пуснат, защото има неприети стойности")));
    EXPECT_TRUE(boxes->shown()[0].text.contains(window.refusedValues().first()));

    cell(2, SetupWindow::kLevelColumn)->setText(QStringLiteral("1"));
    // With the level fixed, a starter that fails with this text shows it at the end of the second
    // message.
    starterSays = QStringLiteral("No such file or directory");
    EXPECT_FALSE(window.trialStart());
    ASSERT_EQ(started.size(), 1u);
    ASSERT_EQ(boxes->shown().size(), 2u);
    EXPECT_TRUE(boxes->shown()[1].text.endsWith(QStringLiteral("не може да бъде пуснат: No such file or directory")))
        << boxes->shown()[1].text.toStdString();
    // A failed start removes its scratch folder, and nothing is saved: the teacher's folder holds
    // only the class folder.
    EXPECT_FALSE(QFileInfo::exists(started[0].folder)) << "the scratch folder outlived a lesson that never started";
    EXPECT_EQ(teachersFolder(), QStringList{QStringLiteral("class")});
}

// The window's own starter: the program runs in the scratch folder, and the folder goes
// once the process has finished.
TEST_F(TrialStartTest, TheProcessStarterRemovesTheScratchFolderWhenTheProgramEnds)
{
    // The window's real starter, wrapped so that /bin/true runs instead of the lesson and the test
    // can wait for its end.
    const SetupWindow::LessonStarter real = SetupWindow::processStarter(&window);
    QString scratch;
    QEventLoop finished;
    window.setLessonStarter([&](const QString &, const QString &folder, std::function<void()> ended) {
        scratch = folder;
        // The wrapper calls the window's ended first, so the folder is gone before the event loop
        // quits.
        return real(QStringLiteral("/bin/true"), folder, [&finished, ended] {
            ended();
            finished.quit();
        });
    });
    ASSERT_TRUE(window.trialStart());
    ASSERT_FALSE(scratch.isEmpty());
    // A one-minute guard ends the wait with 1 if the process never finishes.
    QTimer::singleShot(60000, &finished, [&finished] { finished.exit(1); });
    ASSERT_EQ(finished.exec(), 0) << "the program did not end";
    EXPECT_FALSE(QFileInfo::exists(scratch));
}

// A screen reader hears what the window computes and what a save did, and knows which
// page it is on: the values shown are the labels' descriptions, the tab pages are named,
// and a save is announced as well as shown in the status bar.
TEST_F(SetupWindowTest, ComputedValuesPagesAndSavesReachTheScreenReader)
{
    // Setting a point factor first gives the point's time label a value to describe.
    type(QStringLiteral("pointFactor_2"), QStringLiteral("50"));
    for (const QString &name :
         {QStringLiteral("pointTime_2"), QStringLiteral("fileName"), QStringLiteral("tasksConsequence"),
          QStringLiteral("identifier"), QStringLiteral("levelRule")}) {
        QLabel *label = control<QLabel>(name);
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->text().isEmpty()) << name.toStdString();
        // Each label's accessible description is exactly its visible text.
        EXPECT_EQ(label->accessibleDescription(), label->text()) << name.toStdString();
        EXPECT_FALSE(label->accessibleName().isEmpty()) << name.toStdString();
    }
    EXPECT_TRUE(
        control<QLabel>(QStringLiteral("pointTime_2"))->accessibleDescription().startsWith(QStringLiteral("= ")));

    auto *tabs = control<QTabWidget>(QStringLiteral("tabs"));
    // A page that is one named control (the profile's text) keeps that control's name.
    for (int i = 0; i < tabs->count(); ++i) {
        const QString name = tabs->widget(i)->accessibleName();
        EXPECT_FALSE(name.isEmpty()) << i;
        if (tabs->widget(i)->objectName() != QStringLiteral("profileText")) {
            // A page's accessible name is its tab text without the access key marker.
            EXPECT_EQ(name, tabs->tabText(i).remove(QLatin1Char('&'))) << i;
        }
    }

    ASSERT_TRUE(window.save());
    // The announcement names the saved file with native separators.
    ASSERT_NE(toolkit::lastAnnouncement(&window), nullptr);
    EXPECT_EQ(toolkit::lastAnnouncement(&window)->accessibleName(),
              QStringLiteral("Записан: %1").arg(QDir::toNativeSeparators(folder.path(QStringLiteral("QUARN.UFG")))));
}

namespace {

// The window as a screen reader meets it: accessibility on, and every event it would hear.
class ScreenReaderTest : public SetupWindowTest {
protected:
    // Accessibility is turned on before the handler is installed, and the shared log is cleared so
    // nothing from an earlier test remains.
    ScreenReaderTest()
    {
        turnAccessibilityOn();
        heard().clear();
        previous_ = QAccessible::installUpdateHandler(&ScreenReaderTest::hear);
    }
    // Puts back the handler that was installed before the test.
    ~ScreenReaderTest() override { QAccessible::installUpdateHandler(previous_); }

    // An event as it stood when sent, so nothing is read later from an interface that may be gone.
    struct Heard {
        QAccessible::Event type;
        // Kept only to compare with other interfaces; never read after the event.
        QAccessibleInterface *iface;
        QAccessible::Role role;
        std::string who;
        std::string description;
    };
    // The log is static because the update handler is a plain function with no fixture object to
    // reach.
    static std::vector<Heard> &heard()
    {
        static std::vector<Heard> all;
        return all;
    }
    // A control by its name, a cell by its place.
    static std::string who(QAccessibleInterface *iface)
    {
        // Cells have no widget of their own, so they are named by row and column.
        if (QAccessibleTableCellInterface *cell = iface->tableCellInterface())
            return "cell " + std::to_string(cell->rowIndex()) + "," + std::to_string(cell->columnIndex());
        return iface->object() != nullptr ? iface->object()->objectName().toStdString() : std::string("?");
    }
    using Change = std::pair<std::string, std::string>;  // who, the new description
    // The descriptions changed on controls a teacher types into, since the last call.
    static std::vector<Change> descriptionsChanged()
    {
        std::vector<Change> changed;
        for (const Heard &h : heard()) {
            // Only description changes on typed fields, spin boxes and table cells are kept.
            if (h.type == QAccessible::DescriptionChanged &&
                (h.role == QAccessible::EditableText || h.role == QAccessible::SpinBox || h.role == QAccessible::Cell))
                changed.emplace_back(h.who, h.description);
        }
        heard().clear();
        return changed;
    }
    // The control a screen reader last heard take the focus.
    static QAccessibleInterface *lastFocused()
    {
        // Searches from the newest event back.
        for (auto h = heard().rbegin(); h != heard().rend(); ++h) {
            if (h->type == QAccessible::Focus)
                return h->iface;
        }
        return nullptr;
    }

    // A typed field, "date" (the empty date refused, any other taken as ДД.ММ.ГГГГ) or
    // "cell" (task 4's level), given a text as a teacher enters it.
    void enter(const QString &where, const QString &text)
    {
        if (where == QLatin1String("cell")) {
            cell(4, SetupWindow::kLevelColumn)->setText(text);
        } else if (where == QLatin1String("date")) {
            auto *date = control<QDateEdit>(where);
            // An empty text sets the minimum date, which the window treats as no date and refuses.
            // Any other text is read as day.month.year.
            date->setDate(text.isEmpty() ? date->minimumDate() : QDate::fromString(text, QStringLiteral("dd.MM.yyyy")));
        } else {
            type(where, text);
        }
    }
    QAccessibleInterface *accessible(const QString &where)
    {
        if (where != QLatin1String("cell"))
            return QAccessible::queryAccessibleInterface(control<QWidget>(where));
        QAccessibleInterface *table =
            QAccessible::queryAccessibleInterface(control<QTableWidget>(QStringLiteral("taskTable")));
        // Row 3 is task 4, the same cell enter() edits.
        return table->tableInterface()->cellAt(3, SetupWindow::kLevelColumn);
    }
    // Gives the control the focus, on its own page, as Tab or the arrow keys would.
    void focus(const QString &where)
    {
        auto *tabs = control<QTabWidget>(QStringLiteral("tabs"));
        QWidget *widget = control<QWidget>(where == QLatin1String("cell") ? QStringLiteral("taskTable") : where);
        // Switches to the page holding the control first, since a control on a hidden page cannot
        // take the focus.
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->widget(i)->isAncestorOf(widget))
                tabs->setCurrentIndex(i);
        }
        // Tab as the reason, as if the teacher had pressed Tab to reach the control.
        widget->setFocus(Qt::TabFocusReason);
        if (where == QLatin1String("cell"))
            control<QTableWidget>(QStringLiteral("taskTable"))->setCurrentCell(3, SetupWindow::kLevelColumn);
        // Lets the focus events be delivered before the test reads the log.
        QCoreApplication::processEvents();
    }

private:
    static void hear(QAccessibleEvent *event)
    {
        QAccessibleInterface *iface = event->accessibleInterface();
        // Events with no interface are skipped, since nothing could be recorded for them.
        if (iface == nullptr)
            return;
        // The role, name and description are read now, while the interface still exists.
        heard().push_back(
            {event->type(), iface, iface->role(), who(iface), iface->text(QAccessible::Description).toStdString()});
    }
    QAccessible::UpdateHandler previous_ = nullptr;
};

struct RefusalCase {
    const char *name;
    // The value in refused must be refused and the one in accepted accepted.
    const char *where;  // see ScreenReaderTest::enter
    const char *refused;
    const char *accepted;
};

void PrintTo(const RefusalCase &c, std::ostream *os) { *os << c.name; }

class RefusedValue : public ScreenReaderTest, public ::testing::WithParamInterface<RefusalCase> {};

}  // namespace

// Qt 6.4 has no accessible "invalid entry" state, so the reason is what tells a screen
// reader: it is the control's description, read with it in focus, and setting or
// clearing it is heard as a description change of that control alone.
TEST_P(RefusedValue, ReachesTheScreenReaderAsTheControlsDescription)
{
    // A refusal becomes the control's accessible description, heard as one description change. It
    // is announced too, stays while the control has the focus, and clearing it is heard as one
    // change to an empty description.
    const RefusalCase &c = GetParam();
    const QString where = QString::fromUtf8(c.where);
    window.show();
    window.activateWindow();
    // The window must be active for the focus step below to be heard.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QAccessibleInterface *iface = accessible(where);
    ASSERT_NE(iface, nullptr);
    EXPECT_TRUE(iface->text(QAccessible::Description).isEmpty());
    // Discards the events from showing the window.
    descriptionsChanged();

    enter(where, QString::fromUtf8(c.refused));
    ASSERT_EQ(window.refusedValues().size(), 1);
    const QString reason = window.refusedValues().first();
    // The accessible interface stays the same object, so a screen reader does not lose track of
    // the control.
    EXPECT_EQ(accessible(where), iface) << "the screen reader keeps the control it knew";
    EXPECT_EQ(iface->text(QAccessible::Description), reason);
    EXPECT_EQ(descriptionsChanged(), (std::vector<Change>{{who(iface), reason.toStdString()}}))
        << "only the refused control's description changes";
    // Said aloud as well, since the red text appears away from where the teacher may be listening.
    ASSERT_NE(toolkit::lastAnnouncement(&window), nullptr);
    EXPECT_EQ(toolkit::lastAnnouncement(&window)->accessibleName(),
              QStringLiteral("Стойността не е приета: ") + reason);
    const bool typedField = where != QLatin1String("cell") && where != QLatin1String("date");
    if (typedField) {
        // The typed text is still read from the field.
        QAccessibleTextInterface *text = iface->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(0, text->characterCount()), QString::fromUtf8(c.refused));
    }
    // Focusing the control is heard as its focus, and its description still holds the reason.
    focus(where);
    EXPECT_EQ(lastFocused(), iface);
    EXPECT_EQ(iface->text(QAccessible::Description), reason);

    // Discards the focus events so only the change from accepting the value is counted.
    descriptionsChanged();
    enter(where, QString::fromUtf8(c.accepted));
    EXPECT_TRUE(window.refusedValues().isEmpty());
    EXPECT_TRUE(iface->text(QAccessible::Description).isEmpty());
    EXPECT_EQ(descriptionsChanged(), (std::vector<Change>{{who(iface), ""}}));
}

// One case for each kind of control: a typed field, the date and a task table cell.
INSTANTIATE_TEST_SUITE_P(SetupWindow, RefusedValue,
                         ::testing::Values(RefusalCase{"TypedField", "tasksKept", "34", "33"},
                                           RefusalCase{"DateField", "date", "", "28.10.2009"},
                                           RefusalCase{"TaskTableCell", "cell", "7", "1"}),
                         CaseName());

// The check every window of the lesson gets: each control Tab reaches has a name, each
// read-only text box a caret the arrow keys move and Tab leaves it, and no two entries
// of one menu share an access key. Every page is looked at, the folded switches too.
TEST_F(SetupWindowTest, IsUsableByKeyboardAndScreenReader)
{
    window.show();
    // The unused switches are unfolded first, so they are checked as well.
    control<QToolButton>(QStringLiteral("showUnusedSwitches"))->click();
    auto *tabs = control<QTabWidget>(QStringLiteral("tabs"));
    for (int t = 0; t < tabs->count(); ++t) {
        SCOPED_TRACE(tabs->tabText(t).toStdString());
        tabs->setCurrentIndex(t);
        for (QWidget *w : window.findChildren<QWidget *>()) {
            const std::string name = w->objectName().toStdString() + " (" + w->metaObject()->className() + ")";
            // Widgets of other windows, such as menus, are skipped.
            if (!w->isVisible() || w->window() != &window)
                continue;
            // A control that hands its focus on (the date field's own line edit) is read as the one it hands it to.
            if (w->focusPolicy() & Qt::TabFocus && w->focusProxy() == nullptr && !qobject_cast<QMenu *>(w)) {
                EXPECT_FALSE(w->accessibleName().isEmpty()) << name;
            }
            if (auto *box = qobject_cast<QPlainTextEdit *>(w)) {
                EXPECT_TRUE(box->tabChangesFocus()) << name;
                if (box->isReadOnly()) {
                    EXPECT_TRUE(box->textInteractionFlags() & Qt::TextSelectableByKeyboard) << name;
                }
            }
        }
    }
    expectUniqueAccessKeys(window);
}

// "Време на задачите → Всички времена × 2" doubles every task's time in the table and in what
// is saved, and says what it did; the window is unsaved until the teacher saves.
TEST_F(SetupWindowTest, AllTaskTimesAreMultipliedFromTheMenu)
{
    const QString before = cell(1, SetupWindow::kTimeColumn)->text();
    const QString second = cell(2, SetupWindow::kTimeColumn)->text();
    // A time of 0 would stay 0 and prove nothing.
    ASSERT_GT(before.toInt(), 0);
    QAction *doubled = window.findChild<QAction *>(QStringLiteral("mnu_Times_2"));
    ASSERT_NE(doubled, nullptr);
    // The action is reached with the access key 2.
    EXPECT_EQ(toolkit::accessKey(doubled), QChar(u'2'));
    doubled->trigger();
    EXPECT_EQ(cell(1, SetupWindow::kTimeColumn)->text(), QString::number(before.toInt() * 2));
    EXPECT_EQ(cell(2, SetupWindow::kTimeColumn)->text(), QString::number(second.toInt() * 2));
    EXPECT_TRUE(window.isWindowModified());
    EXPECT_TRUE(
        window.statusBar()->currentMessage().startsWith(QStringLiteral("Времената на задачите са умножени по 2")));
    // The profile text is parsed back, so the doubled value is checked in what would be saved and
    // not only in the table.
    const std::optional<Records> saved =
        parseProfile(window.findChild<QPlainTextEdit *>(QStringLiteral("profileText"))->toPlainText()).records;
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(record(*saved, kTimeRecord).Values[0], before.toInt() * 2);
}
