#include "model/values/quantities.h"

#include "model/texts/device_texts.h"
#include "model/tree/context.h"

namespace {

constexpr unit_exponents power = {-3, 1, 2, 0, 0};
constexpr unit_exponents mass_flow = {-1, 1, 0, 0, 0};
constexpr unit_exponents volume_flow = {-1, 0, 3, 0, 0};
constexpr unit_exponents pressure = {-2, 1, -1, 0, 0};
constexpr unit_exponents temperature = {0, 0, 0, 1, 0};
constexpr unit_exponents density = {0, 1, -3, 0, 0};
constexpr unit_exponents enthalpy = {-2, 0, 2, 0, 0};
constexpr unit_exponents heat_coefficient = {-2, 1, -1, -1, 0};

const quantity quantities[quantity_count] = {
    {"P", 0, power, false, input_none, true},
    {"P", 0, power, false, input_none, true},
    {"qm", 0, mass_flow, false, input_flow_or_other, true},
    {"qv", 0, volume_flow, false, input_flow_or_other, true},
    {nullptr, text_computed_pressure_symbol, pressure, false, input_pressure, true},
    {nullptr, text_computed_temperature_symbol, temperature, false, input_temperature, true},
    {"\xE4", 0, density, false, input_none, false},
    {"h", 0, enthalpy, false, input_none, false},
    {"\xC4p", 0, pressure, true, input_flow_or_other, false},
    {"P", 0, power, false, input_none, true},
    {"qm", 0, mass_flow, false, input_flow_or_other, true},
    {"qv", 0, volume_flow, false, input_flow_or_other, true},
    {nullptr, text_computed_temperature_symbol, temperature, false, input_temperature, true},
    {"\xE4", 0, density, false, input_none, false},
    {"h", 0, enthalpy, false, input_none, false},
    {"\xC4p", 0, pressure, true, input_flow_or_other, false},
    {"\xC4T", 0, temperature, true, input_none, true},
    {"k", 0, heat_coefficient, false, input_none, false},
};

}  // namespace

const quantity& quantity_of(int q) { return quantities[q >= 0 && q < quantity_count ? q : 0]; }

const char* quantity_symbol(int q)
{
    const quantity& e = quantity_of(q);
    return e.symbol ? e.symbol : device_text(e.symbol_text);
}

std::uint8_t default_unit_of_quantity(int q)
{
    const quantity& e = quantity_of(q);
    return static_cast<std::uint8_t>(current_document->units->find_default(e.dimensions, e.difference));
}
