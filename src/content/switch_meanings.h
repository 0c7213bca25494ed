#pragma once

#include "content/registers.h"

#include <QString>
#include <vector>

// The 40 lesson switches as a teacher sees them: what each one does, in plain
// Bulgarian, and the part of the lesson it governs.
namespace content {

// Meaning of switch n (1..40) in a few words, for its check box and the profile;
// "не се използва" for a switch the lesson never reads.
QString switchMeaning(int n);
// What the pupil sees with switch n on and with it off, in whole sentences.
QString switchToolTip(int n);
bool switchIsUsed(int n);

// Switch 31: the lesson descrambles every task row it shows.
inline constexpr int kScrambledRowsSwitch = static_cast<int>(Switch::ScrambledRows);
// Whether switch 31 may be turned on for the packaged material: only when its task
// rows are stored scrambled, or every task would show and save as gibberish.
bool scrambledRowsSwitchAllowed();
// Why switch 31 stays off, for the teacher: for the setup window, and for
// lesson-config refusing a profile with it on.
QString scrambledRowsSwitchLockedReason();
QString scrambledRowsSwitchRefusal();

struct SwitchGroup {
    QString title;
    std::vector<int> switches;
};

// The used switches by what they govern, then the unused ones; every switch once.
const std::vector<SwitchGroup> &switchGroups();

}  // namespace content
