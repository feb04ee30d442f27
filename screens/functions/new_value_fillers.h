// The fillers of the new-value dialog (pop-up 58) where they differ from the common ones: an edit box
// or memo is white and enabled only when its item is both enabled and editable, and its labels follow
// the box; the type's radio group keeps its designed size and ignores the item flags.
#pragma once

class QLabel;
class QWidget;
class sett;
namespace platform {
class radio_group;
}

// An edit box or memo with its caption label and unit label (either may be null).
void show_new_value_edit(sett& model, QWidget& box, QLabel* caption, QLabel* unit);
void show_new_value_radiogroup(sett& model, platform::radio_group& group);
