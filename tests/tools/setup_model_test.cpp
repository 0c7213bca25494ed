// The setup window's model without the window: each field's check and where an
// accepted value lands, what changed since the last save, and what the values mean
// for the pupil, read from the lesson's own material.

#include "content/information_entries.h"
#include "content/switch_meanings.h"
#include "lesson_profile/setup_model.h"
#include "support/case_name.h"

#include <QFile>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

using namespace lesson_profile;
using content::kScrambledRowsSwitch;
using content::scrambledRowsSwitchAllowed;
using content::switchIsUsed;
using content::switchMeaning;
using content::switchToolTip;

namespace {

// Each call parses the demo text again, so every caller gets its own Records to edit or compare.
Records demo() { return *parseProfile(demoProfileText()).records; }

// Each fixture starts with the demo records loaded, so the model begins with nothing unsaved,
// which WhatChangedListsEachChangeUntilSaved checks first.
class SetupModelTest : public ::testing::Test {
protected:
    SetupModelTest() { model.load(demo()); }
    // lesson is declared before model so that it is constructed first; members are initialised in
    // declaration order, and the model is built on the lesson.
    content::Lesson lesson = content::loadLesson();
    SetupModel model{lesson};
};

// lands turns a copy of the demo records into what the model must hold after the value is
// accepted; reason is a fragment the refusal must contain.
struct FieldCase {
    const char *name;
    FieldKey key;
    const char *text;
    void (*lands)(Records &);  // where an accepted value goes; nullptr when refused
    const char *reason;        // part of the refusal
};

void PrintTo(const FieldCase &c, std::ostream *os) { *os << c.name; }

class SetupModelField : public SetupModelTest, public ::testing::WithParamInterface<FieldCase> {};

}  // namespace

TEST_P(SetupModelField, AnAcceptedValueLandsInItsPlaceAndARefusedOneNowhere)
{
    const FieldCase &c = GetParam();
    // An accepted value must change the records exactly as lands does, with no refusal. A refused
    // one must leave the records untouched and give one refusal, prefixed by the field's label and
    // ": ". The typed text stays shown, and the model still counts as unsaved.
    const FieldCheck check = model.set(c.key, QString::fromUtf8(c.text));
    Records expected = demo();
    if (c.lands != nullptr) {
        ASSERT_TRUE(check.value) << check.reason.toStdString();
        c.lands(expected);
        EXPECT_TRUE(model.refusals().isEmpty());
        EXPECT_EQ(model.records(), expected);
        EXPECT_TRUE(model.hasUnsavedChanges());
    } else {
        EXPECT_FALSE(check.value);
        EXPECT_EQ(model.records(), expected) << "a refused value reached the records";
        ASSERT_EQ(model.refusals().size(), 1);
        const QString refusal = model.refusal(c.key);
        EXPECT_TRUE(refusal.startsWith(model.label(c.key) + QStringLiteral(": "))) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(QString::fromUtf8(c.reason))) << refusal.toStdString();
        EXPECT_EQ(model.text(c.key), QString::fromUtf8(c.text)) << "the window keeps showing what was typed";
        EXPECT_TRUE(model.hasUnsavedChanges()) << "a refused value is not the saved one";
    }
}

// Field keys take 1-based task or point numbers while Values is 0-based, so Level 5 lands in
// Values[4] and Time 33 in Values[32]. Tasks kept is stored in the switch record's Number and
// tasks offered in the level record's. A version is stored with two decimal places, either
// separator allowed: "1,02" becomes 102, "1.5" is padded to 150, and a third digit is refused.
INSTANTIATE_TEST_SUITE_P(
    SetupModel, SetupModelField,
    ::testing::Values(
        FieldCase{
            "TasksKept", {Field::TasksKept}, "30", [](Records &r) { record(r, kSwitchRecord).Number = 30; }, nullptr},
        FieldCase{"TasksKeptPastTheLessonsTasks", {Field::TasksKept}, "34", nullptr, "от 0 до 33"},
        FieldCase{"TasksKeptNotANumber", {Field::TasksKept}, "abc", nullptr, "не е цяло число"},
        FieldCase{"TasksOffered",
                  {Field::TasksOffered},
                  "20",
                  [](Records &r) { record(r, kLevelRecord).Number = 20; },
                  nullptr},
        FieldCase{
            "MoreOfferedThanKept", {Field::TasksOffered}, "34", nullptr, "повече задачи, отколкото са в урока (33)"},
        FieldCase{"Level", {Field::Level, 5}, "3", [](Records &r) { record(r, kLevelRecord).Values[4] = 3; }, nullptr},
        FieldCase{"LevelZero", {Field::Level, 5}, "0", nullptr, "от 1 до 3"},
        FieldCase{"LevelFour", {Field::Level, 5}, "4", nullptr, "от 1 до 3"},
        FieldCase{"Hint", {Field::Hint, 7}, "45", [](Records &r) { record(r, kHintRecord).Values[6] = 45; }, nullptr},
        FieldCase{"HintBelowZero", {Field::Hint, 7}, "-1", nullptr, "извън границите"},
        FieldCase{"TimeOfTheLastTask",
                  {Field::Time, 33},
                  "600",
                  [](Records &r) { record(r, kTimeRecord).Values[32] = 600; },
                  nullptr},
        FieldCase{"TimePastTheFile", {Field::Time, 33}, "40000", nullptr, "извън границите"},
        FieldCase{"TimeEmpty", {Field::Time, 33}, "", nullptr, "Полето е празно"},
        FieldCase{"ReadingFactor",
                  {Field::ReadingFactor, 2},
                  "50",
                  [](Records &r) { record(r, kPointRecord).Values[1] = 50; },
                  nullptr},
        FieldCase{"ReadingFactorBelowZero", {Field::ReadingFactor, 2}, "-5", nullptr, "извън границите"},
        FieldCase{"VersionWithAComma",
                  {Field::Version},
                  "1,02",
                  [](Records &r) { record(r, kHintRecord).Number = 102; },
                  nullptr},
        FieldCase{"VersionWithAPointAndOneDigit",
                  {Field::Version},
                  "1.5",
                  [](Records &r) { record(r, kHintRecord).Number = 150; },
                  nullptr},
        FieldCase{"VersionWithThreeDigits", {Field::Version}, "0,965", nullptr, "най-много две цифри"},
        FieldCase{
            "Date", {Field::Date}, "15.09.2024", [](Records &r) { record(r, kTimeRecord).Number = 20240915; }, nullptr},
        FieldCase{"DateOfNoDay", {Field::Date}, "31.02.2009", nullptr, "не е дата"},
        FieldCase{"DateAsTheFileNumber", {Field::Date}, "20091028", nullptr, "не е дата"},
        FieldCase{"NoDate", {Field::Date}, "", nullptr, "Няма дата"}),
    CaseName());

// Refusals come in the window's field order, not the order the values were set: tasks offered,
// task 2 level, task 2 time, version.
TEST_F(SetupModelTest, EveryRefusalIsKeptInTheWindowsOrderAndFewerTasksKeptRechecksTheOffer)
{
    model.set({Field::Version}, QStringLiteral("x"));
    model.set({Field::Time, 2}, QStringLiteral("-3"));
    model.set({Field::Level, 2}, QStringLiteral("7"));
    // Keeping 10 is accepted itself but refuses the offered field, which still asks for 15.
    // Raising the kept count to 33 clears that refusal and leaves three.
    model.set({Field::TasksKept}, QStringLiteral("10"));  // below the 15 offered
    const QStringList refusals = model.refusals();
    ASSERT_EQ(refusals.size(), 4) << refusals.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(refusals[0].startsWith(QStringLiteral("Брой задачи, предлагани в списъка: ")));
    EXPECT_TRUE(refusals[1].startsWith(QStringLiteral("Задача 2, ниво: ")));
    EXPECT_TRUE(refusals[2].startsWith(QStringLiteral("Задача 2, време: ")));
    EXPECT_TRUE(refusals[3].startsWith(QStringLiteral("Номер на версията: ")));

    model.set({Field::TasksKept}, QStringLiteral("33"));
    EXPECT_TRUE(model.refusal({Field::TasksOffered}).isEmpty()) << "the offer fits again";
    EXPECT_EQ(model.refusals().size(), 3);
}

TEST_F(SetupModelTest, WhatChangedListsEachChangeUntilSaved)
{
    EXPECT_FALSE(model.hasUnsavedChanges());
    EXPECT_TRUE(model.changes().isEmpty());
    model.setSwitch(static_cast<int>(content::Switch::KeepAnswers), false);
    model.set({Field::TasksKept}, QStringLiteral("30"));
    model.set({Field::Level, 5}, QStringLiteral("3"));
    model.set({Field::Date}, QStringLiteral("15.09.2024"));
    model.set({Field::Time, 4}, QStringLiteral("200"));
    // changes() compares against the last save, so a field set away and back to its saved value,
    // here task 4's 240, is not listed.
    model.set({Field::Time, 4}, QStringLiteral("240"));  // back as it was: no change
    // A switch change is named with its meaning and its new state, and a field change shows old →
    // new.
    EXPECT_EQ(model.changes(),
              (QStringList{QStringLiteral("Превключвател 12 (въведените отговори се записват при изход): изключен"),
                           QStringLiteral("Брой задачи в урока: 33 → 30"), QStringLiteral("Задача 5, ниво: 2 → 3"),
                           QStringLiteral("Дата на версията: 28.10.2009 → 15.09.2024")}))
        << model.changes().join(QLatin1Char('\n')).toStdString();

    // While a field holds refused text, the change list says the text was not accepted; once it
    // takes a valid value, markSaved empties the list.
    model.set({Field::Hint, 6}, QStringLiteral("x"));
    EXPECT_TRUE(model.changes().contains(QStringLiteral("Задача 6, указание: „x“ не е приета")));
    model.set({Field::Hint, 6}, QStringLiteral("30"));
    model.markSaved();
    EXPECT_FALSE(model.hasUnsavedChanges());
    EXPECT_TRUE(model.changes().isEmpty());
}

// A file made elsewhere may hold what a teacher cannot enter: each such value is
// refused at once, the rest is taken as it reads in the lesson.
TEST_F(SetupModelTest, LoadingAFileRefusesWhatATeacherCouldNotEnter)
{
    // The edited file holds values a teacher could not type. Level 12 shows as 2 and is accepted,
    // level 0 and an impossible date are kept as text with a refusal, 40 tasks kept is more than
    // the lesson's 33, and switch 31 is on although it is not allowed.
    Records file = demo();
    record(file, kLevelRecord).Values[0] = 12;  // the lesson reads level 2
    record(file, kLevelRecord).Values[2] = 0;
    record(file, kTimeRecord).Number = 20090231;
    record(file, kSwitchRecord).Number = 40;
    record(file, kSwitchRecord).Values[kScrambledRowsSwitch - 1] = 1;
    ASSERT_FALSE(scrambledRowsSwitchAllowed());

    EXPECT_TRUE(model.load(file)) << "switch 31 is turned off";
    // Loading forces switch 31 off, and setSwitch refuses to turn it back on; the change list
    // reports it as switched off.
    EXPECT_FALSE(model.switchOn(kScrambledRowsSwitch));
    EXPECT_FALSE(model.setSwitch(kScrambledRowsSwitch, true));
    EXPECT_EQ(model.text({Field::Level, 1}), QStringLiteral("2"));
    EXPECT_TRUE(model.refusal({Field::Level, 1}).isEmpty());
    EXPECT_FALSE(model.refusal({Field::Level, 3}).isEmpty());
    EXPECT_EQ(model.text({Field::Date}), QStringLiteral("20090231"));
    EXPECT_TRUE(model.refusal({Field::Date}).contains(QStringLiteral("не е дата")));
    EXPECT_TRUE(model.refusal({Field::TasksKept}).contains(QStringLiteral("от 0 до 33")));
    // Three refusals remain: task 3's level, the date and the tasks kept. Level 12 and switch 31
    // add none.
    EXPECT_EQ(model.refusals().size(), 3);
    EXPECT_TRUE(
        model.changes().contains(QStringLiteral("Превключвател 31 (текстовете на задачите са кодирани): изключен")));
}

// The first line of each task is its statement's, not its hint's, taken from the
// material's own task file: the first line with text after the hint.
TEST_F(SetupModelTest, EachTaskRowShowsItsStatementsFirstLineAndItsKind)
{
    ASSERT_EQ(model.taskCount(), 33);
    for (int t = 1; t <= model.taskCount(); ++t) {
        SCOPED_TRACE("task " + std::to_string(t));
        // Each task's file is read directly from the build-time material folder, so the expected
        // statement is computed without the model.
        QFile file(QStringLiteral(LESSON_MATERIAL_DIR "/tasks/%1.txt").arg(t));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        QString statement;
        // Starting at index 1 skips the first line; the loop stops at the first later line that is
        // not blank after simplified().
        for (int i = 1; i < lines.size() && statement.isEmpty(); ++i)
            statement = lines[i].simplified();
        const TaskRowView row = model.taskRow(t);
        EXPECT_EQ(row.statement, statement);
        // Statements of up to 60 characters are shown whole. Longer ones are cut to at most 60
        // characters plus an ellipsis, and the text before the ellipsis must be the start of the
        // statement.
        if (statement.size() <= 60) {
            EXPECT_EQ(row.firstLine, statement);
        } else {
            EXPECT_TRUE(row.firstLine.endsWith(QStringLiteral("…"))) << row.firstLine.toStdString();
            EXPECT_LE(row.firstLine.size(), 61);
            EXPECT_TRUE(statement.startsWith(row.firstLine.chopped(1)));
        }
        EXPECT_FALSE(row.kind.isEmpty());
    }
    EXPECT_EQ(model.taskRow(8).firstLine, QStringLiteral("На какво е равен изразът x ИЛИ (x И y)?"));
    EXPECT_EQ(model.taskRow(12).kind, QStringLiteral("физика"));
    EXPECT_EQ(model.taskRow(23).kind, QStringLiteral("работа с числа"));
}

namespace {

// level, hint and time are what is typed for task 1. countdown and hint_ are the row texts
// expected, and never and unlimited the flags expected.
struct TimesCase {
    const char *name;
    const char *level, *hint, *time;
    bool hintsOn;
    const char *countdown;
    const char *hint_;
    bool never;
    bool unlimited;
};

void PrintTo(const TimesCase &c, std::ostream *os) { *os << c.name; }

class SetupModelTimes : public SetupModelTest, public ::testing::WithParamInterface<TimesCase> {};

}  // namespace

TEST_P(SetupModelTimes, ATaskRowSaysWhenItsHintShowsAndHowLongItRuns)
{
    const TimesCase &c = GetParam();
    model.set({Field::Level, 1}, QString::fromUtf8(c.level));
    model.set({Field::Hint, 1}, QString::fromUtf8(c.hint));
    model.set({Field::Time, 1}, QString::fromUtf8(c.time));
    model.setSwitch(static_cast<int>(content::Switch::HintsDuringWork), c.hintsOn);
    // Every case types valid values, so no refusal may exist before the row is read.
    ASSERT_TRUE(model.refusals().isEmpty());
    const TaskRowView row = model.taskRow(1);
    EXPECT_EQ(row.countdown, QString::fromUtf8(c.countdown));
    EXPECT_EQ(row.hint, QString::fromUtf8(c.hint_));
    EXPECT_EQ(row.hintNever, c.never);
    EXPECT_EQ(row.practicallyUnlimited, c.unlimited);
}

// The level scales the countdown: 240 s is 4 min at level 1 (× 1), 40 min at level 2 (× 10) and 66
// h 40 min at level 3 (× 1000). The delay and the time left always add up to the countdown, for
// example 29 s + 3 min 31 s = 4 min. A hint that would come after the end is flagged never. With
// hints switched off, the row explains why, and never stays false.
INSTANTIATE_TEST_SUITE_P(
    SetupModel, SetupModelTimes,
    ::testing::Values(TimesCase{"Level1", "1", "30", "240", true, "4 мин 0 с (× 1)", "след 29 с (остават 3 мин 31 с)",
                                false, false},
                      TimesCase{"Level1HintAtOnce", "1", "0", "240", true, "4 мин 0 с (× 1)", "веднага", false, false},
                      TimesCase{"Level2Hint10ComesLateInTheCountdown", "2", "10", "240", true, "40 мин 0 с (× 10)",
                                "след 37 мин 39 с (остават 2 мин 21 с)", false, false},
                      TimesCase{"Level2Hint30ComesAfterTheTaskCloses", "2", "30", "240", true, "40 мин 0 с (× 10)",
                                "няма да се покаже: идва след края на времето", true, false},
                      TimesCase{"Level3HasNoPracticalLimit", "3", "0", "240", true,
                                "66 ч 40 мин 0 с (× 1000) – без ограничение на практика",
                                "след 66 ч 35 мин 59 с (остават 4 мин 1 с)", false, true},
                      TimesCase{"Level3HintNeverShows", "3", "5", "240", true,
                                "66 ч 40 мин 0 с (× 1000) – без ограничение на практика",
                                "няма да се покаже: идва след края на времето", true, true},
                      TimesCase{"HintsSwitchedOff", "2", "30", "240", false, "40 мин 0 с (× 10)",
                                "не се показва по време на работа: указанията са изключени", false, false}),
    CaseName());

TEST_F(SetupModelTest, TheSummarySaysWhichTasksAreOfferedAndWhichAreAddedByKind)
{
    // With the demo's 15 tasks offered out of 33 kept, the offered tasks are grouped by kind with
    // runs collapsed (1–11). The other 18, from 16 to 33, are listed as what the extra list adds.
    EXPECT_EQ(model.tasksSummary(),
              QStringLiteral("Списъкът предлага задачите от 1 до 15: булеви функции – 1–11; физика – 12; логика – 13; "
                             "геометрия – 14; биология – 15. „Допълнително“ ще предложи още 18, от 16 до 33: "
                             "булеви функции – 16–18, 20, 24–28, 31, 32; логика – 19, 29; геометрия – 21; "
                             "биология – 22; работа с числа – 23; физика – 30, 33."));
    model.set({Field::TasksOffered}, QStringLiteral("0"));
    model.set({Field::TasksKept}, QStringLiteral("12"));
    model.setSwitch(static_cast<int>(content::Switch::TaskList), false);
    // With none offered, 12 kept and the task-list switch off, the summary adds the unused tasks
    // 13 to 33 and the lock tied to switch 1. Offering all 12 kept leaves the extra list off.
    EXPECT_EQ(model.tasksSummary(),
              QStringLiteral("Списъкът със задачи е празен. „Допълнително“ ще предложи още 12, от 1 до 12: "
                             "булеви функции – 1–11; физика – 12. Задачите от 13 до 33 не се използват. "
                             "Списъкът със задачи е заключен до първия запис на задача във файл (превключвател 1)."));
    model.set({Field::TasksOffered}, QStringLiteral("12"));
    EXPECT_TRUE(model.tasksSummary().contains(QStringLiteral("„Допълнително“ остава изключено")));
}

TEST_F(SetupModelTest, PointsAreNamedByTheirTitleAndTimedByTheirText)
{
    ASSERT_EQ(model.pointCount(), 3);
    EXPECT_EQ(model.pointTitle(2), QStringLiteral("Базис"));
    EXPECT_EQ(model.pointTitle(1), QStringLiteral("Булеви функции на 2 променливи"));
    model.set({Field::ReadingFactor, 1}, QStringLiteral("0"));
    // A reading factor of 0 still gives 2 seconds, whatever the length of the point's text, which
    // is taken from Podtochki at the point's index.
    EXPECT_EQ(model.pointReadingTime(1), QStringLiteral("= 2 с за %1 знака").arg(lesson.Podtochki.at(1).size()));
}

// Switches 19 to 23 open two information entries each, neighbours sharing one: each
// tooltip names its entries by their menu captions and the other switch an entry needs.
TEST(SetupSwitches, EveryUsedSwitchSaysWhatThePupilSeesOnAndOff)
{
    for (int n = 1; n <= 40; ++n) {
        SCOPED_TRACE(n);
        // Every switch from 1 to 40 has a tooltip. Only the used ones must describe both states,
        // starting with the on text, holding the off text on a new line and ending with a period.
        const QString tip = switchToolTip(n);
        EXPECT_FALSE(tip.isEmpty());
        EXPECT_FALSE(switchMeaning(n).contains(QStringLiteral("информация ")));
        if (switchIsUsed(n)) {
            EXPECT_TRUE(tip.startsWith(QStringLiteral("Включен: "))) << tip.toStdString();
            EXPECT_TRUE(tip.contains(QStringLiteral("\nИзключен: "))) << tip.toStdString();
            EXPECT_TRUE(tip.endsWith(QLatin1Char('.'))) << tip.toStdString();
        }
    }
    // Wraps an entry's menu caption in the quotes the meanings use, so the expectations follow the
    // captions rather than fixed wording.
    const auto caption = [](int k) { return QStringLiteral("„%1“").arg(content::InformationCaption(k)); };
    EXPECT_EQ(switchMeaning(21), caption(5) + QStringLiteral(" и ") + caption(7) + QStringLiteral(" са достъпни"));
    EXPECT_TRUE(switchMeaning(19).startsWith(QStringLiteral("лентата на плана се показва; ") + caption(3)));
    // Switch 21's entries 5 and 7 each need another switch, 19 and 23. From switch 19's side,
    // entry 5 needs 21, while entry 3 names no other switch.
    EXPECT_TRUE(switchToolTip(21).contains(caption(5) + QStringLiteral(" изисква и включен превключвател 19.")));
    EXPECT_TRUE(switchToolTip(21).contains(caption(7) + QStringLiteral(" изисква и включен превключвател 23.")));
    EXPECT_TRUE(switchToolTip(23).contains(QStringLiteral("„Ход на урока“")));
    EXPECT_TRUE(switchToolTip(9).contains(QStringLiteral("„Допълнителен материал“")));
    EXPECT_TRUE(switchToolTip(19).contains(caption(5) + QStringLiteral(" изисква и включен превключвател 21.")));
    EXPECT_FALSE(switchToolTip(19).contains(caption(3) + QStringLiteral(" изисква")));
}

namespace {

struct MultiplyCase {
    const char *name;
    int before;  // task 1's time, in seconds
    double factor;
    int after;
};

void PrintTo(const MultiplyCase &c, std::ostream *os) { *os << c.name; }

class SetupModelMultiply : public SetupModelTest, public ::testing::WithParamInterface<MultiplyCase> {};

}  // namespace

// All tasks' times at once: rounded to whole seconds, never past the largest time a record
// holds; every task changes alike and the change is one the window reports as unsaved.
TEST_P(SetupModelMultiply, EveryTimeIsMultipliedRoundedAndKeptInRange)
{
    const MultiplyCase &c = GetParam();
    ASSERT_GE(model.taskCount(), 2);
    ASSERT_TRUE(model.set({Field::Time, 1}, QString::number(c.before)).value.has_value());
    ASSERT_TRUE(model.set({Field::Time, 2}, QStringLiteral("40")).value.has_value());
    // Saving first means hasUnsavedChanges can only come from the multiplication; task 2's 40 s
    // checks that every task scales alike.
    model.markSaved();
    model.multiplyTimes(c.factor);
    EXPECT_EQ(model.text({Field::Time, 1}), QString::number(c.after));
    // std::lround rounds halves away from zero, so 40 × 1.5 gives exactly 60 and 45 × 1.5 = 67.5
    // gives 68.
    EXPECT_EQ(model.text({Field::Time, 2}), QString::number(static_cast<int>(std::lround(40 * c.factor))));
    EXPECT_TRUE(model.hasUnsavedChanges());
    EXPECT_TRUE(model.refusals().isEmpty());
}

// 20000 × 2 would pass the largest time a record holds, so the result is held at
// SetupModel::largestTime(). 0 × 3 stays 0.
INSTANTIATE_TEST_SUITE_P(
    Factors, SetupModelMultiply,
    ::testing::Values(MultiplyCase{"HalfAgainRoundsHalfSecondsUp", 45, 1.5, 68}, MultiplyCase{"Double", 60, 2.0, 120},
                      MultiplyCase{"Triple", 600, 3.0, 1800}, MultiplyCase{"ZeroStaysZero", 0, 3.0, 0},
                      MultiplyCase{"KeptWithinTheLargestTime", 20000, 2.0, SetupModel::largestTime()}),
    CaseName());
