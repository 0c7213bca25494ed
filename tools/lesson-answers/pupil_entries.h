#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <sys/stat.h>

// The class folder as the teacher's account sees it, read without trusting what
// pupils put in it: folders are opened by descriptor and never through a link, an
// entry is judged by lstat, and a file is read only when it is a regular file, so
// a link to the teacher's own file or a FIFO is reported, never opened or waited on.
namespace lesson_answers {

// An open folder; everything in it is reached relative to its descriptor, so a
// pupil who swaps the folder for a link while it is read cannot lead us elsewhere.
class Folder {
public:
    Folder() = default;
    ~Folder();
    Folder(Folder &&other) noexcept;
    Folder &operator=(Folder &&other) noexcept;
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;

    // The folder the teacher chose: a link to it is the teacher's own and is followed.
    static Folder open(const QString &path, QString *error = nullptr);
    // A folder inside this one, never through a link.
    Folder subfolder(const QString &name, QString *error = nullptr) const;

    bool isOpen() const { return fd_ >= 0; }
    // The folder's own status (its owner, its device and inode).
    std::optional<struct stat> status() const;
    // Whether its names can be listed and its entries reached.
    bool canRead() const;
    // The names in it, "." and ".." left out.
    QStringList names() const;
    // An entry's own status: a link is a link, not what it leads to.
    std::optional<struct stat> entryStatus(const QString &name) const;
    // What a link in this folder holds; empty when the entry is no link.
    QString linkTarget(const QString &name) const;
    // The status of what an entry leads to, links followed; stat never opens it.
    std::optional<struct stat> targetStatus(const QString &name) const;

    struct Contents {
        QByteArray bytes;  // at most the limit asked for
        qint64 size = 0;   // the whole file's size
    };
    // A regular file's first `limit` bytes. Opened without following a link and without
    // waiting, and checked again once open, as the entry may have changed since lstat.
    // Otherwise nothing, with why in error.
    std::optional<Contents> readRegularFile(const QString &name, qint64 limit, QString *error) const;

private:
    explicit Folder(int fd) : fd_(fd) {}
    int fd_ = -1;
};

// What an entry is when it is no regular file ("връзка", "именуван канал (FIFO)"…);
// empty for a regular file, the one kind a pupil's file is read from.
QString notAFile(const struct stat &status);

// The login that owns uid, or "uid N" for an account this computer does not know.
QString ownerName(uid_t uid);

QDateTime modificationTime(const struct stat &status);

}  // namespace lesson_answers
