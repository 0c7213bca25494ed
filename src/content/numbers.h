#pragma once

#include <QString>

namespace content {

// Text to number: leading blanks are skipped, then an optional sign, digits and
// at most one decimal point with further digits; reading stops at the first
// other character. No digits gives 0.
double ReadNumber(const QString &text);

// Rounds to the nearest whole number, halves to the even neighbour.
long long ToWhole(double value);

// Decimal text of a number as the lesson writes it: a point as separator, at
// most 15 significant digits, no trailing zeros, no point for a whole value,
// and no zero before the point when the value is below 1 in size.
QString formatNumber(double value);

// The same with a leading blank for a value that is not negative.
QString formatSignedNumber(double value);

}  // namespace content
