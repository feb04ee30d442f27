#include "model/values/par_symb.h"

#include "model/lcd/lcd.h"
#include "model/texts/device_texts.h"
#include "model/tree/context.h"
#include "model/tree/walk_state.h"
#include "model/values/value_names.h"

namespace {

constexpr int symbol_width_limit = 12;   // pixels in font 0
constexpr std::size_t symbol_length = 2;

}  // namespace

Par_Symb::Par_Symb() : Par_Poj("Symbol") {}

std::uint8_t Par_Symb::transfer(image_cursor& cursor, transfer_mode mode)
{
    for (std::size_t i = 0; i < symbol_length; ++i) {
        if (writes_image(mode))
            cursor[i] = static_cast<std::uint8_t>(symbol[i]);
        else
            symbol[i] = static_cast<char>(cursor[i]);
    }
    symbol[symbol_length] = 0;
    cursor += symbol_length;
    return 0;
}

bool Par_Symb::report_line(std::string& buffer)
{
    buffer = *name() ? name() : "----";
    return true;
}

void Par_Symb::fill()
{
    tree_context& doc = *current_document;
    doc.caption = application_letter(current_walk.walked_application) + ".";
    doc.value_text = text();
}

std::uint8_t Par_Symb::apply()
{
    const std::string entered = current_document->entered_text ? current_document->entered_text : "";
    if (entered.size() > symbol_length) {
        device_message_box(device_text(text_symbol_too_long), message_ok);
        return answer_nothing;
    }
    if (entered.empty() || entered == text()) return answer_nothing;
    if (symbol_in_use(entered, true)) {
        device_message_box(device_text(text_symbol_in_use), message_ok);
        return answer_nothing;
    }
    if (lcd_text_width_in_font(0, entered) > symbol_width_limit) {
        device_message_box(device_text(text_symbol_too_wide), message_ok);
        return answer_nothing;
    }
    symbol.fill(0);
    for (std::size_t i = 0; i < entered.size(); ++i) symbol[i] = entered[i];
    return answer_value_changed;
}
