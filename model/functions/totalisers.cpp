/*
 * Manages the totalisers of each process value, their shared places and a per-value mask of those
 * switched on. Par_MMSum owns one Par_MSum, whose Par_Sum children are shared by the copies of all
 * values, so the wanted copy must be current before a totaliser is read or changed. Switching a
 * mode in Par_TrSum takes or releases a place in Par_PrzSum, which can refuse when none is left.
 * After resets, transfers and menu actions the mask is worked out again, so that other code can
 * ask for it without switching copies.
 */
#include "model/functions/totalisers.h"

#include "model/params/par_liczba.h"
#include "model/texts/device_texts.h"
#include "model/tree/context.h"
#include "model/tree/walk_state.h"
#include "model/values/par_jedn.h"
#include "model/values/par_kan.h"
#include "model/values/value_names.h"

namespace {

// A place is answered as this number plus its index, so place 2 is answered as 60.
constexpr std::uint8_t first_place_answer = 58;
// Value numbers stay below 62, which leaves the top bit free: value 5 is stored as 0x05, and as
// 0x85 for its L totaliser.
constexpr std::uint8_t low_mark = 0x80;      // a place of an L totaliser

const text_ref* mode_options()
{
    static const text_ref options[] = {device_ref(text_off_totaliser), device_ref(text_unresettable),
                                       device_ref(text_resettable), device_ref(text_hourly),
                                       device_ref(text_daily_totaliser), device_ref(text_monthly_totaliser), end_ref()};
    return options;
}

const text_ref* algorithm_options()
{
    static const text_ref options[] = {fixed_ref("Nadmiaru"), fixed_ref("Godzinowy"), end_ref()};
    return options;
}

const text_ref* totaliser_help(std::uint8_t variant)
{
    // The tables follow the order of the variant's children, so H and L carry a help text for
    // their limit at its own position; the blank entry in the H table keeps the later texts
    // aligned.
    static const text_ref plain[] = {device_ref(text_totaliser_unresettable_resettable_cleared),
                                     device_ref(text_physical_unit_totalised_value),
                                     device_ref(text_number_decimal_places_shown)};
    static const text_ref high[] = {device_ref(text_totaliser_unresettable_resettable_cleared), end_ref(),
                                    device_ref(text_value_above_which_totaliser),
                                    device_ref(text_physical_unit_totalised_value),
                                    device_ref(text_number_decimal_places_shown)};
    static const text_ref low[] = {device_ref(text_totaliser_unresettable_resettable_cleared),
                                   device_ref(text_value_below_which_totaliser),
                                   device_ref(text_physical_unit_totalised_value),
                                   device_ref(text_number_decimal_places_shown)};
    return variant == variant_h ? high : variant == variant_l ? low : plain;
}

}  // namespace

Par_PrzSum::Par_PrzSum() : Par_Poj("")
{
    places.fill(no_place);
    current_document->groups.totaliser_places = this;
}

Par_PrzSum::~Par_PrzSum()
{
    if (current_document && current_document->groups.totaliser_places == this)
        current_document->groups.totaliser_places = nullptr;
}

void Par_PrzSum::reset() { places.fill(no_place); }

std::uint8_t Par_PrzSum::transfer(image_cursor& cursor, transfer_mode mode)
{
    // One byte per place in index order, with free places moved as no_place too, so the image size
    // does not depend on how many are taken.
    for (std::uint8_t& place : places) transfer_byte(cursor, mode, place);
    return 0;
}

// Gives the value's totaliser a place, or the one it already has, so repeated calls do not use up
// more.
std::uint8_t Par_PrzSum::take(std::uint8_t v, bool low)
{
    const auto entry = static_cast<std::uint8_t>(v | (low ? low_mark : 0));
    int free_place = -1;
    for (int p = 0; p < totaliser_place_count; ++p) {
        if (places[static_cast<std::size_t>(p)] == entry) return static_cast<std::uint8_t>(first_place_answer + p);
        // The search goes on past a free place, because the entry may still follow. The last free
        // index wins: with places 0 and 1 free, place 1 is taken and the answer is 59.
        if (places[static_cast<std::size_t>(p)] == no_place) free_place = p;
    }
    if (free_place < 0) return no_place;
    places[static_cast<std::size_t>(free_place)] = entry;
    return static_cast<std::uint8_t>(first_place_answer + free_place);
}

void Par_PrzSum::release(std::uint8_t v, bool low)
{
    const auto entry = static_cast<std::uint8_t>(v | (low ? low_mark : 0));
    for (std::uint8_t& place : places) {
        // The entry is compared with its mark, so releasing a value's L totaliser leaves its H
        // place alone. An entry that is not found changes nothing.
        if (place != entry) continue;
        place = no_place;
        return;
    }
}

Par_TrSum::Par_TrSum(Par_MSum& owner, std::uint8_t variant, Par_JednL& unit)
    : Par_Opcja(device_text(text_mode_totaliser), mode_options()), owner_(owner), variant_(variant), unit_(unit)
{
}

void Par_TrSum::reset()
{
    Par_PrzSum* places = current_document->groups.totaliser_places;
    // The place is released while value still tells that the totaliser was on; clearing value
    // first would leave the place taken.
    if (value != totaliser_off && has_place() && places) places->release(owner_.selected(), variant_ == variant_l);
    value = totaliser_off;
}

// The first variant does not offer the resettable mode; the option being listed is in value at
// that moment.
std::uint8_t Par_TrSum::option_available() { return variant_ == variant_1 && value == totaliser_resettable ? 0 : 1; }

void Par_TrSum::on_change(std::uint8_t old)
{
    const std::uint8_t v = owner_.selected();
    Par_PrzSum* places = current_document->groups.totaliser_places;
    const bool low = variant_ == variant_l;
    if (value == totaliser_off) {
        if (has_place() && places) places->release(v, low);
        return;
    }
    // Going from one running mode to another calls take again, which finds the existing entry. A
    // missing table is treated like a full one, and since a failed take stores nothing, going back
    // to off needs no release.
    if (has_place() && (!places || places->take(v, low) == no_place)) {
        device_message_box(device_text(text_no_place_left), message_ok);
        value = totaliser_off;
        return;
    }
    // Switched on, it counts in the amount that the value's rate totals to; between two modes that are
    // on, the unit the user chose stays.
    if (old == totaliser_off)
        if (Par_Kan* rate = process_value_object(v)) unit_.adopt_amount_of(*rate->unit_leaf());
}

Par_Sum::Par_Sum(Par_MSum& owner, std::uint8_t variant)
    : Par_Gr(device_text(text_totaliser), totaliser_children_of[variant].count, totaliser_help(variant)),
      owner_(owner),
      variant_(variant)
{
    const totaliser_children& c = totaliser_children_of[variant];
    // Created ahead of the mode line, which keeps a reference to it for adopting the value's unit
    // when switched on.
    auto* unit = new Par_JednL(device_text(text_unit));
    add(0, new Par_TrSum(owner, variant, *unit));
    // A negative position in totaliser_children_of means that the variant has no such child.
    if (c.algorithm >= 0) add(c.algorithm, new Par_Opcja("Algorytm", algorithm_options()));
    if (c.limit >= 0) add(c.limit, new Par_Liczba("Limit", 0, 5, selectable_decimals, 0.0f, no_limit));
    add(c.unit, unit);
    add(c.format, new Par_Opcja(device_text(text_format), number_format_options()));
}

std::uint8_t Par_Sum::mode() const { return static_cast<Par_Opcja*>(child(0))->value; }

Par_Liczba* Par_Sum::limit() const
{
    const int c = totaliser_children_of[variant_].limit;
    // Null for a variant without a limit, so callers have to test it as follow_value does.
    return c >= 0 ? static_cast<Par_Liczba*>(child(c)) : nullptr;
}

void Par_Sum::keep_in_value_table()
{
    // Writes to the entry of the selected value, so the unit and decimals read from the children
    // must belong to that same copy.
    process_value_entry& entry = current_document->values[owner_.selected()];
    entry.totaliser_units[variant_] = static_cast<Par_JednL*>(child(totaliser_children_of[variant_].unit))->unit;
    entry.totaliser_decimals[variant_] = static_cast<Par_Opcja*>(child(totaliser_children_of[variant_].format))->value;
}

void Par_Sum::values_moved(transfer_mode) { keep_in_value_table(); }

void Par_Sum::name_text(std::string& buffer)
{
    buffer = device_text(text_totaliser_name);
    // The last character of the text is replaced by the variant's letter; back() on an empty
    // string would be undefined, hence the test.
    if (!buffer.empty()) buffer.back() = variant_letters[variant_];
}

bool Par_Sum::child_available(int c)
{
    // The algorithm line stays hidden in every mode, though the child exists and keeps its
    // position. Where the variant has none, the position is negative and matches no real child.
    if (c == totaliser_children_of[variant_].algorithm) return false;
    return c == 0 || mode() != totaliser_off;
}

line_availability Par_Sum::available() { return mode() == totaliser_off ? line_unreported : line_active; }

Par_MSum::Par_MSum(Par_MMSum& menu) : Par_OpKan(variant_count, nullptr), menu_(menu)
{
    for (std::uint8_t g = 0; g < variant_count; ++g) add(g, new Par_Sum(*this, g));
    register_copies(process_value_count);
    follow_value();
}

Par_Sum* Par_MSum::totaliser(int g) const { return static_cast<Par_Sum*>(child(g)); }

void Par_MSum::follow_value()
{
    const std::uint8_t unit = process_value_unit_code(selected());
    for (int g = 0; g < variant_count; ++g)
        if (Par_Liczba* limit = totaliser(g)->limit()) limit->unit = unit;
}

void Par_MSum::update_mask()
{
    // Bit g stands for variant g: with variants 0 and 2 on, the mask is 1 + 4 = 5. A value whose
    // unit is no rate gets 0, whatever modes its copy still holds.
    std::uint8_t mask = 0;
    if (menu_.child_available(selected()))
        for (int g = 0; g < variant_count; ++g)
            if (totaliser(g)->mode() != totaliser_off) mask = static_cast<std::uint8_t>(mask | 1 << g);
    menu_.masks[selected()] = mask;
}

void Par_MSum::select_copy(std::uint8_t k)
{
    Par_OpKan::select_copy(k);
    menu_.copy_selected(selected());
    follow_value();
}

void Par_MSum::reset()
{
    Par_OpKan::reset();
    update_mask();
}

void Par_MSum::values_moved(transfer_mode) { update_mask(); }

std::uint8_t Par_MSum::menu_action(std::uint8_t a, std::uint8_t b, std::uint8_t c)
{
    // The unit lines here are the totalisers', not the walked value's.
    current_walk.walked_value = 255;
    follow_value();
    // The action may change a mode, so the mask is worked out after it and the answer is held
    // until then.
    const std::uint8_t answer = Par_OpKan::menu_action(a, b, c);
    update_mask();
    return answer;
}

bool Par_MSum::report_line(std::string& buffer)
{
    follow_value();
    return Par_OpKan::report_line(buffer);
}

line_availability Par_MSum::available()
{
    for (int g = 0; g < variant_count; ++g)
        if (totaliser(g)->mode() != totaliser_off) return line_active;
    return line_unreported;
}

void switch_off_totalisers_of(int v)
{
    // Through the value's link in root child 10, which makes its copy current.
    if (auto* menu = dynamic_cast<Par_MMSum*>(current_document->groups.totaliser_menu))
        if (Par* link = menu->child(v)) link->reset();
}

Par_MMSum::Par_MMSum() : value_menu(device_text(text_totalisers))
{
    totalisers_ = std::make_unique<Par_MSum>(*this);
    current_document->groups.totaliser_menu = this;
}

Par_MMSum::~Par_MMSum()
{
    if (current_document && current_document->groups.totaliser_menu == this)
        current_document->groups.totaliser_menu = nullptr;
}

bool Par_MMSum::child_available(int v)
{
    Par_Kan* value = process_value_object(v);
    // Totalling needs a quantity per unit of time, so a value without a unit line, or with a unit
    // that is no rate, is left out.
    return value && value->unit_leaf() && value->unit_leaf()->is_rate();
}

std::uint8_t Par_MMSum::totaliser_mask(int v)
{
    // Reads the stored mask, so asking about another value leaves the current copy as it is; a
    // number out of range gives 0.
    return v >= 0 && v < process_value_count ? masks[static_cast<std::size_t>(v)] : 0;
}
