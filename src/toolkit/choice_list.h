#pragma once

#include <QListWidget>

namespace toolkit {

// A list whose choice comes only from the user or from code on purpose.
// A click on a row, a key that moves to a row (arrows, Home/End, Page keys,
// typing a letter) or Space/Enter on the current row is a choice, and so is
// choose(). Focus arriving, a window coming back to the front, and the list
// being cleared or refilled never choose: Qt would otherwise make the first
// row current the moment an unchosen list gets the focus.
class ChoiceList final : public QListWidget {
    Q_OBJECT
public:
    explicit ChoiceList(QWidget *parent = nullptr);

    // Chooses row on purpose; raises chosen only when the choice changes, so a
    // handler that sets the row it is handling does not run again. -1 takes the
    // choice away without raising anything.
    void choose(int row);
    // Whether moving with the keys chooses at once (the default). A list whose
    // choice asks a question or closes its window turns it off: the keys then
    // only move the current row (the highlight stays on the row chosen), and
    // Space or Enter chooses.
    void setKeyMovesChoose(bool on) { keyMovesChoose_ = on; }
    bool keyMovesChoose() const { return keyMovesChoose_; }
    // Tells assistive technology which row the focus is on, as Qt does only when the row changes.
    void reportCurrentRow();

signals:
    // The row just chosen; the list's current row is already that row.
    void chosen(int row);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;

private:
    // Moves the choice to row and tells the listeners, whether or not it moved.
    void chooseByUser(int row);
    int rowAt(const QPoint &position) const;

    int pressedRow_ = -1;
    bool keyMovesChoose_ = true;
};

}  // namespace toolkit
