// The 18 quantities of a main application: what each of its process values measures.
#pragma once

#include <array>
#include <cstdint>

#include "model/units/unit_table.h"

constexpr int quantity_count = 18;

enum quantity_number : std::uint8_t {
    quantity_heat_power = 0,   // of the installation: the difference of the two points
    quantity_power_1 = 1,      // heat power at point 1; corrected volume flow of a gas
    quantity_mass_flow_1 = 2,
    quantity_volume_flow_1 = 3,
    quantity_pressure_1 = 4,
    quantity_temperature_1 = 5,
    quantity_density_1 = 6,
    quantity_enthalpy_1 = 7,
    quantity_differential_pressure_1 = 8,
    quantity_power_2 = 9,
    quantity_mass_flow_2 = 10,
    quantity_volume_flow_2 = 11,
    quantity_temperature_2 = 12,
    quantity_density_2 = 13,
    quantity_enthalpy_2 = 14,
    quantity_differential_pressure_2 = 15,
    quantity_temperature_difference = 16,
    quantity_heat_coefficient = 17,
};

// Input categories: the kind of measuring input a measured value needs.
enum input_category_code : std::uint8_t {
    input_none = 0,
    input_flow_or_other = 1,
    input_temperature = 2,
    input_pressure = 3,
};

constexpr char rho_character = '\xE4';     // display character set
constexpr char delta_character = '\xC4';

struct quantity {
    const char* symbol;        // letter and subscript in the display character set; null: device text
    int symbol_text;           // device text of the symbol when `symbol` is null
    unit_exponents dimensions; // of its default unit
    bool difference;           // its default unit measures a difference
    input_category_code category;
    bool primary_display;
};

const quantity& quantity_of(int q);   // q outside 0..17 gives quantity 0

// The symbol of quantity q in the current language (letter, then subscript).
const char* quantity_symbol(int q);

// The default unit of quantity q in the current document's unit table; 255 when the table has none.
std::uint8_t default_unit_of_quantity(int q);
