// Frame 24: the system of installation code 0, with the nominal water pressure, steam saturation
// (detection, margin, alarm, control, events logged, text message) and the reference conditions with the
// state of matter, enthalpy and density.
#pragma once

#include "screens/measurement/system_frame.h"

class Tfr_sekcja_24 : public system_frame {
public:
    static constexpr int section_number = 24;
    Tfr_sekcja_24(screen_window& child, sett& model);
};
