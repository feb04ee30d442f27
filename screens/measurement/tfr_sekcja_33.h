// The screens of one process value (screen group 3, first of its frames): how the value is shown on the
// device's individual display screens, the system selector and the list of the system's values. The
// value detail panel, the thresholds and the totalisers stand over the places its hidden shapes mark.
#pragma once

#include "shell/frames/section_frame.h"

class Tfr_sekcja_33 : public section_frame {
public:
    static constexpr int section_number = 33;
    Tfr_sekcja_33(screen_window& child, sett& model);

    // The format list, the bar edit boxes, the check boxes, the primary set, the memo, then each grid
    // cleared and, when shown, filled.
    void refresh_frame() override;
    // The system selector: one system a column; the value list: 13 values a row, at most 25.
    void fill_grid(platform::cell_grid& grid) override;
    // The value list numbers its cells 13 a row.
    int cell_number(const platform::cell_grid& grid, int row, int column) const override;
};
