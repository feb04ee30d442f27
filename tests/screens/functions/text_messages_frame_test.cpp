// The text messages screen (frame 49) with a recording document and with the real model.
#include "platform/cell_grid.h"
#include "platform/components.h"
#include "screens/functions/tfr_sekcja_49.h"
#include "tests/model/capturing_presenter.h"
#include "tests/screens/real_document.h"

namespace {

// The arguments run from field to cell, the reverse of the bytes: item(values, 1, 2) is
// 0x31020109, with the cell in the second byte, the instance in the third and the field in the
// last.
constexpr std::uint32_t item(int field, int instance = 0, int cell = 0)
{
    return item_id{49, std::uint8_t(cell), std::uint8_t(instance), std::uint8_t(field)};
}
constexpr int values = 0x09, totalisers = 0x0A;

class TextMessagesFrame : public screen_fixture {
protected:
    TextMessagesFrame()
    {
        registry.add<Tfr_sekcja_49>();
        doc.sections = {49};
    }
    // Finds the host box in frame 49 first and then the grid inside it. The grid carries the item
    // of cell 0, for example bb_31000109b in hh_31000009h.
    platform::cell_grid* row(const char* host, const char* name)
    {
        return platform::find_component_as<platform::cell_grid>(platform::find_component(frame(49), host), name);
    }
};

TEST_F(TextMessagesFrame, TotaliserColumnsAreWiderAndTheLastCellOfARowDecidesItsCursor)
{
    doc.item(item(values)) = {.caption = "Values", .layout = {2}};
    doc.item(item(totalisers)) = {.caption = "Totalisers", .layout = {2}};
    doc.item(item(values, 1, 1)) = {.caption = "A.P"};
    doc.item(item(values, 1, 2)) = {.caption = "", .flags = 0};   // hidden, not enabled
    // The two rows are set up the opposite way round: here the first cell is shown but not enabled
    // and the last keeps its default flags. A cursor taken from the first cell would therefore
    // fail in both rows.
    doc.item(item(totalisers, 1, 1)) = {.caption = "A.P", .flags = item_shown};
    doc.item(item(totalisers, 1, 2)) = {.caption = "A.qm"};
    open();
    platform::cell_grid* value_row = row("hh_31000009h", "bb_31000109b");
    platform::cell_grid* totaliser_row = row("hh_3100000Ah", "bb_3100010Ab");
    ASSERT_NE(value_row, nullptr);
    ASSERT_NE(totaliser_row, nullptr);
    // Two cells and 4 pixels over: 124 for the values and 146 for the totalisers.
    EXPECT_EQ(value_row->width(), 2 * 60 + 4);
    EXPECT_EQ(totaliser_row->width(), 2 * 71 + 4);
    EXPECT_EQ(value_row->cell_cursor(), Qt::ArrowCursor);
    EXPECT_EQ(totaliser_row->cell_cursor(), Qt::PointingHandCursor);
}

struct TextMessagesRealModel : real_screen {
    capturing_presenter presenter;

    TextMessagesRealModel()
    {
        document->run_command(command_wizard_finish);
        document->choose_option(item_id{54, 0, 0, 16}, 2);   // the modem on the RS-485 port
        show_group(group_text_messages);
    }
    platform::edit_box* number(int n) { return control<platform::edit_box>(49, name(n).c_str()); }
    // The number's slot is a single character in the name, so name(2) gives ee_31000205e and n
    // must stay within 1 to 9.
    static std::string name(int n) { return "ee_31000" + std::string(1, char('0' + n)) + "05e"; }
    // Setting the text alone sends nothing; calling on_exit stands for the focus leaving the box,
    // which hands the text to the model.
    void enter(platform::edit_box* box, const char* text)
    {
        box->setText(text);
        box->on_exit(*box);
    }
};

TEST_F(TextMessagesRealModel, OptionsAreTickedWhileYesAndAClearedNumberMovesTheOthersUp)
{
    ASSERT_NE(frame(49), nullptr);
    for (const char* option : {"cc_31000006c", "cc_31000007c", "cc_31000008c"})
        EXPECT_TRUE(control<platform::check_box>(49, option)->isChecked()) << option;

    EXPECT_TRUE(number(1)->isEnabled());
    // The second box stays closed until the first holds a number, so the three entries below have
    // to be made in this order.
    EXPECT_FALSE(number(2)->isEnabled());
    enter(number(1), "111");
    enter(number(2), "+222");
    enter(number(3), "333");
    EXPECT_TRUE(number(3)->isEnabled());
    // Emptying slot 1 closes the gap: "+222" moves from 2 to 1, "333" from 3 to 2, and slot 3 is
    // left empty.
    enter(number(1), "");
    EXPECT_EQ(number(1)->text(), "+222");
    EXPECT_EQ(number(2)->text(), "333");
    EXPECT_EQ(number(3)->text(), "");
    EXPECT_TRUE(number(3)->isEnabled());   // the first free slot again

    enter(number(3), "12a");
    // Comparing the whole list also proves that none of the earlier entries, "+222" included,
    // raised a message. The refused text is not kept: the box goes back to the empty number.
    EXPECT_EQ(presenter.texts, std::vector<std::string>{"The number may only contain digits and \"+\" at the beginning."});
    EXPECT_EQ(number(3)->text(), "");

    // The PIN box opens with its check box and never shows the PIN.
    auto* pin = control<platform::edit_box>(49, "ee_31000004e");
    EXPECT_FALSE(pin->isEnabled());
    control<platform::check_box>(49, "cc_31000003c")->click();
    EXPECT_TRUE(pin->isEnabled());
    enter(pin, "0042");
    // Four typed characters come back as four asterisks.
    EXPECT_EQ(pin->text(), "****");
}

}  // namespace
