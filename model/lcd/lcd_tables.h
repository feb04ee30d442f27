// The LCD font and symbol tables, generated at build time from the grids in resources/fonts.
#pragma once

#include <cstdint>
#include <span>

// Font 0, 1, 3 or 4 of the French set or of the set of every other language; empty for any other
// number. Layout: 192 little-endian 16-bit glyph offsets from the table's start (0: no glyph), then
// the glyphs.
std::span<const std::uint8_t> lcd_font_table(bool french, int font);

// The 80 symbols: 80 little-endian 16-bit offsets from the table's start, then per symbol its x and
// y offset and its bitmap.
std::span<const std::uint8_t> lcd_symbol_table();

// In the font set shared by every language but French, the code that holds the Western letter of a code
// whose Central European letter differs (the code itself for every other code).
unsigned lcd_shared_set_western_code(unsigned code);
