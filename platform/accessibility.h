// What assistive technology is told of the controls.
//
// While no assistive technology listens, a change to a control (its text, its enabled state, showing
// it) still makes the control's accessible description in this Qt, only to drop the news; on a screen
// of some hundred controls that is about a tenth of building it. Until accessibility is switched on,
// controls get an empty description that costs next to nothing; when it is switched on, those are
// dropped and every control is described in full again as it is asked.
#pragma once

#include <QAccessible>
#include <QString>

class QMetaObject;
class QWidget;

namespace platform {

// While assistive technology listens, a control of class `kind` (one that draws itself in place of a
// stock control) is described with `role` and the value `value` reads from it.
using accessible_value = QString (*)(const QWidget& control);
void describe_controls(const QMetaObject& kind, QAccessible::Role role, accessible_value value);

// Installs the empty descriptions once (later calls do nothing). Needs the application object.
void quiet_accessibility_while_inactive();

}  // namespace platform
