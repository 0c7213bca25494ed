#pragma once

#include <QChar>
#include <QString>

// The writing side of the lesson's scrambled task rows: what the lesson shows
// of a row made here is the plain row again.
namespace lesson_profile {

// One filler character, then the row's characters, each XOR-ed with its key,
// in reverse order. An empty row stays empty.
QString scrambleTaskRow(const QString &plain, QChar filler = QLatin1Char('~'));

}  // namespace lesson_profile
