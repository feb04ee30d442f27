#include "model/formula/formula_units.h"

#include "model/formula/coded_form.h"

namespace {

// Texts in the display character set: 0xB3 the superscript 3, 0xF4 the degree sign.
constexpr const char* fixed_unit_texts[] = {"Pa", "K", "kg/m\xB3", ("\xF4" "C"), "kPa|a", "kJ/kg", "kg/s"};

}  // namespace

unit_record fixed_unit_record(const unit_table& table, fixed_unit unit)
{
    return table.record(table.find_text(fixed_unit_texts[unit], true));
}

physical_function describe_physical(int code)
{
    // Density and enthalpy functions alternate: the odd codes give densities.
    const fixed_unit property = code % 2 != 0 ? fixed_density : fixed_enthalpy;
    if (code == node_saturation_temperature) return {{fixed_pascal}, fixed_celsius};
    if (code == node_saturation_pressure) return {{fixed_kelvin}, fixed_absolute_kilopascal};
    if (code >= node_first_density_pt && code < node_first_density_t) {
        return {{fixed_pascal, fixed_kelvin}, property};
    }
    if (code >= node_first_density_t && code < node_first_flow_element) return {{fixed_kelvin}, property};
    return {{fixed_pascal, fixed_density, fixed_pascal, fixed_kelvin}, fixed_mass_flow};
}

bool is_known_unit(const unit_table& table, const unit_record& unit)
{
    if (!unit.text.empty()) return false;   // a typed unit
    const int entry = table.find_record(unit);
    return entry != 0 && entry != unit_not_found;
}

bool is_mass_flow(const unit_table& table, const unit_record& unit)
{
    // The same quantity and kind as kg/s; scale and offset may differ.
    return compare_units(unit, fixed_unit_record(table, fixed_mass_flow)) < units_kind_differs;
}
