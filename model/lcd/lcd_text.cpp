// Text and symbols on the LCD preview with the device's fonts and symbol table.
#include <optional>

#include "model/lcd/lcd.h"
#include "model/lcd/lcd_tables.h"
#include "model/texts/device_texts.h"

namespace {

int current_font = 0;

constexpr std::size_t glyph_offsets = 192;
constexpr std::size_t symbol_count = 80;

struct glyph {
    int advance;
    int above;                               // rows above the base line
    std::span<const std::uint8_t> bitmap;    // empty for a blank glyph
};

unsigned read_offset(std::span<const std::uint8_t> table, std::size_t slot)
{
    return table[slot * 2] | (table[slot * 2 + 1] << 8);
}

// The bitmap starting at offset, or nothing when its rows would run past the table.
std::optional<std::span<const std::uint8_t>> bitmap_at(std::span<const std::uint8_t> table, std::size_t offset)
{
    if (offset + 2 > table.size()) return std::nullopt;
    std::size_t size = 2 + static_cast<std::size_t>(table[offset]) * table[offset + 1];
    if (size > table.size() - offset) return std::nullopt;
    return table.subspan(offset, size);
}

// The French set draws a few codes of the other character layout with plain letters. (German, Spanish
// and Portuguese share the set of Polish and English, which holds their letters where the two character
// layouts give one code two letters at spare codes; see lcd_shared_set_western_code.)
unsigned french_code(unsigned code)
{
    switch (code) {
    case 0xC3: return 'C';
    case 0xD1: return 'a';
    case 0xD3: return 'c';
    case 0xD5: case 0xD6: case 0xD7: return 'e';
    case 0xD9: return 'i';
    case 0xDF: return 'o';
    default: return code;
    }
}

std::optional<glyph> find_glyph(unsigned code)
{
    const bool french_set = lcd_french_font_set();
    if (french_set) code = french_code(code);
    else if (device_language_group() == language_group::western) code = lcd_shared_set_western_code(code);
    std::size_t slot;
    if (code >= 0x20 && code <= 0x7F) slot = (code - 0x20) * 2;
    else if (code >= 0xA0 && code <= 0xFF) slot = (code - 0xA0) * 2 + 1;
    else return std::nullopt;
    auto table = lcd_font_table(french_set, current_font == 2 ? 1 : current_font);
    if (table.size() < glyph_offsets * 2) return std::nullopt;
    std::size_t offset = read_offset(table, slot);
    if (offset < glyph_offsets * 2 || offset + 2 > table.size()) return std::nullopt;
    if (table[offset] == 0) return glyph{table[offset + 1], 0, {}};
    auto bitmap = bitmap_at(table, offset + 2);
    if (!bitmap) return std::nullopt;
    return glyph{table[offset], table[offset + 1], *bitmap};
}

}  // namespace

void lcd_set_font(int font)
{
    if (font >= 0 && font <= 4) current_font = font;
}

int lcd_font()
{
    return current_font;
}

bool lcd_french_font_set()
{
    return device_language() == 2;
}

int lcd_draw_text(lcd_buffer& lcd, int x, int y, std::string_view text)
{
    const bool measure = y == 0;
    const int start = x;
    bool first = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned code = static_cast<unsigned char>(text[i]);
        if (code == 0x60) {
            if (++i == text.size()) break;   // a grave accent at the end has nothing to escape
            code = (static_cast<unsigned char>(text[i]) + 0x80) & 0xFF;
        }
        auto g = find_glyph(code);
        if (!g) continue;
        if (!first) x += 1;
        first = false;
        if (!measure && !g->bitmap.empty()) lcd_bitmap(lcd, x, y - g->above, g->bitmap);
        x += g->advance;
    }
    return measure ? x - start : x;
}

int lcd_text_width(std::string_view text)
{
    static lcd_buffer unused{};   // never written: measuring draws nothing
    return lcd_draw_text(unused, 0, 0, text);
}

int lcd_text_width_in_font(int font, std::string_view text)
{
    const int current = lcd_font();
    lcd_set_font(font);
    const int width = lcd_text_width(text);
    lcd_set_font(current);
    return width;
}

void lcd_draw_centred_text(lcd_buffer& lcd, int x, int y, int width, std::string_view text)
{
    lcd_draw_text(lcd, x + (width - lcd_text_width(text)) / 2, y, text);
}

void lcd_draw_symbol(lcd_buffer& lcd, int x, int y, int symbol)
{
    if (symbol < 0 || static_cast<std::size_t>(symbol) >= symbol_count) return;
    auto table = lcd_symbol_table();
    if (table.size() < symbol_count * 2) return;
    std::size_t offset = read_offset(table, static_cast<std::size_t>(symbol));
    if (offset < symbol_count * 2 || offset + 2 > table.size()) return;
    if (auto bitmap = bitmap_at(table, offset + 2))
        lcd_bitmap(lcd, x - table[offset], y - table[offset + 1], *bitmap);
}
