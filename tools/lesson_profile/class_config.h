#pragma once

#include "platform/files.h"

#include <QByteArray>
#include <QString>
#include <optional>

// The class configuration: one configuration file for every user of a computer,
// which the launcher brings into each user's lesson folder.
namespace lesson_profile {

// Where the class configuration lives, as the package installs it (/etc/boolean-lesson).
QString classConfigFolder();
// The same for the programs a user runs: LESSON_CLASS_DIR in the environment names
// another folder, for trying an unpacked package and for tests. A program run with
// an administrator's rights never takes the folder from the environment.
QString classConfigFolderForUser();

// Why bytes are no configuration file of the lesson with this identifier; empty when
// they are one.
QString classConfigProblem(const QByteArray &bytes, const QString &identifier);

// Replaces the class configuration in folder (made when missing) with bytes, whole or
// not at all, once they pass classConfigProblem. Every user's lesson reads the file and
// only its owner may change it, whatever the umask or an earlier file's mode: the file
// is left 0644 and the folder 0755. A folder that is a link or belongs to another user
// is refused.
platform::WriteResult installClassConfig(const QByteArray &bytes, const QString &folder, const QString &identifier);

// The most bytes taken from whoever hands over a class configuration (a configuration
// file has 600); anything longer is refused without being read to its end.
inline constexpr qsizetype kClassConfigReadLimit = 4096;

// What was read for a class configuration, or why nothing was.
struct ClassConfigInput {
    std::optional<QByteArray> bytes;
    QString error;
};

// Reads what an open descriptor gives, up to kClassConfigReadLimit bytes.
ClassConfigInput readClassConfigFrom(int fd);
// Reads a file named on the command line: only a regular file that is no link, opened
// without waiting, so a FIFO or a device is refused instead of read or waited on.
ClassConfigInput readClassConfigFile(const QString &path);

}  // namespace lesson_profile
