#pragma once

#include "config/config_reader.h"
#include "content/lesson.h"

#include <QByteArrayView>
#include <QString>

// What every fuzz target checks after each input: the rules the lesson's lists
// keep whatever a configuration file or a task row holds. A broken rule aborts,
// which libFuzzer reports as a crash with the input that caused it.
namespace fuzz {

// Aborts with the message (and detail) when ok is false.
void require(bool ok, const char *what, const QString &detail = {});

// The lesson as packaged, loaded once per process.
const content::Lesson &packagedLesson();

// Applies bytes as the lesson's configuration file to a copy of the packaged lesson
// and checks the lesson afterwards.
struct ConfigRun {
    content::Lesson lesson;
    config::ConfigOutcome outcome;
};
ConfigRun applyConfigBytes(QByteArrayView bytes);

// The rules a lesson keeps after reading a configuration file: switches read 0
// or 1, the task index is a prefix of the packaged one, the offered tasks are its
// first entries, and no list grows beyond the tasks or points it describes. A
// file that is not applied changes nothing but the identifier it carried.
void checkConfiguredLesson(const content::Lesson &before, const content::Lesson &after,
                           const config::ConfigOutcome &outcome);

}  // namespace fuzz
