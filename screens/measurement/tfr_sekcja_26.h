// Frame 26: a gas system (installation codes 10 to 13), with the gas, its nominal pressure and
// temperature and the reference conditions with the gas density.
#pragma once

#include "screens/measurement/system_frame.h"

class Tfr_sekcja_26 : public system_frame {
public:
    static constexpr int section_number = 26;
    Tfr_sekcja_26(screen_window& child, sett& model);
};
