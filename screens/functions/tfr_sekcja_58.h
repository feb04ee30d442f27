// The new auxiliary value (pop-up 58): the value that ADD A VALUE has just given to an application,
// with its symbol and tag, its type, for a computed value the unit handling and the formula, its unit
// (chosen from a list or typed, in one place), for a measured value the input it is read from, and the
// button that adds it to the application. The model decides which fields are shown; every accepted
// change refreshes the whole dialog. Closing it with its close box or Escape is Cancel: the model then
// gives the value back and undoes everything done in the dialog.
#pragma once

#include "shell/frames/dialog_frame.h"

namespace platform {
class memo;
class radio_group;
}  // namespace platform

class Tfr_sekcja_58 : public dialog_frame {
    Q_OBJECT
public:
    static constexpr int section_number = popup_new_value;
    Tfr_sekcja_58(screen_window& child, sett& model);

    // The symbol, tag and typed unit; the formula; the type; the inputs; the two lists; the buttons.
    void refresh_frame() override;

    // The dialog's own fillers (new_value_fillers.h): the edit boxes, the formula memo and the type's
    // radio group; the input's check set, the lists and the buttons take the common ones, since the
    // model always enables the input and the common list shows the squares and cubes of units as digits.
    void fill_edit(QWidget& box) override;
    void show_param_memo(QWidget& memo) override;
    void fill_radio_set(QWidget& group) override;

    // The dialog's own handlers: the formula memo sends its text on leaving it and on Enter (which
    // breaks no line), the type's radio group sends the chosen type.
    void ee_mm_KeyPress(platform::memo& memo, int& key);
    void ee_mm_Exit(platform::memo& memo);
    void dd_Click(platform::radio_group& group);

protected:
    void attach_own_handlers() override;
};
