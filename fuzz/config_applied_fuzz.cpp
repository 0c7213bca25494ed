// The configuration reader on files it applies: every input becomes a 600-byte file's
// contents carrying the lesson's identifier, so all six records reach the lesson's lists.
#include "lesson_invariants.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// Any bytes as a whole configuration file with the lesson's identifier in record 4.
QByteArray applicableFile(const std::uint8_t *data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data),
                     static_cast<qsizetype>(std::min<std::size_t>(size, config::kFileSize)));
    bytes.append(QByteArray(config::kFileSize - bytes.size(), '\0'));
    constexpr int identityRecord = 3;  // record 4, counted from 0
    const qsizetype offset = identityRecord * config::kRecordSize;
    config::ConfigRecord identity = config::parseRecord(bytes.mid(offset, config::kRecordSize));
    config::scrambleConfigText(fuzz::packagedLesson().identifier(), identity);
    bytes.replace(offset, config::kRecordSize, config::serializeRecord(identity));
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::packagedLesson();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = applicableFile(data, size);
    const auto run = fuzz::applyConfigBytes(bytes);
    fuzz::require(run.outcome.status == config::ConfigStatus::Applied,
                  "a file with the lesson's identifier was refused");

    // Beyond the general rules: the lists say exactly what the records hold.
    auto record = [&](int r) {
        return config::parseRecord(bytes.mid((r - 1) * config::kRecordSize, config::kRecordSize));
    };
    const config::ConfigRecord switches = record(1);
    for (int n = 1; n <= config::kValueCount; ++n)
        fuzz::require(run.lesson.ReadSwitch(n) == (switches.Values[n - 1] & 1), "a switch differs from its bit");
    const int packagedTasks = fuzz::packagedLesson().Uslowie_L[0].count() - 1;
    const int kept = std::clamp<std::int32_t>(switches.Number, 0, packagedTasks);
    fuzz::require(run.lesson.Uslowie_L[0].count() == kept + 1, "the task index is not cut to the tasks kept");
    const int offered = std::clamp<std::int32_t>(record(2).Number, 0, kept);
    fuzz::require(run.outcome.offeredTasks.size() == offered, "the task list does not offer the tasks asked for");
    return 0;
}
