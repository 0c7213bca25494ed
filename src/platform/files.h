#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <sys/types.h>
#include <vector>

// File services of the program: the lesson reads one small record file and
// writes plain text files into its working folder. A lesson folder may be on a
// share other pupils reach, so nothing here reads or writes through a link.
namespace platform {

bool fileExists(const QString &path);
// Length in bytes, or -1 when the file does not exist.
qint64 fileLength(const QString &path);

// Reads a file only when it is a regular file and not a link: checked with lstat,
// opened without following a link or blocking (a FIFO), and checked again once
// open, so nothing swapped in between is read. Nothing, with the reason, otherwise,
// or when the file is longer than maxBytes.
std::optional<QByteArray> readRegularFile(const QString &path, QString *reason = nullptr,
                                          qint64 maxBytes = 64 * 1024 * 1024);

// Reads the whole file (a regular file, not a link) as records of recordSize bytes;
// nothing when the file cannot be opened or read, or its length is not a whole
// number of records.
std::optional<std::vector<QByteArray>> readRecords(const QString &path, int recordSize);

struct WriteResult {
    bool ok = false;
    QString error;  // the platform's reason when ok is false
};

// The mode of every file the lesson writes into a lesson folder: the pupil reads and
// writes it, the folder's group (the teachers' on a prepared share) reads it, no one else.
inline constexpr mode_t kPupilFileMode = 0640;

// Writes the bytes through a temporary file in the same folder that replaces the
// target only once every byte is on disk, so a failure leaves the old file as it
// was and leaves no temporary file. The new file has `mode` whatever the umask and
// whatever mode the old file had. A target that is a link is refused, never followed.
WriteResult writeFileBytes(const QString &path, const QByteArray &bytes, mode_t mode = kPupilFileMode);

// Writes lines in Windows-1251, each ended by CR LF, through a temporary file
// that replaces the target only once everything is written. Line breaks inside
// an entry (LF or CR LF) become CR LF too, and the lesson's symbols the code page
// lacks are written in their readable forms (toCp1251Readable).
WriteResult writeTextFile(const QString &path, const QStringList &lines);

// Writes text as it stands, in Windows-1251 with its line breaks as CR LF and
// no line end added, the same safe way.
WriteResult writeText(const QString &path, const QString &text);

// The last step of a checked write, the rename of the finished temporary file over
// the target (rename(2)'s arguments and result). Tests replace it while the object
// lives, to show that a failed last step is reported.
using RenameStep = std::function<int(const char *from, const char *to)>;
class ScopedRenameStep {
public:
    explicit ScopedRenameStep(RenameStep replacement);
    ~ScopedRenameStep();
    ScopedRenameStep(const ScopedRenameStep &) = delete;
    ScopedRenameStep &operator=(const ScopedRenameStep &) = delete;

private:
    RenameStep previous_;
};

}  // namespace platform
