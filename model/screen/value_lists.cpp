/*
 * Answers captions and clicks for grids of process values. The mode left in the route selects a
 * slice of the derived tables, and the cell then picks one value from it. Cell 0 reports the
 * length, and cells past the end are hidden.
 */
#include "model/screen/value_lists.h"

#include <span>

#include "model/document/sett_qr7.h"
#include "model/screen/engine_links.h"
#include "model/sett.h"

namespace {

// The entries of the list: a part of a system's value row, or the input-needing values.
std::span<const std::uint8_t> list_entries(const screen_item& item, std::uint8_t mode, bool& valid)
{
    const derived_tables& d = item.doc.derived();
    valid = true;
    const bool own = mode & list_own_part;
    const bool added = mode & list_added_part;
    if (!own && !added) return {d.input_values.data(), d.input_value_count};

    int system = item.system();
    // Instance 1 means system 0, or system 3 with list_auxiliary, as the three main systems come
    // first.
    if (mode & list_by_instance) system = (mode & list_auxiliary) ? item.instance + 2 : item.instance - 1;
    // Instance 0 needs its own test: with list_auxiliary it would give system 2, which is within
    // range.
    if (system < 0 || system >= application_count || (mode & list_by_instance && item.instance == 0)) {
        valid = false;
        return {};
    }
    const auto& row = d.value_rows[system];
    const std::size_t length = std::min<std::size_t>(d.row_length[system], row.size());
    // Own values stand at the front of the row and added ones follow, so one count splits it.
    const std::size_t own_count = std::min<std::size_t>(d.own_count[system], length);
    if (own && added) return {row.data(), length};
    if (own) return {row.data(), own_count};
    return {row.data() + own_count, length - own_count};
}

}  // namespace

void run_value_list(const screen_item& item, item_route& route)
{
    sett_qr7& doc = item.doc;
    const std::uint8_t mode = route.list_mode;
    bool valid = false;
    const std::span<const std::uint8_t> entries = list_entries(item, mode, valid);
    if (!valid) {
        route.hide();
        return;
    }
    if (item.cell == 0) {
        if (item.operation == operation_caption) doc.grid_layout.push_back(static_cast<std::uint8_t>(entries.size()));
        route.done();
        return;
    }
    if (item.cell > entries.size()) {
        route.hide();
        return;
    }
    const std::uint8_t v = entries[item.cell - 1];
    const bool removable = (mode & list_removable) && v >= first_auxiliary_value;
    route.done();
    if (item.operation == operation_caption) {
        engine_value_caption(doc, v, mode & list_style, no_variant);
        if ((mode & (list_own_part | list_added_part)) == (list_own_part | list_added_part) && v == item.value())
            doc.item_flags |= item_highlighted;
        // In the wizard only removable values stay enabled.
        if (item.wizard && !removable) doc.item_flags &= static_cast<std::uint8_t>(~item_enabled);
    } else if (item.operation == operation_edit) {
        // A secondary click asks to remove an auxiliary value; a primary click outside the wizard
        // moves to the value's position.
        if (item.secondary()) {
            if (removable) engine_ask_remove_value(v);
        } else if (!item.wizard && v < process_value_count && doc.values[v].value) {
            route.answer = doc.go_to_position(group_value, doc.values[v].value->application_of(), v);
        }
    }
}
