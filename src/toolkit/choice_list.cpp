#include "toolkit/choice_list.h"

#include "toolkit/contrast.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTimer>

namespace toolkit {

ChoiceList::ChoiceList(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows are chosen, never dragged about.
    setDragEnabled(false);
    // The chosen row reads in white on a blue dark enough for it, in any program.
    useReadableSelection(this);
}

void ChoiceList::choose(int row)
{
    if (row < -1 || row >= count())
        return;
    if (row == currentRow())
        return;
    if (row < 0) {
        // Taking the choice away chooses nothing.
        setCurrentRow(-1);
        clearSelection();
        return;
    }
    setCurrentRow(row);
    emit chosen(row);
}

void ChoiceList::chooseByUser(int row)
{
    if (row < 0 || row >= count() || !(item(row)->flags() & Qt::ItemIsEnabled))
        return;
    if (row != currentRow())
        setCurrentRow(row);
    else if (!item(row)->isSelected())
        selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
    emit chosen(row);
}

int ChoiceList::rowAt(const QPoint &position) const { return indexAt(position).row(); }

// A click is a press and a release on the same row; the choice is made on the
// release, so nothing changes while the button is held down.
void ChoiceList::mousePressEvent(QMouseEvent *event)
{
    pressedRow_ = event->button() == Qt::LeftButton ? rowAt(event->position().toPoint()) : -1;
    event->accept();
}

void ChoiceList::mouseReleaseEvent(QMouseEvent *event)
{
    const int pressed = pressedRow_;
    pressedRow_ = -1;
    event->accept();
    if (event->button() == Qt::LeftButton && pressed >= 0 && rowAt(event->position().toPoint()) == pressed)
        chooseByUser(pressed);
}

void ChoiceList::mouseDoubleClickEvent(QMouseEvent *event) { mousePressEvent(event); }

void ChoiceList::mouseMoveEvent(QMouseEvent *event) { event->accept(); }

void ChoiceList::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && currentRow() >= 0) {
        event->accept();
        chooseByUser(currentRow());
        return;
    }
    // Esc is the window's (it closes the views); the list would take its text for a search.
    if (key == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    const int after = currentRow();
    if (after != before && after >= 0 && keyMovesChoose_) {
        // The keyboard moves the current row; the choice goes with it.
        if (!item(after)->isSelected())
            item(after)->setSelected(true);
        emit chosen(after);
    }
}

void ChoiceList::focusInEvent(QFocusEvent *event)
{
    if (currentIndex().isValid()) {
        QListWidget::focusInEvent(event);
    } else {
        // Qt makes the first row current here and takes it back below; quietly, so a
        // screen reader does not hear a row that was never chosen.
        const QSignalBlocker quiet(selectionModel());
        QListWidget::focusInEvent(event);
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    // Qt 6.4 gives a screen reader no selection interface for a list, so on entering
    // it hears only "list with N items". The row's own focus event, sent after the
    // list's (which comes once this handler returns), makes it speak the row.
    if (QAccessible::isActive() && currentRow() >= 0)
        QTimer::singleShot(0, this, &ChoiceList::reportCurrentRow);
}

void ChoiceList::reportCurrentRow()
{
    if (!hasFocus() || currentRow() < 0)
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(currentRow());
    QAccessible::updateAccessibility(&event);
}

QItemSelectionModel::SelectionFlags ChoiceList::selectionCommand(const QModelIndex &index, const QEvent *event) const
{
    // Where keys only move, the highlight stays on the chosen row until Space or Enter.
    if (!keyMovesChoose_ && event != nullptr && event->type() == QEvent::KeyPress)
        return QItemSelectionModel::NoUpdate;
    return QListWidget::selectionCommand(index, event);
}

}  // namespace toolkit
