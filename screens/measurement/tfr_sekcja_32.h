// The results panel of the current main system (screen group 2, editor only): the system's own values
// and the auxiliary values given to it, one value a row, each a link to its settings, and the button
// that adds an auxiliary value. It stands over the right part of the system frame.
#pragma once

#include "shell/frames/section_frame.h"

class Tfr_sekcja_32 : public section_frame {
public:
    static constexpr int section_number = 32;
    Tfr_sekcja_32(screen_window& child, sett& model);

    // The button, then each grid cleared and, when shown, filled; then the panel is raised above the
    // system frame it overlaps.
    void refresh_frame() override;
    // Every row cleared, then one value a row in column 0, in the panel's own markup (Arial 8, no
    // paragraph).
    void fill_grid(platform::cell_grid& grid) override;
    // Row r is cell r + 1.
    int cell_number(const platform::cell_grid& grid, int row, int column) const override;
};
