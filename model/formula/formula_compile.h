// Compiling a formula of the document: text form to coded form, parse, check and fold, and the
// requirements on the result of its owner (a process value or a relay output).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "model/formula/formula_data.h"
#include "model/formula/formula_environment.h"
#include "model/formula/formula_errors.h"
#include "model/formula/wyraz.h"

struct compiled_formula {
    formula_error error;
    std::string coded;               // the coded form, without its terminating NUL
    std::unique_ptr<Wyraz> tree;     // checked and folded; null when the formula could not be parsed
    unit_record unit;                // the result unit (no unit when units are not checked)
    dependency_set dependencies = 0; // the values the formula reads
    int size = 0;                    // bytes of the device's compiled form
};

// What the result of a formula must be, when units are checked.
enum result_requirement : std::uint8_t {
    require_nothing = 0,
    require_known_unit = 1,   // a quantity the unit table knows (error 21)
    require_mass_flow = 2,    // a mass flow of any scale (error 22)
};

// How a formula is checked: with physical units or on plain numbers, and what its result must be.
struct check_mode {
    bool units = true;
    result_requirement requirement = require_nothing;
};

// How the formula of `owner` is checked when the user enters it: units as the environment says for the
// owner; the formula of a value of a main application (0..53) must give a mass flow, that of an
// auxiliary value (54..61) a quantity the unit table knows. A relay output's formula must be logical.
check_mode entered_formula_mode(int owner, const formula_environment& environment);

// Checks a parsed tree as the formula of `owner` (logical for a relay output, else numeric) in `mode`.
// The tree may be replaced by its folded form; on an error it stays whole. Positions of the error are
// coded bytes.
formula_error check_formula_tree(std::unique_ptr<Wyraz>& tree, int owner, check_mode mode,
                                 const formula_environment& environment, unit_record& unit);

// Parses and checks a coded formula of `owner` (a formula read from the pool, or a built-in one). The
// dependencies and the size are those of the tree whenever it could be parsed, also when the check failed.
// Positions of the error are coded bytes.
compiled_formula compile_coded_formula(std::string_view coded, int owner, check_mode mode,
                                       const formula_environment& environment);

// Compiles the text form of a formula of `owner` as the user enters it (entered_formula_mode). It may take
// `capacity` coded bytes (the terminating NUL not counted); the value states are those the dependency
// closure gives for the owner. A text without anything but spaces gives error 15 (16 for a relay output).
// Positions of the error are characters of the text.
compiled_formula compile_formula(std::string_view text, int owner, std::size_t capacity, const value_states& states,
                                 const formula_environment& environment);
