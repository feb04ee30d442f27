#include "model/values/popup59.h"

#include <algorithm>
#include <iterator>

#include "model/formula/formula_book.h"
#include "model/texts/device_texts.h"
#include "model/tree/context.h"
#include "model/values/par_form.h"
#include "model/values/value_links.h"
#include "model/values/value_names.h"

namespace {

constexpr char message_prefix = '\x08';   // a device message's text begins with it and one more byte

// Cells 57..64 of the key grid: what each shows and what it inserts.
struct operator_key {
    const char* caption;
    const char* inserted;
};
constexpr operator_key operator_keys[formula_key_cells - formula_value_keys] = {
    {"+", "+"}, {"-", "-"}, {"*", "*"}, {"/", "/"}, {"\x1D", "sqrt("}, {"(", "("}, {")", ")"}, {"", ""},
};

// The title and explanation of an error, "\n\n" between them. The rows of a refused value (28, 29) are
// one device message whose explanation continues its title: they are joined as the message box shows
// them, without the message's prefix.
std::string error_text(int code)
{
    std::string_view title = formula_error_title(code);
    const std::string_view explanation = formula_error_explanation(code);
    const bool message = !title.empty() && title[0] == message_prefix;
    if (message) title.remove_prefix(std::min<std::size_t>(2, title.size()));
    std::string text(title);
    if (!explanation.empty()) text += std::string(message ? "" : "\n\n") + std::string(explanation);
    return text;
}

// The caption of the formula memo: the owner's caption (a value with its application letter, a relay
// output as "RL" and its number) and " =".
std::string formula_caption(std::uint8_t owner)
{
    tree_context& doc = *current_document;
    doc.caption.clear();
    if (owner < formula_value_count)
        value_caption(owner, value_style_letter, no_variant);
    else
        doc.caption = "RL" + std::to_string(owner - formula_relay_owner + 1);
    return doc.caption + " =";
}

}  // namespace

popup59::popup59(Par_Form& leaf, std::string text, formula_error error)
    : leaf_(leaf), error_(error), text_(std::move(text))
{
    if (text_.size() > formula_text_cap) text_.resize(formula_text_cap);
    cursor_ = static_cast<int>(text_.size());
    keys_.fill(no_key);
    tree_context& doc = *current_document;
    states_ = doc.formulas.states_of(leaf.owner());
    if (!doc.groups.formulas) return;
    int cell = 0;
    for (std::uint8_t v : doc.groups.formulas->offered_values()) {
        if (cell == formula_value_keys) break;
        if (v < formula_value_count) keys_[static_cast<std::size_t>(cell++)] = v;
    }
}

std::uint8_t popup59::key_value(int cell) const
{
    return cell >= 1 && cell <= formula_value_keys ? keys_[static_cast<std::size_t>(cell - 1)] : no_key;
}

void popup59::fill(std::uint32_t item)
{
    tree_context& doc = *current_document;
    const item_id id = item_id::unpack(item);
    doc.caption.clear();
    switch (id.field) {
    case formula_field::text:
        doc.caption = formula_caption(leaf_.owner());
        if (error_ && error_.position >= text_.size()) {
            // An error at the end of the text selects a space there, put there for it unless the text
            // ends with one already (so that showing the error again adds none).
            if ((text_.empty() || text_.back() != ' ') && text_.size() < formula_text_cap) text_ += ' ';
            doc.selection_start = static_cast<int>(text_.size()) - 1;
            doc.selection_length = text_.empty() ? 0 : 1;
        } else if (error_) {
            doc.selection_start = error_.position;
            doc.selection_length = std::min<int>(error_.length, static_cast<int>(text_.size()) - error_.position);
        } else {
            doc.selection_start = cursor_;
            doc.selection_length = 0;
        }
        doc.value_text = text_;
        return;
    case formula_field::error: {
        if (!error_) {
            doc.item_flags = 0;
            return;
        }
        doc.caption = error_text(error_.code);
        return;
    }
    case formula_field::ok:
        doc.caption = "OK";
        return;
    case formula_field::keys:
        if (id.cell == 0) {
            doc.grid_layout = {formula_key_cells};
        } else if (const std::uint8_t v = key_value(id.cell); v != no_key) {
            value_caption(v, value_style_letter, no_variant);
        } else if (id.cell > formula_value_keys && id.cell <= formula_key_cells) {
            doc.caption = operator_keys[id.cell - formula_value_keys - 1].caption;
        } else {
            doc.item_flags = 0;
        }
        return;
    case formula_field::hint:
        doc.caption = device_text(text_hint);
        return;
    default:
        if (id.cell == 0)
            doc.grid_layout = {static_cast<std::uint8_t>(std::size(formula_digit_keys) - 1)};
        else if (id.cell < std::size(formula_digit_keys))
            doc.caption = std::string(1, formula_digit_keys[id.cell - 1]);
        else
            doc.item_flags = 0;
        return;
    }
}

std::uint8_t popup59::edit(std::uint32_t item)
{
    tree_context& doc = *current_document;
    const item_id id = item_id::unpack(item);
    switch (id.field) {
    case formula_field::text: {
        std::string entered = doc.entered_text ? doc.entered_text : "";
        if (entered.size() > formula_text_cap) entered.resize(formula_text_cap);
        change_text(std::move(entered));
        const int size = static_cast<int>(text_.size());
        cursor_ = std::clamp(doc.selection_start, 0, size);
        selection_ = std::clamp(doc.selection_length, 0, size - cursor_);
        return answer_value_changed;
    }
    case formula_field::ok: {
        const formula_error error = leaf_.enter_text(text_);
        if (!error) return popup_finished;
        error_ = error;
        return answer_items_changed;
    }
    case formula_field::keys: {
        if (const std::uint8_t v = key_value(id.cell); v != no_key) {
            const std::uint8_t state = states_[v];
            if (state == value_own || state == value_dependent) {
                const std::string message = std::string(device_text(text_value_refused)) +
                                            device_text(state == value_own ? text_own_value : text_dependent_value);
                device_message_box(message.c_str(), message_ok);
                return answer_nothing;
            }
            const value_symbol& symbol = doc.formulas.environment().symbols()[v];
            if (symbol.application >= formula_application_count) return answer_nothing;
            return insert(std::string(1, formula_application_letters[symbol.application]) + "." +
                          std::string(symbol_view(symbol)));
        }
        if (id.cell > formula_value_keys && id.cell <= formula_key_cells)
            return insert(operator_keys[id.cell - formula_value_keys - 1].inserted);
        return answer_nothing;
    }
    case formula_field::error:
    case formula_field::hint:
        return answer_nothing;
    default:
        if (id.cell >= 1 && id.cell < std::size(formula_digit_keys))
            return insert(std::string_view(&formula_digit_keys[id.cell - 1], 1));
        return answer_nothing;
    }
}

std::uint8_t popup59::insert(std::string_view inserted)
{
    if (inserted.empty()) return answer_nothing;
    const auto at = static_cast<std::size_t>(std::clamp(cursor_, 0, static_cast<int>(text_.size())));
    const auto removed = std::min(static_cast<std::size_t>(std::max(selection_, 0)), text_.size() - at);
    if (text_.size() - removed + inserted.size() > formula_text_cap) return answer_nothing;
    std::string text = text_.substr(0, at);
    text += inserted;
    text += text_.substr(at + removed);
    change_text(std::move(text));
    cursor_ = static_cast<int>(at + inserted.size());
    selection_ = 0;
    return answer_items_changed;
}

void popup59::change_text(std::string text)
{
    if (text == text_) return;
    text_ = std::move(text);
    error_ = {};
}
