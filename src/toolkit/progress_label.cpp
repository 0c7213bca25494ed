#include "toolkit/progress_label.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QApplication>
#include <QVariant>
#include <QWidget>

namespace toolkit {
namespace {

constexpr char kValue[] = "toolkit_progressValue";
constexpr char kMaximum[] = "toolkit_progressMaximum";
constexpr char kText[] = "toolkit_progressText";

class ProgressAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ProgressAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::ProgressBar) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return widget()->property(kText).toString();
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return widget()->property(kValue); }
    void setCurrentValue(const QVariant &) override {}  // progress is shown, never set by the pupil
    QVariant maximumValue() const override { return widget()->property(kMaximum); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

QAccessibleInterface *progressFactory(const QString &, QObject *object)
{
    if (object != nullptr && object->isWidgetType() && object->property(kMaximum).isValid())
        return new ProgressAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

}  // namespace

void setProgress(QWidget *widget, int value, int maximum, const QString &text)
{
    static const bool installed = [] {
        QAccessible::installFactory(progressFactory);
        return true;
    }();
    Q_UNUSED(installed);
    const bool changed = widget->property(kValue) != QVariant(value) || widget->property(kText) != QVariant(text);
    widget->setProperty(kValue, value);
    widget->setProperty(kMaximum, maximum);
    widget->setProperty(kText, text);
    // While a modal box is open the pupil is reading it: a ribbon ticking every second
    // would make a screen reader talk over it ("97 percent"). The value is still kept.
    if (!changed || QApplication::activeModalWidget() != nullptr)
        return;
    QAccessibleValueChangeEvent event(widget, value);
    QAccessible::updateAccessibility(&event);
}

}  // namespace toolkit
