// The components of a form or frame as text, one line each, for reviews and tests to compare: what each
// component is, where it stands, whether it is shown and enabled, and what it says.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace platform {

// The kind of a component as the layout rows name it ("label", "edit", "cell_grid" ...); the class
// name for anything else.
QString component_kind_name(const QObject* component);

// One line per component that `owner` owns, in creation order, its fields separated by tabs:
//   owner  name  kind  left  top  width  height  shown  enabled  text  [row 0 cells  row 1 cells ...]
//                                                                       [item 0  item 1 ...]  [mark]
// owner is `owner_name`; left and top are relative to the component's parent widget; shown is 1 when
// the component itself is not hidden, enabled 1 when it is enabled (both 0 or 1); text is the caption,
// edit text, memo text, selected entry or group title as UTF-8, with "\" "\t" "\r" "\n" written as
// "\\" "\t" "\r" "\n"; a cell grid adds one field per row with its cells' plain texts separated by
// "|" (a "|" inside a cell written "\|"); a check-list box adds one field per item, its check mark
// "[x]" or "[ ]" ("{x}" or "{ }" while the item is disabled), a blank and its text, a header item its
// text alone; a check box adds its tick, "[x]" or "[ ]", a radio button whether it is picked, "(x)" or
// "( )", and a radio group one field per item, that mark, a blank and the item's caption. Components
// that are no widgets have -1 for their geometry.
// A component that owns components in its turn (a sub-frame, a scroll box of rows made at run time) is
// followed by their lines, its own name in their owner field, before the next component of `owner`.
QStringList list_components(const QObject* owner, const QString& owner_name);

}  // namespace platform
