#include "model/display/value_screens.h"

#include <array>

#include "model/display/copy_writes.h"
#include "model/texts/device_texts.h"
#include "model/tree/context.h"
#include "model/values/par_kan.h"
#include "model/values/value_names.h"

namespace {

constexpr char offered_entry[] = "";
constexpr char unavailable_entry[] = "~";
constexpr std::uint8_t signal_of_state_input = 3;
constexpr std::uint8_t non_primary_value = 0x02;   // value_flags: active, not shown as a primary value
constexpr std::uint8_t totalisers_1_2 = 0x03, totalisers_h_l = 0x0C;

// Of each child, bit 0: shown for a value read from a state input; bit 1: shown whatever its totalisers.
constexpr std::array<std::uint8_t, value_screen_child_count> child_class = {3, 3, 3, 3, 3, 3, 2, 1, 1, 2, 2};
constexpr int totalisers_1_2_screen = first_screen_variant + 3;

const text_ref* variant_states()
{
    static const text_ref options[] = {device_ref(text_hidden_value_screen), device_ref(text_visible_value_screen),
                                       device_ref(text_primary), end_ref()};
    return options;
}

const char* variant_name(int s)
{
    static const text_ref names[screen_variant_count] = {
        device_ref(text_large_digits),   device_ref(text_trend_graph),    device_ref(text_bar_graph),
        device_ref(text_totalisers_1_2), device_ref(text_totalisers_h_l), fixed_ref("Min,max"),
        fixed_ref("Min,max (bar)")};
    return names[s].text();
}

Par_Liczba* bar_value(const char* name)
{
    return new Par_Liczba(name, 0, 5, selectable_decimals, -no_limit, no_limit);
}

}  // namespace

Par_UWD::Par_UWD(const char* name) : Par_Opcja(name, variant_states()) {}

void Par_UWD::fill()
{
    if (value != screen_hidden) current_document->item_flags |= item_checked;
}

std::uint8_t Par_UWD::apply()
{
    value = value == screen_hidden ? screen_visible : screen_hidden;
    return answer_items_changed;
}

Par_Plan::Par_Plan(copy_writes& writes) : Par_OpKan(value_screen_child_count, nullptr), writes_(writes)
{
    add(value_screen_format, new Par_Opcja(device_text(text_format), number_format_options()));
    add(value_screen_bar_full, bar_value("Bar 100%"));
    add(value_screen_bar_zero, bar_value("Bar 0%"));
    add(value_screen_auto_browse, new Par_Opcja(device_text(text_auto_browse), no_yes_options()));
    for (int s = 0; s < screen_variant_count; ++s) add(first_screen_variant + s, new Par_UWD(variant_name(s)));
    register_copies(process_value_count);
}

Par_UWD& Par_Plan::variant(int s) const { return *static_cast<Par_UWD*>(child(first_screen_variant + s)); }

void Par_Plan::reset()
{
    Par_OpKan::reset();
    static_cast<Par_Opcja*>(child(value_screen_format))->value = 1;
    static_cast<Par_Liczba*>(child(value_screen_bar_full))->number = 100.0f;
    static_cast<Par_Opcja*>(child(value_screen_auto_browse))->value = 1;
    // An auxiliary value without its group yet is shown as a primary value, as every auxiliary value is.
    Par_Kan* value = process_value_object(selected());
    if (!value || value->primary_display()) variant(0).value = screen_primary;
}

void Par_Plan::keep_in_value_table()
{
    process_value_entry& entry = current_document->values[selected()];
    entry.display_format = static_cast<Par_Opcja*>(child(value_screen_format))->value;
    entry.bar_full = static_cast<Par_Liczba*>(child(value_screen_bar_full))->number;
    entry.bar_zero = static_cast<Par_Liczba*>(child(value_screen_bar_zero))->number;
}

void Par_Plan::values_moved(transfer_mode) { keep_in_value_table(); }

void Par_Plan::select_copy(std::uint8_t k)
{
    Par_OpKan::select_copy(k);
    writes_.selected(selected());
}

bool Par_Plan::child_available(int c)
{
    if (c < 0 || c >= value_screen_child_count) return false;
    Par_Kan* value = process_value_object(selected());
    const std::uint8_t flags = value ? value->value_flags() : 0;
    const std::uint8_t kind = child_class[static_cast<std::size_t>(c)];
    if (c > first_screen_variant && (flags & non_primary_value)) return false;
    if (!(kind & 1) && value && value->signal_kind() == signal_of_state_input) return false;
    if (kind & 2) return true;
    totaliser_masks* masks = current_document->groups.totaliser_menu;
    const std::uint8_t mask = masks ? masks->totaliser_mask(selected()) : 0;
    return (mask & (c == totalisers_1_2_screen ? totalisers_1_2 : totalisers_h_l)) != 0;
}

void Par_Plan::fill()
{
    tree_context& doc = *current_document;
    doc.caption = device_text(text_primary);
    int available = 0;
    std::uint8_t primary = 255;
    for (int s = 0; s < screen_variant_count; ++s) {
        const bool shown = child_available(first_screen_variant + s);
        if (shown) ++available;
        doc.option_list.emplace_back(shown && variant(s).value != screen_hidden ? offered_entry : unavailable_entry);
        if (variant(s).value == screen_primary && primary == 255) primary = static_cast<std::uint8_t>(s);
    }
    doc.chosen_index = primary;
    if (available < 2) doc.item_flags = 0;
}

std::uint8_t Par_Plan::apply()
{
    const std::uint8_t chosen = current_document->chosen_index;
    if (chosen >= screen_variant_count) return answer_nothing;
    // A screen the list shows unavailable cannot become the primary one; the primary one can always be
    // chosen again, which leaves none.
    const Par_UWD& target = variant(chosen);
    if (target.value != screen_primary &&
        (target.value == screen_hidden || !child_available(first_screen_variant + chosen)))
        return answer_nothing;
    for (int s = 0; s < screen_variant_count; ++s) {
        Par_UWD& v = variant(s);
        if (v.value == screen_primary)
            v.value = screen_visible;
        else if (s == chosen)
            v.value = screen_primary;
    }
    return answer_value_changed;
}
