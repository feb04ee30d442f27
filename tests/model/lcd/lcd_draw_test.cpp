// Lines, rectangles, bitmaps and symbols clip to the 160 x 80 buffer; the buffer lives on the heap, so
// AddressSanitizer reports any write past either end, and the pixel counts catch writes that would wrap
// into a neighbouring row.
#include <cstdint>
#include <vector>

#include "lcd_fixture.h"

TEST_F(LcdTest, RectanglesAndLinesClipAtEveryEdge)
{
    struct {
        int x, y, w, h;
        int visible;   // dark pixels after clipping
    } cases[] = {
        {0, 0, 160, 80, 160 * 80},
        {-5, -5, 10, 10, 25},
        {155, 75, 10, 10, 25},
        {-10, 10, 20, 1, 10},
        {150, 10, 20, 1, 10},
        {10, -3, 1, 5, 2},
        {10, 78, 1, 5, 2},
        {160, 0, 5, 5, 0},
        {0, 80, 5, 5, 0},
        {-2147483647, -2147483647, 2147483647, 2147483647, 0},
        {10, 10, 2147483647, 2147483647, 150 * 70},
        {10, 10, 0, 5, 0},
        {10, 10, -5, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << ", " << c.w << ", " << c.h);
        lcd_clear(lcd);
        lcd_rectangle(lcd, c.x, c.y, c.w, c.h, lcd_rect_dark);
        EXPECT_EQ(dark_pixels(lcd), c.visible);
        lcd_rectangle(lcd, c.x, c.y, c.w, c.h, lcd_rect_invert);
        EXPECT_EQ(dark_pixels(lcd), 0);
        if (c.h == 1) {
            lcd_horizontal_line(lcd, c.x, c.y, c.w);
            EXPECT_EQ(dark_pixels(lcd), c.visible);
        }
        if (c.w == 1) {
            lcd_clear(lcd);
            lcd_vertical_line(lcd, c.x, c.y, c.h);
            EXPECT_EQ(dark_pixels(lcd), c.visible);
        }
    }
}

TEST_F(LcdTest, RectangleModesSetClearAndInvert)
{
    lcd_rectangle(lcd, 0, 0, 10, 10, lcd_rect_dark);
    lcd_rectangle(lcd, 5, 5, 10, 10, lcd_rect_invert);   // 25 pixels go light, 75 go dark
    EXPECT_EQ(dark_pixels(lcd), 100 - 25 + 75);
    lcd_rectangle(lcd, 0, 0, 3, 3, lcd_rect_light);
    EXPECT_EQ(dark_pixels(lcd), 150 - 9);
    for (int bad : {-1, 3, 200}) lcd_rectangle(lcd, 0, 0, 160, 80, bad);
    EXPECT_EQ(dark_pixels(lcd), 141);
    EXPECT_FALSE(is_dark(lcd, 1, 1));
    EXPECT_TRUE(is_dark(lcd, 14, 14));
    EXPECT_FALSE(is_dark(lcd, 7, 7));
}

TEST_F(LcdTest, BitmapsInvertAndClipAndShortBitmapsDrawNothing)
{
    // 10 x 2 pixels, two bytes per row: rows "##########" and "#........#".
    const std::vector<std::uint8_t> bitmap = {2, 2, 0xFF, 0xC0, 0x80, 0x40};
    lcd_bitmap(lcd, 155, 79, bitmap);   // only the first row, 5 pixels, is inside
    EXPECT_EQ(dark_pixels(lcd), 5);
    EXPECT_FALSE(is_dark(lcd, 0, 0));   // nothing wrapped into the next row or past the end
    lcd_bitmap(lcd, 155, 79, bitmap);
    EXPECT_EQ(dark_pixels(lcd), 0);
    lcd_bitmap(lcd, -8, -1, bitmap);    // row 1 only: columns 0 and 1 of the first row
    EXPECT_EQ(dark_pixels(lcd), 1);
    EXPECT_TRUE(is_dark(lcd, 1, 0));
    EXPECT_FALSE(is_dark(lcd, 159, 0));
    lcd_clear(lcd);
    for (const std::vector<std::uint8_t>& bad : std::vector<std::vector<std::uint8_t>>{
             {}, {2}, {2, 2, 0xFF, 0xC0, 0x80}, {255, 255, 1, 2, 3}})
        lcd_bitmap(lcd, 0, 0, bad);
    EXPECT_EQ(dark_pixels(lcd), 0);
}

TEST_F(LcdTest, TextsAndSymbolsClipAtEveryEdge)
{
    // A long text in the large font, wider than the display, and symbols around every edge.
    struct {
        int x, y;
    } places[] = {{-7, 5}, {-7, 40}, {150, 40}, {155, 85}, {40, 2}, {40, 84}, {-300, 40}, {400, 40},
                  {40, -50}, {40, 200}, {155, 1}, {-3, 79}};
    for (int font : {0, 1, 3, 4}) {
        lcd_set_font(font);
        for (const auto& p : places) {
            SCOPED_TRACE(testing::Message() << "font " << font << " at " << p.x << ", " << p.y);
            lcd_clear(lcd);
            lcd_draw_text(lcd, p.x, p.y, "Wide text WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW qgjy`t\xC4\xE4");
            lcd_draw_centred_text(lcd, p.x, p.y, 10, "Centred wider than its field: MMMMMMMMMMMMMMMMMMMMMMMMMMMM");
            lcd_draw_text(lcd, p.x, p.y, "Wide text WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW qgjy`t\xC4\xE4");
            lcd_draw_centred_text(lcd, p.x, p.y, 10, "Centred wider than its field: MMMMMMMMMMMMMMMMMMMMMMMMMMMM");
            EXPECT_EQ(dark_pixels(lcd), 0);   // every pixel drawn was drawn in the same place twice
        }
    }
    for (int n = 0; n < 80; ++n)
        for (const auto& p : places) {
            SCOPED_TRACE(testing::Message() << "symbol " << n << " at " << p.x << ", " << p.y);
            lcd_clear(lcd);
            lcd_draw_symbol(lcd, p.x, p.y, n);
            lcd_draw_symbol(lcd, p.x, p.y, n);
            EXPECT_EQ(dark_pixels(lcd), 0);
        }
    // A text drawn at the left edge leaves the right edge alone (no wrap into the row above).
    lcd_set_font(1);
    lcd_draw_text(lcd, -3, 20, "MWM");
    for (int y = 0; y < lcd_height; ++y) EXPECT_FALSE(is_dark(lcd, 159, y)) << y;
    lcd_clear(lcd);
    lcd_draw_text(lcd, 155, 20, "MWM");
    for (int y = 0; y < lcd_height; ++y) EXPECT_FALSE(is_dark(lcd, 0, y)) << y;
}

TEST_F(LcdTest, SymbolNumbersOutsideTheTableDrawNothing)
{
    for (int n : {-1, 80, 255, 100000}) lcd_draw_symbol(lcd, 80, 40, n);
    EXPECT_EQ(dark_pixels(lcd), 0);
}
