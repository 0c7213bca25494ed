#pragma once

#include <QString>
#include <QStringList>

namespace content {

// Whether a comes before b in Bulgarian alphabetical order (the locale's collation,
// so capitals and small letters sort together, and numbers by their value).
bool bulgarianLess(const QString &a, const QString &b);

// The items in Bulgarian alphabetical order; each goes before the items it sorts
// with, as a sorting list box puts it.
QStringList sortedBulgarian(const QStringList &items);

}  // namespace content
