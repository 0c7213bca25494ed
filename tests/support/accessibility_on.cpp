#include "support/accessibility_on.h"

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

void turnAccessibilityOn()
{
    if (QAccessible::isActive())
        return;
    // The platform's accessibility object holds the "active" state QAccessible reports; a screen
    // reader's bridge sets it, and the offscreen platform has none, so the tests set it here.
    QPlatformIntegration *integration = QGuiApplicationPrivate::platformIntegration();
    QPlatformAccessibility *accessibility = integration != nullptr ? integration->accessibility() : nullptr;
    if (accessibility == nullptr)
        qFatal("turnAccessibilityOn: this Qt platform has no accessibility object to turn on");
    accessibility->setActive(true);
    if (!QAccessible::isActive())
        qFatal("turnAccessibilityOn: Qt's accessibility stayed off");
}
