// The 18 process values of a main application and their group "Units and tags".
#pragma once

#include "model/values/par_kan.h"

class Par_JednL;
class Par_Opis;

// How a value of a main application is obtained; derived from the installation, never stored.
enum value_state : std::uint8_t {
    state_absent = 0,
    state_measured = 1,
    state_computed = 2,
    state_saturation_distance = 3,   // computed distance to saturation (superheat of steam)
};

// The children of a main application's value.
enum main_value_child : int { main_value_unit = 0, main_value_tag = 1 };

class Par_KanU final : public Par_Kan {
public:
    Par_KanU(std::uint8_t application, std::uint8_t quantity);

    void reset() override;
    std::uint8_t signal_kind() override;
    std::uint8_t value_flags() override;
    bool primary_display() override;
    std::uint8_t transmitter_restricted() override;
    std::uint8_t input_category() override;
    std::uint8_t application_of() override;
    Par_JednL* unit_leaf() override;
    Par_Opis* tag_leaf() override;
    void draw_symbol(int x, int y, std::uint8_t style) override;
    std::string symbol_text() override;
    void device_symbol(std::string& out) override;
    // The value's line is active only while the value is measured or computed.
    line_availability available() override { return static_cast<line_availability>(value_flags() & value_activity); }
    bool child_available(int i) override;

    // The state and the medium mark (0 none) that the application's installation gives the value.
    void set_derived(value_state state, char medium_mark);
    // The symbol text that the value of quantity q would have in this state, with this medium mark, in an
    // application of this installation code.
    static std::string symbol_text_of(std::uint8_t q, value_state state, char medium_mark, std::uint8_t installation);
    value_state state() const { return state_; }
    char medium_mark() const { return mark_; }
    std::uint8_t application() const { return application_; }
    std::uint8_t quantity() const { return quantity_; }

private:
    struct symbol_parts {
        char letter = 0;
        char subscript = 0;   // 0: none, or left out
    };
    static symbol_parts symbol_of(std::uint8_t q, value_state state, std::uint8_t installation);
    symbol_parts symbol() const;

    value_state state_ = state_absent;
    std::uint8_t application_;
    std::uint8_t quantity_;
    char mark_ = 0;
};

class Par_MKanU final : public Par_Gr {
public:
    explicit Par_MKanU(std::uint8_t application);
    Par_KanU* value(int q) const;
};
