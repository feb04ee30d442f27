// The parser of the coded form: builds the expression tree by operator precedence.
#pragma once

#include <memory>
#include <string_view>

#include "model/formula/formula_environment.h"
#include "model/formula/formula_errors.h"
#include "model/formula/wyraz.h"

struct parsed_formula {
    std::unique_ptr<Wyraz> tree;   // null on an error
    formula_error error;           // position and length in coded bytes
};

// Parses the coded form up to its first NUL (or its end). Operators of equal precedence group from the
// left; a unary minus binds tighter than every binary operator. Errors 1 to 12, and 23 for a coded form
// longer than formula_coded_limit.
parsed_formula parse_formula(std::string_view coded, const formula_environment& environment);
