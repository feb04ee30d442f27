// The current outputs, communication and other settings screen (frame 54) with a recording document and
// with the real model.
#include <QApplication>
#include <QMouseEvent>

#include "platform/cell_grid.h"
#include "platform/components.h"
#include "screens/functions/tfr_sekcja_54.h"
#include "tests/model/capturing_presenter.h"
#include "tests/screens/real_document.h"

namespace {

// Packs section, two index bytes and field into one id, one byte each: 54 is 0x36, so item(0x10)
// is 0x36000010, the number that also stands in control names such as dd_36000010d.
constexpr std::uint32_t item(int field) { return item_id{54, 0, 0, std::uint8_t(field)}; }
constexpr int first_values = 0x43, second_values = 0x53, protocol = 0x10;

class OtherSettingsFrame : public screen_fixture {
protected:
    // The second value list is not set up here, so a test that depends on it sets its item before
    // open().
    OtherSettingsFrame()
    {
        registry.add<Tfr_sekcja_54>();
        doc.sections = {54};
        doc.item(item(first_values)) = {.caption = "Value", .layout = {2}};
        doc.item(item(protocol)) = {.caption = "Protocol", .options = {"ASCII", "Modbus RTU", "GSM"}, .chosen = 0};
    }
    template <class T = QWidget>
    T* control(const char* name)
    {
        return platform::find_component_as<T>(frame(54), name);
    }
    // isHidden reads the control's own hidden state, so the answer does not depend on its parents
    // being on screen. The name must exist in the frame, for the pointer is not checked.
    bool shown(const char* name) { return !control(name)->isHidden(); }
    platform::cell_grid* row(const char* host, const char* name)
    {
        return platform::find_component_as<platform::cell_grid>(control(host), name);
    }
};

TEST_F(OtherSettingsFrame, TheSecondOutputsBoxFollowsItsValueListAndThePanelCoversTheRest)
{
    doc.item(item(second_values)).flags = 0;   // a model type with one output
    open();
    EXPECT_FALSE(shown("Label6"));
    EXPECT_FALSE(shown("Shape6"));
    EXPECT_TRUE(shown("PANukryj"));
    EXPECT_EQ(control("PANukryj")->geometry(), QRect(545, 376, 530, 78));

    // Assigning a whole new item also replaces the zero flags set above, which is what brings the
    // second list back.
    doc.item(item(second_values)) = {.caption = "Value", .layout = {1}};
    frame(54)->refresh_frame();
    EXPECT_TRUE(shown("Label6"));
    EXPECT_TRUE(shown("Shape6"));
    EXPECT_FALSE(shown("PANukryj"));
}

TEST_F(OtherSettingsFrame, BothValueListsShareTheirRowPrefixAndClicksAddressTheirOwnField)
{
    doc.item(item(second_values)) = {.caption = "Value", .layout = {3}};
    // The second and third bytes are the cell's column and row, counted from 1: 0x36020153 is
    // column 2, row 1 of field 0x53.
    doc.item(0x36010143) = {.caption = "A.P"};
    doc.item(0x36020153) = {.caption = "A.T"};
    open();
    platform::cell_grid* first = row("hh_36000043h", "bb_36000143b");
    platform::cell_grid* second = row("hh_36000053h", "bb_36000153b");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Each cell takes 60 pixels and the grid 4 more: 124 for two cells, 184 for three.
    EXPECT_EQ(first->width(), 2 * 60 + 4);
    EXPECT_EQ(second->width(), 3 * 60 + 4);
    // Drops what opening the frame recorded, so that only the two clicks are compared below.
    doc.take();
    auto click = [](platform::cell_grid* grid, int x) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, 5), QPointF(x, 5), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(grid->viewport(), &press);
    };
    click(first, 5);
    // With cells 60 wide, x = 65 falls in the second column, hence the 02 in the expected id.
    click(second, 65);
    EXPECT_EQ(doc.take_actions(), (std::vector<std::string>{"click_item 36010143", "click_item 36020153"}));

    // A list that grows keeps its row and widens it.
    doc.item(item(first_values)).layout = {4};
    frame(54)->refresh_frame();
    // The same pointer means the grid was not rebuilt by the refresh.
    EXPECT_EQ(row("hh_36000043h", "bb_36000143b"), first);
    EXPECT_EQ(first->width(), 4 * 60 + 4);
}

TEST_F(OtherSettingsFrame, TheProtocolsRadioSetNeverShowsACaption)
{
    open();
    auto* group = control<platform::group_box>("dd_36000010d");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), "");
    doc.take();
    // The choice is answered with changed items, so the title is checked again after the frame has
    // reacted to that answer.
    doc.replies = {answer_items_changed};
    // Button names count from 1 and options from 0, so button 03 sends option 2.
    control<platform::radio_button>("dd_36000010d03")->click();
    EXPECT_EQ(doc.take_actions(), std::vector<std::string>{"choose_option 36000010 2"});
    EXPECT_EQ(group->title(), "");
}

struct OtherSettingsRealModel : real_screen {
    capturing_presenter presenter;
    // Setting the text alone does not count as leaving the box, so the exit handler is called
    // directly to hand the text to the model.
    void enter(const char* edit, const char* text)
    {
        auto* box = control<platform::edit_box>(54, edit);
        ASSERT_NE(box, nullptr) << edit;
        box->setText(text);
        box->on_exit(*box);
    }
};

TEST_F(OtherSettingsRealModel, TheProtocolDecidesThePortsLinesAndABadAddressIsRefilled)
{
    show_group(group_other_settings);
    ASSERT_NE(frame(54), nullptr);
    auto* baud = control<platform::combo_box>(54, "dd_36000012d");
    EXPECT_EQ(baud->count(), 8);
    control<platform::radio_button>(54, "dd_36000010d02")->click();   // Modbus RTU
    // The list of rates depends on the protocol: eight entries at first, seven under Modbus RTU.
    EXPECT_EQ(baud->count(), 7);
    EXPECT_FALSE(control<QWidget>(54, "cc_36000014c")->isEnabled());
    EXPECT_TRUE(baud->isEnabled());
    control<platform::radio_button>(54, "dd_36000010d03")->click();   // GSM
    EXPECT_FALSE(baud->isEnabled());
    EXPECT_FALSE(control<QWidget>(54, "ee_36000011e")->isEnabled());
    EXPECT_EQ(control<platform::group_box>(54, "dd_36000010d")->title(), "");

    enter("ee_36000020e", "192.168.1.x");
    EXPECT_EQ(presenter.texts, std::vector<std::string>{"Bad format"});
    EXPECT_EQ(control<platform::edit_box>(54, "ee_36000020e")->text(), "1.0.0.1");
    // An empty part is accepted and read as 0, so the message count stays at one.
    enter("ee_36000020e", "10..0.1");
    EXPECT_EQ(control<platform::edit_box>(54, "ee_36000020e")->text(), "10.0.0.1");
    EXPECT_EQ(presenter.texts.size(), 1u);
}

}  // namespace
