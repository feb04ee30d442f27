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
#include "model/sett_fields_dialogs.h"
#include "model/tree/popups.h"

class Par_Form;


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
