// Text measuring and drawing rules of the LCD preview: spacing, blank glyphs, the grave escape,
// characters without a glyph, centring, the font sets and the character coverage of the fonts.
#include <algorithm>
#include <vector>

#include "lcd_fixture.h"
#include "model/texts/display_charset.h"

namespace {

// Every code that language's text may hold: ASCII but the grave accent (the escape, never drawn itself),
// the letters and symbols of its group's character layout, the root and Omega that typed text gives in
// either group, the "20" subscript of the flow element texts and the logical "and" of formulas.
std::vector<int> display_codes(int language)
{
    std::vector<int> codes;
    for (int c = 0x20; c <= 0x7E; ++c)
        if (c != 0x60) codes.push_back(c);
    for (int c = 0xA0; c <= 0xFF; ++c)
        if (lcd_to_unicode(group_of_language(language), static_cast<std::uint8_t>(c)) != 0) codes.push_back(c);
    for (int c : {0xC0, 0xD1, 0xD2, 0xFC}) codes.push_back(c);
    return codes;
}

lcd_buffer picture(int language, int font, const std::string& text)
{
    select_device_language(language);
    lcd_set_font(font);
    lcd_buffer lcd{};
    lcd_draw_text(lcd, 2, 12, text);
    return lcd;
}

}  // namespace

TEST_F(LcdTest, MeasuringFollowsTheSpacingAndGlyphRules)
{
    for (int font : {0, 1}) {
        SCOPED_TRACE(font);
        lcd_set_font(font);
        const int a = lcd_text_width("A");
        const int space = lcd_text_width(" ");
        ASSERT_GT(a, 0);
        ASSERT_GT(space, 0);   // the space is a blank glyph: it takes room but draws nothing
        struct {
            const char* text;
            int width;
        } cases[] = {
            {"", 0},
            {"AA", 2 * a + 1},                 // one pixel between characters, none after the last
            {"A A", 2 * a + space + 2},
            {"\x01" "A\x85\x9F", a},            // codes without a glyph take no room and no spacing
            {"A`", a},                         // a grave accent at the very end is dropped
            {"`", 0},
            {"`\x01", 0},                      // 0x81: no glyph
        };
        for (const auto& c : cases) EXPECT_EQ(lcd_text_width(c.text), c.width) << '"' << c.text << '"';
        EXPECT_EQ(lcd_text_width("`t"), lcd_text_width("\xF4"));   // grave + x is x + 128 (degree)
        EXPECT_EQ(lcd_text_width("`*"), lcd_text_width("\xAA"));
    }
}

TEST_F(LcdTest, MeasuringWithBaseLineZeroDrawsNothingAndAnswersTheWidth)
{
    lcd_set_font(1);
    EXPECT_EQ(lcd_draw_text(lcd, 40, 0, "Measured"), lcd_text_width("Measured"));
    EXPECT_EQ(dark_pixels(lcd), 0);
    // Drawing answers the x after the text.
    EXPECT_EQ(lcd_draw_text(lcd, 40, 20, "Measured"), 40 + lcd_text_width("Measured"));
    EXPECT_GT(dark_pixels(lcd), 0);
}

TEST_F(LcdTest, DrawingTheSameTextOrSymbolTwiceErasesIt)
{
    lcd_set_font(1);
    lcd_rectangle(lcd, 10, 10, 50, 20, lcd_rect_dark);
    lcd_buffer before = lcd;
    lcd_draw_text(lcd, 5, 25, "Inverted \xC4p");
    lcd_draw_symbol(lcd, 30, 30, 73);
    EXPECT_NE(lcd, before);
    lcd_draw_text(lcd, 5, 25, "Inverted \xC4p");
    lcd_draw_symbol(lcd, 30, 30, 73);
    EXPECT_EQ(lcd, before);
}

TEST_F(LcdTest, CentredTextStartsHalfTheSlackFromXRoundingTowardZero)
{
    lcd_set_font(0);
    const char* text = "Centred";
    const int w = lcd_text_width(text);
    struct {
        int field;
        int offset;   // where the text starts, relative to x
    } cases[] = {
        {w, 0},
        {w + 10, 5},
        {w + 11, 5},        // 11 / 2 = 5
        {w - 10, -5},       // wider than its field: starts left of x by half the excess
        {w - 11, -5},       // -11 / 2 = -5, toward zero
        {0, -(w / 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        lcd_buffer expected{};
        lcd_draw_text(expected, 60 + c.offset, 30, text);
        lcd_clear(lcd);
        lcd_draw_centred_text(lcd, 60, 30, c.field, text);
        EXPECT_EQ(lcd, expected);
    }
}

TEST_F(LcdTest, FontTwoDrawsWithFontOneAndBadFontNumbersChangeNothing)
{
    lcd_set_font(1);
    const int large = lcd_text_width("Font 2");
    lcd_set_font(2);
    EXPECT_EQ(lcd_font(), 2);
    EXPECT_EQ(lcd_text_width("Font 2"), large);
    for (int bad : {-1, 5, 255}) {
        lcd_set_font(bad);
        EXPECT_EQ(lcd_font(), 2);
    }
}

TEST_F(LcdTest, EveryCodeOfEveryLanguageHasAGlyphInFonts0And1)
{
    for (int language = 0; language < 6; ++language) {
        for (int font : {0, 1}) {
            for (int code : display_codes(language)) {
                select_device_language(language);
                lcd_set_font(font);
                EXPECT_GT(lcd_text_width(one_char(code)), 0)
                    << "language " << language << ", font " << font << ", code 0x" << std::hex << code;
            }
        }
    }
}

// Polish and English share their font set with German, Spanish and Portuguese although the two
// character layouts give some codes different letters: each language must see its own letter.
TEST_F(LcdTest, LanguagesSharingAFontSetDrawTheLettersOfTheirOwnLayout)
{
    const std::vector<int> french_remapped = {0xC3, 0xD1, 0xD3, 0xD5, 0xD6, 0xD7, 0xD9, 0xDF};
    for (int font : {0, 1}) {
        for (int code = 0xA0; code <= 0xFF; ++code) {
            const char32_t western = lcd_to_unicode(language_group::western, static_cast<std::uint8_t>(code));
            const char32_t central = lcd_to_unicode(language_group::central_european, static_cast<std::uint8_t>(code));
            SCOPED_TRACE(testing::Message() << "font " << font << ", code 0x" << std::hex << code);
            const bool remapped = std::count(french_remapped.begin(), french_remapped.end(), code) != 0;
            // German, Spanish and Portuguese draw a Western letter as French does.
            if (western != 0 && !remapped) {
                for (int language : {3, 4, 5})
                    EXPECT_EQ(picture(language, font, one_char(code)), picture(2, font, one_char(code))) << language;
            }
            // Polish draws its own letter where the layouts differ.
            if (western != 0 && central != 0 && western != central && !remapped) {
                EXPECT_NE(picture(0, font, one_char(code)), picture(3, font, one_char(code)));
            }
        }
    }
}

TEST_F(LcdTest, MarksFontsCarrySubscriptsAndMediumMarks)
{
    std::vector<int> codes = {'1', '2', 0xC8, 0xCC, 0xF0};
    for (int c = 'A'; c <= 'Z'; ++c) codes.push_back(c);
    for (int c = 'a'; c <= 'z'; ++c) codes.push_back(c);
    for (int font : {3, 4}) {
        lcd_set_font(font);
        for (int code : codes)
            EXPECT_GT(lcd_text_width(one_char(code)), 0) << "font " << font << ", code 0x" << std::hex << code;
        // Fonts 3 and 4 have no digits but "1" and "2".
        EXPECT_EQ(lcd_text_width("0"), 0);
        EXPECT_EQ(lcd_text_width("9"), 0);
    }
}

TEST_F(LcdTest, FrenchSetDrawsRemappedCodesAsPlainLetters)
{
    struct {
        int code;
        const char* letter;
    } cases[] = {{0xC3, "C"}, {0xD1, "a"}, {0xD3, "c"}, {0xD5, "e"}, {0xD6, "e"}, {0xD7, "e"}, {0xD9, "i"}, {0xDF, "o"}};
    select_device_language(2);
    EXPECT_TRUE(lcd_french_font_set());
    for (int font : {0, 1}) {
        lcd_set_font(font);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.code);
            lcd_buffer expected{};
            lcd_draw_text(expected, 3, 20, c.letter);
            lcd_clear(lcd);
            EXPECT_EQ(lcd_draw_text(lcd, 3, 20, "`" + one_char(c.code - 0x80)), 3 + lcd_text_width(c.letter));
            EXPECT_EQ(lcd, expected);
        }
    }
    // Only French: every other language keeps the root sign of 0xD1.
    for (int language : {0, 1, 3, 4, 5}) {
        select_device_language(language);
        EXPECT_FALSE(lcd_french_font_set());
    }
    lcd_set_font(0);
    lcd_buffer a_letter{};
    lcd_draw_text(a_letter, 3, 20, "a");
    lcd_draw_text(lcd, 3, 20, "\xD1");
    EXPECT_NE(lcd, a_letter);
}
