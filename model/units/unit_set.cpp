#include "model/units/unit_set.h"

void unit_set::select_units(bool imperial_units)
{
    imperial = imperial_units;
    units = &unit_table::of(imperial);
    unit_count = static_cast<std::uint8_t>(units->count());
    if (imperial) {
        pressure_min = 0.5f;
        pressure_max = 163.0f;
        temperature_min = 32.0f;
        temperature_max = 1472.0f;
    } else {
        pressure_min = 49.999f;
        pressure_max = 16529.2f;
        temperature_min = 0.0f;
        temperature_max = 800.0f;
    }
}
