// The font and symbol data against the places where the model draws them: the installation picture's
// icons, the compact "p" and the pixel limits that decide whether a symbol or unit fits.
#include <algorithm>

#include "lcd_fixture.h"

namespace {

struct box {
    int left = lcd_width, top = lcd_height, right = -1, bottom = -1;   // inclusive; right < 0: empty
};

box ink(const lcd_buffer& lcd)
{
    box b;
    for (int y = 0; y < lcd_height; ++y)
        for (int x = 0; x < lcd_width; ++x)
            if (lcd[y * lcd_width + x]) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

}  // namespace

// Each icon at a place where the installation picture draws it, with the room it has there: a pipe's top
// line at y = 34 and its bottom line at 44, the exchanger between x = 143 and the right edge.
TEST_F(LcdTest, InstallationIconsFitTheRoomThePictureGivesThem)
{
    struct {
        int symbol, x, y;
        box room;   // where the ink must stay
        const char* what;
    } cases[] = {
        {43, 5, 42, {5, 35, 159, 43}, "right arrow inside the pipe, clear of its lines"},
        {44, 0, 42, {0, 35, 159, 43}, "left arrow inside the pipe, clear of its lines"},
        {73, 2, 34, {2, 0, 2 + 15, 33}, "pressure gauge: its letter follows 16 pixels on; it stands on the pipe"},
        {74, 10, 34, {10, 0, 10 + 11, 33}, "flowmeter: its letter follows 12 pixels on"},
        {75, 8, 34, {8, 0, 8 + 5, 33}, "thermometer: its letter follows 6 pixels on"},
        {78, 117, 17, {117, 0, 136, 16}, "second flowmeter: left of the loop at x = 137, on the pipe"},
        {76, 143, 19, {143, 19, 159, 32}, "exchanger element: one of three stacked from y = 19 to 60"},
        {76, 143, 47, {143, 47, 159, 60}, "the lowest element ends above the plate at y = 61"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        lcd_clear(lcd);
        lcd_draw_symbol(lcd, c.x, c.y, c.symbol);
        const box b = ink(lcd);
        ASSERT_GE(b.right, 0) << "symbol " << c.symbol << " draws nothing";
        EXPECT_GE(b.left, c.room.left);
        EXPECT_LE(b.right, c.room.right);
        EXPECT_GE(b.top, c.room.top);
        EXPECT_LE(b.bottom, c.room.bottom);
    }
}

// The compact "p" (0xF0) of the marks fonts is a subscript p that takes less height than the plain one.
TEST_F(LcdTest, CompactPIsLowerThanThePlainSubscriptP)
{
    for (int font : {3, 4}) {
        SCOPED_TRACE(font);
        lcd_set_font(font);
        lcd_clear(lcd);
        lcd_draw_text(lcd, 10, 40, "p");
        const box plain = ink(lcd);
        lcd_clear(lcd);
        lcd_draw_text(lcd, 10, 40, "\xF0");
        const box compact = ink(lcd);
        ASSERT_GE(compact.right, 0);
        EXPECT_LT(compact.bottom - compact.top, plain.bottom - plain.top);
        EXPECT_LE(compact.bottom, plain.bottom);
    }
}

TEST_F(LcdTest, SymbolsAndUnitsFitTheirPixelLimits)
{
    struct {
        int font;
        const char* text;
        int limit;
    } cases[] = {
        // Process value symbols of two characters fit the 12-pixel check in the small font, the widest too.
        {0, "qm", 12}, {0, "qv", 12}, {0, "pc", 12}, {0, "Tc", 12}, {0, "\xC4p", 12}, {0, "MW", 12}, {0, "mw", 12},
        // Units of up to six characters fit the 37-pixel check in the large font.
        {1, "kg/h", 37}, {1, "m3/h", 37}, {1, "t/h", 37}, {1, "GJ/h", 37}, {1, "kWh", 37}, {1, "l/min", 37},
    };
    for (const auto& c : cases) {
        lcd_set_font(c.font);
        EXPECT_LE(lcd_text_width(c.text), c.limit) << c.text;
    }
    // The limits still refuse what the display cannot show.
    lcd_set_font(1);
    EXPECT_GT(lcd_text_width("WWWWWW"), 37);
}
