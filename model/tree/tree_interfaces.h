// What the document and the tree framework need of the groups that the parameter trees are made of.
// The groups implement these and register themselves in their document while they are built.
#pragma once

#include <cstdint>
#include <string>

// Bits of a process value's flags.
enum value_flag : std::uint8_t {
    value_activity = 0x03,             // 0 inactive, 1 or 2 active
    value_saturation_distance = 0x04,
    value_of_main_application = 0x08,
    value_auxiliary = 0x10,
    value_formula_with_units = 0x20,
};

constexpr bool is_active(std::uint8_t flags) { return (flags & value_activity) != 0; }

// A process value as the document's derived tables and the parameter kinds see it.
class process_value {
public:
    virtual ~process_value() = default;
    // value_flag bits.
    virtual std::uint8_t value_flags() = 0;
    // 0 none, 1 flow or other measurement, 2 temperature, 3 pressure.
    virtual std::uint8_t input_category() = 0;
    // 0..5 for the applications A, B, C, X, Y, Z; 255 none.
    virtual std::uint8_t application_of() = 0;
    // The value's displayed name (its application letter, symbol and tag).
    virtual void name_text(std::string& buffer) = 0;
    // The text of the value's own unit, which numbers that follow the value show; empty without one.
    virtual std::string unit_text() { return {}; }
};

// The root of the settings tree: the screen engine's walk to an item, and what changes the settings
// outside that walk (the pop-ups that show a group's own items, the questions whose answers change the
// settings).
class settings_root {
public:
    virtual ~settings_root() = default;
    // Brings the image up to date with the tree after a change made outside a walk.
    virtual void refresh_after_change() = 0;

    // The walk to the item of the exchange area for an action, which knows whether the image followed the
    // tree (held what writing the whole tree would put there) as it began: after an accepted edit or a
    // finished pop-up the image is brought up to date, and when it followed, an edit that changed one leaf
    // alone writes only that leaf's group. Answers the walk's answer and whether the image follows the
    // tree after it, which it does once a refresh has run.
    struct walk_result {
        std::uint8_t answer;
        bool image_follows_tree;
    };
    virtual walk_result walk_to_item(bool image_followed_tree) = 0;
};

// The totaliser menu: which totaliser variants of each process value are on.
class totaliser_masks {
public:
    virtual ~totaliser_masks() = default;
    // Bit g set: variant g (1, 2, H, L) of `value` is on.
    virtual std::uint8_t totaliser_mask(int value) = 0;
};

// The current outputs: the process value each output carries.
class current_outputs {
public:
    virtual ~current_outputs() = default;
    // The process value number of output `output` (0 or 1), 255 none.
    virtual std::uint8_t output_value(int output) = 0;
};

// The input assignment: its tables are derived from the values and are rebuilt after every read.
class input_assignment {
public:
    virtual ~input_assignment() = default;
    virtual void rebuild_tables() = 0;
    // The unit of the quantity that measuring input k (0-based) measures, which its numbers show; empty
    // while no value is read from it.
    virtual std::string input_unit_text(int k) = 0;
};

// An application, main or auxiliary: whether it shows anywhere.
class measurement_application {
public:
    virtual ~measurement_application() = default;
    virtual bool in_use() = 0;
};

// A differential-pressure flow element of a main application.
class flow_element_scale {
public:
    virtual ~flow_element_scale() = default;
    // After the unit of process value `value` changed (255: after anything): a maker's flowmeter gives the
    // input of its differential pressure value its full scale in that value's unit.
    virtual void push_full_scale(std::uint8_t value) = 0;
};

// Installation codes: byte 0 of a main application's installation description, a medium code 0..13,
// no_medium, or the letter of a user medium.
constexpr std::uint8_t no_medium = 14;
constexpr bool is_gas(std::uint8_t code) { return code >= 10 && code <= 13; }

// A main application: its installation code chooses the frame of its screen and marks its values.
class installation_description {
public:
    virtual ~installation_description() = default;
    virtual std::uint8_t installation_code() = 0;
};

// The installation code of main application a of the current document; no_medium when there is none.
std::uint8_t installation_code_of(std::uint8_t application);
