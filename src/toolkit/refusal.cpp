#include "toolkit/refusal.h"

#include <QAccessible>
#include <QTableWidget>
#include <QWidget>

namespace toolkit {

void describeRefusal(QWidget *control, const QString &reason)
{
    if (control->toolTip() != reason)
        control->setToolTip(reason);
    // setAccessibleDescription sends DescriptionChanged on every call, the same text too.
    if (control->accessibleDescription() != reason)
        control->setAccessibleDescription(reason);
}

void describeRefusal(QTableWidgetItem *cell, const QString &reason)
{
    if (cell->data(Qt::AccessibleDescriptionRole).toString() == reason && cell->toolTip() == reason)
        return;
    cell->setToolTip(reason);
    cell->setData(Qt::AccessibleDescriptionRole, reason);
    QTableWidget *table = cell->tableWidget();
    if (table == nullptr || !QAccessible::isActive())
        return;
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(table);
    QAccessibleTableInterface *cells = view != nullptr ? view->tableInterface() : nullptr;
    if (QAccessibleInterface *iface = cells != nullptr ? cells->cellAt(cell->row(), cell->column()) : nullptr) {
        QAccessibleEvent event(iface, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace toolkit
