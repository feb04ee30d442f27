// Frames 20, 22 and 24 to 27 with the recording document: what each refresh asks in which order, and
// what the user's actions send.
#include <QMouseEvent>

#include <algorithm>

#include "platform/cell_grid.h"
#include "platform/colors.h"
#include "platform/lcd_picture.h"
#include "screens/screen_frames.h"
#include "tests/screens/measurement/queried_items.h"
#include "tests/shell/support/screen_fixture.h"

namespace {

class SystemsFrames : public screen_fixture {
protected:
    SystemsFrames() { register_measurement_frames(registry); }

    template <class T = QWidget>
    T* control(int section, const char* name)
    {
        return platform::find_component_as<T>(frame(section), name);
    }

    // The items the log asked with query_item, in order, since the last take.
    std::vector<std::string> queried() { return queried_items(doc); }

    // A mouse press on a widget at a point of it.
    static void press(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QMouseEvent event(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
    // A press in the middle of cell (column, row) of a grid.
    static void press_cell(platform::cell_grid* grid, int column, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        press(grid->viewport(), grid->cell_rect(column, row).center(), button);
    }
    // The document window shown, so that its grids have laid out their cells' room.
    void show_window()
    {
        child->window()->show();
        run_event_loop();
    }
};

std::vector<std::string> ids(std::initializer_list<std::uint32_t> items)
{
    std::vector<std::string> result;
    for (std::uint32_t id : items)
        result.push_back(recording_sett::hex(id));
    return result;
}

}  // namespace

TEST_F(SystemsFrames, Frame20RefreshesTheNamesThePicturesTheButtonsThenTheIntroText)
{
    doc.sections = {20};
    open();
    ASSERT_NE(frame(20), nullptr);
    EXPECT_EQ(queried(), ids({0x14000103, 0x14000203, 0x14000303, 0x14000104, 0x14000204, 0x14000304, 0x14000105,
                              0x14000205, 0x14000305, 0x14000001}));
}

TEST_F(SystemsFrames, Frame22RefreshesItsControlsThenClearsAndFillsItsNineGrids)
{
    doc.sections = {22};
    doc.item(0x16000205).layout = {2};   // B's own values: two cells
    doc.item(0x16000106).flags = 0;      // A's added values hidden: asked, never filled
    open();
    ASSERT_NE(frame(22), nullptr);
    EXPECT_EQ(queried(),
              ids({0x16000108, 0x16000208, 0x16000308, 0x16000104, 0x16000204, 0x16000304, 0x16000107, 0x16000207,
                   0x16000307, 0x1600010A, 0x1600020A, 0x1600030A, 0x16000001, 0x16000103, 0x16000203, 0x16000303,
                   0x16000105, 0x16000205, 0x16010205, 0x16020205, 0x16000305, 0x16000106, 0x16000206, 0x16000306,
                   0x16000109, 0x16000209, 0x16000309}));
}

TEST_F(SystemsFrames, AHiddenGridAsksNothingMoreAndKeepsItsClearedCells)
{
    doc.sections = {22};
    doc.item(0x16000106).flags = 0;
    doc.item(0x16000106).layout = {3};
    open();
    auto* grid = control<platform::cell_grid>(22, "hh_16000106h");
    ASSERT_NE(grid, nullptr);
    frame(22)->refresh_frame();
    const std::vector<std::string> log = doc.take();
    auto asked = std::find(log.begin(), log.end(), "query_item 16000106");
    ASSERT_NE(asked, log.end());
    // Nothing of the grid is asked after its item: the next call is the next grid's hint.
    EXPECT_EQ(*std::next(asked), "get_item_hint 16000206");
    EXPECT_TRUE(grid->isHidden());
    for (int column = 0; column < 8; ++column) {
        EXPECT_EQ(grid->cell(column, 0), "");
        EXPECT_EQ(grid->cell_color(column, 0), platform::colors::btn_face);
    }
}

TEST_F(SystemsFrames, AnOwnValuesRowLongerThanTheGridFillsWhatFitsAndAsksNoMore)
{
    doc.sections = {22};
    doc.item(0x16000105).layout = {18};
    for (int cell = 1; cell <= 18; ++cell)
        doc.item(item_id{0x16, std::uint8_t(cell), 1, 5}).caption = "v" + std::to_string(cell);
    open();
    const std::vector<std::string> asked = queried();
    auto* grid = control<platform::cell_grid>(22, "hh_16000105h");
    EXPECT_NE(grid->cell(7, 1), "");   // cell 16, the last that fits
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "16100105"), 1);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "16110105"), 0);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "16120105"), 0);
}

TEST_F(SystemsFrames, EachSystemVariantRefreshesInItsOwnOrder)
{
    const struct {
        int section;
        std::vector<int> fields;   // after the title, intro text, picture and button; 0x100 + n: selector cell n
    } variants[] = {
        {24, {3, 6, 8, 16, 17, 18, 19, 20, 2, 0x101, 0x102, 0x103, 7, 11, 12, 14, 9, 10}},
        {25, {3, 6, 16, 17, 18, 19, 20, 13, 2, 0x101, 0x102, 0x103}},
        {26, {3, 16, 17, 21, 33, 34, 2, 0x101, 0x102, 0x103, 32}},
        {27, {3, 2, 0x101, 0x102, 0x103}},
    };
    for (const auto& variant : variants) {
        SCOPED_TRACE(variant.section);
        child.reset();
        owned_doc = std::make_unique<recording_sett>();
        recording_sett& fresh = *owned_doc;
        fresh.sections = {std::uint8_t(variant.section)};
        fresh.item(item_id{std::uint8_t(variant.section), 0, 0, 2}).layout = {3};
        child = std::make_unique<TfrChild>(main, std::move(owned_doc), registry);
        std::vector<std::string> expected;
        for (int field : {0, 1, 4, 5})
            expected.push_back(recording_sett::hex(item_id{std::uint8_t(variant.section), 0, 0, std::uint8_t(field)}));
        for (int field : variant.fields)
            expected.push_back(recording_sett::hex(field > 0xFF ? item_id{std::uint8_t(variant.section), std::uint8_t(field - 0x100), 0, 2}
                                                                : item_id{std::uint8_t(variant.section), 0, 0, std::uint8_t(field)}));
        EXPECT_EQ(queried_items(fresh), expected);
        // Three systems: one column each, 3 x 40 + 4 pixels.
        auto* selector = platform::find_component_as<platform::cell_grid>(
            frame(variant.section), QString::fromStdString("hh_" + recording_sett::hex(item_id{std::uint8_t(variant.section), 0, 0, 2}) + "h"));
        ASSERT_NE(selector, nullptr);
        EXPECT_EQ(selector->col_count(), 3);
        EXPECT_EQ(selector->width(), 124);
    }
}

TEST_F(SystemsFrames, EnterThenLeavingANameSendsItTwice)
{
    doc.sections = {20};
    open();
    doc.item(0x14000103).edit_text = "BOILER";   // what the model gives back after the first entry
    auto* name = control<platform::edit_box>(20, "ee_14000103e");
    name->setText("BOILER");
    int enter = 13;
    name->on_key_press(*name, enter);
    name->on_exit(*name);
    EXPECT_EQ(doc.take_actions(),
              (std::vector<std::string>{"set_item_text 14000103 'BOILER' 0 0", "set_item_text 14000103 'BOILER' 0 0"}));
}

TEST_F(SystemsFrames, APictureClickSendsTheHalvedPositionAndTheSecondaryButton)
{
    doc.sections = {22};
    open();
    auto* picture = control<platform::lcd_picture>(22, "ff_16000204f");
    press(picture, {101, 61}, Qt::RightButton);
    press(picture, {40, 20});
    EXPECT_EQ(doc.take_actions(),
              (std::vector<std::string>{"click_picture 16000204 secondary 50 30", "click_picture 16000204 20 10"}));
}

TEST_F(SystemsFrames, GridClicksSendTheCellOfTheFramesNumberingAndNothingOffTheCells)
{
    doc.sections = {22};
    doc.item(0x16000105).layout = {16};
    for (int cell = 1; cell <= 16; ++cell)
        doc.item(item_id{0x16, std::uint8_t(cell), 1, 5}).caption = "v";
    doc.item(0x16000109).layout = {1};   // X: one value; the other cells stay grey
    doc.item(item_id{0x16, 1, 1, 9}).caption = "x";
    open();
    show_window();
    auto* own = control<platform::cell_grid>(22, "hh_16000105h");
    auto* auxiliary = control<platform::cell_grid>(22, "hh_16000109h");
    press_cell(own, 2, 1);                                  // row 1, column 2: cell 11
    press_cell(auxiliary, 0, 0, Qt::RightButton);           // the value: may be removed
    press_cell(auxiliary, 3, 0);                            // a grey cell of frame 22: nothing
    press(own->viewport(), {own->cell_rect(0, 0).right(), 10});    // the grid line: nothing
    press(own->viewport(), {own->viewport()->width() - 1, own->viewport()->height() - 1});
    EXPECT_EQ(doc.take_actions(), (std::vector<std::string>{"click_item 160B0105", "click_item 16010109 secondary"}));
}

TEST_F(SystemsFrames, TheSelectorSendsTheCellsColumnGreyCellsToo)
{
    doc.sections = {24};
    doc.item(0x18000002).layout = {3};
    doc.item(0x18010002).caption = "A";
    doc.item(0x18010002).flags = item_shown | item_enabled | item_highlighted;
    doc.item(0x18020002).caption = "B";
    doc.item(0x18030002).flags = 0;   // grey
    open();
    show_window();
    auto* selector = control<platform::cell_grid>(24, "hh_18000002h");
    EXPECT_EQ(selector->cell_color(0, 0), platform::colors::yellow);
    EXPECT_EQ(selector->cell_color(2, 0), platform::colors::btn_face);
    press_cell(selector, 1, 0);
    press_cell(selector, 2, 0);
    press(selector->viewport(), {selector->cell_rect(0, 0).right(), 10});   // the grid line: nothing
    EXPECT_EQ(doc.take_actions(), (std::vector<std::string>{"click_item 18020002", "click_item 18030002"}));
}
