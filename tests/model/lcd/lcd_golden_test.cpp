// The LCD preview drawn with the real fonts and symbols, compared with checked-in text images in golden/.
#include <algorithm>

#include "lcd_fixture.h"
#include "lcd_golden.h"
#include "model/lcd/lcd_tables.h"

namespace {

const std::string golden_dir = std::string(K316_SOURCE_DIR) + "/tests/model/lcd/golden/";

void expect_golden(const lcd_buffer& lcd, const std::string& name) { expect_lcd_golden(lcd, golden_dir, name); }

struct text_line {
    int font;
    int x, y;
    const char* text;
};

void draw_lines(lcd_buffer& lcd, std::initializer_list<text_line> lines)
{
    lcd_clear(lcd);
    for (const auto& line : lines) {
        lcd_set_font(line.font);
        lcd_draw_text(lcd, line.x, line.y, line.text);
    }
}

}  // namespace

// Both sets of fonts 0 and 1: ASCII, the national letters of both character layouts and the symbols.
TEST_F(LcdTest, TextsInEveryFontAndSetMatchTheirPictures)
{
    struct picture {
        const char* name;
        int language;
        std::initializer_list<text_line> lines;
    };
    const picture pictures[] = {
        {"small_font",
         1,
         {{0, 0, 7, " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMN"},
          {0, 0, 16, "OPQRSTUVWXYZ[\\]^_abcdefghijklmnopqrstuvwxyz{|}~"},
          {0, 0, 25, "Zak\xC5\x81""ad: \xE1\xE3\xE5\xEC\xEE\xEF\xF3\xF8\xFA \xC1\xC3\xC5\xCC\xCE\xCF\xD3\xD8\xDA"},
          {0, 0, 34, "\xA5 \xAA \xB2 \xB3 \xC4 \xCD \xD1 \xD2 \xE4 \xF4 \xFC `@ `t `*"},
          {0, 0, 43, "\xBF \xC2 \xD5 \xD9 \xE0 \xE2 \xE6 \xE7 \xE9 \xEA \xEB \xED \xF5 \xF6 \xF7 \xF9"},
          {0, 0, 52, "Pressure 1.250 MPa  Temp 180.5`tC"},
          {0, 0, 61, "qm 12345.67 kg/h  \xC4p 25.0 kPa"},
          {0, 0, 79, "base line on the last row: gjpqy"}}},
        {"large_font",
         1,
         {{1, 0, 10, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
          {1, 0, 23, "abcdefghijklmnopqrstuvwxyz"},
          {1, 0, 36, "0123456789 .,:;+-*/=()%<>"},
          {1, 0, 49, "\xE1\xE3\xE5\xEC\xEE\xEF\xF3\xF8\xFA \xC1\xC3\xC5\xCC\xCE\xCF\xD3\xD8\xDA"},
          {1, 0, 62, "\xA5\xAA\xB2\xB3\xC4\xCD\xD1\xD2\xE4\xF4\xFC\xBF\xC2\xD5\xD9\xE0\xE2\xE6\xE7\xE9\xEA\xEB\xED"},
          {2, 0, 75, "Font 2 draws as 1: 12.5`tC"}}},
        {"french_set",
         2,
         {{0, 0, 7, "Temp\xE5rature \xE0 l'entr\xE5""e: \xE1\xE3\xE5\xE6\xE7\xE9\xEA\xEC\xED\xEF\xF8"},
          {0, 0, 16, "Remapped: \xC3\xD1\xD3\xD5\xD6\xD7\xD9\xDF = CaceeeIo"},
          {1, 0, 30, "\xE0\xE1\xE3\xE5\xE6\xE7\xE9\xEF\xF8 \xC2\xCE\xD5"},
          {1, 0, 44, "D\xE5""bit massique"},
          {0, 0, 56, "\xBF\xC2\xCE\xD5\xD9\xE0\xE2\xE4\xEB\xEE\xF4\xF5\xF6\xF7\xF9"}}},
        {"marks_fonts",
         1,
         {{0, 2, 10, "q"}, {3, 8, 10, "m"}, {3, 8, 10, "S"},
          {0, 22, 10, "\xC4"}, {3, 28, 10, "\xF0"},
          {0, 40, 10, "\xCD"}, {3, 46, 10, "1"}, {0, 56, 10, "\xCD"}, {3, 62, 10, "2"},
          {0, 72, 10, "\xCD"}, {3, 78, 10, "\xC8"}, {0, 88, 10, "\xCD"}, {3, 94, 10, "\xCC"},
          {3, 0, 24, "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 12"},
          {1, 2, 45, "q"}, {4, 10, 45, "m"}, {4, 10, 45, "W"},
          {1, 26, 45, "\xC4"}, {4, 34, 45, "p"}, {1, 46, 45, "\xC4"}, {4, 54, 45, "\xF0"},
          {1, 66, 45, "\xCD"}, {4, 74, 45, "\xC8"},
          {4, 0, 62, "ABCDEFGHIJKLMNOPQRSTUVWXYZ 12"},
          {4, 0, 75, "abcdefghijklmnopqrstuvwxyz"}}},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.name);
        select_device_language(p.language);
        draw_lines(lcd, p.lines);
        expect_golden(lcd, p.name);
    }
}

// The configurator's icons on a two-row installation picture, and the rest of the symbol table.
TEST_F(LcdTest, SymbolsMatchTheirPictures)
{
    lcd_clear(lcd);
    // A pipe with arrows, gauge, flowmeter and thermometer as an installation picture places them.
    for (int y : {17, 51}) {
        lcd_horizontal_line(lcd, 0, y, 137);
        lcd_horizontal_line(lcd, 0, y + 10, 137);
    }
    lcd_draw_symbol(lcd, 5, 25, 43);
    lcd_draw_symbol(lcd, 0, 59, 44);
    lcd_draw_symbol(lcd, 2, 17, 73);
    lcd_set_font(0);
    lcd_draw_text(lcd, 18, 11, "p");
    lcd_draw_symbol(lcd, 30, 17, 74);
    lcd_draw_text(lcd, 42, 11, "q");
    lcd_set_font(3);
    lcd_draw_text(lcd, 47, 11, "m");
    lcd_draw_symbol(lcd, 58, 17, 75);
    lcd_set_font(0);
    lcd_draw_text(lcd, 64, 11, "T");
    lcd_draw_symbol(lcd, 117, 17, 78);
    lcd_draw_symbol(lcd, 117, 51, 78);
    for (int y : {19, 33, 47}) lcd_draw_symbol(lcd, 143, y, 76);
    lcd_horizontal_line(lcd, 144, 17, 16);
    lcd_horizontal_line(lcd, 143, 18, 17);
    lcd_horizontal_line(lcd, 144, 62, 16);
    lcd_horizontal_line(lcd, 143, 61, 17);
    lcd_draw_text(lcd, 70, 25, "Water");
    lcd_draw_text(lcd, 70, 59, "Steam");
    expect_golden(lcd, "installation_icons");

    // The whole symbol table, 32 symbols a picture in cells of 20 x 20 pixels, each symbol's top left
    // corner at its cell's top left corner.
    const auto table = lcd_symbol_table();
    for (int first = 0; first < 80; first += 32) {
        lcd_clear(lcd);
        for (int n = first; n < std::min(first + 32, 80); ++n) {
            const std::size_t offset = table[n * 2] | (table[n * 2 + 1] << 8);
            const int cell = n - first;
            lcd_draw_symbol(lcd, (cell % 8) * 20 + table[offset], (cell / 8) * 20 + table[offset + 1], n);
        }
        expect_golden(lcd, "symbols_from_" + std::to_string(first));
    }
}
