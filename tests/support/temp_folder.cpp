#include "support/temp_folder.h"

#include <QFile>

TempFolder::TempFolder() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }

TempFolder::~TempFolder() { QDir::setCurrent(previous_); }

void TempFolder::write(const QString &name, const QByteArray &bytes) const
{
    QFile file(path(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}
