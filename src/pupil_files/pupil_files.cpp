#include "pupil_files/pupil_files.h"

#include "platform/cp1251.h"

#include <QFile>
#include <algorithm>
#include <optional>
#include <sys/stat.h>

namespace tasks_window {
namespace {

const QString kAnswersHeading = QStringLiteral("Има въведен текст по следните задачи:");
const QString kKeptTimeFormat = QStringLiteral("yyyy-MM-dd_HHmm");

// The earlier answers file and its kept copies are read only as regular files,
// never through a link a classmate planted in the folder.
std::optional<QByteArray> readWhole(const QString &name, QString *reason)
{
    return platform::readRegularFile(name, reason);
}

// An answer is handed in when it holds anything but blanks and line ends: „1“ is the
// pupil's choice of option 1, while the blank placeholders the list starts with are not.
bool holdsAnswer(const QString &answer)
{
    return std::any_of(answer.begin(), answer.end(), [](QChar c) { return !c.isSpace(); });
}

// The kept file's name up to its time: "QUARN_OTGOVORI.".
QString keptStem(const QString &name)
{
    return (name.endsWith(QStringLiteral(".TXT")) ? name.chopped(4) : name) + QLatin1Char('.');
}

// What stands under the name, not followed: a link to nowhere is there too.
std::optional<struct stat> entryAt(const QString &name)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(name).constData(), &st) != 0)
        return std::nullopt;
    return st;
}

bool entryExists(const QString &name) { return entryAt(name).has_value(); }

}  // namespace

QString answersHeading() { return kAnswersHeading; }

QString answersTaskLine(int task) { return QStringLiteral("Задача  ") + QString::number(task); }

QString taskFileStatementHeading() { return QStringLiteral("Условие на задачата:"); }

QString taskFileAnswerHeading() { return QStringLiteral("Представено решение:"); }

QString taskFileName(const QString &identifier, int task)
{
    const QString number = QString::number(task);
    const QString digits = task > 9 ? number.right(2) : QStringLiteral("0") + number.right(1);
    return identifier + QStringLiteral("_") + digits + QStringLiteral(".TXT");
}

QString taskFileText(int mode, const QString &statement, const QString &answer, const QString &solution)
{
    QString text;
    if (mode == 1)
        text += taskFileStatementHeading() + QStringLiteral("\r\n") + statement + taskFileAnswerHeading() +
                QStringLiteral("\r\n");
    if (mode < 3)
        text += answer;
    if (mode == 3)
        text += solution;
    return text;
}

QString answersFileName(const QString &identifier, bool scrambled)
{
    return identifier + (scrambled ? QStringLiteral("_OTGOVORI_K.TXT") : QStringLiteral("_OTGOVORI.TXT"));
}

QStringList answersFileLines(const content::Lesson &lesson)
{
    QStringList lines{kAnswersHeading};
    const int tasks = lesson.Uslowie_L[0].count() - 1;
    for (int i = 1; i <= tasks; ++i) {
        const QString answer = lesson.AnswerList.at(i);
        if (holdsAnswer(answer))
            lines << answersTaskLine(i) << answer;
    }
    return lines;
}

QString answersFileName(const content::Lesson &lesson)
{
    return answersFileName(lesson.identifier(), lesson.ReadSwitch(content::Switch::ScrambledRows) == 1);
}

QString keptAnswersFileName(const QString &name, const QDateTime &written)
{
    return keptStem(name) + written.toString(kKeptTimeFormat) + QStringLiteral(".TXT");
}

std::optional<QDateTime> keptAnswersFileTime(const QString &name, const QString &fileName)
{
    const QString stem = keptStem(name).toUpper();
    const QString upper = fileName.toUpper();
    if (upper.size() < stem.size() + 4 || !upper.startsWith(stem) || !upper.endsWith(QStringLiteral(".TXT")))
        return std::nullopt;
    QString time = upper.mid(stem.size()).chopped(4);
    const qsizetype length = kKeptTimeFormat.size();
    if (time.size() > length) {
        // A later file of the same minute: "-2", "-3", ...
        const QString number = time.mid(length + 1);
        const bool digits = !number.isEmpty() && number.front() != QLatin1Char('0') &&
                            std::all_of(number.begin(), number.end(), [](QChar c) { return c.isDigit(); });
        if (time.at(length) != QLatin1Char('-') || !digits || number == QLatin1String("1"))
            return std::nullopt;
        time.truncate(length);
    }
    // fromString takes forms the writer never makes, so the name must read back as written.
    QDateTime written = QDateTime::fromString(time, kKeptTimeFormat);
    if (!written.isValid() || written.toString(kKeptTimeFormat) != time)
        return std::nullopt;
    return written;
}

platform::WriteResult AnswersFile::write(const content::Lesson &lesson)
{
    const QString name = answersFileName(lesson);
    QStringList lines = answersFileLines(lesson);
    // Leaving with nothing typed is no hand-in: an earlier run's file (or whatever else
    // stands under the name) stays as it is, not replaced by a bare heading nor kept aside.
    if (name != ownName_ && lines.size() < 2 && entryExists(name))
        return {true, {}};
    return writeLines(name, lines);
}

platform::WriteResult AnswersFile::refresh(const content::Lesson &lesson)
{
    const QString name = answersFileName(lesson);
    QStringList lines = answersFileLines(lesson);
    // Nothing to hand in yet: an earlier pupil's file stays as it is. A file of this
    // run's own follows the answers, even when the last one is taken back.
    if (name == ownName_ ? lines == written_ : lines.size() < 2)
        return {true, {}};
    return writeLines(name, lines);
}

platform::WriteResult AnswersFile::writeLines(const QString &name, const QStringList &lines)
{
    if (name != ownName_) {
        const platform::WriteResult kept = keepEarlierFile(name);
        if (!kept.ok)
            return kept;
    }
    platform::WriteResult result = platform::writeTextFile(name, lines);
    if (result.ok) {
        ownName_ = name;
        written_ = lines;
    }
    return result;
}

platform::WriteResult AnswersFile::keepEarlierFile(const QString &name)
{
    // A folder in its place holds nothing to keep (the write then says why it fails); a
    // link, even one to nowhere, is refused rather than read, as the write refuses it.
    const std::optional<struct stat> earlier = entryAt(name);
    if (!earlier || S_ISDIR(earlier->st_mode))
        return {true, {}};
    QString reason;
    const std::optional<QByteArray> bytes = readWhole(name, &reason);
    if (!bytes)
        return {false, reason};
    // A file with the heading alone hands in nothing worth keeping.
    if (*bytes == platform::toCp1251(kAnswersHeading) + "\r\n")
        return {true, {}};
    const QString base = keptAnswersFileName(name, QDateTime::fromSecsSinceEpoch(earlier->st_mtim.tv_sec));
    QString kept = base;
    // Earlier files of the same minute each keep a name of their own; one already kept is not kept twice.
    for (int n = 2; entryExists(kept); ++n) {
        if (readWhole(kept, &reason) == bytes)
            return {true, {}};
        kept = base.chopped(4) + QStringLiteral("-%1.TXT").arg(n);
    }
    return platform::writeFileBytes(kept, *bytes);
}

}  // namespace tasks_window
