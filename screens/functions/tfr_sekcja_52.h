// The archives screen (screen group 6, editor only): the main archive on the left (the two recording
// intervals, the process values recorded, the mode, the file size, and whether the display shows the
// archive's additional screen), the hourly archive on the right (the totalisers recorded, and the process
// values whose minimum, maximum and average are recorded). Each list is a column of run-time row grids,
// one row per measurement system.
#pragma once

#include "shell/frames/section_frame.h"

class Tfr_sekcja_52 : public section_frame {
public:
    static constexpr int section_number = 52;
    Tfr_sekcja_52(screen_window& child, sett& model);

    // The intro memo, the check box, the four lists, then the rows of the three item lists.
    void refresh_frame() override;
    void build_rows(QWidget& host) override;
};
