#include "model/values/par_kanu.h"

#include "model/lcd/lcd.h"
#include "model/texts/device_texts.h"
#include "model/tree/child_rows.h"
#include "model/tree/context.h"
#include "model/values/par_jedn.h"
#include "model/values/par_opis.h"
#include "model/values/quantities.h"
#include "model/values/value_links.h"
#include "model/values/value_names.h"

namespace {

constexpr int computed_letter = 4;   // the device letter that marks a computed value's subscript
constexpr char compact_p = '\xF0';   // a small "p" that fits under a Delta in the compact form

constexpr auto value_rows = std::to_array<help_row<main_value_child>>({
    {main_value_unit, text_help_value_unit},
    {main_value_tag, text_help_value_tag},
});
static_assert(rows_in_child_order(value_rows, main_value_child_count));

// The small font that goes with main font 0, 1 and 2.
int small_font(int main_font) { return main_font == 0 ? 3 : main_font == 1 ? 4 : 1; }

}  // namespace

Par_KanU::Par_KanU(std::uint8_t application, std::uint8_t quantity)
    : Par_Kan(static_cast<std::uint8_t>(application * quantity_count + quantity), main_value_child_count,
              help_column<value_rows>()),
      application_(application),
      quantity_(quantity)
{
    add(main_value_unit, new Par_JednL(device_text(text_unit)))->value = number();
    add(main_value_tag, new Par_Opis(tag_kind::value));
}

Par_JednL* Par_KanU::unit_leaf() { return static_cast<Par_JednL*>(child(main_value_unit)); }
Par_Opis* Par_KanU::tag_leaf() { return static_cast<Par_Opis*>(child(main_value_tag)); }

void Par_KanU::reset()
{
    Par_Gr::reset();
    unit_leaf()->unit = default_unit_of_quantity(quantity_);
}

void Par_KanU::set_derived(value_state state, char medium_mark)
{
    state_ = state;
    mark_ = medium_mark;
}

std::uint8_t Par_KanU::signal_kind() { return state_ == state_absent ? 0 : signal_kind_of_input(); }

std::uint8_t Par_KanU::value_flags()
{
    switch (state_) {
    case state_absent: return value_of_main_application | value_formula_with_units;
    case state_saturation_distance:
        return value_of_main_application | value_formula_with_units | value_saturation_distance;
    default: return value_of_main_application | value_formula_with_units | (primary_display() ? 1 : 2);
    }
}

bool Par_KanU::primary_display() { return quantity_of(quantity_).primary_display; }

std::uint8_t Par_KanU::transmitter_restricted()
{
    const input_category_code category = quantity_of(quantity_).category;
    const bool free = category == input_temperature || category == input_pressure ||
                      quantity_ == quantity_mass_flow_1 || quantity_ == quantity_mass_flow_2;
    return free ? 0 : 1;
}

std::uint8_t Par_KanU::input_category()
{
    return state_ == state_measured ? quantity_of(quantity_).category : input_none;
}

std::uint8_t Par_KanU::application_of() { return state_ == state_absent ? no_application : application_; }

bool Par_KanU::child_available(int i)
{
    if (i != 0) return true;
    value_input_links* inputs = current_document->groups.value_inputs;
    return !(inputs && inputs->protocol_input(number()));
}

Par_KanU::symbol_parts Par_KanU::symbol_of(std::uint8_t q, value_state state, std::uint8_t installation)
{
    if (q == quantity_power_1 && is_gas(installation)) return {'q', 0};
    const char* base = quantity_symbol(q);
    symbol_parts parts{base[0], base[0] ? base[1] : char(0)};
    const char computed = device_letter(computed_letter)[0];
    if (parts.subscript == computed && state == state_measured) parts.subscript = 0;
    return parts;
}

Par_KanU::symbol_parts Par_KanU::symbol() const
{
    return symbol_of(quantity_, state_, installation_code_of(application_));
}

std::string Par_KanU::symbol_text_of(std::uint8_t q, value_state state, char medium_mark, std::uint8_t installation)
{
    const symbol_parts s = symbol_of(q, state, installation);
    std::string out = s.letter == rho_character ? "ro" : s.letter == delta_character ? "d" : std::string(1, s.letter);
    if (s.subscript) out += s.subscript;
    if (medium_mark) out += medium_mark;
    return out;
}

std::string Par_KanU::symbol_text()
{
    return symbol_text_of(quantity_, state_, mark_, installation_code_of(application_));
}

void Par_KanU::device_symbol(std::string& out)
{
    const symbol_parts s = symbol();
    out += s.letter;
    if (s.subscript) {
        out += '\x1E';
        out += s.subscript;
    }
    if (mark_) {
        out += '\x1F';
        out += mark_;
    }
}

void Par_KanU::draw_symbol(int x, int y, std::uint8_t style)
{
    lcd_buffer& lcd = current_document->lcd;
    const int font = style & 3;
    const bool compact = (style & 0x10) != 0;
    const symbol_parts s = symbol();
    lcd_set_font(font);
    x = lcd_draw_text(lcd, x, y, std::string(1, s.letter)) + (font < 2 ? 1 : 2);
    if (s.subscript == 'T') {
        // The T joins the Delta.
        lcd_draw_text(lcd, x - (font == 2 ? 4 : 2), y, "T");
    } else if (s.subscript) {
        const char sub = font == 0 && compact && s.subscript == 'p' ? compact_p : s.subscript;
        lcd_set_font(small_font(font));
        lcd_draw_text(lcd, x, font == 2 && s.subscript != 'p' ? y + 2 : y, std::string(1, sub));
    }
    if (mark_) {
        if (compact) --y;
        lcd_set_font(small_font(font));
        lcd_draw_text(lcd, x, font == 2 ? y - 11 : y, std::string(1, mark_));
    }
    lcd_set_font(font);
}

Par_MKanU::Par_MKanU(std::uint8_t application) : Par_Gr(device_text(text_units_and_tags), quantity_count)
{
    for (int q = 0; q < quantity_count; ++q) add(q, new Par_KanU(application, static_cast<std::uint8_t>(q)));
}

Par_KanU* Par_MKanU::value(int q) const { return static_cast<Par_KanU*>(child(q)); }
