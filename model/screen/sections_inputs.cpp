// Sections of the inputs: the input assignment (41) and the measuring input I (42).
#include <iterator>

#include "model/document/sett_qr7.h"
#include "model/inputs/par_reak.h"
#include "model/inputs/par_wej.h"
#include "model/params/par_opcja.h"
#include "model/root/param.h"
#include "model/screen/path_probe.h"
#include "model/screen/section_table.h"
#include "model/screen/value_lists.h"
#include "model/sett_fields_inputs.h"
#include "model/texts/device_texts.h"

namespace {

void route_assignment(const screen_item& item, item_route& route)   // 41
{
    if (item.instance == assignment_field::list_instance)
        // Cell 0 of the grid: the current value.
        route.to({root_input_assignment}).as(static_cast<std::uint8_t>(item.cell - 1)).at_least(answer_structure);
    else
        route.list(list_removable | list_style_letter);
}

namespace f = input_field;

// Fields mode to open_value of an input, below [root_inputs, I].
struct input_line {
    std::uint8_t below;
    presentation kind;
};
constexpr input_line input_lines[] = {
    {input_mode_line, presentation_list},              // mode
    {input_unit, presentation_list},                   // unit_list
    {input_unit, presentation_none},                   // unit_text
    {input_characteristic, presentation_list},         // characteristic
    {input_first_point, presentation_second_number},   // first_frequency
    {input_first_point, presentation_number},          // first_value
    {input_second_point, presentation_second_number},  // second_frequency
    {input_second_point, presentation_number},         // second_value
    {input_cutoff, presentation_check},                // cutoff_on
    {input_cutoff, presentation_number},               // cutoff
    {input_pulse_weight, presentation_second_number},  // pulses
    {input_pulse_weight, presentation_number},         // pulse_amount
    {input_pulse_weight, presentation_list},           // pulse_unit
    {input_transmitter, presentation_list},            // transmitter
    {input_low_end, presentation_number},              // low_end
    {input_full_scale, presentation_number},           // full_scale
    {input_filter, presentation_list},                 // filter
    {input_fail_value, presentation_list},             // fail_choice
    {input_fail_value, presentation_number},           // fail_value
    {input_multiplier, presentation_number},           // multiplier
    {input_adjustment, presentation_number},           // adjustment
    {input_closed_value, presentation_number},         // closed_value
    {input_open_value, presentation_number},           // open_value
};
static_assert(std::size(input_lines) == f::open_value - f::mode + 1);

// Fields failure_alarm to failure_text: the input's failure reaction, below [root_inputs, I, input_on_failure].
constexpr input_line reaction_lines[] = {
    {reaction_alarm, presentation_list},
    {reaction_control, presentation_list},
    {reaction_event, presentation_check_both_high},   // failure_event
    {reaction_event, presentation_check_both_low},    // recovery_event
    {reaction_failure_send_text, presentation_check},  // failure_text
};
static_assert(std::size(reaction_lines) == f::failure_text - f::failure_alarm + 1);

// The sub-frame of the input, by the value of its mode option.
constexpr char subframe_letters[] = "BBAACDE";

void answer_subframe_letter(const screen_item& item, item_route& route)
{
    item_path_bytes path;
    path.fill(path_end);
    path[0] = root_inputs;
    path[1] = item.instance;
    path[2] = input_mode_line;
    Par_Gr* root = item.doc.settings_tree();
    auto* mode = root && item.instance <= path_index ? dynamic_cast<Par_Opcja*>(parameter_at(*root, path)) : nullptr;
    if (!mode || mode->value >= std::size(subframe_letters) - 1) {
        route.hide();
        return;
    }
    item.doc.caption = std::string(1, subframe_letters[mode->value]);
    route.done();
}

void route_input(const screen_item& item, item_route& route)   // 42
{
    const int field = item.field;
    if (item.instance == 0 || item.instance > item.doc.input_count) {
        route.hide();
        return;
    }
    if (field == f::mode_letter) return answer_subframe_letter(item, route);
    route.to({root_inputs, item.instance});
    if (field >= f::mode && field <= f::open_value) {
        const input_line& c = input_lines[field - f::mode];
        route.then({c.below}).as(c.kind);
        if (field <= f::characteristic || field == f::transmitter) route.at_least(answer_items_changed);
        if (field == f::closed_value || field == f::open_value) route.named(device_text(text_value_caption));
    } else if (field >= f::failure_alarm && field <= f::failure_text) {
        const input_line& c = reaction_lines[field - f::failure_alarm];
        route.then({input_on_failure, c.below}).as(c.kind);
        if (field == f::failure_event) route.named(device_text(text_failure));
        if (field == f::recovery_event) route.named(device_text(text_recovery));
    } else if (field >= f::closed_reaction && field < f::open_reaction + f::reaction_lines) {
        // A two-state input's reactions: the line by the field's place in its block of 16.
        const int line = field % f::reaction_lines;
        route.then({field < f::open_reaction ? input_when_closed : input_when_open, line})
            .as(line <= reaction_control ? presentation_list : presentation_check);
    } else {
        route.hide();
    }
}

}  // namespace

void route_inputs(const screen_item& item, item_route& route)
{
    if (item.section == 41)
        route_assignment(item, route);
    else
        route_input(item, route);
}
