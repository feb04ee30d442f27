#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>

#include <memory>

#include "platform/controls.h"
#include "platform/accessibility.h"
#include "qt_test_app.h"

using namespace platform;

// Without assistive technology a control's description is empty and cheap; once accessibility is
// switched on, the empty ones are dropped, so that what is asked then is described in full.
TEST(QuietAccessibility, EmptyWhileInactiveAndDroppedWhenSwitchedOn)
{
    test_app();
    quiet_accessibility_while_inactive();
    ASSERT_FALSE(QAccessible::isActive());
    QWidget window;
    auto* edit = new edit_box(&window);
    auto* list = new combo_box(&window);
    for (QWidget* control : {static_cast<QWidget*>(edit), static_cast<QWidget*>(list)}) {
        QAccessibleInterface* quiet = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(quiet, nullptr);
        EXPECT_EQ(quiet->role(), QAccessible::NoRole);
        const QAccessible::Id id = QAccessible::uniqueId(quiet);
        QAccessible::setActive(true);
        EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
        QAccessible::setActive(false);
    }
    // A control destroyed takes its empty description with it (the sanitizer sees a leak otherwise).
    delete edit;
    EXPECT_NE(QAccessible::queryAccessibleInterface(list), nullptr);
}
