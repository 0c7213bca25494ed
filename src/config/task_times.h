#pragma once

#include <QtGlobal>

// How the lesson turns configuration values into seconds. The lesson applies
// them and the teacher's setup window shows their result, so both use these.
namespace config {

// A task's level scales its hint delay and answering time: 1 up to level 1,
// 10 up to level 2, 1000 above. The lesson reads the level from text, so it may have a fraction.
int LevelFactor(double level);

// Reading time in seconds of a plan point of that many characters, at factor
// hundredths of a second per character, plus two seconds.
double PointReadingSeconds(qint64 characters, int factor);

}  // namespace config
