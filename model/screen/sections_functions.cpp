// Sections of the device functions: text messages (49), relay outputs (50), archives (52), and current
// outputs, communication and other settings (54).
#include <iterator>

#include "model/archives/archives.h"
#include "model/communication/text_messages.h"
#include "model/display/display_settings.h"
#include "model/functions/current_outputs.h"
#include "model/functions/month_start.h"
#include "model/functions/relay_outputs.h"
#include "model/root/param.h"
#include "model/screen/answered_texts.h"
#include "model/screen/engine_links.h"
#include "model/screen/section_table.h"
#include "model/sett_fields_functions.h"
#include "model/texts/device_text_ids.h"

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
    {text_message_field::pin_check, 2, {messages, message_pin}, presentation_check},
    {text_message_field::pin, 2, {messages, message_pin}, presentation_number},
    {text_message_field::phone_number, 2, {messages, message_numbers}, by_instance},
    {text_message_field::foreign_numbers, 2, {messages, message_unknown_numbers}, presentation_check_inverted},
    {text_message_field::joining, 2, {messages, message_combine}, presentation_check_inverted},
    {text_message_field::header, 2, {messages, message_header}, presentation_check_inverted},
    {text_message_field::report_values, 3, {messages, message_report, report_values}, grid},
    {text_message_field::report_totalisers, 3, {messages, message_report, report_totalisers}, grid},
    {text_message_field::report_sending, 3, {messages, message_report, report_send}, presentation_list, answer_items_changed},
    {text_message_field::report_weekday, 3, {messages, message_report, report_week_day}, presentation_list},
    {text_message_field::report_day, 3, {messages, message_report, report_day}, presentation_list},
    {text_message_field::report_hour, 3, {messages, message_report, report_hour}, presentation_list},
};

constexpr std::uint8_t main_archive = root_main_archive;
constexpr std::uint8_t hourly_archive = root_hourly_archive;
constexpr function_field archive_fields[] = {
    {archive_field::interval_1, 2, {main_archive, archive_interval_1}, presentation_list},
    {archive_field::interval_2, 2, {main_archive, archive_interval_2}, presentation_list},
    {archive_field::main_values, 2, {main_archive, archive_values}, grid},
    {archive_field::mode, 2, {main_archive, archive_mode}, presentation_list},
    {archive_field::file_size, 2, {main_archive, archive_file_size}, presentation_list},
    {archive_field::archive_screen, 2, {root_screens_mirror, display_main_archive}, presentation_check},
    {archive_field::hourly_totalisers, 2, {hourly_archive, hourly_totalisers}, grid},
    {archive_field::hourly_values, 2, {hourly_archive, hourly_values}, grid},
};

namespace of = other_settings_field;
constexpr function_field other_settings_fields[] = {
    {of::barometric_pressure, 1, {root_barometric_pressure}, presentation_number},
    {of::device_tag, 1, {root_device_tag}, presentation_none},
    {of::daylight_saving, 1, {root_daylight_saving}, presentation_check_inverted},
    {of::month_start_day, 2, {root_month_start, month_start_day}, presentation_list},
    {of::month_start_hour, 2, {root_month_start, month_start_hour}, presentation_list},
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
    int line = -1;
    switch (item.field) {
    case relay_field::mode: line = relay_mode_line; break;
    case relay_field::active_state: line = relay_active_state_line; break;
    case relay_field::totaliser: line = relay_totaliser_line; break;
    case relay_field::pulse_weight: line = relay_pulse_weight_line; break;
    default: break;
    }
    if (line < 0 || item.instance < 1 || item.instance > relay_count) {
        route.hide();
        return;
    }
    route.to({root_relays, item.instance - 1, line}).as(presentation_list);
    if (item.field == relay_field::mode) route.at_least(answer_items_changed);
}

constexpr char website_password_mode = '?';

// The RS-485 port's fields, in its children's order.
constexpr presentation rs485_kinds[] = {presentation_list,  presentation_number, presentation_list, presentation_list,
                                        presentation_check, presentation_list,   presentation_list};
static_assert(std::size(rs485_kinds) == of::max_delay - of::protocol + 1);

// The fields of a current output, by their offset from `output_values`.
struct output_field {
    std::uint8_t below;
    int kind;
    std::uint8_t floor = answer_nothing;
};
constexpr output_field output_fields[] = {
    {output_value_line, grid, answer_items_changed},         // output_values
    {output_at_4_ma_line, presentation_number},              // output_at_4mA
    {output_at_20_ma_line, presentation_number},             // output_at_20mA
    {output_fail_value_line, presentation_check},            // output_fail_on
    {output_fail_value_line, presentation_number},           // output_fail_current
};
static_assert(std::size(output_fields) == of::output_fail_current - of::output_values + 1);

void route_other_settings(const screen_item& item, item_route& route)   // 54
{
    const int f = item.field;
    if (f >= of::protocol && f <= of::max_delay) {
        route.to({root_rs485, f - of::protocol}).as(rs485_kinds[f - of::protocol]);
        if (f == of::protocol) route.at_least(answer_items_changed);
    } else if (f == of::website_password) {
        if (item.operation == operation_caption) answer_device_text(item, text_website_password);
        if (item.operation == operation_edit) engine_open_password_popup(website_password_mode);
        route.done();
    } else if (f >= of::ip && f < of::ip + 16) {
        // The Ethernet port's fields, in its children's order.
        route.to({root_ethernet, f - of::ip}).as(f == of::dhcp ? presentation_list : presentation_number);
    } else if (f >= of::first_output && f < of::first_output + 2 * of::output_block) {
        const int offset = (f - of::first_output) % of::output_block - of::output_values;
        if (offset < 0 || offset >= static_cast<int>(std::size(output_fields))) {
            route.hide();
            return;
        }
        const output_field& o = output_fields[offset];
        const int output = (f - of::first_output) / of::output_block;
        route.to({root_current_outputs, output, o.below}).as(kind_of(item, o.kind)).at_least(o.floor);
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
