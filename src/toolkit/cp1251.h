#pragma once

#include <QByteArray>
#include <QString>

// The single-byte Cyrillic code page of the lesson's files.
namespace toolkit {

// Encodes text; a character the code page has no code for becomes '?'.
QByteArray toCp1251(const QString &text);
QString fromCp1251(const QByteArray &bytes);
// True when every character of text has a code in the code page.
bool encodesInCp1251(const QString &text);

}  // namespace toolkit
