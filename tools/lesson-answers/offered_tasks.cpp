/*
 * Decides which task columns the answers table shows, from the class configuration file named
 * after the lesson identifier. offeredByConfig checks and parses the file's bytes, and its kept
 * and offered counts become tasks 1..N. classOfferedTasks starts from every task and replaces that
 * list only when the file reads, checks and offers at least one task. In each other case, source
 * tells the teacher why every task is shown. allTasks serves both as that fallback and as the
 * teacher's own choice in the window.
 */
#include "offered_tasks.h"

#include "lesson_profile/class_config.h"
#include "lesson_profile/profile.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <numeric>

namespace lesson_answers {

std::optional<std::vector<int>> offeredByConfig(const QByteArray &bytes, const QString &identifier, int taskCount)
{
    // A file that fails the lesson's configuration check for this identifier counts as no
    // configuration, even if its records would parse.
    if (!lesson_profile::classConfigProblem(bytes, identifier).isEmpty())
        return std::nullopt;
    const std::optional<lesson_profile::Records> records = lesson_profile::fromFileBytes(bytes);
    if (!records)
        return std::nullopt;
    // The lesson first keeps tasks up to the highest one kept, then offers the first of them.
    const int kept =
        std::clamp<int>(lesson_profile::record(*records, lesson_profile::kSwitchRecord).Number, 0, taskCount);
    // Offered is clamped to kept, not to taskCount. For example, with 33 tasks, a switch number of
    // 12 and a level number of 20, kept is 12 and offered is 12, giving tasks 1..12. Negative
    // numbers give an empty list.
    const int offered = std::clamp<int>(lesson_profile::record(*records, lesson_profile::kLevelRecord).Number, 0, kept);
    std::vector<int> tasks(static_cast<std::size_t>(offered));
    // Numbers the tasks 1, 2, … offered, in the order the pupils' task list shows them.
    std::iota(tasks.begin(), tasks.end(), 1);
    return tasks;
}

OfferedTasks allTasks(int taskCount)
{
    OfferedTasks all;
    // A negative taskCount gives no tasks instead of a huge resize, while source still shows the
    // number as given.
    all.tasks.resize(static_cast<std::size_t>(std::max(taskCount, 0)));
    std::iota(all.tasks.begin(), all.tasks.end(), 1);
    all.source = QStringLiteral("всички %1 задачи на урока").arg(taskCount);
    return all;
}

OfferedTasks classOfferedTasks(const QString &folder, const QString &identifier, int taskCount)
{
    // The file is the identifier plus ".UFG" inside the folder; shown is the same path with the
    // platform's separators, for the teacher.
    const QString path = QDir(folder).filePath(identifier + QStringLiteral(".UFG"));
    const QString shown = QDir::toNativeSeparators(path);
    OfferedTasks result = allTasks(taskCount);
    const lesson_profile::ClassConfigInput input = lesson_profile::readClassConfigFile(path);
    if (!input.bytes) {
        // An existing entry, or a link whose target is missing, means the file is there but
        // unreadable, and the reader's error is shown. Otherwise the class simply has no
        // configuration.
        result.source =
            QFileInfo::exists(path) || QFileInfo(path).isSymLink()
                ? QStringLiteral("всички %1 задачи: „%2“ не се чете (%3)").arg(taskCount).arg(shown, input.error)
                : QStringLiteral("всички %1 задачи: няма настройки на класа („%2“)").arg(taskCount).arg(shown);
        return result;
    }
    const std::optional<std::vector<int>> offered = offeredByConfig(*input.bytes, identifier, taskCount);
    // Every fallback keeps the full list from allTasks and changes only source, so the table still
    // has task columns.
    if (!offered) {
        result.source =
            QStringLiteral("всички %1 задачи: „%2“ не е файл с настройки на урока").arg(taskCount).arg(shown);
    } else if (offered->empty()) {
        result.source = QStringLiteral("всички %1 задачи: „%2“ не предлага нито една").arg(taskCount).arg(shown);
    } else {
        result.tasks = *offered;
        result.source = QStringLiteral("%1 предложени задачи от „%2“").arg(offered->size()).arg(shown);
    }
    return result;
}

}  // namespace lesson_answers
