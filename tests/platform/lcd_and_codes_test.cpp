/*
 * Checks the display picture and the text conversions between device codes, code pages and
 * Unicode. Clicks on lcd_picture must arrive in device pixels, and lcd_image must turn a byte
 * buffer into a black and white image. The text tests convert in both directions, first with an
 * explicit code page and then with the one chosen by select_device_language, which is shared
 * state.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "model/sett.h"
#include "platform/lcd_picture.h"
#include "platform/text_codes.h"
#include "qt_test_app.h"

using namespace platform;

namespace {

TEST(LcdPictureTest, ClicksAreHalvedToDevicePixels)
{
    test_app();
    lcd_picture picture;
    picture.resize(320, 160);
    picture.show();
    std::vector<QPoint> got;
    picture.on_mouse_down = [&](lcd_picture&, const mouse_press& p) { got.emplace_back(p.x, p.y); };
    // Halving drops the remainder: (201, 101) becomes (100, 50), and the last screen pixel (319,
    // 159) becomes (159, 79), still inside the 160 x 80 picture.
    const struct {
        QPoint screen, device;
    } cases[] = {{{1, 0}, {0, 0}}, {{1, 1}, {0, 0}}, {{2, 3}, {1, 1}}, {{201, 101}, {100, 50}}, {{319, 159}, {159, 79}}};
    for (const auto& c : cases) {
        got.clear();
        QTest::mouseClick(&picture, Qt::LeftButton, {}, c.screen);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0], c.device) << c.screen.x() << "," << c.screen.y();
    }
}

TEST(LcdPictureTest, DarkBytesAreBlackPixels)
{
    std::vector<std::uint8_t> buffer(160 * 80, 0);
    // One byte per pixel, row after row: the pixel (x, y) is at y * 160 + x, here 807 for (7, 5).
    // The next line sets 12799, the last byte.
    buffer[5 * 160 + 7] = 1;
    buffer[79 * 160 + 159] = 0xFF;
    const QImage picture = lcd_image(buffer);
    EXPECT_EQ(picture.size(), QSize(160, 80));
    EXPECT_EQ(picture.pixel(7, 5), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(159, 79), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(8, 5), qRgb(255, 255, 255));
    // An empty buffer still gives an image with a readable, white first pixel.
    EXPECT_EQ(lcd_image({}).pixel(0, 0), qRgb(255, 255, 255));
}

TEST(TextCodesTest, NationalLettersRoundTripThroughTheirCodePage)
{
    // The last row holds control codes, which must pass unchanged both ways. Its literals are
    // split after \x1E and \x1F because a hex escape would otherwise swallow the digit that
    // follows.
    const struct {
        code_page page;
        const char* bytes;
        const char* utf8;
    } cases[] = {
        {code_page::cp1250, "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF",
         "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"},
        {code_page::cp1252, "\xE4\xF6\xFC\xDF\xC4\xD6\xDC", "äöüßÄÖÜ"},
        {code_page::cp1252, "\xE9\xE8\xEA\xE0\xE7\xEB\xEF\xF4\xF9\xC9\x9C", "éèêàçëïôùÉœ"},
        {code_page::cp1252, "\xF1\xD1\xE1\xED\xFA\xBF\xA1\xE3\xF5\xC3\xD5\xBA\xAA", "ñÑáíú¿¡ãõÃÕºª"},
        {code_page::cp1250, "m\x17/h \x19\x1A\x1B\x1C\x1D p\x1E" "0 x\x1F" "2", "m\x17/h \x19\x1A\x1B\x1C\x1D p\x1E" "0 x\x1F" "2"},
    };
    for (const auto& c : cases) {
        const QString text = from_code_page(c.bytes, c.page);
        EXPECT_EQ(text, QString::fromUtf8(c.utf8)) << c.utf8;
        EXPECT_EQ(to_code_page(text, c.page), c.bytes) << c.utf8;
    }
    // Characters the page lacks become "?", while the euro sign has code 0x80 there. In the other
    // direction an unassigned byte becomes the replacement character.
    EXPECT_EQ(to_code_page(QString::fromUtf8("ł€→"), code_page::cp1252), "?\x80?");
    EXPECT_EQ(from_code_page("\x81", code_page::cp1250), QString(QChar(QChar::ReplacementCharacter)));
}

TEST(TextCodesTest, TheModelTextsFollowTheDeviceLanguage)
{
    // The same byte 0xB3 reads as a Polish letter under language 0 and as a superscript three
    // under language 3, so the selection decides the code page.
    select_device_language(0);
    EXPECT_EQ(from_model_text("\xB3"), QString::fromUtf8("ł"));
    select_device_language(3);
    EXPECT_EQ(from_model_text("\xB3"), QString::fromUtf8("³"));
    EXPECT_EQ(to_model_text(QString::fromUtf8("Größe")), "Gr\xF6\xDF" "e");
    // The selection outlives the test, so another language is set again for whatever runs next.
    select_device_language(1);
}

TEST(TextCodesTest, SymbolLetters)
{
    EXPECT_EQ(symbol_for_code(0x19), QChar(u'\u03C1'));
    EXPECT_EQ(symbol_for_code(0x1A), QChar(u'\u0394'));
    EXPECT_EQ(symbol_for_code(0x1B), QChar(u'\u03A3'));
    EXPECT_EQ(symbol_for_code(0x1C), QChar(u'\u03A9'));
    EXPECT_EQ(symbol_for_code(0x1D), QChar(u'\u221A'));
    // A code without a symbol gives a null QChar, which callers can test for.
    EXPECT_TRUE(symbol_for_code(0x17).isNull());
    EXPECT_TRUE(symbol_for_code(0x1E).isNull());
    const QString latin = QString::fromUtf8("rDSW\u00D6x1");
    QString greek;
    for (QChar c : latin) greek += symbol_font_letter(c);
    EXPECT_EQ(greek, QString::fromUtf8("ρΔΣΩ√ξ1"));
}

}  // namespace
