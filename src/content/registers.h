#pragma once

#include <array>

// The registers' entries by name. The numbers are the ones teachers and stored
// configuration files know, so they never change; code says which entry it means.
namespace content {

// The lesson switches: entry n of SwitchList, 1 on and 0 off. Their meanings for
// the teacher are in switch_meanings.h.
enum class Switch : int {
    TaskList = 1,                 // the task list can be used
    RemainingTimeShown = 3,       // the task's remaining time is shown
    Dictionary = 4,               // the dictionary can be used
    HintsDuringWork = 5,          // a task's hint shows after its delay
    LaterSolutions = 6,           // solutions of the tasks after the first show
    AppearanceCommand = 7,        // "Цвят/шрифт"
    ChooserLevels = 8,            // the level list of the task chooser
    FirstInformationEntry = 9,    // information entry 1
    Material = 10,                // the plan and the point texts
    SaveAnswerOnly = 11,          // "Запис само решение"
    KeepAnswers = 12,             // the answers file is kept
    PointRibbon = 13,             // the point's reading-time ribbon
    SaveStatementAndAnswer = 15,  // "Запис условие+решение"
    TasksAfterEachPoint = 16,     // "Задачи/Речник" opens after any point is read
    PlanOpenWhileReading = 17,    // the plan stays unlocked while a point runs
    ResumeUnfinishedPoint = 18,   // an unfinished point goes on where it stopped
    PlanRibbon = 19,              // the plan ribbon; also information entries 3 and 5
    InformationEntries4And6 = 20,
    InformationEntries5And7 = 21,
    InformationEntries6And8 = 22,
    InformationEntries7And9 = 23,
    FocusCommands = 24,      // the "Фокус" commands
    DifficultyWarning = 25,  // a warning before a task above level 1
    ChooserKinds = 26,       // the kind list of the task chooser
    ScrambledRows = 31,      // task rows are stored scrambled
};

inline constexpr int kSwitchCount = 40;

// "Информация за урока" has nine entries, numbered 1..9 as their menu captions.
inline constexpr int kInformationEntryCount = 9;

// The information entries switch s opens (0 marks an unused place): switch 9 opens entry 1,
// and switches 19 to 23 two each, s - 16 and s - 14, so neighbouring switches share one.
// The lesson window, the switches' meanings and the setup window all read it from here.
constexpr std::array<int, 2> informationEntriesOf(Switch s)
{
    const int n = static_cast<int>(s);
    if (s == Switch::FirstInformationEntry)
        return {1, 0};
    if (n >= static_cast<int>(Switch::PlanRibbon) && n <= static_cast<int>(Switch::InformationEntries7And9))
        return {n - 16, n - 14};
    return {0, 0};
}

// Entries of ServiceList.
namespace service {
enum Entry : int {
    Identifier = 1,    // the lesson identifier the configuration must name
    Version = 3,       // the lesson's version x 100
    VersionDate = 10,  // the date of that version
};
}  // namespace service

// The Redowe_L lists: entry t of each is a row number within task t's rows.
namespace row_numbers {
enum List : int {
    FirstStatementRow = 1,  // the statement's first row
    FirstSolutionRow = 2,   // the solution's first row; the statement ends before it
};
}  // namespace row_numbers

// The Spi_GR index lists: entry k of each is the picture number of item k.
namespace picture_index {
enum List : int {
    Terms = 0,      // the dictionary's terms
    Tasks = 1,      // the tasks' statements
    Solutions = 2,  // the tasks' solutions
    Plan = 3,       // the plan entries (0 the topic)
};
}  // namespace picture_index

// Entries of StateList, the register the two windows pass between them.
namespace state {
enum Slot : int {
    ChosenTerm = 1,      // the term list's chosen row
    TaskMarker = 2,      // the task on show (0 none), or the pupil's place in the list
    TaskTime = 3,        // the chosen task's remaining time, in seconds
    FocusFontSize = 4,   // the focus view's font size
    FocusFontIndex = 5,  // its row in the font-size list
};
}  // namespace state

// The Wremena lists: per-task times and attributes, and the chooser's lists.
namespace wremena {
enum List : int {
    HintDelays = 0,    // entry t: task t's hint delay, in seconds
    AnswerTimes = 1,   // entry t: task t's answering time, in seconds
    ReadingTimes = 2,  // entry p: plan point p's reading time, in seconds
    LevelChoices = 3,  // entry 0: the chooser's level list
    Levels = 4,        // entry t: task t's level (1..3)
    KindChoices = 5,   // entry 0: the chooser's kind list
    Kinds = 6,         // entry t: task t's kind
};
}  // namespace wremena

// The colours of the appearance register, in their slot order.
enum class ColourRole : int { FormBackground = 0, TextBoxBackground = 1, Text = 2, ButtonBackground = 3 };

// Entries of AppearanceList: slot 1 the font name, 2 its size, and for colour role
// r slot 4r+3 its colour value and 4r+4..4r+6 its red, green and blue.
namespace appearance_slot {
inline constexpr int FontName = 1;
inline constexpr int FontSize = 2;
constexpr int colour(ColourRole role) { return 4 * static_cast<int>(role) + 3; }
// component 0 red, 1 green, 2 blue
constexpr int component(ColourRole role, int component) { return colour(role) + 1 + component; }
}  // namespace appearance_slot

}  // namespace content
