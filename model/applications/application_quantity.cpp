#include "model/applications/application_quantity.h"

#include "model/applications/par_uklp.h"
#include "model/applications/reference_conditions.h"
#include "model/params/par_liczba.h"
#include "model/tree/context.h"
#include "model/units/unit_table.h"

namespace {

constexpr double percent = 100.0;
// The specific volume of a gas per corrected cubic metre: the unit whose text reads "Cm3/kg" in some
// languages is not in the tables under that text, so it is found by its dimensions.
unit_record specific_corrected_volume()
{
    unit_record r;
    r.exponents = {0, -1, 3, 0, 5};
    return r;
}

std::uint8_t unit_named(const char* text, bool include_base_units)
{
    return static_cast<std::uint8_t>(current_document->units->find_text(text, include_base_units));
}

double dryness(Par_UklP& a) { return a.number_child(app_steam_dryness)->number / percent; }

}  // namespace

application_constant application_quantity(Par_UklP& a, int i)
{
    switch (i) {
    case 0: return {a.number_child(app_nominal_water_pressure)->number, unit_named("kPa|a", false)};
    case 1: return {reference_properties(a).enthalpy, unit_named("kJ/kg", true)};
    case 2: return {a.number_child(app_nominal_gas_temperature)->number, unit_named("\xF4" "C", false)};
    case 3: {
        const int unit = current_document->units->find_record(specific_corrected_volume());
        return {1.0 / gas_constant(a, false), static_cast<std::uint8_t>(unit == unit_not_found ? 0 : unit)};
    }
    case 4: return {gas_constant(a, true), unit_named("Kss/mm", false)};
    case 5: return {a.number_child(app_nominal_gas_pressure)->number, unit_named("kPa|a", false)};
    case 6: return {dryness(a), 0};
    case 7: return {1.0 - dryness(a), 0};
    default: return {};
    }
}
