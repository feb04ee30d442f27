// The LCD preview: a 160 x 80 picture of the device's display, drawn with the device's fonts and
// symbols. Every primitive clips to the buffer, so callers may draw partly (or wholly) outside it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

constexpr int lcd_width = 160;
constexpr int lcd_height = 80;

// One byte per pixel, row by row: 0 light, 1 dark.
using lcd_buffer = std::array<std::uint8_t, lcd_width * lcd_height>;

enum lcd_rectangle_mode : int { lcd_rect_dark = 0, lcd_rect_light = 1, lcd_rect_invert = 2 };

// Every pixel light.
void lcd_clear(lcd_buffer& lcd);
// Pixels x .. x + length - 1 of row y dark.
void lcd_horizontal_line(lcd_buffer& lcd, int x, int y, int length);
// Rows y .. y + length - 1 of column x dark.
void lcd_vertical_line(lcd_buffer& lcd, int x, int y, int length);
// The rectangle made dark (mode 0), light (1) or inverted (2); any other mode draws nothing.
void lcd_rectangle(lcd_buffer& lcd, int x, int y, int width, int height, int mode);
// A bitmap (bytes per row, row count, rows with the most significant bit leftmost): every set bit
// inverts the pixel at (x + column, y + row), so drawing it twice erases it. A bitmap whose rows do
// not fit in the given bytes draws nothing.
void lcd_bitmap(lcd_buffer& lcd, int x, int y, std::span<const std::uint8_t> bitmap);

// The current font, model-wide: 0 small, 1 large, 2 the same as 1, 3 and 4 the small marks fonts that
// go with fonts 0 and 1. Other numbers leave the font as it is.
void lcd_set_font(int font);
int lcd_font();
// The font set follows the model language byte: French (2) has its own set of fonts 0 and 1, every
// other language shares one, in which German, Spanish and Portuguese see the letters of their own
// character layout where it differs from the Polish one.
bool lcd_french_font_set();

// Draws text in the current font with its base line at y and answers the x after it; with y = 0 the text
// is only measured and the answer is its width. A grave accent makes the next character code + 128 (a
// grave accent at the end is dropped); one pixel of spacing follows every drawn character but the last;
// a character without a glyph draws nothing and takes no room.
int lcd_draw_text(lcd_buffer& lcd, int x, int y, std::string_view text);
// The width in pixels of text in the current font.
int lcd_text_width(std::string_view text);
// The width of text in `font`; the current font stays as it is (checks measure while the model draws).
int lcd_text_width_in_font(int font, std::string_view text);
// Draws text centred in the field x .. x + width - 1: it starts at x + (width - text width) / 2,
// rounded toward zero, so a text wider than its field starts left of x by half the excess.
void lcd_draw_centred_text(lcd_buffer& lcd, int x, int y, int width, std::string_view text);
// Draws symbol 0..79 with its reference point at (x, y); any other number draws nothing.
void lcd_draw_symbol(lcd_buffer& lcd, int x, int y, int symbol);
