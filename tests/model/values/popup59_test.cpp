// The formula pop-up through the document: opened by a formula with an error or by the button, its
// error selected in the memo, the key grids inserting at the cursor, values that would close a cycle
// refused, OK that closes it once the formula compiles.
#include <gtest/gtest.h>

#include <string>

#include "tests/model/values/flow_formula_fixture.h"

namespace {

using namespace std::string_literals;

struct FormulaPopup : ::testing::Test, flow_formula_document {};

constexpr std::uint8_t close_bracket_key = 63;
constexpr std::uint8_t multiply_key = 59;

TEST_F(FormulaPopup, ErrorInTheMemoOpensThePopupAndOkClosesItOnceTheFormulaCompiles)
{
    ASSERT_EQ(doc.set_item_text(formula_memo_1, "A.qvW * (A.roW", 0, 0), popup_formula);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->error().code, formula_unexpected_end);
    EXPECT_EQ(formula(1).text(), "");

    const std::string caption = popup_text(formula_field::text);
    EXPECT_EQ(caption.rfind("A.q", 0), 0u);
    EXPECT_EQ(caption.substr(caption.size() - 2), " =");
    // The error lies at the end: a space is put there for the selection.
    int length = 0, start = 0;
    EXPECT_EQ(doc.get_edit_selection(length, start), "A.qvW * (A.roW ");
    EXPECT_EQ(start, 14);
    EXPECT_EQ(length, 1);
    EXPECT_NE(popup_text(formula_field::error).find("Unexpected end of the formula."), std::string::npos);
    EXPECT_EQ(popup_text(formula_field::ok), "OK");
    EXPECT_EQ(popup_text(formula_field::hint), "Click on the field with a required symbol to put it to the formula.");

    EXPECT_EQ(doc.press_item(popup_item(formula_field::ok)), answer_items_changed);
    EXPECT_EQ(popup()->error().code, formula_unexpected_end);

    // The memo left with its text unchanged keeps the error; a key puts ")" at the cursor.
    EXPECT_EQ(doc.set_item_text(popup_item(formula_field::text), "A.qvW * (A.roW ", 0, 14), answer_value_changed);
    EXPECT_TRUE(popup()->error());
    EXPECT_EQ(doc.click_item(popup_item(formula_field::keys, close_bracket_key), false), answer_items_changed);
    EXPECT_EQ(popup()->text(), "A.qvW * (A.roW) ");
    std::uint8_t flags = 0xFF;
    doc.query_item(popup_item(formula_field::error), flags);
    EXPECT_EQ(flags, 0);

    EXPECT_EQ(doc.press_item(popup_item(formula_field::ok)), answer_popup_rebuild);
    EXPECT_EQ(doc.popups.count(), 0);
    EXPECT_EQ(pool_bytes(6), "\x83\x03(\x86)\0"s);
    EXPECT_EQ(doc.undo().undo_count, 1);
}

TEST_F(FormulaPopup, KeysInsertAtTheCursorAndRefuseValuesThatWouldCloseACycle)
{
    ASSERT_EQ(doc.set_item_text(formula_memo_2, "A.qmW*2", 0, 0), answer_structure);
    ASSERT_EQ(doc.press_item(formula_button_1), popup_formula);
    EXPECT_EQ(popup_text(formula_field::text).substr(1, 2), ".q");
    EXPECT_EQ(doc.get_edit_text(), "");

    // The values of the value rows, then empty keys; the operators; the digits.
    const std::uint8_t offered[] = {flow_qm1, flow_qv1, flow_T1, flow_ro1, flow_qm2, flow_qv2, no_key};
    for (int cell = 1; cell <= 7; ++cell) EXPECT_EQ(popup()->key_value(cell), offered[cell - 1]) << cell;
    std::uint8_t flags = 0;
    doc.query_item(popup_item(formula_field::keys, 7), flags);
    EXPECT_EQ(flags, 0);
    doc.query_item(popup_item(formula_field::keys), flags);
    EXPECT_EQ(doc.get_grid_layout(), byte_list{64});
    doc.query_item(popup_item(formula_field::digits), flags);
    EXPECT_EQ(doc.get_grid_layout(), byte_list{12});
    EXPECT_EQ(popup_text(formula_field::keys, multiply_key), "*");
    EXPECT_EQ(popup_text(formula_field::digits, 1), "7");
    EXPECT_EQ(popup_text(formula_field::digits, 12), "e");

    // The formula's own value and the value that depends on it are refused with a message.
    EXPECT_EQ(doc.click_item(popup_item(formula_field::keys, 1), false), answer_nothing);
    EXPECT_NE(messages.back().find("in its own definition."), std::string::npos);
    EXPECT_EQ(doc.click_item(popup_item(formula_field::keys, 5), false), answer_nothing);
    EXPECT_NE(messages.back().find("depends on the"), std::string::npos);
    EXPECT_EQ(popup()->text(), "");

    EXPECT_EQ(doc.click_item(popup_item(formula_field::keys, 2), false), answer_items_changed);
    EXPECT_EQ(doc.click_item(popup_item(formula_field::keys, multiply_key), false), answer_items_changed);
    EXPECT_EQ(doc.click_item(popup_item(formula_field::keys, 4), false), answer_items_changed);
    EXPECT_EQ(popup()->text(), "A.qvW*A.roW");
    // A digit replaces the selection ("A.roW").
    ASSERT_EQ(doc.set_item_text(popup_item(formula_field::text), "A.qvW*A.roW", 5, 6), answer_value_changed);
    EXPECT_EQ(doc.click_item(popup_item(formula_field::digits, 8), false), answer_items_changed);
    EXPECT_EQ(popup()->text(), "A.qvW*2");
    EXPECT_EQ(popup()->cursor(), 7);

    // Closing the pop-up keeps the formula as it was.
    EXPECT_EQ(doc.run_command(command_close_popup), answer_popup_closed);
    EXPECT_EQ(formula(1).text(), "");
}

TEST_F(FormulaPopup, KeysStopAtTheCapOfTheEditedText)
{
    ASSERT_EQ(doc.press_item(formula_button_1), popup_formula);
    const std::string long_text(4999, '1');
    ASSERT_EQ(doc.set_item_text(popup_item(formula_field::text), long_text, 0, 4999), answer_value_changed);
    EXPECT_EQ(doc.click_item(popup_item(formula_field::digits, 1), false), answer_items_changed);
    EXPECT_EQ(popup()->text().size(), formula_text_cap);
    EXPECT_EQ(doc.click_item(popup_item(formula_field::digits, 1), false), answer_nothing);
    EXPECT_EQ(popup()->text().size(), formula_text_cap);
    // The memo sends at most 4,999 bytes back; the sqrt key inserts five, refused in place of three.
    ASSERT_EQ(doc.set_item_text(popup_item(formula_field::text), popup()->text(), 3, 0), answer_value_changed);
    EXPECT_EQ(popup()->text().size(), formula_text_cap - 1);
    EXPECT_EQ(doc.click_item(popup_item(formula_field::keys, 61), false), answer_nothing);
    EXPECT_EQ(doc.press_item(popup_item(formula_field::ok)), answer_items_changed);
    EXPECT_EQ(popup()->error().code, formula_too_long);
}

}  // namespace
