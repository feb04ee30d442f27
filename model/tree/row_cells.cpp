#include "model/tree/row_cells.h"

#include "model/tree/context.h"

int row_list_entry(std::span<const std::uint8_t> entries, std::span<const std::uint8_t> lengths, int kind)
{
    if (kind < 0 || kind >= presentation_grid_layout) return -1;
    const std::size_t row = static_cast<std::size_t>(kind / grid_row_width);
    const std::size_t column = static_cast<std::size_t>(kind % grid_row_width);
    std::size_t start = 0;
    for (std::size_t r = 0; r < row; ++r) {
        if (r >= lengths.size() || lengths[r] == 0) return -1;
        start += lengths[r];
    }
    if (row >= lengths.size() || column >= lengths[row]) return -1;
    return start + column < entries.size() ? entries[start + column] : -1;
}

void append_grid_layout(std::span<const std::uint8_t> lengths)
{
    for (std::uint8_t length : lengths) {
        if (length == 0) break;
        current_document->grid_layout.push_back(length);
    }
}
