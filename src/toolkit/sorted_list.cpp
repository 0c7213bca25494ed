#include "toolkit/sorted_list.h"

#include <QCollator>
#include <QListWidget>
#include <algorithm>

namespace toolkit {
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

class CollatedItem final : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;
    bool operator<(const QListWidgetItem &other) const override { return bulgarianLess(text(), other.text()); }
};

}  // namespace

bool bulgarianLess(const QString &a, const QString &b) { return collator().compare(a, b) < 0; }

QStringList sortedBulgarian(const QStringList &items)
{
    QStringList sorted;
    for (const QString &item : items)
        sorted.insert(std::lower_bound(sorted.begin(), sorted.end(), item, bulgarianLess), item);
    return sorted;
}

void addSortedItem(QListWidget *list, const QString &text)
{
    list->addItem(new CollatedItem(text));
    // A list that sorts itself has put the item in its place on insertion.
    if (!list->isSortingEnabled())
        list->sortItems();
}

}  // namespace toolkit
