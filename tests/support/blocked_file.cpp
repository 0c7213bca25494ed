#include "support/blocked_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

const QByteArray BlockedFile::kEarlierFile = QByteArrayLiteral("an earlier version of the file\r\n");

namespace {

QStringList folderEntries()
{
    return QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

QByteArray fileBytes(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

BlockedFile::BlockedFile(WriteFailure how, const QString &name) : how_(how), name_(name)
{
    QFile::remove(name_);
    if (how_ == WriteFailure::FolderInItsPlace) {
        EXPECT_TRUE(QDir().mkdir(name_));
    } else {
        QFile file(name_);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(kEarlierFile) == kEarlierFile.size());
    }
    entries_ = folderEntries();
    if (how_ == WriteFailure::FileSizeLimit)
        limit_.emplace(kLimit);
}

::testing::AssertionResult BlockedFile::leftAsItWas() const
{
    const QStringList entries = folderEntries();
    if (entries != entries_)
        return ::testing::AssertionFailure() << "the folder holds " << entries.join(QLatin1Char(' ')).toStdString()
                                             << " instead of " << entries_.join(QLatin1Char(' ')).toStdString();
    if (how_ == WriteFailure::FolderInItsPlace && !QFileInfo(name_).isDir())
        return ::testing::AssertionFailure() << name_.toStdString() << " is no longer a folder";
    const QByteArray bytes = fileBytes(name_);
    if (how_ == WriteFailure::FileSizeLimit && bytes != kEarlierFile)
        return ::testing::AssertionFailure() << name_.toStdString() << " now holds " << bytes.size()
                                             << " bytes: " << bytes.left(40).toHex(' ').toStdString();
    return ::testing::AssertionSuccess();
}

void BlockedFile::unblock()
{
    if (how_ == WriteFailure::FolderInItsPlace) {
        EXPECT_TRUE(QDir().rmdir(name_));
    }
    limit_.reset();
}
