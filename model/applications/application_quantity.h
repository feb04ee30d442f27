// The constants of a main application that default formulas refer to: nominal and reference values,
// the gas constant and the steam dryness, each with its unit.
#pragma once

#include <cstdint>

class Par_UklP;

constexpr int application_quantity_count = 8;

struct application_constant {
    double value = 0;
    std::uint8_t unit = 0;   // index in the document's unit table; 0 no unit
};

// Quantity i (0..7) of the application: 0 nominal water pressure, 1 specific enthalpy at reference
// conditions, 2 nominal gas temperature, 3 specific volume of the gas at reference conditions, 4 gas
// constant, 5 nominal gas pressure, 6 steam dryness fraction, 7 water fraction. Outside 0..7: 0, no unit.
application_constant application_quantity(Par_UklP& application, int i);
