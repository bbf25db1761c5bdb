#pragma once

#include <QAccessible>

#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <private/qguiapplication_p.h>

// Switches the platform's accessibility on, as a screen reader does when it starts: only then does Qt hand
// accessibility events to an update handler (QAccessible::installUpdateHandler).
inline bool ActivateAccessibility()
{
    QPlatformIntegration *integration = QGuiApplicationPrivate::platformIntegration();
    QPlatformAccessibility *accessibility = integration ? integration->accessibility() : nullptr;
    if (!accessibility)
        return false;
    accessibility->setActive(true);
    return QAccessible::isActive();
}
