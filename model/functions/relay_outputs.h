// The four relay outputs RL1 to RL4: each works latched (an alarm relay), non-latched (a control relay),
// driven by a logical formula, or as a pulse output of a totaliser. The relay selectors of the thresholds,
// the input reactions and the steam saturation groups choose relays through the interface of Par_MPk,
// which keeps how many active selectors use each relay.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/params/par_opcja.h"

class Par_Form;

constexpr int relay_count = 4;

// The children of a relay output.
enum relay_child : int {
    relay_mode_line = 0,
    relay_active_state_line = 1,
    relay_formula_line = 2,
    relay_totaliser_line = 3,
    relay_pulse_weight_line = 4,
    relay_child_count = 5,
};

enum relay_mode : std::uint8_t {
    relay_off = 0,
    relay_latched = 1,       // chosen by alarm selectors
    relay_non_latched = 2,   // chosen by control selectors
    relay_formula = 3,       // driven by formula 62 + n; never offered in the mode list
    relay_pulse_out = 4,
};

enum relay_active_state : std::uint8_t { active_closed = 0, active_open = 1, active_pulsing = 2 };

// The mode of a relay output. It keeps the relay's usage counter, which only the selectors change, and
// refuses a change while the relay is in use.
class Par_TrPk final : public Par_Opcja {
public:
    Par_TrPk(Par_Opcja& active_state, Par_Form& formula);
    // The active state's option count follows the mode that the image holds: a read (a file, an undo, a
    // pop-up's cancel) may bring back a latched relay that pulses under a count left by a non-latched one.
    std::uint8_t transfer(image_cursor& cursor, transfer_mode mode) override;
    std::uint8_t option_available() override;
    void on_change(std::uint8_t old) override;

    // The active state offers Closed and Open only while the relay is non-latched, which it cannot pulse.
    void apply_active_state_rule();

    std::uint32_t usage = 0;   // active selectors that point at this relay

private:
    Par_Opcja& active_state_;
    Par_Form& formula_;
};

// The totaliser whose pulses a pulse output gives: one of the document's totaliser pairs, or none.
class Par_WybSum final : public Par_Poj {
public:
    Par_WybSum();
    void reset() override;
    std::uint8_t transfer(image_cursor& cursor, transfer_mode mode) override;
    bool report_line(std::string& buffer) override;
    void fill() override;
    std::uint8_t apply() override;

    // The value has this totaliser switched on (and is active).
    bool valid() const;

    std::uint8_t value = 255;   // process value number, 255 none
    std::uint8_t variant = 0;   // totaliser variant 0..3 (1, 2, H, L)
};

// One relay output.
class Par_Pk final : public Par_Gr {
public:
    explicit Par_Pk(std::uint8_t index);
    std::uint8_t menu_action(std::uint8_t a, std::uint8_t b, std::uint8_t c) override;
    // "Output RLn", and " [mode]" while it is not Off.
    void name_text(std::string& buffer) override;
    bool child_available(int c) override;
    line_availability available() override;

    Par_TrPk* mode() const;
    Par_Opcja* active_state() const;
    Par_Form* formula() const;
    Par_WybSum* totaliser() const;

private:
    std::uint8_t index_;
};

// The relay outputs group, root child 2, and the interface of the relays to the relay selectors.
class Par_MPk final : public Par_Gr {
public:
    Par_MPk();
    ~Par_MPk() override;

    // A read of the whole tree starts every usage counter at 0; every selector is read afterwards (the
    // root lays this group out before any group that holds selectors), and each counts again when its
    // owner activates it.
    void layout(image_cursor& cursor, transfer_mode mode) override;

    Par_Pk* relay(int r) const;
    // Out of range, or without the group: no relay (Off, unused).
    std::uint8_t mode_of(int r) const;
    std::uint32_t usage_of(int r) const;
    // When the mode differs: mode := m, then the active-state rule (never the refusal of a used relay).
    void set_mode(int r, std::uint8_t m);
    void use(int r);
    void release(int r);
};
