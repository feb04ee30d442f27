// The unit set of a document: which unit table is in force and the range of the water and steam
// properties in that table's display units. Chosen once, when the document is made.
#pragma once

#include <cstdint>

#include "model/units/unit_table.h"

struct unit_set {
    const unit_table* units = nullptr;   // the table in force
    bool imperial = false;
    std::uint8_t unit_count = 86;        // entries offered to the user
    // The range of the water and steam properties in the display units of the table in force; the
    // applications and flow elements take them as their limits.
    float pressure_min = 0, pressure_max = 0, temperature_min = 0, temperature_max = 0;

    // The metric or the imperial table with its count and range limits.
    void select_units(bool imperial_units);
};
