// The fields of the pop-ups' items, which their dialogs show: the application configurator (57), the new
// auxiliary value (58), the formula (59) and the name and password pop-up of dialogs 60 to 63. A pop-up's
// item is its field byte alone; the formula's grids take the cell in byte 2.
#pragma once

#include "model/sett_fields_common.h"

namespace configurator_field {   // 57; its title is the common title field
enum : std::uint8_t {
    question = 3,   // the question and its options
    picture = 4,    // the installation as the answers so far draw it
    back = 5,
    next = 6,       // NEXT, COMPLETE or ADD ON
};
bool exists(int f);
}  // namespace configurator_field

namespace new_value_field {   // 58
enum : std::uint8_t {
    tag = 3,
    symbol = 4,
    type = 5,
    ignore_units = 6,   // computed values only
    formula = 7,        // computed values only: the memo
    edit_formula = 8,   // computed values only: the button that opens the formula pop-up
    unit_list = 9,      // a unit of the table
    input = 10,         // measured values only: the input assignment, one check box per input
    confirm = 11,
    typed_unit = 12,    // a typed unit, at the place of the list
};
bool exists(int f);
}  // namespace new_value_field

namespace formula_field {   // 59
enum : std::uint8_t {
    text = 3,     // the formula memo
    error = 4,    // the error's title and explanation
    ok = 5,
    keys = 6,     // 8 x 8: value symbols in cells 1 to 56, operators in 57 to 64
    hint = 7,
    digits = 8,   // 3 x 4: "7894561230.e"
};
bool exists(int f);
}  // namespace formula_field

namespace password_field {   // 60 to 63
enum : std::uint8_t {
    name = 3,
    password = 4,
    repeat = 5,
    note = 6,   // the user's dialog only: empty password boxes keep the password
    confirm = 7,
};
bool exists(int f);
}  // namespace password_field
