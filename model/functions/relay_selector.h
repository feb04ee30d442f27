// The relay selector: the option that picks the relay output a threshold, an input reaction or the
// steam saturation detection acts on. An active selector that points at a relay counts once in that
// relay's usage counter; its owner switches it on and off with what it decides (a threshold's mode,
// the detection, whether an input's reaction applies).
#pragma once

#include <cstdint>

#include "model/params/par_opcja.h"

enum relay_selector_kind : std::uint8_t {
    control_selector = 1,   // "None", then the relays; it makes its relay non-latched
    alarm_selector = 2,     // "None", "Message only", then the relays; it makes its relay latched
};

class Par_WybPk final : public Par_Opcja {
public:
    // `description`: the help text the selector shows as its own (device text number).
    Par_WybPk(const char* name, relay_selector_kind kind, int description);

    void reset() override;
    // Writing moves the option byte. Reading takes it and leaves the selector inactive and uncounted:
    // its owner activates it once its own settings are read (with `reading`). In a read of the whole
    // tree the counters have been started at 0; in any other read the selector gives its count back.
    std::uint8_t transfer(image_cursor& cursor, transfer_mode mode) override;
    // The option byte and the active flag: switching copies leaves the counters as they are.
    void list_copy_fields(copy_fields& fields) override;
    void copy_read_in() override;
    std::uint8_t apply() override;
    std::uint8_t own_help() override;
    std::uint8_t value_text(std::string& buffer, std::uint8_t mode) override;
    std::uint8_t option_available() override;
    void on_change(std::uint8_t old) override;

    // Switches the selector on or off; a call that does not change the flag does nothing. Switched on,
    // a relay that can still be chosen counts and takes the selector's mode (not while the tree is being
    // read: the relays keep the modes they were read with); one that cannot makes the selector fall
    // back to its last special option. Switched off, the selector's relay count is given back.
    void activate(bool on, bool reading = false);

    // The relay 0..3 of an option, or -1 for a special option and a value past the list.
    int relay_of(std::uint8_t option) const;
    int relay() const { return relay_of(value); }
    bool active() const { return active_ != 0; }

private:
    // The mode a relay takes when this selector chooses it.
    std::uint8_t wanted_mode() const { return static_cast<std::uint8_t>(3 - kind_); }
    // A relay this selector may point at: not a pulse output nor driven by a formula, and in its mode
    // or used by no other selector.
    bool can_choose(int r) const;
    // Counts this selector on relay r (its relay; -1 none), or takes its count away.
    void count_on(int r);
    void release_count();

    relay_selector_kind kind_;
    std::uint8_t active_ = 1;
    int description_;
    // The relay this selector counts on: that of its option while it is active (the option's value is
    // changed for a while when the options are listed, this is not).
    int counted_ = -1;
    bool rebuilds_ = false;   // set by on_change for apply's answer
};

// A group whose two relay selectors (alarm and control) are active while something of its own says so: a
// threshold's mode, the steam saturation detection, an input reaction that applies. After its reset and
// after every transfer and layout, once all its children have their values (a read takes the selectors'
// choices first), the selectors follow.
class selector_owner : public Par_Gr {
public:
    using Par_Gr::Par_Gr;

    void reset() override;

    // Whether the selectors are to be active now.
    virtual bool selectors_wanted() const = 0;
    virtual Par_WybPk* selector(int i) const = 0;   // 0 alarm, 1 control
    // Switches both selectors as wanted; `reading` while the tree is being read.
    void follow_owner(bool reading = false);

protected:
    void values_moved(transfer_mode mode) override;
};
