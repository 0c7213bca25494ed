#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// File services of the program: the lesson reads one small record file and
// writes plain text files into its working folder.
namespace platform {

bool fileExists(const QString &path);
// Length in bytes, or -1 when the file does not exist.
qint64 fileLength(const QString &path);

// Reads the whole file as records of recordSize bytes; nothing when the file
// cannot be opened or read, or its length is not a whole number of records.
std::optional<std::vector<QByteArray>> readRecords(const QString &path, int recordSize);

struct WriteResult {
    bool ok = false;
    QString error;  // the platform's reason when ok is false
};

// Writes the bytes through a temporary file that replaces the target only once
// everything is written, so a failure leaves the old file as it was.
WriteResult writeFileBytes(const QString &path, const QByteArray &bytes);

// Writes lines in Windows-1251, each ended by CR LF, through a temporary file
// that replaces the target only once everything is written. Line breaks inside
// an entry (LF or CR LF) become CR LF too, and the lesson's symbols the code page
// lacks are written in their readable forms (toCp1251Readable).
WriteResult writeTextFile(const QString &path, const QStringList &lines);

// Writes text as it stands, in Windows-1251 with its line breaks as CR LF and
// no line end added, the same safe way.
WriteResult writeText(const QString &path, const QString &text);

}  // namespace platform
