// Children of the applications whose own groups come later: each keeps its place in the menu and exactly
// the image bytes of the part it stands for, carries them through reading and writing unchanged, and is
// inactive until its group replaces it.
#pragma once

#include <cstdint>

#include "model/params/par_opcja.h"
#include "model/params/standins.h"

// The line to the application's auxiliary values, and its input assignment line (no image bytes).
Par* make_auxiliary_values_line_standin();
Par* make_input_assignment_line_standin();

// STAND-IN(relay selectors): a relay selector of the steam-saturation group, its option byte with the
// active flag its owner sets. Offers "None" and, for an alarm selector, "Message only".
class relay_selector_standin final : public Par_Opcja {
public:
    relay_selector_standin(const char* name, bool alarm);
    void activate(bool on) { active = on; }
    line_availability available() override { return line_inactive; }

    bool active = true;
};
