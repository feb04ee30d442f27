/*
 * Turns the option picked for an alarm or control action into a count on a relay, and sets the
 * mode that relay takes. The owning group calls activate once its own settings are known; after
 * that, on_change moves the count whenever another option is picked. counted_ remembers which
 * relay holds the count, because value may be altered while options are listed. selector_owner, at
 * the end, drives both selectors of a group after its reset and after its values move.
 */
#include "model/functions/relay_selector.h"

#include "model/functions/relay_outputs.h"
#include "model/texts/device_texts.h"
#include "model/tree/context.h"
#include "model/tree/copy_fields.h"

namespace {

const text_ref* alarm_options()
{
    // Two special entries come before RL1, matching alarm_selector = 2; relay_of subtracts that
    // number, so the list and the enum must change together.
    static const text_ref options[] = {device_ref(text_none_selector), device_ref(text_message_only), fixed_ref("RL1"),
                                       fixed_ref("RL2"), fixed_ref("RL3"), fixed_ref("RL4"), end_ref()};
    return options;
}

const text_ref* control_options()
{
    static const text_ref options[] = {device_ref(text_none_selector), fixed_ref("RL1"), fixed_ref("RL2"),
                                       fixed_ref("RL3"), fixed_ref("RL4"), end_ref()};
    return options;
}

Par_MPk* relays() { return current_document->groups.relay_outputs; }

}  // namespace

Par_WybPk::Par_WybPk(const char* name, relay_selector_kind kind, int description)
    : Par_Opcja(name, kind == alarm_selector ? alarm_options() : control_options()),
      kind_(kind),
      description_(description)
{
}

int Par_WybPk::relay_of(std::uint8_t option) const
{
    // kind_ is also the number of special options: for an alarm selector, option 3 gives relay 1
    // (RL2), while options 0 and 1 give -1.
    return option >= kind_ && option < kind_ + relay_count ? option - kind_ : -1;
}

bool Par_WybPk::can_choose(int r) const
{
    Par_MPk* outputs = relays();
    if (!outputs || r < 0) return false;
    const std::uint8_t mode = outputs->mode_of(r);
    // A pulse output is no relay for events, and choosing a formula-driven relay would silently end its
    // formula.
    if (mode == relay_pulse_out || mode == relay_formula) return false;
    // The selector's own count must not block it: with usage 1 held by itself the relay is free to
    // it, with usage 1 held by another the mode has to match.
    const std::uint32_t own = counted_ == r ? 1u : 0u;
    return mode == wanted_mode() || outputs->usage_of(r) <= own;
}

void Par_WybPk::count_on(int r)
{
    counted_ = r;
    if (Par_MPk* outputs = relays(); outputs && r >= 0) outputs->use(r);
}

void Par_WybPk::release_count()
{
    if (Par_MPk* outputs = relays(); outputs && counted_ >= 0) outputs->release(counted_);
    counted_ = -1;
}

void Par_WybPk::reset()
{
    release_count();
    value = 0;
}

std::uint8_t Par_WybPk::transfer(image_cursor& cursor, transfer_mode mode)
{
    if (writes_image(mode)) {
        transfer_byte(cursor, mode, value);
        return 0;
    }
    if (mode == transfer_read_tree)
        counted_ = -1;   // the read started every counter at 0
    else
        release_count();
    transfer_byte(cursor, mode, value);
    // activate returns early when the flag does not change, so it must be cleared here for the
    // owner's later call to count the relay again.
    active_ = 0;
    return 0;
}

void Par_WybPk::list_copy_fields(copy_fields& fields)
{
    fields.add(value);
    fields.add(active_);
    fields.call_after_read(*this);
}

// The counters already include this copy's selector, so counted_ is derived anew without calling
// use.
void Par_WybPk::copy_read_in() { counted_ = active_ ? relay() : -1; }

std::uint8_t Par_WybPk::apply()
{
    rebuilds_ = false;
    const std::uint8_t answer = apply_option();
    return answer != answer_nothing && rebuilds_ ? std::uint8_t{answer_structure} : answer;
}

void Par_WybPk::on_change(std::uint8_t)
{
    Par_MPk* outputs = relays();
    if (!active_ || !outputs) return;
    if (const int r = counted_; r >= 0) {
        // The old count goes back before the new relay is counted, since count_on overwrites
        // counted_.
        release_count();
        if (outputs->usage_of(r) == 0) rebuilds_ = true;
    }
    if (const int r = relay(); r >= 0) {
        count_on(r);
        if (outputs->usage_of(r) == 1) rebuilds_ = true;
        // Only the active-state rule follows: the relay was free or already had this mode.
        outputs->set_mode(r, wanted_mode());
    }
}

void Par_WybPk::activate(bool on, bool reading)
{
    if (on == active()) return;
    if (!on) {
        active_ = 0;
        release_count();
        return;
    }
    active_ = 1;
    const int r = relay();
    if (r < 0) return;
    if (!can_choose(r)) {
        // Falls back to option 1 (message only) for an alarm selector and 0 (none) for a control
        // selector.
        value = static_cast<std::uint8_t>(kind_ - 1);
        return;
    }
    count_on(r);
    if (!reading) relays()->set_mode(r, wanted_mode());
}

std::uint8_t Par_WybPk::own_help()
{
    current_document->caption = device_text(description_);
    return 1;
}

std::uint8_t Par_WybPk::value_text(std::string& buffer, std::uint8_t)
{
    const int r = relay();
    if (value < kind_)
        buffer = option_text(value);
    else if (r < 0)
        buffer.clear();
    else if (can_choose(r))
        buffer = std::string(device_text(text_relay)) + static_cast<char>('1' + r);
    else
        buffer = option_text(kind_ - 1);   // what the selector does without its relay
    return 0;
}

std::uint8_t Par_WybPk::option_available()
{
    if (value < kind_) return 1;
    return can_choose(relay()) ? 1 : 0;
}

void selector_owner::follow_owner(bool reading)
{
    const bool on = selectors_wanted();
    selector(0)->activate(on, reading);
    selector(1)->activate(on, reading);
}

void selector_owner::reset()
{
    Par_Gr::reset();
    follow_owner();
}

void selector_owner::values_moved(transfer_mode mode) { follow_owner(!writes_image(mode)); }
