#include "class_folder.h"

#include "answers_text.h"
#include "mark_book.h"
#include "marking.h"
#include "platform/cp1251.h"
#include "platform/lesson_lock.h"
#include "pupil_entries.h"
#include "pupil_files/pupil_files.h"
#include "shown_names.h"

#include <QCollator>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <unistd.h>

namespace lesson_answers {
namespace {

// A lesson's lock holds a few short lines; anything longer is no lock of the lesson's.
constexpr qint64 kLockReadLimit = 4096;

// The names of the lesson's files, in capitals: a stick formatted FAT may show them in small letters.
struct LessonFileNames {
    QString plain;              // QUARN_OTGOVORI.TXT
    QString scrambled;          // QUARN_OTGOVORI_K.TXT
    QString lock;               // QUARN.LCK, while a lesson runs in the folder
    QHash<QString, int> tasks;  // QUARN_00.TXT ... QUARN_99.TXT, to the task number

    explicit LessonFileNames(const QString &identifier)
        : plain(tasks_window::answersFileName(identifier, false).toUpper()),
          scrambled(tasks_window::answersFileName(identifier, true).toUpper()),
          lock((identifier + QStringLiteral(".LCK")).toUpper())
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
    QString text;       // line breaks as "\n"
    bool whole = true;  // read to its end
    bool endsWithLineBreak = false;
};

// An entry of a pupil's folder that names one of the lesson's files, as lstat found it.
struct Entry {
    QString name;
    struct stat status;
    QDateTime modified() const { return modificationTime(status); }
};

// Why the entry is not read, or empty when it is a regular file and may be.
QString refusal(const Folder &folder, const Entry &entry)
{
    const QString kind = notAFile(entry.status);
    if (kind.isEmpty())
        return {};
    if (S_ISLNK(entry.status.st_mode))
        return QStringLiteral("%1 е връзка към „%2“, а не файл; не е прочетен.")
            .arg(entry.name, visibleName(folder.linkTarget(entry.name)));
    return QStringLiteral("%1 е %2, а не файл; не е прочетен.").arg(entry.name, kind);
}

// A file's text as Windows-1251, at most kReadLimit bytes of it; what stood in the way is noted.
std::optional<FileText> readText(const Folder &folder, const Entry &entry, QStringList &notes)
{
    const QString &name = entry.name;
    if (const QString refused = refusal(folder, entry); !refused.isEmpty()) {
        notes << refused;
        return std::nullopt;
    }
    QString error;
    const std::optional<Folder::Contents> file = folder.readRegularFile(name, kReadLimit, &error);
    if (!file) {
        notes << QStringLiteral("%1 не може да се прочете: %2.").arg(name, error);
        return std::nullopt;
    }
    const QByteArray &bytes = file->bytes;
    FileText read;
    read.whole = file->size <= kReadLimit;
    read.endsWithLineBreak = bytes.endsWith('\n');
    if (!read.whole)
        notes << QStringLiteral("%1 е над 1 MiB (%2 байта); прочетено е само началото му.").arg(name).arg(file->size);
    if (bytes.contains('\0')) {
        notes << QStringLiteral("%1 не е текстов файл.").arg(name);
        return std::nullopt;
    }
    read.text = platform::fromCp1251(bytes);
    // 0x98 names no character in Windows-1251; the code page reads it as a control.
    if (bytes.contains('\x98')) {
        notes << QStringLiteral("%1 съдържа байта 0x98, който няма знак в Windows-1251; на мястото му стои „�“.")
                     .arg(name);
        read.text.replace(QChar(0x98), QChar(QChar::ReplacementCharacter));
    }
    read.text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return read;
}

const QString kNoLessonFiles = QStringLiteral("Няма файлове от урока.");

QString notInLayout(const QString &name, const QString &why = {})
{
    return why.isEmpty() ? QStringLiteral("%1 не е във вида, в който го пише урокът.").arg(name)
                         : QStringLiteral("%1 не е във вида, в който го пише урокът: %2.").arg(name, why);
}

// One answers file: the current one, or an earlier run's kept copy.
struct Run {
    Entry file;
    QDateTime time;  // the current file's modification time, or the time a kept file's name gives
    QDateTime end;   // the latest a task file saved during this run can be
    bool kept = false;
};

class PupilFolderReader {
public:
    PupilFolderReader(const LessonMaterial &material, const LessonFileNames &names) : material_(material), names_(names)
    {
    }

    struct Read {
        PupilRow row;
        QByteArray signature;  // the lesson's files as lstat found them
        bool cached = false;   // the row is the last reading's, no file opened
    };

    // The folder's one row, its runs merged; nothing when it holds none of the lesson's
    // files. A row the cache holds for the same files is taken as it stands.
    std::optional<Read> read(const Folder &folder, const QString &pupil, const QString &owner, const ReadCache *old,
                             ReadCache::Lock *lockFound) const
    {
        std::vector<Run> runs;
        std::vector<std::pair<int, Entry>> taskFiles;
        std::optional<Entry> lock;
        QStringList names = folder.names();
        names.sort();
        for (const QString &name : names) {
            const QString upper = name.toUpper();
            if (upper == names_.lock) {
                if (const std::optional<struct stat> status = folder.entryStatus(name))
                    lock = Entry{name, *status};
                continue;
            }
            const bool current = upper == names_.plain || upper == names_.scrambled;
            const std::optional<QDateTime> kept = current ? std::nullopt : names_.keptTime(upper);
            const auto task = names_.tasks.constFind(upper);
            if (!current && !kept && task == names_.tasks.cend())
                continue;
            const std::optional<struct stat> status = folder.entryStatus(name);
            if (!status)
                continue;  // gone since the folder was listed
            const Entry entry{name, *status};
            if (current) {
                runs.push_back({entry, entry.modified(), entry.modified()});
            } else if (kept) {
                // Its name tells the minute; the file it copies was written within it. The
                // file's own time is when it was copied aside (or gathered), not answered.
                runs.push_back({entry, *kept, kept->addSecs(60).addMSecs(-1), true});
            } else {
                taskFiles.emplace_back(*task, entry);
            }
        }
        if (runs.empty() && taskFiles.empty() && !lock)
            return std::nullopt;
        Read result;
        result.signature = owner.toUtf8();
        for (const Run &run : runs)
            result.signature += signatureOf(run.file);
        for (const auto &[task, entry] : taskFiles)
            result.signature += signatureOf(entry);
        const auto kept =
            old != nullptr ? old->pupils.find(pupil) : std::map<QString, ReadCache::Pupil>::const_iterator{};
        if (old != nullptr && kept != old->pupils.end() && kept->second.signature == result.signature) {
            result.row = kept->second.row;
            result.cached = true;
        } else {
            result.row = readFiles(folder, runs, taskFiles);
            finish(result.row, pupil, owner);
        }
        const auto wasLock =
            old != nullptr ? old->locks.find(pupil) : std::map<QString, ReadCache::Lock>::const_iterator{};
        readLock(folder, lock, old != nullptr && wasLock != old->locks.end() ? &wasLock->second : nullptr, result.row,
                 lockFound);
        return result;
    }

private:
    static QByteArray signatureOf(const Entry &entry)
    {
        const struct stat &s = entry.status;
        return entry.name.toUtf8() + '\0' + QByteArray::number(static_cast<qulonglong>(s.st_ino)) + ' ' +
               QByteArray::number(s.st_mode) + ' ' + QByteArray::number(static_cast<qlonglong>(s.st_size)) + ' ' +
               QByteArray::number(static_cast<qlonglong>(s.st_mtim.tv_sec)) + '.' +
               QByteArray::number(static_cast<qlonglong>(s.st_mtim.tv_nsec)) + '\n';
    }

    // The lock's holder is read once per lock file: the heartbeat only moves its time.
    static void readLock(const Folder &folder, const std::optional<Entry> &lock, const ReadCache::Lock *was,
                         PupilRow &row, ReadCache::Lock *found)
    {
        row.lockTouched = {};
        row.lockSince = {};
        *found = {};
        // A link or anything but a regular file is no lesson's lock: nothing says the pupil works.
        if (!lock || !S_ISREG(lock->status.st_mode))
            return;
        const struct stat &s = lock->status;
        if (was != nullptr && was->device == s.st_dev && was->inode == s.st_ino && was->size == s.st_size) {
            *found = *was;
        } else {
            found->device = s.st_dev;
            found->inode = s.st_ino;
            found->size = s.st_size;
            QString error;
            if (const std::optional<Folder::Contents> file = folder.readRegularFile(lock->name, kLockReadLimit, &error);
                file && file->size <= kLockReadLimit) {
                // The holder's process number first, as QLockFile writes it; then our "started" line.
                const QList<QByteArray> lines = file->bytes.split('\n');
                bool number = false;
                found->valid = lines.value(0).toLongLong(&number) > 0 && number;
                for (const QByteArray &line : lines) {
                    if (line.startsWith("started "))
                        found->since =
                            QDateTime::fromString(QString::fromLatin1(line.mid(8)), Qt::ISODate).toLocalTime();
                }
            }
        }
        if (found->valid) {
            row.lockTouched = lock->modified();
            row.lockSince = found->since;
        }
    }

    PupilRow readFiles(const Folder &folder, std::vector<Run> &runs,
                       const std::vector<std::pair<int, Entry>> &taskFiles) const
    {
        // The lesson puts the current file aside before it writes a new one, so the
        // current file is the latest run's whatever the clocks said; kept copies go by
        // the time their names give, not by when they were copied or gathered.
        std::stable_sort(runs.begin(), runs.end(),
                         [](const Run &a, const Run &b) { return a.kept != b.kept ? a.kept : a.time < b.time; });

        PupilRow row;
        row.answers.resize(static_cast<std::size_t>(material_.taskCount()));
        for (std::size_t r = 0; r < runs.size(); ++r)
            readRun(folder, runs[r], static_cast<int>(r), row);
        // A task file belongs to the first run still writing when it was saved.
        for (const auto &[task, entry] : taskFiles) {
            std::size_t r = 0;
            while (r + 1 < runs.size() && runs[r].end < entry.modified())
                ++r;
            readTaskFile(folder, task, entry, static_cast<int>(r), row);
        }
        row.runs = static_cast<int>(runs.size());
        return row;
    }

    void readRun(const Folder &folder, const Run &run, int order, PupilRow &row) const
    {
        row.written = std::max(row.written, run.time);
        const QString &name = run.file.name;
        const std::optional<FileText> file = readText(folder, run.file, row.notes);
        if (!file)
            return;
        if (file->whole && !file->text.isEmpty() && !file->endsWithLineBreak)
            row.notes << QStringLiteral("%1 не завършва с нов ред: може да е непълен.").arg(name);
        const AnswersText read = readAnswersText(file->text, material_.taskCount());
        if (!read.problem.isEmpty())
            row.notes << notInLayout(name, read.problem);
        for (const auto &[task, text] : read.answers)
            row.answers[static_cast<std::size_t>(task - 1)].push_back({text, name, run.time, order});
    }

    void readTaskFile(const Folder &folder, int task, const Entry &entry, int order, PupilRow &row) const
    {
        const QString &name = entry.name;
        if (task < 1 || task > material_.taskCount()) {
            row.notes << (task == 0 ? QStringLiteral("%1: отговор, записан без избрана задача.").arg(name)
                                    : QStringLiteral("%1: в урока няма задача %2.").arg(name).arg(task));
            return;
        }
        const std::optional<FileText> file = readText(folder, entry, row.notes);
        if (!file)
            return;
        const TaskFileText read = readTaskFileText(file->text, material_.task(task).rightOptionRow);
        if (read.kind == TaskFileText::NotInLayout)
            row.notes << notInLayout(name);
        else if (read.kind == TaskFileText::Solution)
            row.notes << QStringLiteral("%1: записано е решението на автора, не отговор.").arg(name);
        else if (read.kind == TaskFileText::Answer)
            row.answers[static_cast<std::size_t>(task - 1)].push_back({read.answer, name, entry.modified(), order});
    }

    static void finish(PupilRow &row, const QString &pupil, const QString &owner)
    {
        row.pupil = pupil;
        row.owner = owner;
        bool any = false;
        for (std::vector<Answer> &answers : row.answers) {
            // The latest run's first, and within a run the newest.
            std::stable_sort(answers.begin(), answers.end(), [](const Answer &a, const Answer &b) {
                return a.run != b.run ? a.run > b.run : a.written > b.written;
            });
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

PupilRow noteRow(const QString &pupil, const QString &owner, const QString &note)
{
    PupilRow row;
    row.pupil = pupil;
    row.owner = owner;
    row.notes << note;
    return row;
}

// A name that reads as another hides characters in it; the row says so first.
void flagHiddenCharacters(PupilRow &row)
{
    if (hasHiddenCharacters(row.pupil))
        row.notes.prepend(QStringLiteral("Името на папката съдържа скрити знаци за посока или форматиране, "
                                         "показани като „‹U+…›“: името може да изглежда като друго."));
}

void sortRows(std::vector<PupilRow> &rows)
{
    QCollator collator{QLocale(QLocale::Bulgarian, QLocale::Bulgaria)};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(rows.begin(), rows.end(), [&collator](const PupilRow &a, const PupilRow &b) {
        return collator.compare(a.pupil, b.pupil) < 0;
    });
}

// Why a folder is the teacher's and no pupil's, or empty.
QString teachersFolder(const QString &name, const ReadingChoices &choices)
{
    if (choices.ownLogins.contains(name))
        return QStringLiteral("Папката на потребителя, който чете отговорите.");
    if (choices.notPupils.contains(name))
        return QStringLiteral("Изключена от учителя: не е папка на ученик.");
    return {};
}

// The proposed mark of each task's newest answer.
void propose(PupilRow &row, const LessonMaterial &material)
{
    row.proposed.assign(row.answers.size(), {});
    row.digests.assign(row.answers.size(), {});
    for (int task = 1; task <= static_cast<int>(row.answers.size()); ++task) {
        if (const Answer *answer = row.answer(task)) {
            row.proposed[static_cast<std::size_t>(task - 1)] = proposeMark(answer->text, material.task(task));
            row.digests[static_cast<std::size_t>(task - 1)] = answerDigest(answer->text);
        }
    }
}

QByteArray linkTargetKey(const std::optional<struct stat> &target)
{
    return target
               ? QByteArray::number(static_cast<qulonglong>(target->st_ino)) + ' ' + QByteArray::number(target->st_mode)
               : QByteArray("-");
}

bool sameName(const QString &listed, const PupilRow &row)
{
    return listed.compare(row.pupil, Qt::CaseInsensitive) == 0 || listed.compare(row.owner, Qt::CaseInsensitive) == 0;
}

// Pupils of the class list with no row get one: a folder of theirs with none of the
// lesson's files moves from the others to the pupils, and a pupil with no folder at
// all gets a row of the name alone. A name the teacher excluded stays out.
void addListedPupils(const ReadingChoices &choices, int taskCount, std::vector<PupilRow> &rows,
                     std::vector<PupilRow> &others, std::vector<bool> &fresh)
{
    for (const QString &listed : choices.classList) {
        if (choices.notPupils.contains(listed) || choices.ownLogins.contains(listed))
            continue;
        if (std::any_of(rows.begin(), rows.end(), [&](const PupilRow &row) { return sameName(listed, row); }))
            continue;
        const auto other =
            std::find_if(others.begin(), others.end(), [&](const PupilRow &row) { return sameName(listed, row); });
        PupilRow row;
        if (other != others.end()) {
            if (other->notes != QStringList{kNoLessonFiles})
                continue;  // the teacher's own folder, or one the teacher excluded
            row = std::move(*other);
            others.erase(other);
            row.notes = QStringList{QStringLiteral("В списъка на класа; няма файлове от урока.")};
        } else {
            row.pupil = listed;
            row.listedOnly = true;
            row.notes << QStringLiteral("В списъка на класа; няма папка в папката на класа.");
        }
        row.answers.resize(static_cast<std::size_t>(taskCount));
        rows.push_back(std::move(row));
        fresh.push_back(true);
    }
}

}  // namespace

bool workingNow(const PupilRow &row, const QDateTime &now)
{
    if (row.lockTouched.isValid() && row.lockTouched.msecsTo(now) <= platform::LessonLock::kStaleTime.count())
        return true;
    // A time far ahead of now is a wrong clock, not a pupil at work.
    const qint64 age = row.written.isValid() ? row.written.secsTo(now) : -1'000'000;
    return age >= -60 && age <= kRecentAnswersSecs && !neverStarted(row);
}

bool neverStarted(const PupilRow &row)
{
    return std::all_of(row.answers.begin(), row.answers.end(), [](const std::vector<Answer> &a) { return a.empty(); });
}

QString PupilRow::digest(int task) const
{
    const auto index = static_cast<std::size_t>(task - 1);
    if (task >= 1 && index < digests.size() && !digests[index].isEmpty())
        return digests[index];
    const Answer *newest = answer(task);
    return newest != nullptr ? answerDigest(newest->text) : QString();
}

QString PupilRow::name() const { return visibleName(pupil); }

Proposal PupilRow::proposal(int task) const
{
    const auto index = static_cast<std::size_t>(task - 1);
    return task >= 1 && index < proposed.size() ? proposed[index] : Proposal{};
}

std::vector<int> ClassAnswers::tasks() const
{
    if (!shownTasks.empty())
        return shownTasks;
    std::vector<int> all(static_cast<std::size_t>(taskCount));
    std::iota(all.begin(), all.end(), 1);
    return all;
}

QStringList runningUsersLogins()
{
    QStringList logins{QStringLiteral("root")};
    const QString own = ownerName(::getuid());
    if (!logins.contains(own))
        logins << own;
    return logins;
}

const Answer *PupilRow::answer(int task) const
{
    const auto index = static_cast<std::size_t>(task - 1);
    return task >= 1 && index < answers.size() && !answers[index].empty() ? &answers[index].front() : nullptr;
}

ClassAnswers readClassFolder(const QString &folder, const LessonMaterial &material, const ReadingChoices &choices,
                             ReadCache *cache)
{
    ClassAnswers result;
    result.folder = folder;
    result.taskCount = material.taskCount();
    const QString shownFolder = visibleName(folder);
    const QFileInfo info(folder);
    // A folder that cannot be read keeps nothing of an earlier reading.
    const auto failed = [&](const QString &problem) {
        result.problem = problem;
        if (cache != nullptr) {
            const QByteArray whole = problem.toUtf8();
            const bool changed = cache->whole != whole;
            *cache = {};
            cache->whole = whole;
            cache->changed = changed;
        }
        return result;
    };
    if (!info.isDir()) {
        return failed(info.exists() ? QStringLiteral("„%1“ не е папка.").arg(shownFolder)
                                    : QStringLiteral("Папката „%1“ не съществува.").arg(shownFolder));
    }
    QString error;
    const Folder classFolder = Folder::open(folder, &error);
    const std::optional<struct stat> classStatus = classFolder.isOpen() ? classFolder.status() : std::nullopt;
    if (!classStatus || !classFolder.canRead())
        return failed(QStringLiteral("Папката „%1“ не може да бъде прочетена.").arg(shownFolder));
    const LessonFileNames names(material.identifier);
    const PupilFolderReader reader(material, names);
    ReadCache next;
    // What decides whether anything changed: the folders and links in the class folder,
    // the teacher's choices, each pupil's files as lstat found them and their locks.
    QByteArray whole = (choices.notPupils.join(QLatin1Char('\n')) + QLatin1Char('\0') +
                        choices.classList.join(QLatin1Char('\n')) + QLatin1Char('\0'))
                           .toUtf8();
    std::vector<bool> fresh;  // by row: read now, so its hidden characters and marks are still to do
    const auto take = [&](std::optional<PupilFolderReader::Read> read, const ReadCache::Lock &held,
                          std::vector<PupilRow> &into) {
        whole += read->signature + QByteArray::number(held.valid) +
                 read->row.lockTouched.toString(Qt::ISODateWithMs).toLatin1() + '\n';
        fresh.push_back(!read->cached);
        into.push_back(std::move(read->row));
        return read->signature;
    };
    std::map<QString, QByteArray> signatures;
    std::vector<PupilRow> rows;
    // The account database is a file too: a login is looked up once per reading of
    // the window, not on every refresh.
    const auto ownerOf = [&](uid_t uid) {
        if (cache != nullptr) {
            if (const auto known = cache->owners.find(uid); known != cache->owners.end())
                return next.owners[uid] = known->second;
        }
        return next.owners[uid] = ownerName(uid);
    };
    // A pupil's folder opened by itself is its own row.
    const QString ownName = QFileInfo(info.absoluteFilePath()).fileName();
    ReadCache::Lock lock;
    if (std::optional<PupilFolderReader::Read> own =
            reader.read(classFolder, ownName, ownerOf(classStatus->st_uid), cache, &lock)) {
        next.locks[ownName] = lock;
        signatures[ownName] = take(std::move(own), lock, rows);
    }

    // Pupils may make entries in a shared class folder, so a link in it is a pupil's
    // doing: a folder behind one would show someone else's files under a name the
    // pupil chose. Links are noted, never followed; folders are read one level deep.
    std::vector<std::pair<QString, struct stat>> folders;
    std::vector<std::pair<QString, struct stat>> links;
    for (const QString &name : classFolder.names()) {
        if (name.startsWith(QLatin1Char('.')))
            continue;  // the desktop's trash and the like, no pupil's
        const std::optional<struct stat> status = classFolder.entryStatus(name);
        if (status && S_ISDIR(status->st_mode))
            folders.emplace_back(name, *status);
        else if (status && S_ISLNK(status->st_mode))
            links.emplace_back(name, *status);
    }
    const auto key = [](const struct stat &s) { return std::pair<dev_t, ino_t>(s.st_dev, s.st_ino); };
    std::map<std::pair<dev_t, ino_t>, QString> pupilsFolders;
    for (const auto &[name, status] : folders)
        pupilsFolders.emplace(key(status), name);

    for (const auto &[name, status] : folders) {
        const QString owner = ownerOf(status.st_uid);
        whole += name.toUtf8() + '\0' + QByteArray::number(static_cast<qulonglong>(status.st_ino)) + '\n';
        if (const QString why = teachersFolder(name, choices); !why.isEmpty()) {
            result.others.push_back(noteRow(name, owner, why));
            continue;
        }
        const Folder pupilsFolder = classFolder.subfolder(name);
        if (!pupilsFolder.isOpen() || !pupilsFolder.canRead()) {
            rows.push_back(noteRow(name, owner, QStringLiteral("Папката не може да бъде прочетена.")));
            fresh.push_back(true);
        } else if (std::optional<PupilFolderReader::Read> read = reader.read(pupilsFolder, name, owner, cache, &lock)) {
            next.locks[name] = lock;
            signatures[name] = take(std::move(read), lock, rows);
        } else {
            // A folder with none of the lesson's files is no pupil's of this lesson.
            result.others.push_back(noteRow(name, owner, kNoLessonFiles));
        }
    }
    for (const auto &[name, status] : links) {
        const QString owner = ownerOf(status.st_uid);
        // stat only looks where the link leads; nothing there is opened.
        const std::optional<struct stat> target = classFolder.targetStatus(name);
        whole += name.toUtf8() + '\0' + linkTargetKey(target) + '\n';
        if (!target || S_ISDIR(target->st_mode))
            fresh.push_back(true);
        if (!target) {
            rows.push_back(noteRow(name, owner, QStringLiteral("Връзката не води до папка.")));
        } else if (!S_ISDIR(target->st_mode)) {
            continue;  // a link to a file is no pupil's folder, as any file here is not
        } else if (key(*target) == key(*classStatus)) {
            rows.push_back(noteRow(name, owner, QStringLiteral("Връзката води към самата папка на класа.")));
        } else if (const auto same = pupilsFolders.find(key(*target)); same != pupilsFolders.end()) {
            rows.push_back(
                noteRow(name, owner, QStringLiteral("Същата папка като „%1“.").arg(visibleName(same->second))));
        } else {
            rows.push_back(noteRow(name, owner,
                                   QStringLiteral("Папката е връзка към „%1“ и не е прочетена: папка на ученик се чете "
                                                  "само когато не е връзка.")
                                       .arg(visibleName(classFolder.linkTarget(name)))));
        }
    }
    addListedPupils(choices, material.taskCount(), rows, result.others, fresh);
    // Rows taken from the cache were finished when they were read.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (fresh[r]) {
            flagHiddenCharacters(rows[r]);
            propose(rows[r], material);
        }
    }
    for (PupilRow &row : result.others)
        flagHiddenCharacters(row);
    result.rows = std::move(rows);
    for (std::vector<PupilRow> *list : {&result.rows, &result.others})
        sortRows(*list);
    if (cache != nullptr) {
        for (const PupilRow &row : result.rows) {
            if (const auto signature = signatures.find(row.pupil); signature != signatures.end() && !row.listedOnly)
                next.pupils[row.pupil] = {signature->second, row};
        }
        next.whole = whole;
        next.changed = cache->whole != whole || cache->whole.isEmpty();
        *cache = std::move(next);
    }
    if (result.rows.empty())
        result.problem = QStringLiteral("В папката „%1“ няма папки на ученици.").arg(shownFolder);
    return result;
}

QString formatTime(const QDateTime &time) { return time.toString(QStringLiteral("dd.MM.yyyy HH:mm")); }

QString answerSource(const Answer &answer) { return answer.file + QStringLiteral(", ") + formatTime(answer.written); }

}  // namespace lesson_answers
