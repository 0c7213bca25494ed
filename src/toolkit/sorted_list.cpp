#include "toolkit/sorted_list.h"

#include "content/bulgarian_order.h"

#include <QListWidget>

namespace toolkit {
namespace {

class CollatedItem final : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;
    bool operator<(const QListWidgetItem &other) const override { return content::bulgarianLess(text(), other.text()); }
};

}  // namespace

void addSortedItem(QListWidget *list, const QString &text)
{
    list->addItem(new CollatedItem(text));
    // A list that sorts itself has put the item in its place on insertion.
    if (!list->isSortingEnabled())
        list->sortItems();
}

}  // namespace toolkit
