// An auxiliary value (process values 54 to 61): a value that an installation does not give by itself,
// measured from an input (a temperature, a pressure or another quantity) or computed by a formula, with
// a unit of the table or a typed one, a tag and a symbol of one or two characters. It belongs to one of
// the six applications or to none (free). 39 image bytes: the application and the display position,
// then its leaves.
#pragma once

#include <array>
#include <optional>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/params/par_opcja.h"
#include "model/tree/group_registry.h"
#include "model/values/par_kan.h"

class Par_Form;
class Par_JednD;
class Par_Symb;

enum auxiliary_child : int {
    auxiliary_type = 0,
    auxiliary_ignore_units = 1,
    auxiliary_formula = 2,
    auxiliary_unit = 3,
    auxiliary_tag = 4,
    auxiliary_symbol = 5,
    auxiliary_child_count = 6,
};

// The options of the type.
enum auxiliary_type_option : std::uint8_t {
    type_temperature = 0,
    type_pressure = 1,
    type_other = 2,
    type_computed = 3,
    auxiliary_type_count = 4,
};

// The options of "Ignore units": option 0 is "Yes".
enum ignore_units_option : std::uint8_t { units_ignored = 0, units_checked = 1, ignore_units_count = 2 };

class Par_KanD;

// The type or "Ignore units" of an auxiliary value: its value decides whether a change stands.
class Par_OpD final : public Par_Opcja {
public:
    Par_OpD(Par_KanD& owner, int which);
    void on_change(std::uint8_t old) override;

private:
    Par_KanD& owner_;
    int which_;   // auxiliary_type or auxiliary_ignore_units
};

class Par_KanD final : public Par_Kan {
public:
    // Auxiliary value `index` (0..7): process value 54 + index.
    explicit Par_KanD(std::uint8_t index);

    // Every leaf to its default, "No" for ignoring units, the unit of a temperature; free, at the display
    // position of its index.
    void reset() override;
    // The application and the display position lie in the two bytes before the leaves (moved with them
    // after every transfer and layout). Read, an application past the six reads as none, an option past
    // its list as its default.
    void layout(image_cursor& cursor, transfer_mode mode) override;
    // An edit below the value: a change of the unit to another quantity is refused while a formula uses
    // the value, and switches its totalisers off (when the user agrees); the value is read from its
    // input again. Answers 3 when it became computed or measured. A formula pop-up that an edit opened is
    // checked so when it finishes, against the settings from before it opened.
    std::uint8_t menu_action(std::uint8_t a, std::uint8_t b, std::uint8_t c) override;

    std::uint8_t signal_kind() override;
    std::uint8_t value_flags() override;
    std::uint8_t input_category() override;
    std::uint8_t application_of() override { return application; }
    Par_JednL* unit_leaf() override;
    Par_Opis* tag_leaf() override;
    void draw_symbol(int x, int y, std::uint8_t style) override;
    std::string symbol_text() override;
    // A value of the walked application whose two symbol bytes are the text's first two.
    bool has_symbol(std::string_view text) override;
    void device_symbol(std::string& out) override;
    // Computed with units checked, the value takes the formula's result unit.
    void take_formula_unit(const unit_record& unit) override;
    // Each application lists only its own auxiliary values.
    line_availability available() override;
    // A measured value has no formula and ignores no units; the unit of a value whose input takes it
    // from a protocol is fixed.
    bool child_available(int i) override;

    // An option changed from `old` (the Par_OpD asks): false refuses it, and the option goes back.
    bool option_changed(int which, std::uint8_t old);

    // Given to application `a` as a new value: every leaf from its default at the value's display
    // position.
    void take_for(std::uint8_t a);
    // Free again, every leaf from its default, at display position `position`.
    void make_free(std::uint8_t position);

    std::uint8_t index() const { return static_cast<std::uint8_t>(number() - first_auxiliary_value); }
    std::uint8_t type() const;
    bool computed() const { return type() == type_computed; }
    bool units_checked_now() const;
    Par_OpD& option(int which) const;
    Par_Form& formula() const;
    Par_JednD& unit() const;
    Par_Symb& symbol() const;

    std::uint8_t application = no_application;
    std::uint8_t display_position = 0;

private:
    // What an edit may have to put back.
    struct kept_settings {
        std::uint8_t type;
        std::uint8_t ignore_units;
        std::uint8_t unit;
        std::array<char, 7> typed;
        std::string coded_formula;
        unit_record record;   // of the unit
    };
    kept_settings keep() const;
    // The settings from before the edit that opened a pop-up, until the pop-up finishes.
    std::optional<kept_settings> before_popup_;
    void put_back(const kept_settings& kept);
    // After an edit that changed the unit to another quantity: false when the change must be put back.
    bool unit_change_allowed(std::uint8_t& answer);
    // Released from its input and, while measured, given it back when the input still takes it.
    void read_from_input_again();
    void values_moved(transfer_mode mode) override;
    void transfer_own_bytes(image_cursor at, transfer_mode mode);
    void set_unit_for_type();
    void set_unit_from(const unit_record& unit);
    // The formula's uses and dependencies counted again, as the options now ask.
    void recount_formula();
};
