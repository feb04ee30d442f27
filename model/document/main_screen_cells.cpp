/*
 * Turns the cell last clicked in the main screen grid into its row code, taking the click out of
 * the derived tables so that it counts once, and refreshes the settings tree on request.
 */
#include "model/document/main_screen_cells.h"

#include "model/display/row_codes.h"
#include "model/document/sett_qr7.h"
#include "model/root/param.h"
#include "model/values/value_names.h"

std::uint8_t main_screen_cell_code(const derived_tables& d, int system, int row, int cell)
{
    if (system < 0 || system >= application_count || cell < 1) return empty_row_code;
    if (row == 1) {
        if (cell > d.row_length[system] || cell > static_cast<int>(d.value_rows[system].size())) return empty_row_code;
        return row_code_of(d.value_rows[system][cell - 1], no_variant, system);
    }
    // The code rows lie one after another; their lengths end with 0.
    std::size_t first = 0;
    // Adds up whole rows to find where the wanted one starts: with lengths 14, 5, 0, row 3 cell 2
    // lies at index 14 + 2 - 1 = 15. A row below 1 matches no r and ends as empty.
    for (int r = 0; r < static_cast<int>(d.main_screen_row_lengths.size()); ++r) {
        const std::size_t length = d.main_screen_row_lengths[r];
        if (length == 0) break;
        if (r == row - 2)
            return static_cast<std::size_t>(cell) <= length && first + length <= d.main_screen_codes.size()
                       ? d.main_screen_codes[first + cell - 1]
                       : empty_row_code;
        first += length;
    }
    return empty_row_code;
}

int sett_qr7::take_main_screen_choice()
{
    const std::uint32_t selected = derived_.selected_cell;
    if (selected == 0) return no_main_screen_choice;
    // Cleared before the lookup, so a second call without a new click answers
    // no_main_screen_choice.
    derived_.selected_cell = 0;
    const item_id cell = item_id::unpack(selected);
    return main_screen_cell_code(derived_, where_.system, cell.instance, cell.cell);
}

void sett_qr7::refresh_tree() { static_cast<Param&>(*settings_tree_).refresh_after_change(); }
