// The first step of the set-up wizard: for each main system A, B and C its name, its schematic and the
// button that opens the application configurator, over the screen's intro text.
#pragma once

#include "shell/frames/section_frame.h"

class Tfr_sekcja_20 : public section_frame {
public:
    static constexpr int section_number = 20;
    Tfr_sekcja_20(screen_window& child, sett& model);

    // The names, the pictures, the buttons, then the intro text.
    void refresh_frame() override;
};
