#pragma once

#include "platform/collation.h"

#include <QString>

class QListWidget;

namespace toolkit {

// Adds an item to a list that keeps itself in Bulgarian alphabetical order
// (the locale's collation, so capitals and small letters sort together).
void addSortedItem(QListWidget *list, const QString &text);

// Whether a comes before b in Bulgarian alphabetical order; the lists sort by it.
using platform::bulgarianLess;

}  // namespace toolkit
