// The types of differential-pressure flow elements and the limits of use of the nine standard ones:
// the pipe diameter D, the orifice diameter d and their ratio beta = d / D.
#pragma once

#include <cstdint>

enum flow_element_type : std::uint8_t {
    type_tervin = 0,   // the maker's flowmeters
    type_korvex = 1,
    first_standard_type = 2,   // orifices, nozzles and Venturi tubes
    last_standard_type = 10,
    type_square_root = 11,     // a conversion factor at design conditions
    flow_element_type_count = 12,
};

constexpr bool is_makers_flowmeter(std::uint8_t type) { return type <= type_korvex; }
constexpr bool is_standard_type(std::uint8_t type) { return type >= first_standard_type && type <= last_standard_type; }

// Limits in millimetres.
struct diameter_limits {
    double pipe_min, pipe_max;
    double orifice_min;
    double beta_min, beta_max;
};

// The limits of a standard type; null for any other type.
const diameter_limits* limits_of(std::uint8_t type);

// What the limits make of a pair of diameters.
struct diameter_check {
    enum outcome : std::uint8_t {
        inside,             // nothing to do
        pipe_outside,       // D outside its range: refused
        orifice_too_small,  // d below its minimum: refused
        corrected,          // beta was outside its range: one diameter is recomputed
    };
    outcome result = inside;
    double orifice = 0;   // d and D after a correction, in millimetres
    double pipe = 0;
};

// Checks d and D (millimetres) against the limits. A beta outside its range is brought to the violated
// bound by recomputing d from D when d was not the one just changed, else D from d; the recomputed
// diameter must lie inside the type's limits in turn, or the check refuses it.
diameter_check check_diameters(const diameter_limits& limits, double orifice, double pipe, bool orifice_changed);
