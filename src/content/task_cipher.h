#pragma once

#include <QString>

// How a lesson stores its task rows scrambled, so that a pupil cannot read the
// solutions out of the lesson's files. Only the reading direction is here; the
// teacher's tool holds the writing one.
namespace content {

// Key of character i (from 1) of a stored row: kCipherAddend + (i mod kCipherPeriod).
// Every key is below 32, so a printable code-page character stays printable.
inline constexpr int kCipherPeriod = 7;
inline constexpr int kCipherAddend = 11;

inline constexpr int cipherKey(int position) { return kCipherAddend + position % kCipherPeriod; }

// XORs every code-page byte with its position's key: the same step scrambles and descrambles.
void applyCipherKeys(QByteArray &bytes);

// A stored row is one filler character, then the scrambled characters in
// reverse order; gives the row as it is shown. An empty row stays empty.
QString descrambleTaskRow(const QString &stored);

}  // namespace content
