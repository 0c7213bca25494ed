#include "class_folder.h"

#include "answers_text.h"
#include "platform/cp1251.h"
#include "tasks_window/pupil_files.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <optional>

namespace lesson_answers {
namespace {

// The names of the lesson's files, in capitals: a stick formatted FAT may show them in small letters.
struct LessonFileNames {
    QString plain;                // QUARN_OTGOVORI.TXT
    QString scrambled;            // QUARN_OTGOVORI_K.TXT
    QHash<QString, int> tasks;    // QUARN_00.TXT ... QUARN_99.TXT, to the task number

    explicit LessonFileNames(const QString &identifier)
        : plain(tasks_window::answersFileName(identifier, false).toUpper()),
          scrambled(tasks_window::answersFileName(identifier, true).toUpper())
    {
        for (int n = 0; n <= 99; ++n)
            tasks.insert(tasks_window::taskFileName(identifier, n).toUpper(), n);
    }
    // When the file is an earlier run's kept answers file, the time its name gives.
    std::optional<QDateTime> keptTime(const QString &fileName) const
    {
        if (auto time = tasks_window::keptAnswersFileTime(plain, fileName))
            return time;
        return tasks_window::keptAnswersFileTime(scrambled, fileName);
    }
};

struct FileText {
    QString text;  // line breaks as "\n"
    bool whole = true;  // read to its end
    bool endsWithLineBreak = false;
};

// A file's text as Windows-1251, at most kReadLimit bytes of it; what stood in the way is noted.
std::optional<FileText> readText(const QFileInfo &info, QStringList &notes)
{
    const QString name = info.fileName();
    QFile file(info.filePath());
    const auto unreadable = [&] {
        notes << QStringLiteral("%1 не може да се прочете: %2.").arg(name, file.errorString());
        return std::nullopt;
    };
    if (!file.open(QIODevice::ReadOnly))
        return unreadable();
    const QByteArray bytes = file.read(kReadLimit);
    if (file.error() != QFileDevice::NoError)
        return unreadable();
    FileText read;
    read.whole = file.size() <= kReadLimit;
    read.endsWithLineBreak = bytes.endsWith('\n');
    if (!read.whole)
        notes << QStringLiteral("%1 е над 1 MiB (%2 байта); прочетено е само началото му.").arg(name).arg(file.size());
    if (bytes.contains('\0')) {
        notes << QStringLiteral("%1 не е текстов файл.").arg(name);
        return std::nullopt;
    }
    read.text = platform::fromCp1251(bytes);
    // 0x98 names no character in Windows-1251; the code page reads it as a control.
    if (bytes.contains('\x98')) {
        notes << QStringLiteral("%1 съдържа байта 0x98, който няма знак в Windows-1251; на мястото му стои „�“.").arg(name);
        read.text.replace(QChar(0x98), QChar(QChar::ReplacementCharacter));
    }
    read.text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return read;
}

QString notInLayout(const QString &name, const QString &why = {})
{
    return why.isEmpty() ? QStringLiteral("%1 не е във вида, в който го пише урокът.").arg(name)
                         : QStringLiteral("%1 не е във вида, в който го пише урокът: %2.").arg(name, why);
}

// One answers file: the current one, or an earlier run's kept copy.
struct Run {
    QFileInfo file;
    QDateTime time;  // the current file's modification time, or the time a kept file's name gives
    QDateTime end;   // the latest a task file saved during this run can be
    bool kept = false;
};

class PupilFolderReader {
public:
    PupilFolderReader(const LessonMaterial &material, const LessonFileNames &names) : material_(material), names_(names) {}

    // The folder's rows, newest run first; none when it holds none of the lesson's files.
    std::vector<PupilRow> read(const QString &path, const QString &pupil) const
    {
        std::vector<Run> runs;
        std::vector<std::pair<int, QFileInfo>> taskFiles;
        for (const QFileInfo &info : QDir(path).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
            const QString upper = info.fileName().toUpper();
            if (upper == names_.plain || upper == names_.scrambled) {
                runs.push_back({info, info.lastModified(), info.lastModified()});
            } else if (const std::optional<QDateTime> time = names_.keptTime(upper)) {
                // Its name tells the minute; the file it copies was written within it.
                runs.push_back({info, *time, time->addSecs(60).addMSecs(-1), true});
            } else if (const auto task = names_.tasks.constFind(upper); task != names_.tasks.cend()) {
                taskFiles.emplace_back(*task, info);
            }
        }
        if (runs.empty() && taskFiles.empty())
            return {};
        std::stable_sort(runs.begin(), runs.end(), [](const Run &a, const Run &b) { return a.time < b.time; });

        std::vector<PupilRow> rows(std::max<std::size_t>(runs.size(), 1));
        for (std::size_t r = 0; r < runs.size(); ++r) {
            // A kept copy is an earlier run's, and so is any file but the newest.
            const bool earlier = runs[r].kept || r + 1 < runs.size();
            readRun(runs[r], earlier, rows[r]);
        }
        // A task file belongs to the first run still writing when it was saved.
        for (const auto &[task, info] : taskFiles) {
            std::size_t r = 0;
            while (r + 1 < runs.size() && runs[r].end < info.lastModified())
                ++r;
            readTaskFile(task, info, rows[r]);
        }
        for (PupilRow &row : rows)
            finish(row, pupil);
        std::reverse(rows.begin(), rows.end());
        return rows;
    }

private:
    void readRun(const Run &run, bool earlier, PupilRow &row) const
    {
        row.answers.resize(static_cast<std::size_t>(material_.taskCount()));
        row.written = run.time;
        if (earlier)
            row.earlierRun = run.time;
        const QString name = run.file.fileName();
        const std::optional<FileText> file = readText(run.file, row.notes);
        if (!file)
            return;
        if (file->whole && !file->text.isEmpty() && !file->endsWithLineBreak)
            row.notes << QStringLiteral("%1 не завършва с нов ред: може да е непълен.").arg(name);
        const AnswersText read = readAnswersText(file->text, material_.taskCount());
        if (!read.problem.isEmpty())
            row.notes << notInLayout(name, read.problem);
        for (const auto &[task, text] : read.answers)
            row.answers[static_cast<std::size_t>(task - 1)].push_back({text, name, run.time});
    }

    void readTaskFile(int task, const QFileInfo &info, PupilRow &row) const
    {
        row.answers.resize(static_cast<std::size_t>(material_.taskCount()));
        const QString name = info.fileName();
        if (task < 1 || task > material_.taskCount()) {
            row.notes << (task == 0 ? QStringLiteral("%1: отговор, записан без избрана задача.").arg(name)
                                    : QStringLiteral("%1: в урока няма задача %2.").arg(name).arg(task));
            return;
        }
        const std::optional<FileText> file = readText(info, row.notes);
        if (!file)
            return;
        const TaskFileText read = readTaskFileText(file->text, material_.task(task).rightOptionRow);
        if (read.kind == TaskFileText::NotInLayout)
            row.notes << notInLayout(name);
        else if (read.kind == TaskFileText::Solution)
            row.notes << QStringLiteral("%1: записано е решението на автора, не отговор.").arg(name);
        else if (read.kind == TaskFileText::Answer)
            row.answers[static_cast<std::size_t>(task - 1)].push_back({read.answer, name, info.lastModified()});
    }

    static void finish(PupilRow &row, const QString &pupil)
    {
        row.pupil = pupil;
        bool any = false;
        for (std::vector<Answer> &answers : row.answers) {
            std::stable_sort(answers.begin(), answers.end(),
                             [](const Answer &a, const Answer &b) { return a.written > b.written; });
            if (!answers.empty()) {
                any = true;
                row.written = std::max(row.written, answers.front().written);
            }
        }
        if (!any && row.notes.isEmpty())
            row.notes << QStringLiteral("Няма отговори.");
    }

    const LessonMaterial &material_;
    const LessonFileNames &names_;
};

PupilRow noteRow(const QString &pupil, const QString &note)
{
    PupilRow row;
    row.pupil = pupil;
    row.notes << note;
    return row;
}

void sortRows(std::vector<PupilRow> &rows)
{
    QCollator collator{QLocale(QLocale::Bulgarian, QLocale::Bulgaria)};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Each folder's latest run first, then its earlier runs from the newest.
    std::stable_sort(rows.begin(), rows.end(), [&collator](const PupilRow &a, const PupilRow &b) {
        if (const int order = collator.compare(a.pupil, b.pupil); order != 0)
            return order < 0;
        if (a.earlierRun.isValid() != b.earlierRun.isValid())
            return !a.earlierRun.isValid();
        return a.earlierRun > b.earlierRun;
    });
}

}  // namespace

QString PupilRow::name() const
{
    return earlierRun.isValid() ? QStringLiteral("%1 (по-ранен запис от %2)").arg(pupil, formatTime(earlierRun)) : pupil;
}

const Answer *PupilRow::answer(int task) const
{
    const auto index = static_cast<std::size_t>(task - 1);
    return task >= 1 && index < answers.size() && !answers[index].empty() ? &answers[index].front() : nullptr;
}

ClassAnswers readClassFolder(const QString &folder, const LessonMaterial &material)
{
    ClassAnswers result;
    result.folder = folder;
    result.taskCount = material.taskCount();
    const QFileInfo info(folder);
    if (!info.isDir()) {
        result.problem = info.exists() ? QStringLiteral("„%1“ не е папка.").arg(folder)
                                       : QStringLiteral("Папката „%1“ не съществува.").arg(folder);
        return result;
    }
    if (!info.isReadable() || !info.isExecutable()) {
        result.problem = QStringLiteral("Папката „%1“ не може да бъде прочетена.").arg(folder);
        return result;
    }
    const LessonFileNames names(material.identifier);
    const PupilFolderReader reader(material, names);
    const QString canonical = info.canonicalFilePath();
    // A pupil's folder opened by itself is its own row.
    result.rows = reader.read(folder, QFileInfo(info.absoluteFilePath()).fileName());

    // Folders are read one level deep, never below, so a link back up cannot lead
    // round in a loop; a folder reached twice (through a link) is read once.
    QHash<QString, QString> seen{{canonical, QStringLiteral(".")}};
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Dirs | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString pupil = entry.fileName();
        if (!entry.isDir()) {
            // A link that leads nowhere, or round to itself; anything else here is no folder.
            if (entry.isSymLink())
                result.rows.push_back(noteRow(pupil, QStringLiteral("Връзката не води до папка.")));
            continue;
        }
        if (const auto earlier = seen.constFind(entry.canonicalFilePath()); earlier != seen.cend()) {
            result.rows.push_back(noteRow(pupil, *earlier == QLatin1String(".")
                                                     ? QStringLiteral("Връзката води към самата папка на класа.")
                                                     : QStringLiteral("Същата папка като „%1“.").arg(*earlier)));
            continue;
        }
        seen.insert(entry.canonicalFilePath(), pupil);
        if (!entry.isReadable() || !entry.isExecutable()) {
            result.rows.push_back(noteRow(pupil, QStringLiteral("Папката не може да бъде прочетена.")));
            continue;
        }
        std::vector<PupilRow> rows = reader.read(entry.filePath(), pupil);
        if (rows.empty())
            rows.push_back(noteRow(pupil, QStringLiteral("Няма файлове от урока.")));
        std::move(rows.begin(), rows.end(), std::back_inserter(result.rows));
    }
    if (result.rows.empty())
        result.problem = QStringLiteral("В папката „%1“ няма папки на ученици.").arg(folder);
    sortRows(result.rows);
    return result;
}

QString formatTime(const QDateTime &time) { return time.toString(QStringLiteral("dd.MM.yyyy HH:mm")); }

QString answerSource(const Answer &answer) { return answer.file + QStringLiteral(", ") + formatTime(answer.written); }

}  // namespace lesson_answers
