#pragma once

#include <QByteArray>
#include <QString>

// The single-byte Cyrillic code page of the lesson's files.
namespace platform {

// Encodes text one byte per character, as the task-row cipher and the configuration
// record need; a character the code page has no code for becomes '?'.
QByteArray toCp1251(const QString &text);
// Encodes a text for the pupil's files: the lesson's symbols that the code page
// lacks (∧, ⊕, →, ѝ, ...) are written in a readable form, so an answer copied from
// the lesson keeps its meaning; anything else the code page lacks becomes '?'.
QByteArray toCp1251Readable(QString text);
QString fromCp1251(const QByteArray &bytes);
// True when every character of text has a code in the code page.
bool encodesInCp1251(const QString &text);

}  // namespace platform
