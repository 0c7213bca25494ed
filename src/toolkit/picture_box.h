#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>

namespace toolkit {

// A picture box: shows an image at its natural size from the top-left corner,
// never stretched (a smaller box shows the image's top-left part). It holds a
// reference to a stored picture and decodes it only when it is painted.
// Showing a picture it takes the focus with Tab (the blank box does not), draws a
// focus frame while it has it, and Enter or Space is a click of the left button.
// Assistive technology sees an image (role Graphic) described by the accessible
// description, followed by the open hint while there is a picture.
class PictureBox final : public QWidget {
    Q_OBJECT
public:
    using Loader = std::function<const QPixmap &()>;

    // The open hint of a preview whose picture opens full size, and what is said when it has none to open.
    static const QString kEnterOpens;
    static const QString kNothingToOpen;
    static const QString kShownWhole;

    explicit PictureBox(QWidget *parent = nullptr);

    // Shows the picture the loader returns; key identifies it for comparisons.
    void setPicture(Loader loader, int key);
    // The mouse buttons whose press is a click; the left one unless set.
    void setClickButtons(Qt::MouseButtons buttons) { clickButtons_ = buttons; }
    // Shows nothing (the blank picture).
    void clearPicture();
    // What the keys do with the picture, said after its description (empty: nothing).
    void setOpenHint(const QString &hint) { openHint_ = hint; }
    const QString &openHint() const { return openHint_; }
    int pictureKey() const { return key_; }
    bool isBlank() const { return !loader_; }
    // The picture shown, decoding it if it has not been yet.
    const QPixmap &picture() const;

signals:
    // A press of one of the click buttons.
    void clicked(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    Loader loader_;
    int key_ = 0;
    QString openHint_;
    Qt::MouseButtons clickButtons_ = Qt::LeftButton;
};

}  // namespace toolkit
