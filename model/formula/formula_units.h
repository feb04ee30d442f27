// The fixed units of the physical functions of formulas, and the units a formula's result must have.
#pragma once

#include <array>
#include <cstdint>

#include "model/units/unit_table.h"

// The units the physical functions take and give. Each is found by its text among all entries of the
// unit table in force, base units included (the imperial table keeps them after its own entries).
enum fixed_unit : std::uint8_t {
    fixed_pascal,
    fixed_kelvin,
    fixed_density,             // kg/m3
    fixed_celsius,
    fixed_absolute_kilopascal,
    fixed_enthalpy,            // kJ/kg
    fixed_mass_flow,           // kg/s
};

unit_record fixed_unit_record(const unit_table& table, fixed_unit unit);

// The argument units (as many as the function has operands) and the result unit of physical function
// `code` (15..36): pressures and differential pressures in Pa, temperatures in K, densities in kg/m3;
// results in degrees C, kPa absolute, kg/m3, kJ/kg and kg/s.
struct physical_function {
    std::array<fixed_unit, 4> arguments;
    fixed_unit result;
};
physical_function describe_physical(int code);

// Whether a result unit is one the unit table knows: an entry of the table other than entry 0 (no unit).
bool is_known_unit(const unit_table& table, const unit_record& unit);

// Whether a result unit is a mass flow (of any scale).
bool is_mass_flow(const unit_table& table, const unit_record& unit);
