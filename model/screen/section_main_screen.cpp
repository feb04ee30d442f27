// Section 53: the display screens of the position's system, with the grid of its main screen. Row 1 of
// the grid is the system's value row, each further row a row of main screen codes.
#include "model/document/sett_qr7.h"
#include "model/root/param.h"
#include "model/screen/answered_texts.h"
#include "model/screen/engine_links.h"
#include "model/screen/section_table.h"
#include "model/sett.h"
#include "model/values/value_names.h"

namespace {

constexpr int main_screen_title = 88;   // "MAIN SCREEN OF APPLICATION $"
constexpr int main_screen_note = 89;
constexpr std::uint8_t main_screen_grid = 5;
constexpr int first_screen_line = 68;   // below the system's screens, its main screen line
constexpr int position_bits = 32;       // a code's low 5 bits: the position of the value in its system

// Where the codes of main screen row `row` lie in the derived tables; false when there is no such row.
bool main_screen_row(const derived_tables& d, int row, std::size_t& first, std::size_t& length)
{
    first = 0;
    for (int r = 0; r < static_cast<int>(d.main_screen_row_lengths.size()); ++r) {
        const std::uint8_t n = d.main_screen_row_lengths[r];
        if (n == 0) return false;
        if (r == row) {
            length = n;
            return first + length <= d.main_screen_codes.size();
        }
        first += n;
    }
    return false;
}

void answer_grid(const screen_item& item, item_route& route)
{
    sett_qr7& doc = item.doc;
    const derived_tables& d = doc.derived;
    const int system = item.system();
    if (system >= application_count) {
        route.hide();
        return;
    }
    if (item.cell == 0) {
        if (item.operation == operation_caption) {
            doc.grid_layout.assign(1, d.row_length[system]);
            for (std::uint8_t n : d.main_screen_row_lengths) {
                if (n == 0) break;
                doc.grid_layout.push_back(n);
            }
        }
        route.done();
        return;
    }

    int value = -1;
    std::uint8_t variant = no_variant;
    if (item.instance == 1) {
        if (item.cell <= d.row_length[system] && item.cell <= d.value_rows[system].size())
            value = d.value_rows[system][item.cell - 1];
    } else if (item.instance >= 2) {
        std::size_t first = 0, length = 0;
        if (main_screen_row(d, item.instance - 2, first, length) && item.cell <= length) {
            const std::uint8_t code = d.main_screen_codes[first + item.cell - 1];
            const int p = code % position_bits;
            value = p < values_per_main_application ? values_per_main_application * system + p : p + 36;
            variant = static_cast<std::uint8_t>(code / position_bits - 1);
        }
    }
    if (value < 0 || value >= process_value_count) {
        route.hide();
        return;
    }
    route.done();
    if (item.operation == operation_caption) {
        if (item.packed() == d.selected_cell) doc.item_flags |= item_highlighted;
        engine_value_caption(doc, static_cast<std::uint8_t>(value), 0, variant);
    } else if (item.operation == operation_edit) {
        doc.derived.selected_cell = item.packed();
        route.answer = answer_items_changed;
    }
}

}  // namespace

void route_main_screen(const screen_item& item, item_route& route)
{
    const int system = item.system(), f = item.field;
    switch (f) {
    case 0:
        answer_system_title(item, main_screen_title);
        route.done();
        return;
    case 6:
        answer_device_text(item, main_screen_note);
        route.done();
        return;
    case main_screen_grid: return answer_grid(item, route);
    case 3:
        route.to({root_screens_mirror, system + 1, system, item.instance, 0}).as(1).at_least(answer_items_changed);
        return;
    case 4: route.to({root_screens_mirror, system + 1, system, item.instance}).as(3); return;
    case 7: route.to({root_screens_mirror, system + 1, system, 0}).as(3); return;
    case 8: route.to({root_screens_mirror, system + 1, system + first_screen_line}).as(3); return;
    case 12: route.to({root_screens_mirror, 0}).as(1); return;
    default:
        if (f >= 65)
            route.to({root_screens_mirror, 10, f - 65}).as(1);
        else if (f >= 9)
            route.to({root_screens_mirror, f - 2}).as(3);
        else
            route.hide();
    }
}
