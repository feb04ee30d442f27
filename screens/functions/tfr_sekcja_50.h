// The relay outputs screen (screen group 5): the four relay outputs RL1 to RL4 side by side, each with its
// mode, active state, totaliser and pulse weight. It gives the document window its own size.
#pragma once

#include "shell/frames/section_frame.h"

class Tfr_sekcja_50 : public section_frame {
public:
    static constexpr int section_number = 50;
    Tfr_sekcja_50(screen_window& child, sett& model);

    // The intro memo, then the lists field by field, each across the four relays.
    void refresh_frame() override;
};
