#include "toolkit/focus_frame.h"

#include "toolkit/contrast.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPen>
#include <QPointer>
#include <QRadioButton>
#include <algorithm>
#include <utility>

namespace toolkit {
namespace {

bool isTextArea(const QWidget *w)
{
    return qobject_cast<const QAbstractScrollArea *>(w) != nullptr || qobject_cast<const QLineEdit *>(w) != nullptr;
}

// Text boxes and lists, and the sliders and option buttons whose own focus marks are
// faint or missing in the platform's style.
bool takesAFrameByKind(const QWidget *w)
{
    return isTextArea(w) || qobject_cast<const QAbstractSlider *>(w) != nullptr ||
           qobject_cast<const QRadioButton *>(w) != nullptr;
}

// A frame drawn over the edge of the control in focus; the mouse goes through it.
class FocusFrame final : public QWidget {
public:
    FocusFrame(QWidget *window, QList<QPointer<QWidget>> only) : QWidget(window), only_(std::move(only))
    {
        setObjectName(QStringLiteral("focusFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow(now); });
    }

    QWidget *framed() const { return framed_; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!framed_)
            return;
        QPainter painter(this);
        const QWidget *around = framed_->parentWidget();
        // A box's inside is its text area; a slider or an option button shows its own background.
        const QColor inside =
            framed_->palette().color(isTextArea(framed_) ? QPalette::Base : framed_->backgroundRole());
        const QColor outside = around != nullptr ? around->palette().color(around->backgroundRole()) : inside;
        // Two rings: the outer one stands out from the form, the inner one from the box
        // (a white list on a dark form needs both).
        paintFocusFrame(painter, rect(), outside);
        paintFocusFrame(
            painter, rect().adjusted(kFocusFrameWidth, kFocusFrameWidth, -kFocusFrameWidth, -kFocusFrameWidth), inside);
    }

private:
    bool takesAFrame(const QWidget *w) const
    {
        if (only_.isEmpty())
            return takesAFrameByKind(w);
        return std::any_of(only_.begin(), only_.end(), [w](const QPointer<QWidget> &c) { return c == w; });
    }

    void follow(QWidget *now)
    {
        // A list's viewport takes the focus on the list's behalf.
        while (now != nullptr && !takesAFrame(now) && now->focusProxy() == nullptr && now->parentWidget() != nullptr &&
               qobject_cast<QAbstractScrollArea *>(now->parentWidget()) != nullptr)
            now = now->parentWidget();
        if (now == nullptr || !takesAFrame(now) || now->window() != parentWidget()->window()) {
            // Focus in another window leaves this one's frame where it was, as Qt keeps a window's focus widget.
            if (now != nullptr && now->window() == parentWidget()->window())
                release();
            return;
        }
        if (framed_)
            framed_->removeEventFilter(this);
        framed_ = now;
        framed_->installEventFilter(this);
        place();
        show();
        raise();
    }

    void release()
    {
        if (framed_)
            framed_->removeEventFilter(this);
        framed_ = nullptr;
        hide();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == framed_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
            place();
        else if (watched == framed_ && event->type() == QEvent::Hide)
            release();
        return false;
    }

    // A sibling of the framed control, so it lies over the control's edge.
    void place()
    {
        if (parentWidget() != framed_->parentWidget())
            setParent(framed_->parentWidget());
        setGeometry(frameRect());
        update();
    }

    // Over the control's edge; but an option button is too small to give up its edge:
    // its frame goes round it and its caption, outside both, so the circle stays clear.
    QRect frameRect() const
    {
        QRect rect = framed_->geometry();
        if (qobject_cast<const QRadioButton *>(framed_) == nullptr)
            return rect;
        for (const QLabel *label : framed_->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            if (label->buddy() == framed_ && !label->isHidden())
                rect = rect.united(label->geometry());
        }
        const int rings = 2 * kFocusFrameWidth;
        return rect.adjusted(-rings, -rings, rings, rings);
    }

    QPointer<QWidget> framed_;
    QList<QPointer<QWidget>> only_;  // empty: every control of the kinds above
};

}  // namespace

void showFocusFrames(QWidget *window) { new FocusFrame(window, {}); }

void showFocusFrames(QWidget *window, const QList<QWidget *> &only)
{
    QList<QPointer<QWidget>> kept;
    for (QWidget *control : only)
        kept << control;
    new FocusFrame(window, std::move(kept));
}

QColor focusFrameColour(const QColor &background) { return blackOrWhiteOn(background); }

void paintFocusFrame(QPainter &painter, const QRect &rect, const QColor &background)
{
    QPen pen(focusFrameColour(background), kFocusFrameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const int half = kFocusFrameWidth / 2;
    painter.drawRect(rect.adjusted(half, half, -half, -half));
}

}  // namespace toolkit
