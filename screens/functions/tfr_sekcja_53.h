// The display screens screen (screen group 7, editor only): the current system's main screen as four
// tables, each previewed as the display draws it, the grid of the system's values and totalisers from
// which items are placed into the tables' rows, the additional screens of auto-browse and the LCD
// settings.
#pragma once

#include "shell/frames/section_frame.h"

class Tfr_sekcja_53 : public section_frame {
public:
    static constexpr int section_number = 53;
    Tfr_sekcja_53(screen_window& child, sett& model);

    // Title, memos, previews, print sets (never captioned), check boxes, lists, the system selector
    // cleared and filled, then the main screen grid's rows built.
    void refresh_frame() override;
    // Row 1 (the values) has columns 54 wide, the totaliser rows 64; rows follow the model's count.
    void build_rows(QWidget& host) override;
    // The system selector: one cell per system in row 0; every shown cell first takes the window colour,
    // also one whose caption is empty.
    void fill_grid(platform::cell_grid& grid) override;
    // A click on a cell of a row of the main screen grid (cell = column + 1; button-face cells ignored).
    void ASG_MouseDown(platform::cell_grid& row, const platform::mouse_press& press);

protected:
    // A print set shows no caption, also after a choice.
    void after_dispatch(QWidget& used) override;
};
