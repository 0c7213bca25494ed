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
constexpr char kReportedQuarter[] = "toolkit_progressReportedQuarter";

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

int progressQuarter(int value, int maximum)
{
    if (maximum <= 0 || value <= 0)
        return 0;
    if (value >= maximum)
        return 4;
    return (value * 4 + maximum - 1) / maximum;
}

void setProgress(QWidget *widget, int value, int maximum, const QString &text)
{
    static const bool installed = [] {
        QAccessible::installFactory(progressFactory);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(kValue, value);
    widget->setProperty(kMaximum, maximum);
    widget->setProperty(kText, text);
    // A screen reader speaks every reported change as a percentage, every ten seconds while
    // the lesson is in front: over the text being read, and over a message box. So a change
    // is reported when the ribbon enters another quarter, and never while a modal box is
    // open (the step missed is reported once the box closes). The value is always current.
    const int quarter = progressQuarter(value, maximum);
    if (widget->property(kReportedQuarter) == QVariant(quarter) || QApplication::activeModalWidget() != nullptr)
        return;
    widget->setProperty(kReportedQuarter, quarter);
    QAccessibleValueChangeEvent event(widget, value);
    QAccessible::updateAccessibility(&event);
}

}  // namespace toolkit
