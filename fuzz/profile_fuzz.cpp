// The teacher's profile parser on any text. A profile it accepts must print back
// to itself, make a whole configuration file, and leave the lesson in shape when
// the lesson reads that file.
#include "lesson_invariants.h"
#include "lesson_profile/profile.h"

#include <cstddef>
#include <cstdint>

// Loads the packaged lesson before the first input, so no run pays for the load.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::packagedLesson();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const lesson_profile::ParseResult parsed = lesson_profile::parseProfile(text);
    // A refused profile must report a line number of at least 1 and begin its error with "ред N: "
    // for that same line.
    if (!parsed.records) {
        fuzz::require(parsed.line >= 1 && parsed.error.startsWith(QStringLiteral("ред %1: ").arg(parsed.line)),
                      "a refusal does not name its line", parsed.error);
        return 0;
    }
    const lesson_profile::Records &records = *parsed.records;
    // Printing the accepted records and parsing the result must give equal records.
    const lesson_profile::ParseResult reread = lesson_profile::parseProfile(lesson_profile::printProfile(records));
    fuzz::require(reread.records && *reread.records == records, "the printed profile does not read back the same",
                  reread.error);

    const QByteArray bytes = lesson_profile::toFileBytes(records);
    // toFileBytes must always fill exactly kFileSize bytes.
    fuzz::require(bytes.size() == config::kFileSize, "the file is not 600 bytes");
    const auto back = lesson_profile::fromFileBytes(bytes);
    fuzz::require(back && *back == records, "the file does not read back the same records");

    const auto run = fuzz::applyConfigBytes(bytes);
    // The lesson must apply the file exactly when the profile carries the lesson's own identifier.
    // A file with that identifier is therefore never refused for any other reason.
    const bool ours = lesson_profile::identifier(records) == fuzz::packagedLesson().identifier();
    fuzz::require((run.outcome.status == config::ConfigStatus::Applied) == ours,
                  "the lesson applies a profile's file exactly when the identifier is its own");
    return 0;
}
