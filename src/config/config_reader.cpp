#include "config/config_reader.h"

#include "config/task_times.h"
#include "content/numbers.h"
#include "platform/files.h"

#include <algorithm>

namespace config {
namespace {

constexpr int kIdentifierRecord = 4;

ConfigOutcome failure(ConfigStatus status, int messageCode)
{
    ConfigOutcome outcome;
    outcome.status = status;
    outcome.messageCode = messageCode;
    return outcome;
}

// Number of tasks: the entries of the task index after its heading.
int taskCount(const content::Lesson &lesson) { return lesson.Uslowie_L[0].count() - 1; }

// Values beyond the record's 40 can never be applied.
int valuesFor(int count) { return std::clamp(count, 0, kValueCount); }

void applyTaskValues(content::RegisterList &list, const ConfigRecord &record, int tasks, bool levels)
{
    for (int i = 0; i < valuesFor(tasks); ++i) {
        const int value = record.Values[i];
        list.set(i + 1, QString::number(levels ? value % 10 : value));
    }
}

void applyOfferedTasks(content::Lesson &lesson, const ConfigRecord &record, ConfigOutcome &outcome)
{
    const content::RegisterList &index = lesson.Uslowie_L[0];
    const int offered = std::clamp<std::int32_t>(record.Number, 0, index.count() - 1);
    outcome.offeredTasks.clear();
    for (int i = 1; i <= offered; ++i)
        outcome.offeredTasks.append(index.at(i));
    if (outcome.offeredTasks.size() < index.count()) {
        const int notOffered = index.count() - static_cast<int>(outcome.offeredTasks.size()) - 1;
        outcome.moreTasksCaption = QStringLiteral("+ ") + QString::number(notOffered) + QStringLiteral(" задачи");
        outcome.moreTasksEnabled = true;
    } else {
        outcome.moreTasksCaption = kMoreTasksCaption;
        outcome.moreTasksEnabled = false;
    }
}

}  // namespace

int ReportFileStatus(const QString &name) { return platform::fileExists(name) ? 1 : 0; }

QString LessonConfigFile(const content::Lesson &lesson) { return lesson.identifier() + QStringLiteral(".UFG"); }

void ApplyConfigRecord(content::Lesson &lesson, int r, const ConfigRecord &record, ConfigOutcome &outcome)
{
    const int tasks = taskCount(lesson);
    switch (r) {
    case 1:
        for (int i = 0; i < kValueCount; ++i)
            lesson.SwitchList.set(i + 1, (record.Values[i] & 1) ? QStringLiteral("1") : QStringLiteral("0"));
        break;
    case 2:
        applyTaskValues(lesson.Wremena[content::wremena::Levels], record, tasks, true);
        lesson.Uslowie_L[0].set(0, QString::number(record.Number));
        applyOfferedTasks(lesson, record, outcome);
        break;
    case 3:
        applyTaskValues(lesson.Wremena[content::wremena::HintDelays], record, tasks, false);
        lesson.ServiceList.set(3, content::formatSignedNumber(record.Number));
        break;
    case 4:
        applyTaskValues(lesson.Wremena[content::wremena::AnswerTimes], record, tasks, false);
        lesson.ServiceList.set(1, DescrambleConfigText(record.TextLength, record.TextBytes));
        lesson.ServiceList.set(10, content::formatSignedNumber(record.Number));
        break;
    case 5: {
        const int points = lesson.Plan_Urok.count() - 1;
        for (int i = 0; i < valuesFor(points); ++i) {
            const double seconds = PointReadingSeconds(lesson.Podtochki.at(i + 1).size(), record.Values[i]);
            lesson.Wremena[content::wremena::ReadingTimes].set(i + 1, content::formatNumber(seconds));
        }
        break;
    }
    default:
        break;
    }
}

ConfigOutcome applyLessonConfig(content::Lesson &lesson, QByteArrayView bytes)
{
    if (bytes.size() != kFileSize)
        return failure(ConfigStatus::WrongSize, config_message::BadConfigFile);
    // Every record is read and the identifier checked before anything is applied,
    // so a file made for another lesson never leaves this one half-configured.
    std::array<ConfigRecord, kRecordCount + 1> records;
    for (int r = 1; r <= kRecordCount; ++r)
        records[r] = parseRecord(bytes.sliced((r - 1) * kRecordSize, kRecordSize));

    const ConfigRecord &identity = records[kIdentifierRecord];
    lesson.ServiceList.set(1, DescrambleConfigText(identity.TextLength, identity.TextBytes));
    if (lesson.ServiceList.at(content::service::Identifier) != lesson.identifier())
        return failure(ConfigStatus::Foreign, config_message::NoConfigFile);

    // Record 1 first cuts the task index to its highest kept task; the heading always stays.
    content::RegisterList &index = lesson.Uslowie_L[0];
    while (index.count() > 1 && records[1].Number < index.count() - 1)
        index.removeLast();

    ConfigOutcome outcome;
    outcome.status = ConfigStatus::Applied;
    outcome.messageCode = config_message::None;
    for (int r = 1; r <= kRecordCount; ++r)
        ApplyConfigRecord(lesson, r, records[r], outcome);
    return outcome;
}

ConfigOutcome ReadLessonConfig(content::Lesson &lesson)
{
    const QString name = LessonConfigFile(lesson);
    if (ReportFileStatus(name) == 0)
        return failure(ConfigStatus::Missing, config_message::NoConfigFile);
    // The length first, so a file of another size is never read into memory.
    if (platform::fileLength(name) != kFileSize)
        return failure(ConfigStatus::WrongSize, config_message::BadConfigFile);
    // The whole file as one record: one that cannot be read, or has changed its
    // length since, gives none or several.
    const auto bytes = platform::readRecords(name, kFileSize);
    if (!bytes || bytes->size() != 1)
        return failure(ConfigStatus::Unreadable, config_message::BadConfigFile);
    return applyLessonConfig(lesson, bytes->front());
}

}  // namespace config
