// Accessibility turned on for a test, as a screen reader turns it on in the
// program it reads (Qt then reports focus, value and other changes); off
// again when it goes. Every platform has it, offscreen too.
#pragma once

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace testing
{

struct AccessibilityOn {
    AccessibilityOn() { setActive(true); }
    ~AccessibilityOn() { setActive(false); }
    AccessibilityOn(const AccessibilityOn&) = delete;
    AccessibilityOn& operator=(const AccessibilityOn&) = delete;

    static void setActive(bool active)
    {
        if (QPlatformAccessibility* platform =
                QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(active);
    }
};

} // namespace testing
