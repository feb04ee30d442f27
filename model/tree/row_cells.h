// Lists shown as row grids: the entries in order and the lengths of their rows, ended by 0. A cell of the
// grid has the presentation kind 8 x row + column (both counted from 0); the grid itself asks for its
// layout with the kind presentation_grid_layout.
#pragma once

#include <cstdint>
#include <span>

#include "model/tree/presentation.h"

constexpr int grid_row_width = 8;

// The entry in the cell of presentation kind `kind`, or -1 when no cell of the rows stands there.
int row_list_entry(std::span<const std::uint8_t> entries, std::span<const std::uint8_t> lengths, int kind);

// Appends the row lengths (up to the ending 0) to the current document's grid layout.
void append_grid_layout(std::span<const std::uint8_t> lengths);
