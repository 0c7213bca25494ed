/*
 * Compares strings in Bulgarian order through one collator, built on first use and then shared.
 * Case is ignored and digit runs compare by value, so "задача 2" precedes "задача 10".
 */
#include "platform/collation.h"

#include <QCollator>

namespace platform {
namespace {

const QCollator &collator()
{
    static const QCollator bulgarian = [] {
        QCollator c{QLocale(QLocale::Bulgarian, QLocale::Bulgaria)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(true);
        return c;
    }();
    return bulgarian;
}

}  // namespace

bool bulgarianLess(const QString &a, const QString &b) { return collator().compare(a, b) < 0; }

}  // namespace platform
