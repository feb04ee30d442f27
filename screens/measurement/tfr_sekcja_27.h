// Frame 27: a system of an installation code above 13, with the common part only.
#pragma once

#include "screens/measurement/system_frame.h"

class Tfr_sekcja_27 : public system_frame {
public:
    static constexpr int section_number = 27;
    Tfr_sekcja_27(screen_window& child, sett& model);
};
