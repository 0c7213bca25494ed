#include "content/numbers.h"

#include <cmath>
#include <limits>

namespace content {

double ReadNumber(const QString &text)
{
    int i = 0;
    const int n = static_cast<int>(text.size());
    while (i < n && text.at(i) == QLatin1Char(' '))
        ++i;
    QString number;
    // The sign counts only right after the blanks: "- 5" keeps the sign, stops at the blank, has
    // no digits and gives 0.
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        number += text.at(i++);
    bool digits = false;
    bool point = false;
    for (; i < n; ++i) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            number += c;
            digits = true;
        } else if (c == QLatin1Char('.') && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
    }
    // A sign or a point alone, such as "-" or "+.", has no digits and gives 0.
    if (!digits)
        return 0.0;
    // A trailing point is dropped, so "5." is converted as "5".
    if (number.endsWith(QLatin1Char('.')))
        number.chop(1);
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

long long ToWhole(double value)
{
    if (!std::isfinite(value))
        return 0;
    // The long long maximum does not fit a double and rounds up to 2^63. A value at or above that
    // would overflow the cast, and -2^63 is exactly the minimum, so both ends clamp.
    constexpr double limit = static_cast<double>(std::numeric_limits<long long>::max());
    if (value >= limit)
        return std::numeric_limits<long long>::max();
    if (value <= -limit)
        return std::numeric_limits<long long>::min();
    // nearbyint rounds in the default mode: to nearest, ties to even.
    return static_cast<long long>(std::nearbyint(value));
}

QString formatNumber(double value)
{
    // Whole values below 1e15 in size print with no point: 3.0 gives "3", and -0.0 gives "0".
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<long long>(value));
    // The 'g' format drops trailing zeros. Very large or very small values come out in exponent
    // form, such as "1e-05", and are returned unchanged.
    QString text = QString::number(value, 'g', 15);
    if (text.contains(QLatin1Char('e')))
        return text;
    // The zero before the point is removed: 0.25 becomes ".25" and -0.25 becomes "-.25".
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return text;
}

QString formatSignedNumber(double value)
{
    const QString text = formatNumber(value);
    // Zero counts as not negative, so it gives " 0".
    return value < 0 ? text : QLatin1Char(' ') + text;
}

}  // namespace content
