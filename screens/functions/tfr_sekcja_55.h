// The media and characteristics screen (screen group 10): the user media and the user characteristics
// held in the settings, each a list with a header row, the free bytes of their block, and a button each to
// import a new one from a text file. A click on a listed name, with either button, asks whether to remove
// it.
#pragma once

#include "shell/frames/section_frame.h"

class Tfr_sekcja_55 : public section_frame {
public:
    static constexpr int section_number = 55;
    Tfr_sekcja_55(screen_window& child, sett& model);

    // The intro and the free bytes; each list emptied below its header and, when shown, filled; the buttons.
    void refresh_frame() override;
    // The list's rows from its layout (the number of entries): one more row than entries below the header,
    // each entry's name in the colour of its flags, left-aligned, and its symbol and size as plain text.
    void fill_grid(platform::cell_grid& grid) override;
    // A click on a name (column 0 below the header, a cell with text) sends the entry's name item.
    void hh_MouseDown(platform::cell_grid& grid, const platform::mouse_press& press) override;
};
