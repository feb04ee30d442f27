// Children of the applications whose own groups come later: each keeps its place in the menu and exactly
// the image bytes of the part it stands for, carries them through reading and writing unchanged, and is
// inactive until its group replaces it.
#pragma once

#include <cstdint>

#include "model/params/standins.h"

// The line to the application's auxiliary values, and its input assignment line (no image bytes).
Par* make_auxiliary_values_line_standin();
Par* make_input_assignment_line_standin();
