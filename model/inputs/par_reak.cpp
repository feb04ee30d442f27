/*
 * Builds one reaction group of an input. The reaction index picks the name, the help rows and the
 * child count: five children for the two-state reactions, four on failure. The constructor creates
 * the children, and the later calls rely on the positions and types it chose. Whether the relay
 * selectors are wanted is not decided here but asked of the owning input, with the place the group
 * has in it.
 */
#include "model/inputs/par_reak.h"

#include <array>

#include "model/inputs/par_wej.h"
#include "model/texts/device_texts.h"
#include "model/tree/child_rows.h"

namespace {

// Per reaction (open, closed, failure): its name and the own help texts of its two selectors.
struct reaction_texts {
    int name;
    int alarm_help;
    int control_help;
};
// Subscripted with reaction_index, so the rows must stay in the order open, closed, failure.
constexpr std::array<reaction_texts, 3> texts = {{
    {text_open_reaction, text_help_open_alarm, text_help_open_control},
    {text_closed_reaction, text_help_closed_alarm, text_help_closed_control},
    {text_failure_reaction_name, text_help_failure_alarm, text_help_failure_control},
}};

constexpr std::uint8_t two_state_children = 5;
constexpr std::uint8_t failure_children = 4;
// "Send a text" is the last child: after swap intervals, or in its place on failure.
constexpr int two_state_send_text = two_state_children - 1;
// 4 - 1 = 3, the same number as reaction_swap_intervals: child 3 means something else in a failure
// group.
constexpr int failure_send_text = failure_children - 1;

// The selectors show help texts of their own.
constexpr auto open_rows = std::to_array<help_row<int>>({
    {reaction_alarm, no_help},
    {reaction_control, no_help},
    {reaction_event, text_help_open_event},
    {reaction_swap_intervals, text_help_open_swap_intervals},
    {two_state_send_text, text_help_send_a_text},
});
// The two selectors carry no_help here because each gets its help text through its own
// constructor.
constexpr auto closed_rows = std::to_array<help_row<int>>({
    {reaction_alarm, no_help},
    {reaction_control, no_help},
    {reaction_event, text_help_closed_event},
    {reaction_swap_intervals, text_help_closed_swap_intervals},
    {two_state_send_text, text_help_send_a_text},
});
constexpr auto failure_rows = std::to_array<help_row<int>>({
    {reaction_alarm, no_help},
    {reaction_control, no_help},
    {reaction_event, text_help_failure_event},
    {failure_send_text, text_help_send_a_text},
});
static_assert(rows_in_child_order(open_rows, two_state_children) &&
              rows_in_child_order(closed_rows, two_state_children) &&
              rows_in_child_order(failure_rows, failure_children));

const text_ref* failure_events()
{
    // Static because the caller gets a pointer into the array.
    static const text_ref options[] = {device_ref(text_none_saturation), device_ref(text_both_saturation),
                                       device_ref(text_failure_reaction), device_ref(text_recovery_reaction),
                                       end_ref_then_both(), fixed_ref("Both failure and recovery")};
    return options;
}

const text_ref* help_of(reaction_index index)
{
    switch (index) {
    case reaction_when_open: return help_column<open_rows>();
    case reaction_when_closed: return help_column<closed_rows>();
    default: return help_column<failure_rows>();
    }
}

}  // namespace

// The index subscripts the texts without a check, so it must be 0 to 2.
Par_Reak::Par_Reak(Par_Wej1& input, reaction_index index, int place)
    : selector_owner(device_text(texts[index].name), index == reaction_on_failure ? failure_children : two_state_children,
                     help_of(index)),
      input_(input),
      place_(place)
{
    const reaction_texts& t = texts[index];
    add(reaction_alarm, new Par_WybPk(device_text(text_alarm), alarm_selector, t.alarm_help));
    add(reaction_control, new Par_WybPk(device_text(text_control), control_selector, t.control_help));
    if (index == reaction_on_failure) {
        add(reaction_event, new Par_Opcja(device_text(text_event), failure_events()));
    } else {
        add(reaction_event, new Par_Opcja(device_text(text_event), no_yes_options()));
        add(reaction_swap_intervals, new Par_Opcja(device_text(text_swap_intervals), no_yes_options()));
    }
    // Child 4 in a two-state group, child 3 on failure.
    add(count_ - 1, new Par_Opcja(device_text(text_send_a_text), no_yes_options()));
}

// In a two-state group row 3 gives child 4 and row 4 gives child 3; in a failure group row 3 gives
// child 3, so its order is unchanged.
int Par_Reak::row_child(int row)
{
    // Send a text (the last child) before swap intervals.
    if (row == reaction_swap_intervals) return count_ - 1;
    if (row == count_ - 1 && count_ == two_state_children) return reaction_swap_intervals;
    return row;
}

// The place is the child index within the input, not the reaction index; the input tests its
// category and mode with it.
bool Par_Reak::selectors_wanted() const { return input_.reaction_wanted(place_); }

Par_WybPk* Par_Reak::selector(int i) const
{
    // The cast holds because the constructor puts a Par_WybPk at both places; any i other than 0
    // gives the control selector.
    return static_cast<Par_WybPk*>(child(i == 0 ? reaction_alarm : reaction_control));
}
