// Frame 25: a system of installation codes 1 to 9, with the nominal water pressure, the steam
// dryness and the reference conditions with the state of matter, enthalpy and density.
#pragma once

#include "screens/measurement/system_frame.h"

class Tfr_sekcja_25 : public system_frame {
public:
    static constexpr int section_number = 25;
    Tfr_sekcja_25(screen_window& child, sett& model);
};
