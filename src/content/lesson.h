#pragma once

#include "content/pictures.h"
#include "content/register_list.h"
#include "content/registers.h"

#include <QString>
#include <array>

namespace content {

// Everything one run of the lesson holds: the lesson material (read-only except
// where the configuration writes it) and the registers both windows share.
struct Lesson {
    // Lesson material.
    RegisterList Plan_Urok;               // entry 0 the topic, 1..N the plan entries
    RegisterList Podtochki;               // 24 texts; j = the text of plan point j
    RegisterList Dopyln_M;                // 10 texts; k = lesson-information text k
    std::array<QString, 4> AuthorsTexts;  // 1..3, one per "Автори" entry

    // Dictionary and per-task attributes.
    RegisterList glos_All;                // entry 0 a heading, 1..M the terms
    RegisterList Glos;                    // 24 texts; k = definition of term k
    std::array<RegisterList, 7> Wremena;  // hint delays, answer times, reading times, levels, kinds...

    // Tasks.
    std::array<RegisterList, 36> Uslowie_L;  // 0 the task index, t = rows of task t
    std::array<RegisterList, 3> Redowe_L;    // per-task row numbers
    RegisterList List_Font;                  // font sizes of the focus view

    // Pictures and their index lists (Spi_GR(2) entry 0 is the lesson identifier).
    std::array<RegisterList, 4> Spi_GR;
    PictureStore pictures;

    // Registers passed between the windows.
    RegisterList StateList;       // chosen term, task marker, task time, focus font size
    RegisterList ServiceList;     // 1 identifier, 3 version x 100, 10 version date
    RegisterList PlanOrderList;   // plan entries long enough to show
    RegisterList SwitchList;      // 40 lesson switches, entry n = switch n
    RegisterList AppearanceList;  // font and four colours
    RegisterList AnswerList;      // typed answers by task position

    // Value 0 or 1 of switch n: the number at the start of the entry's first character.
    int ReadSwitch(int n) const;
    int ReadSwitch(Switch s) const { return ReadSwitch(static_cast<int>(s)); }
    // The lesson identifier, which names the configuration and task files.
    QString identifier() const { return Spi_GR[2].at(0); }
};

// Switch n: the value read from the first character of entry n.
int ReadSwitch(const RegisterList &switches, int n);
inline int ReadSwitch(const RegisterList &switches, Switch s) { return ReadSwitch(switches, static_cast<int>(s)); }

// The lesson as packaged into the program.
Lesson loadLesson();

// Whether the packaged material stores its task rows scrambled. Switch 31 makes the
// lesson descramble every row, so it is only of use for material stored that way.
bool taskRowsStoredScrambled();

}  // namespace content
