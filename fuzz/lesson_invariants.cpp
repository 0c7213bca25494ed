/*
 * Shared checks for every fuzz target. packagedLesson loads the lesson once, and applyConfigBytes
 * runs config::applyLessonConfig on a copy of it. checkConfiguredLesson then compares that copy
 * with the packaged original. A refused file may change nothing but a foreign identifier in
 * service entry 1. An applied file must leave switches, the task index, the offered tasks and the
 * per-task and per-point time lists in the shapes checked below. The helpers above it compare
 * lists, bound their growth and recognise whole numbers.
 */
#include "lesson_invariants.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace fuzz {
namespace {

// The word that follows the remaining-task count in the more-tasks caption; its leading space
// separates it from the number.
const QString kTasks = QStringLiteral(" задачи");

// Equal lists; a list nobody wrote still shares its entries with the original,
// which spares comparing the lesson's long texts after every input.
bool same(const content::RegisterList &a, const content::RegisterList &b)
{
    // A shared buffer proves equality without looking at any entry. Otherwise the entry-by-entry
    // comparison decides, so a list rewritten with the same values still counts as unchanged.
    return a.entries().isSharedWith(b.entries()) || a == b;
}

// True for lists of equal length that match at every index but skipped. Passing -1 compares every
// entry, since no index equals it.
bool sameExceptEntry(const content::RegisterList &a, const content::RegisterList &b, int skipped)
{
    if (a.count() != b.count())
        return false;
    for (int i = 0; i < a.count(); ++i) {
        if (i != skipped && a.at(i) != b.at(i))
            return false;
    }
    return true;
}

// A list the configuration writes per task or per point: it may grow to hold one
// entry per task (point) after its heading, never further.
void requireBounded(const content::RegisterList &before, const content::RegisterList &after, int items,
                    const char *what)
{
    // A list may keep its packaged length or grow to its heading plus one entry per item. For
    // example, with 5 packaged entries and 8 items the limit is 9; with 2 items it stays 5.
    // Entries past the heading and the items must keep their packaged values.
    require(after.count() <= std::max(before.count(), items + 1), what,
            QStringLiteral("%1 entries for %2 items").arg(after.count()).arg(items));
    for (int i = items + 1; i < before.count(); ++i)
        require(after.at(i) == before.at(i), what, QStringLiteral("entry %1 beyond the items changed").arg(i));
}

// True only when toLongLong accepts the text, so empty text, fractions and values beyond 64 bits
// all fail.
bool isWholeNumber(const QString &text)
{
    bool ok = false;
    text.toLongLong(&ok);
    return ok;
}

// Lists no configuration may touch, whatever the outcome.
void checkUnchangedLists(const content::Lesson &before, const content::Lesson &after)
{
    // Entry 0 of Uslowie_L is the task index, which an applied file may shorten and which is
    // checked on its own, so the rows start at 1.
    for (int t = 1; t < static_cast<int>(after.Uslowie_L.size()); ++t)
        require(same(after.Uslowie_L[t], before.Uslowie_L[t]), "a task's rows changed");
    for (const int w : {3, 5, 6})
        require(same(after.Wremena[w], before.Wremena[w]), "a list the configuration never writes changed");
    require(same(after.Plan_Urok, before.Plan_Urok) && same(after.Podtochki, before.Podtochki), "the plan changed");
    require(same(after.StateList, before.StateList) && same(after.AnswerList, before.AnswerList), "a register changed");
}

}  // namespace

// Used by every check in the fuzz targets; when ok holds, it returns before building any output.
void require(bool ok, const char *what, const QString &detail)
{
    if (ok)
        return;
    // The ": " separator appears only with a detail, so a bare message has no trailing colon. The
    // detail is converted to UTF-8 so Cyrillic text survives on stderr.
    std::fprintf(stderr, "lesson invariant broken: %s%s%s\n", what, detail.isEmpty() ? "" : ": ",
                 detail.toUtf8().constData());
    std::abort();
}

const content::Lesson &packagedLesson()
{
    // Function-local static, built on the first call; the targets call this from
    // LLVMFuzzerInitialize, so the load happens before any input.
    static const content::Lesson lesson = content::loadLesson();
    return lesson;
}

ConfigRun applyConfigBytes(QByteArrayView bytes)
{
    const content::Lesson &before = packagedLesson();
    // The copy shares its lists with the packaged lesson until something writes them, which is
    // what lets same() skip long comparisons.
    ConfigRun run{before, {}};
    // Only the copy is written, so the packaged lesson stays the reference for every later input.
    run.outcome = config::applyLessonConfig(run.lesson, bytes);
    checkConfiguredLesson(before, run.lesson, run.outcome);
    return run;
}

void checkConfiguredLesson(const content::Lesson &before, const content::Lesson &after,
                           const config::ConfigOutcome &outcome)
{
    using config::ConfigStatus;
    // List lengths and switch readings are checked for every outcome, refused or applied.
    require(after.SwitchList.count() == before.SwitchList.count(), "the switch list changed its length");
    for (int n = 1; n <= config::kValueCount; ++n) {
        const int value = after.ReadSwitch(n);
        require(value == 0 || value == 1, "a switch reads neither 0 nor 1", QString::number(n));
    }
    require(after.ServiceList.count() == before.ServiceList.count(), "the service list changed its length");
    checkUnchangedLists(before, after);

    if (outcome.status != ConfigStatus::Applied) {
        // Missing and Foreign show message 1; every other refusal, WrongSize among them, shows
        // message 3.
        const int expectedMessage =
            outcome.status == ConfigStatus::Missing || outcome.status == ConfigStatus::Foreign ? 1 : 3;
        require(outcome.messageCode == expectedMessage, "a refused file shows the wrong message");
        require(outcome.offeredTasks.isEmpty() && !outcome.moreTasksEnabled, "a refused file offers tasks");
        require(same(after.SwitchList, before.SwitchList) && same(after.Uslowie_L[0], before.Uslowie_L[0]),
                "a refused file changed switches or tasks");
        for (int w = 0; w < static_cast<int>(after.Wremena.size()); ++w)
            require(same(after.Wremena[w], before.Wremena[w]), "a refused file changed a time list",
                    QString::number(w));
        // Only a foreign file leaves its identifier behind, as the check read it.
        const int identifierEntry = outcome.status == ConfigStatus::Foreign ? 1 : -1;
        // For any status other than Foreign the index is -1, so the whole service list must match.
        require(sameExceptEntry(after.ServiceList, before.ServiceList, identifierEntry),
                "a refused file changed the service list");
        // The identifier left behind must differ from the lesson's own; otherwise the lesson
        // refused a file that was its own.
        if (outcome.status == ConfigStatus::Foreign)
            require(after.ServiceList.at(1) != after.identifier(), "the lesson's own identifier was refused");
        return;
    }

    // From here on the file was applied.
    require(outcome.messageCode == 0, "an applied file shows a message");
    require(after.ServiceList.at(1) == after.identifier(), "a foreign file was applied");
    // Stricter than ReadSwitch above: the stored text must be exactly "0" or "1", so "01" or " 1"
    // fail.
    for (int n = 1; n <= config::kValueCount; ++n) {
        const QString entry = after.SwitchList.at(n);
        require(entry == QLatin1String("0") || entry == QLatin1String("1"), "a switch entry is not 0 or 1", entry);
    }

    // The task index keeps its heading and a prefix of the packaged tasks.
    const content::RegisterList &index = after.Uslowie_L[0];
    const content::RegisterList &packagedIndex = before.Uslowie_L[0];
    // The index needs at least its heading and can hold no more entries than the packaged index.
    require(index.count() >= 1 && index.count() <= packagedIndex.count(), "the task index grew or lost its heading",
            QString::number(index.count()));
    for (int i = 1; i < index.count(); ++i)
        require(index.at(i) == packagedIndex.at(i), "the task index is not a prefix of the lesson's tasks");
    // Entry 0 is the heading and must parse as a whole number.
    require(isWholeNumber(index.at(0)), "the task index heading is not a number", index.at(0));

    // The offered tasks are the index's first entries, and the command says how many are left.
    const int tasks = index.count() - 1;
    // Offered tasks map one-to-one onto index entries 1, 2 and so on, in order.
    const int offered = static_cast<int>(outcome.offeredTasks.size());
    require(offered <= tasks, "more tasks offered than the lesson keeps");
    for (int i = 0; i < offered; ++i)
        require(outcome.offeredTasks.at(i) == index.at(i + 1), "an offered task is out of order");
    require(outcome.moreTasksEnabled == (offered < index.count()), "the more-tasks command is in the wrong state");
    // For example, 7 tasks with 4 offered must give "+ 3 задачи".
    if (outcome.moreTasksEnabled)
        require(outcome.moreTasksCaption == QStringLiteral("+ ") + QString::number(tasks - offered) + kTasks,
                "the more-tasks caption miscounts", outcome.moreTasksCaption);

    // At most kValueCount tasks are checked; for example, 3 tasks gives 3.
    const int storedTasks = std::min(tasks, config::kValueCount);
    requireBounded(before.Wremena[content::wremena::HintDelays], after.Wremena[content::wremena::HintDelays],
                   storedTasks, "hint delays");
    requireBounded(before.Wremena[content::wremena::AnswerTimes], after.Wremena[content::wremena::AnswerTimes],
                   storedTasks, "answering times");
    requireBounded(before.Wremena[content::wremena::Levels], after.Wremena[content::wremena::Levels], storedTasks,
                   "task levels");
    // Each checked task needs a level from -9 to 9 and both of its times as whole numbers.
    for (int t = 1; t <= storedTasks; ++t) {
        bool ok = false;
        const int level = after.Wremena[content::wremena::Levels].at(t).toInt(&ok);
        require(ok && level > -10 && level < 10, "a task level is not one digit",
                after.Wremena[content::wremena::Levels].at(t));
        require(isWholeNumber(after.Wremena[content::wremena::HintDelays].at(t)) &&
                    isWholeNumber(after.Wremena[content::wremena::AnswerTimes].at(t)),
                "a task time is not a whole number");
    }
    // Points are the plan entries after its heading, capped in the same way as the tasks.
    const int points = std::min(after.Plan_Urok.count() - 1, config::kValueCount);
    requireBounded(before.Wremena[content::wremena::ReadingTimes], after.Wremena[content::wremena::ReadingTimes],
                   points, "reading times");
    for (int p = 1; p <= points; ++p)
        require(!after.Wremena[content::wremena::ReadingTimes].at(p).isEmpty(), "a point has no reading time");
    // Service entries 3 and 10 need a space or minus sign followed by a whole number. So " 12" and
    // "-3" pass, while "12", "+3" and a lone "5" fail.
    for (const int entry : {3, 10}) {
        const QString text = after.ServiceList.at(entry);
        require(text.size() >= 2 && (text.at(0) == QLatin1Char(' ') || text.at(0) == QLatin1Char('-')) &&
                    isWholeNumber(text.mid(1)),
                "the version or date is not a signed number", text);
    }
}

}  // namespace fuzz
