#include <gtest/gtest.h>

#include "model/lcd/lcd.h"
#include "model/texts/device_text_ids.h"
#include "model/units/typed_unit.h"

namespace {

TEST(TypedUnit, LengthAndWidthLimits)
{
    struct typed {
        const char* text;
        int refusal;
    };
    const typed cases[] = {
        {"", 0},
        {"bbl/d", 0},
        {"iiiiii", 0},                            // six narrow characters fit
        {"llllll", 0},
        {"abcdef", text_unit_too_wide},
        {"WWWWWW", text_unit_too_wide},
        {"abcdefg", text_unit_too_long},   // the length is checked first
        {"iiiiiii", text_unit_too_long},
        {"       ", text_unit_too_long},   // before the spaces are removed
    };
    for (const typed& c : cases) EXPECT_EQ(typed_unit_refusal(c.text), c.refusal) << c.text;
}

TEST(TypedUnit, MeasuringKeepsTheCurrentFont)
{
    lcd_set_font(0);
    typed_unit_refusal("abc");
    EXPECT_EQ(lcd_font(), 0);
    lcd_set_font(3);
    typed_unit_refusal("abcdef");
    EXPECT_EQ(lcd_font(), 3);
    lcd_set_font(0);
}

TEST(TypedUnit, StoredWithoutOuterSpaces)
{
    EXPECT_EQ(typed_unit_text("  bbl/d "), "bbl/d");
    EXPECT_EQ(typed_unit_text("a b"), "a b");
    EXPECT_EQ(typed_unit_text("   "), "");
    EXPECT_EQ(typed_unit_text(""), "");
}

}  // namespace
