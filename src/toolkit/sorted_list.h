#pragma once

#include <QString>
#include <QStringList>

class QListWidget;

namespace toolkit {

// Adds an item to a list that keeps itself in Bulgarian alphabetical order
// (the locale's collation, so capitals and small letters sort together).
void addSortedItem(QListWidget *list, const QString &text);

// Whether a comes before b in Bulgarian alphabetical order.
bool bulgarianLess(const QString &a, const QString &b);

// The items in Bulgarian alphabetical order; each goes before the items it sorts
// with, as a sorting list box puts it.
QStringList sortedBulgarian(const QStringList &items);

}  // namespace toolkit
