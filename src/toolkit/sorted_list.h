#pragma once

#include <QString>

class QListWidget;

namespace toolkit {

// Adds an item to a list that keeps itself in Bulgarian alphabetical order
// (content::bulgarianLess, the order the lesson's other lists are sorted in).
void addSortedItem(QListWidget *list, const QString &text);

}  // namespace toolkit
