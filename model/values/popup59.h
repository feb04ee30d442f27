// The formula pop-up (popup id 59): the formula of a formula leaf being edited as a text, with the key
// grids of value symbols, operators and digits that insert at the cursor, the error of the last compile
// with its characters selected, and OK, which compiles the text and finishes the pop-up when it is a
// formula. The dialog of frame 59 shows it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/formula/formula_environment.h"
#include "model/formula/formula_errors.h"
#include "model/sett.h"
#include "model/tree/popups.h"

class Par_Form;

// The fields of the pop-up's items (byte 0 of the item id; the grids take the cell in byte 2).
enum popup59_field : std::uint8_t {
    formula_field_text = 3,     // the formula memo
    formula_field_error = 4,    // the error's title and explanation
    formula_field_ok = 5,
    formula_field_keys = 6,     // 8 x 8: value symbols in cells 1..56, operators in 57..64
    formula_field_hint = 7,
    formula_field_digits = 8,   // 3 x 4: "7894561230.e"; every other field is this grid too
};

constexpr int formula_value_keys = 56;
constexpr int formula_key_cells = 64;
constexpr char formula_digit_keys[] = "7894561230.e";
constexpr std::size_t formula_text_cap = 5000;   // bytes of the edited text
constexpr std::uint8_t no_key = 255;

class popup59 final : public popup {
public:
    // The pop-up on `text` of the formula of `leaf`, with `error` pending (none: code 0).
    popup59(Par_Form& leaf, std::string text, formula_error error);

    void fill(std::uint32_t item) override;
    void help(std::uint32_t) override {}
    std::uint8_t edit(std::uint32_t item) override;
    std::uint8_t popup_id() override { return popup_formula; }

    const std::string& text() const { return text_; }
    const formula_error& error() const { return error_; }
    int cursor() const { return cursor_; }
    int selection() const { return selection_; }
    std::uint8_t key_value(int cell) const;

private:
    // The text with `inserted` in place of the selection, the cursor behind it; refused (answer 0) when
    // the text would pass its cap.
    std::uint8_t insert(std::string_view inserted);
    // A new text: the pending error belonged to the old one.
    void change_text(std::string text);

    Par_Form& leaf_;
    formula_error error_;
    std::string text_;
    int cursor_ = 0;      // in bytes of the text
    int selection_ = 0;   // bytes selected from the cursor on
    std::array<std::uint8_t, formula_value_keys> keys_{};
    value_states states_{};
};
