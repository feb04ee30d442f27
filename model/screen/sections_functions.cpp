// Sections of the device functions: text messages (49), relay outputs (50), archives (52), and current
// outputs, communication and other settings (54).
#include <iterator>

#include "model/functions/relay_outputs.h"
#include "model/root/param.h"
#include "model/screen/answered_texts.h"
#include "model/screen/engine_links.h"
#include "model/screen/section_table.h"

namespace {

constexpr int grid = -2;   // the kind of a row-grid cell
constexpr int by_instance = -3;   // the kind is the instance - 1

struct function_field {
    std::uint8_t field;
    std::uint8_t length;
    std::uint8_t path[3];
    int kind;
    std::uint8_t floor = answer_nothing;
};

constexpr std::uint8_t messages = root_text_messages;
constexpr function_field text_message_fields[] = {
    {3, 2, {messages, 0}, 3},
    {4, 2, {messages, 0}, 8},
    {5, 2, {messages, 1}, by_instance},
    {6, 2, {messages, 2}, 4},
    {7, 2, {messages, 3}, 4},
    {8, 2, {messages, 4}, 4},
    {9, 3, {messages, 5, 0}, grid},
    {10, 3, {messages, 5, 1}, grid},
    {11, 3, {messages, 5, 2}, 1, answer_items_changed},
    {12, 3, {messages, 5, 3}, 1},
    {13, 3, {messages, 5, 4}, 1},
    {14, 3, {messages, 5, 5}, 1},
};

constexpr std::uint8_t main_archive = root_main_archive;
constexpr std::uint8_t hourly_archive = root_hourly_archive;
constexpr function_field archive_fields[] = {
    {3, 2, {main_archive, 0}, 1},      {4, 2, {main_archive, 1}, 1},     {5, 2, {main_archive, 2}, grid},
    {6, 2, {main_archive, 3}, 1},      {7, 2, {main_archive, 4}, 1},     {8, 2, {root_screens_mirror, 9}, 3},
    {9, 2, {hourly_archive, 0}, grid}, {10, 2, {hourly_archive, 1}, grid},
};

constexpr function_field other_settings_fields[] = {
    {48, 1, {root_barometric_pressure}, 8}, {49, 1, {root_device_tag}, 0},       {50, 1, {root_daylight_saving}, 4},
    {51, 2, {root_month_start, 0}, 1},      {52, 2, {root_month_start, 1}, 1},
};

int kind_of(const screen_item& item, int kind)
{
    if (kind == grid) return grid_kind(item);
    if (kind == by_instance) return item.instance - 1;
    return kind;
}

template <std::size_t n>
void route_fields(const screen_item& item, item_route& route, const function_field (&fields)[n])
{
    for (const function_field& f : fields) {
        if (f.field != item.field) continue;
        route.to({});
        for (int i = 0; i < f.length; ++i) route.then({f.path[i]});
        route.as(kind_of(item, f.kind)).at_least(f.floor);
        return;
    }
    route.hide();
}

void route_relay_output(const screen_item& item, item_route& route)   // 50
{
    static constexpr int below[4] = {0, 1, 3, 4};
    if (item.field < 3 || item.field > 6 || item.instance < 1 || item.instance > relay_count) {
        route.hide();
        return;
    }
    route.to({root_relays, item.instance - 1, below[item.field - 3]}).as(1);
    if (item.field == 3) route.at_least(answer_items_changed);
}

constexpr int website_password_text = 593;   // "Password"
constexpr char website_password_mode = '?';

// Fields 16 to 22: the RS-485 port.
constexpr std::uint8_t rs485_kinds[7] = {1, 8, 1, 1, 3, 1, 1};

// Fields 64 to 95: the two current outputs, 16 fields each; by field mod 16, 3 to 7.
struct output_field {
    std::uint8_t below;
    int kind;
    std::uint8_t floor = answer_nothing;
};
constexpr output_field output_fields[5] = {{0, grid, answer_items_changed}, {1, 8}, {2, 8}, {3, 3}, {3, 8}};

void route_other_settings(const screen_item& item, item_route& route)   // 54
{
    const int f = item.field;
    if (f >= 16 && f <= 22) {
        route.to({root_rs485, f - 16}).as(rs485_kinds[f - 16]);
        if (f == 16) route.at_least(answer_items_changed);
    } else if (f == 38) {
        if (item.operation == operation_caption) answer_device_text(item, website_password_text);
        if (item.operation == operation_edit) engine_open_password_popup(website_password_mode);
        route.done();
    } else if (f >= 32 && f <= 47) {
        route.to({root_ethernet, f - 32}).as(f == 36 ? 1 : 8);
    } else if (f >= 64 && f <= 95) {
        const int line = f % 16 - 3;
        if (line < 0 || line >= static_cast<int>(std::size(output_fields))) {
            route.hide();
            return;
        }
        const output_field& o = output_fields[line];
        route.to({root_current_outputs, f < 80 ? 0 : 1, o.below}).as(kind_of(item, o.kind)).at_least(o.floor);
    } else {
        route_fields(item, route, other_settings_fields);
    }
}

}  // namespace

void route_functions(const screen_item& item, item_route& route)
{
    switch (item.section) {
    case 49: return route_fields(item, route, text_message_fields);
    case 50: return route_relay_output(item, route);
    case 52: return route_fields(item, route, archive_fields);
    case 54: return route_other_settings(item, route);
    default: route.hide();
    }
}
