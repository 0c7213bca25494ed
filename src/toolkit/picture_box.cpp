#include "toolkit/picture_box.h"

#include "toolkit/focus_frame.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace toolkit {
namespace {

// A plain widget reaches a screen reader as a "filler", which it does not announce.
class PictureAccessible final : public QAccessibleWidget {
public:
    explicit PictureAccessible(PictureBox *box) : QAccessibleWidget(box, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override
    {
        const QString text = QAccessibleWidget::text(t);
        const auto *box = static_cast<const PictureBox *>(widget());
        if (t != QAccessible::Description || box->isBlank() || box->openHint().isEmpty())
            return text;
        if (text.isEmpty())
            return box->openHint();
        // The material's descriptions end without a full stop; the hint is a sentence of its own.
        const bool ended =
            text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char('!')) || text.endsWith(QLatin1Char('?'));
        return text + (ended ? QStringLiteral(" ") : QStringLiteral(". ")) + box->openHint();
    }
};

QAccessibleInterface *pictureFactory(const QString &, QObject *object)
{
    if (auto *box = qobject_cast<PictureBox *>(object))
        return new PictureAccessible(box);
    return nullptr;
}

}  // namespace

const QString PictureBox::kEnterOpens = QStringLiteral("Enter отваря изображението в пълен размер.");
const QString PictureBox::kNothingToOpen = QStringLiteral("Няма изображение за уголемяване");
const QString PictureBox::kShownWhole = QStringLiteral("Изображението вече се вижда цялото");

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(pictureFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setAutoFillBackground(true);
    // A right click is the box's own (or nothing): it never reaches a menu of the window behind.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Blank until a picture is set, and a blank box is no stop for Tab. Not NoFocus: Qt leaves
    // such a widget out of the window's tab order, and the box would stay out once it showed a picture.
    setFocusPolicy(Qt::ClickFocus);
}

void PictureBox::setPicture(Loader loader, int key)
{
    loader_ = std::move(loader);
    key_ = key;
    // A pupil without a mouse reaches the picture with Tab.
    setFocusPolicy(Qt::StrongFocus);
    update();
}

void PictureBox::clearPicture()
{
    loader_ = nullptr;
    key_ = 0;
    setFocusPolicy(Qt::ClickFocus);
    update();
}

const QPixmap &PictureBox::picture() const
{
    static const QPixmap none;
    return loader_ ? loader_() : none;
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (loader_)
        painter.drawPixmap(0, 0, picture());
    if (hasFocus())
        paintFocusFrame(painter, rect(), palette().color(backgroundRole()));
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    if (clickButtons_.testFlag(event->button()))
        emit clicked(event->button());
    QWidget::mousePressEvent(event);
}

void PictureBox::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        emit clicked(Qt::LeftButton);
        return;
    }
    QWidget::keyPressEvent(event);
}

void PictureBox::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void PictureBox::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

}  // namespace toolkit
