// The text messages screen (screen group 9): the GSM modem's PIN, three mobile numbers and three message
// options, and the periodic report with the process values and totalisers it sends and when.
#pragma once

#include "shell/frames/section_frame.h"

class Tfr_sekcja_49 : public section_frame {
public:
    static constexpr int section_number = 49;
    Tfr_sekcja_49(screen_window& child, sett& model);

    // The intro memo, the check boxes, the edit boxes, the lists, then the report's two lists.
    void refresh_frame() override;
    // The rows of the report's values (columns 60 wide) or totalisers (71 wide).
    void build_rows(QWidget& host) override;
};
