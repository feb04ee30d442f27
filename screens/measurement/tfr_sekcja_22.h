// The measurement systems and their process values (screen group 1, the wizard's second step): for A,
// B and C a link with the system's caption, its schematic, the grids of its own and of its added values
// and a button that adds a value; for X, Y and Z the name, the grid of its values and the add button.
#pragma once

#include "shell/frames/section_frame.h"

class Tfr_sekcja_22 : public section_frame {
public:
    static constexpr int section_number = 22;
    Tfr_sekcja_22(screen_window& child, sett& model);

    // The auxiliary names, pictures, buttons, intro text and links, then the nine grids, each cleared
    // and, when shown, filled.
    void refresh_frame() override;
    // Every cell is cleared before the grid is filled (also when an answer refills the clicked grid).
    void fill_grid(platform::cell_grid& grid) override;
};
