// The formula dialog (pop-up 59): the formula being edited in a memo with its caption, the error of the
// last compile, OK, the 8 x 8 grid of value symbols and operators, the hint, and the 3 x 4 grid of digits.
// Keys insert at the memo's cursor; an error selects its characters in the memo.
#pragma once

#include "platform/layout.h"
#include "shell/frames/dialog_frame.h"

namespace platform {
class cell_grid;
class memo;
}  // namespace platform

class Tfr_sekcja_59 : public dialog_frame {
    Q_OBJECT
public:
    static constexpr int section_number = popup_formula;
    Tfr_sekcja_59(screen_window& child, sett& model);

    // The memos, OK, the formula memo with its caption, then both key grids, each cleared first.
    void refresh_frame() override;
    // The memo's text and caption as an edit control's, then the selection the document gives: a range
    // is selected with the focus in the memo (an error's characters); otherwise the cursor goes to the
    // start the document gives.
    void show_param_memo(QWidget& memo) override;
    void fill_grid(platform::cell_grid& grid) override;
    // Keys are numbered row by row across the grid's columns.
    int cell_number(const platform::cell_grid& grid, int row, int column) const override;

    // The dialog fills itself when it is shown.
    void FormShow(platform::form& sender);
    // The memo's text with its selection (the only caller that sends one); Enter does the same.
    void ee_mm_Exit(platform::memo& memo);
    void ee_mm_KeyPress(platform::memo& memo, int& key);
    // A click on a key of either grid: a key with a caption sends its cell id (row by row across the
    // grid's columns); an empty key, of button-face colour, sends nothing.
    void bb_MouseDown(platform::cell_grid& grid, const platform::mouse_press& press);

protected:
    // Closing codes keep their two low bits: 4 leaves 0 for the frame beneath, 6 leaves 2, 7 leaves 3.
    int stored_code(int code) const override { return code & 3; }
    bool refresh_when_shown() const override { return true; }
    void attach_own_handlers() override;
};
