// What an installation description makes of the 18 process values of its main application: how each is
// obtained (its value state) and which medium mark its symbol carries. Both are derived, never stored.
#pragma once

#include <array>

#include "model/applications/installation.h"
#include "model/values/par_kanu.h"
#include "model/values/quantities.h"

using value_state_set = std::array<value_state, quantity_count>;
using medium_mark_set = std::array<char, quantity_count>;   // display characters; 0 no mark

value_state_set value_states_of(const installation_record& d);
medium_mark_set medium_marks_of(const installation_record& d);

// The class of a state that thresholds and totalisers depend on: absent, a value, or a distance to
// saturation.
constexpr int state_class(value_state s) { return s == state_absent ? 0 : s == state_saturation_distance ? 2 : 1; }
