// The cells of the main screen grid (section 53): row 1 holds the values of the position's system, each
// further row the codes of that system's main screen code rows (derived_tables).
#pragma once

#include <cstdint>

#include "model/document/derived_tables.h"

// The main screen row code (model/display/row_codes.h) of cell `cell` (1-based) of grid row `row`
// (1-based) for `system`; 255 for a cell that the grid does not hold.
std::uint8_t main_screen_cell_code(const derived_tables& d, int system, int row, int cell);
