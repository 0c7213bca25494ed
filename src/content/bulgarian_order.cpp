#include "content/bulgarian_order.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace content {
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

QStringList sortedBulgarian(const QStringList &items)
{
    QStringList sorted;
    for (const QString &item : items)
        sorted.insert(std::lower_bound(sorted.begin(), sorted.end(), item, bulgarianLess), item);
    return sorted;
}

}  // namespace content
