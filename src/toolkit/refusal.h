#pragma once

#include <QString>

class QTableWidgetItem;
class QWidget;

namespace toolkit {

// Says why the value typed into a control was refused, where the pointer and a
// screen reader meet the control: the reason becomes its tooltip and its accessible
// description, which a screen reader reads with the control; an empty reason clears
// both, so the control should have no description of its own. Only a change is
// made, and it sends QAccessible::DescriptionChanged, so the control in focus is
// read again rather than every field whenever one is checked.
//
// The reason is all a screen reader gets: Qt 6.4's QAccessible::State has no
// "invalid entry" bit (it stands commented out in qaccessible_base.h, and `invalid`
// means a defunct object), so no interface can report the state itself.
void describeRefusal(QWidget *control, const QString &reason);

// The same for a table cell. Qt reads a cell's accessible description from
// Qt::AccessibleDescriptionRole, never from its tooltip, and the view announces no
// change of it, so the cell's DescriptionChanged is sent here.
void describeRefusal(QTableWidgetItem *cell, const QString &reason);

}  // namespace toolkit
