// A process value: a quantity the device computes or measures, shows, totalises, archives and compares
// with thresholds. Each registers itself in the document's process value table under its number.
#pragma once

#include <string>
#include <string_view>

#include "model/tree/par.h"
#include "model/tree/tree_interfaces.h"
#include "model/units/unit_table.h"

class Par_JednL;
class Par_Opis;

class Par_Kan : public Par_Gr, public process_value {
public:
    Par_Kan(std::uint8_t number, std::uint8_t count, const text_ref* help);
    ~Par_Kan() override;

    std::uint8_t number() const { return number_; }

    // 0 inactive; else 1, or by the mode of its assigned input: 2 pulse, 3 state.
    virtual std::uint8_t signal_kind() = 0;
    virtual bool primary_display() { return true; }
    virtual std::uint8_t transmitter_restricted() { return 0; }
    virtual Par_JednL* unit_leaf() = 0;
    virtual Par_Opis* tag_leaf() = 0;
    // Draws the symbol into the document's LCD preview; style bits 0-1 the main font, 0x10 compact.
    virtual void draw_symbol(int x, int y, std::uint8_t style) = 0;
    // The symbol as screens and formulas write it (rho as "ro", Delta as "d").
    virtual std::string symbol_text() = 0;
    virtual bool has_symbol(std::string_view text) { return symbol_text() == text; }
    // Appends the symbol in display form: subscript after 0x1E, medium mark after 0x1F.
    virtual void device_symbol(std::string& out) = 0;
    // A new formula of the value was accepted with this result unit: an auxiliary value computed with
    // units takes it as its own; the others keep theirs.
    virtual void take_formula_unit(const unit_record&) {}

    // The walked value becomes this one, and stays so after the walk.
    std::uint8_t menu_action(std::uint8_t a, std::uint8_t b, std::uint8_t c) override;
    // Application letter, ".", symbol, " " and tag.
    void name_text(std::string& buffer) override;
    // The text of its unit leaf.
    std::string unit_text() override;

protected:
    // The signal kind of an active value: 1, unless an input in pulse (2) or state (3) mode feeds it.
    std::uint8_t signal_kind_of_input();

private:
    std::uint8_t number_;
};
