// What the formula language needs of the document that owns the formulas: the symbols, units and kinds
// of the 62 process values, the constants of the main applications, the unit table in force, whether a
// formula is checked with physical units, and the number parser of the edit fields. The document
// implements `formula_environment`; the formulas never reach the parameter tree themselves.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/units/unit_table.h"

constexpr int formula_value_count = 62;        // process values 0..61
constexpr int formula_main_value_count = 54;   // values 0..53 belong to the main applications
constexpr int formula_relay_owner = 62;        // owner 62 + r: the function of relay output r (0..3)
constexpr int formula_owner_count = 66;
constexpr int formula_application_count = 6;   // A, B, C, X, Y, Z
constexpr int formula_main_application_count = 3;
constexpr int formula_application_quantity_count = 8;
constexpr std::uint8_t formula_no_application = 255;
constexpr char formula_application_letters[] = "ABCXYZ";

// How a process value is written in a formula: its application's letter, "." and its symbol text (one to
// three characters; "ro" for a density, "dp" for a differential pressure). Symbols match exactly.
struct value_symbol {
    std::uint8_t application = formula_no_application;   // 0..5; none: the value has no symbol
    std::array<char, 4> text{};                            // NUL-terminated
};
// The symbol of each of the 62 values: what the text form is converted by, in both directions.
using symbol_pool = std::array<value_symbol, formula_value_count>;

// The symbol's characters (at most four, also when the document left out the NUL).
inline std::string_view symbol_view(const value_symbol& symbol)
{
    std::size_t length = 0;
    while (length < symbol.text.size() && symbol.text[length] != 0) ++length;
    return {symbol.text.data(), length};
}

// What a value may be to the formula being edited (the dependency closure gives them).
enum formula_value_state : std::uint8_t {
    value_usable = 0,
    value_not_in_use = 1,
    value_own = 2,         // the value that this formula defines
    value_dependent = 3,   // a value whose formula depends on this formula's value
};
using value_states = std::array<std::uint8_t, formula_value_count>;

// A constant of a main application that built-in formulas refer to (nominal pressures and temperature,
// reference enthalpy, gas constant, dryness): its value and its unit-table index (0: no unit).
struct formula_constant {
    float value = 0;
    std::uint8_t unit = 0;
};

class formula_environment {
public:
    // The unit table of the document (metric or imperial).
    virtual const unit_table& units() const = 0;
    virtual const symbol_pool& symbols() const = 0;
    // Whether the value is present in its application (a value not in use cannot enter a formula).
    virtual bool value_in_use(int value) const = 0;
    // Whether the value is of logical kind (a two-state input): it is then a logical operand.
    virtual bool value_is_logical(int value) const = 0;
    // The unit record of the value's unit.
    virtual unit_record value_unit(int value) const = 0;
    // Constant `index` (0..7) of main application `application` (0..2).
    virtual formula_constant application_quantity(int application, int index) const = 0;
    // Whether the formula of `owner` (value 0..61, or 62 + relay output) is checked with physical units.
    virtual bool checks_units(int owner) const = 0;
    // The value of a number text of digits with at most one "." (the edit fields' number parser).
    virtual float number_value(std::string_view digits) const = 0;

protected:
    ~formula_environment() = default;
};
