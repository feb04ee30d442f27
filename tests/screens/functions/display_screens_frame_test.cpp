// The display screens screen (frame 53) with a recording document.
#include <QGroupBox>
#include <QMouseEvent>
#include <QRadioButton>

#include "platform/cell_grid.h"
#include "platform/colors.h"
#include "platform/components.h"
#include "platform/lcd_picture.h"
#include "screens/functions/tfr_sekcja_53.h"
#include "tests/shell/support/screen_fixture.h"

namespace {

// Checks what the display screens screen asks of its document and what it sends back. A test
// scripts captions, flags and layouts in doc, calls open(), acts on controls found by the hex
// digits of their ids, and compares the recorded actions. To test a refill it changes the script,
// sets doc.replies and clicks a control, and the reply to that click makes the frame take the new
// script. The helper takes the field first, but the id holds section, cell, instance and field, so
// item(5, 2, 3) is 35030205.
constexpr std::uint32_t item(int field, int instance = 0, int cell = 0)
{
    return item_id{53, std::uint8_t(cell), std::uint8_t(instance), std::uint8_t(field)};
}
constexpr std::uint32_t rows_item = item(5);

class DisplayScreensFrame : public screen_fixture {
protected:
    DisplayScreensFrame() { registry.add<Tfr_sekcja_53>(); }

    template <class T = QWidget>
    T* control(const std::string& name)
    {
        return platform::find_component_as<T>(frame(53), QString::fromStdString(name));
    }
    QWidget* rows_host() { return control("hh_35000005h"); }
    // The last two of the eight hex digits are the row, so row 2 is bb_35000205b. Rows count from
    // 1, and a row that the frame does not have gives null.
    platform::cell_grid* row(int r)
    {
        return platform::find_component_as<platform::cell_grid>(
            rows_host(), QString::fromStdString("bb_3500" + recording_sett::hex(std::uint32_t(r)).substr(6) + "05b"));
    }
    static void press(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QMouseEvent event(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
    // The press goes to the viewport, where a scrolling view receives its mouse events, and aims
    // at the middle of the cell, so cells of 54 and 64 pixels are both hit.
    static void press_cell(platform::cell_grid* grid, int column, Qt::MouseButton button = Qt::LeftButton)
    {
        press(grid->viewport(), grid->cell_rect(column, 0).center(), button);
    }
    void show_window()
    {
        child->window()->show();
        run_event_loop();
    }
    // The main screen grid: `counts` cells a row, every cell captioned.
    void main_screen_rows(const byte_list& counts)
    {
        // The layout holds one byte a row, so {3, 2, 4} makes three rows. Captions of an earlier
        // call stay in doc; it is the shorter layout that takes rows away.
        doc.item(rows_item).layout = counts;
        for (std::size_t r = 0; r < counts.size(); ++r)
            for (int c = 1; c <= counts[r]; ++c) doc.item(item(5, int(r) + 1, c)).caption = "v";
    }
};

}  // namespace

TEST_F(DisplayScreensFrame, RefreshesInItsOrderAndNoPrintSetEverShowsACaption)
{
    doc.sections = {53};
    for (int t = 1; t <= 4; ++t)
        doc.item(item(3, t)) = {.caption = "Print", .options = {"Large", "Small"}, .chosen = 0};
    doc.item(item(0)).caption = "MAIN SCREEN OF APPLICATION A";
    open();
    // The whole list is compared, so the order counts: the four instances of field 4 come before
    // those of field 3, and the two grids, 2 and 5, come last. Neither grid has a layout here, so
    // no queries for cells follow.
    std::vector<std::string> expected = {"35000000", "35000001", "35000006"};
    for (int field : {4, 3})
        for (int t = 1; t <= 4; ++t) expected.push_back(recording_sett::hex(item(field, t)));
    for (int field : {7, 8, 9, 0x0A, 0x0B, 0x0C, 0x41, 0x42, 0x43, 0x44, 2, 5})
        expected.push_back(recording_sett::hex(item(field)));
    const std::vector<std::string> queried = doc.take_queries();
    EXPECT_EQ(queried, expected);
    EXPECT_EQ(control<platform::label>("lb_35000000")->caption(), " MAIN SCREEN OF APPLICATION A ");

    // Each of the four sets was given the caption "Print" above, and its title still has to be
    // empty.
    for (int t = 1; t <= 4; ++t)
        EXPECT_EQ(control<QGroupBox>("dd_" + recording_sett::hex(item(3, t)) + "d")->title(), "") << t;
    // The buttons' suffixes count from 1 and the options from 0, so the button ending in 02 shows
    // "Small" and sends option 1.
    EXPECT_EQ(control<QRadioButton>("dd_35000203d02")->text(), "Small");
    // A choice is sent as the member's option; the set stays without a caption after the refill.
    doc.replies = {answer_value_changed};
    control<QRadioButton>("dd_35000203d02")->click();
    EXPECT_EQ(doc.take_actions(), std::vector<std::string>{"choose_option 35000203 1"});
    EXPECT_EQ(control<QGroupBox>("dd_35000203d")->title(), "");
}

TEST_F(DisplayScreensFrame, RowGridsFollowTheModelsRowsAndKeepTheirNames)
{
    doc.sections = {53};
    main_screen_rows({3, 2, 4});
    open();
    ASSERT_NE(row(3), nullptr);
    struct expected_row {
        int r, columns, width, top;
    };
    // The first row has 54 pixels a cell and the other two 64, each with 4 more for the grid: 3
    // cells make 166, 2 make 132 and 4 make 260. The rows stand 43 pixels apart, which puts the
    // third at 86.
    for (const expected_row& e : {expected_row{1, 3, 3 * 54 + 4, 0}, {2, 2, 2 * 64 + 4, 43}, {3, 4, 4 * 64 + 4, 86}}) {
        SCOPED_TRACE(e.r);
        EXPECT_EQ(row(e.r)->col_count(), e.columns);
        EXPECT_EQ(row(e.r)->width(), e.width);
        EXPECT_EQ(row(e.r)->y(), e.top);
    }
    // Fewer rows: the last ones go, the others take the new counts and widths.
    main_screen_rows({5});
    doc.replies = {answer_items_changed};
    // The check box serves only as a trigger: its click gets the scripted reply, and the frame
    // then reads the new layout.
    control<platform::check_box>("cc_35000007c")->click();
    run_event_loop();
    EXPECT_EQ(row(2), nullptr);
    EXPECT_EQ(row(3), nullptr);
    ASSERT_NE(row(1), nullptr);
    EXPECT_EQ(row(1)->col_count(), 5);
    EXPECT_EQ(row(1)->width(), 5 * 54 + 4);
}

// New settings place nothing: their one row has no cells, and drawn it would be a sliver of border.
TEST_F(DisplayScreensFrame, ARowOfNoCellsIsNotDrawn)
{
    doc.sections = {53};
    main_screen_rows({0});
    open();
    ASSERT_NE(row(1), nullptr);
    // The grid still exists and is merely hidden. isHidden() is asked because the window is not
    // shown in this test, and isVisible() would be false for a drawn row too.
    EXPECT_TRUE(row(1)->isHidden());
    // Goes from no cells to two and back to none, so a refill has to show the row as well as hide
    // it.
    for (const auto& [cells, hidden] : {std::pair{2, false}, std::pair{0, true}}) {
        main_screen_rows({std::uint8_t(cells)});
        doc.replies = {answer_items_changed};
        control<platform::check_box>("cc_35000007c")->click();
        run_event_loop();
        EXPECT_EQ(row(1)->isHidden(), hidden) << cells;
    }
}

TEST_F(DisplayScreensFrame, ClicksSendTheirCellsAndPixelsAndGreyCellsNothing)
{
    doc.sections = {53};
    main_screen_rows({2, 3});
    doc.item(item(5, 2, 3)).flags = 0;                 // a hidden cell: grey
    doc.item(item(2)).layout = {4};                    // four systems listed: cells 5 and 6 grey
    for (int c = 1; c <= 4; ++c) doc.item(item(2, 0, c)).caption = std::string(1, "ABCX"[c - 1]);
    // A shown cell with an empty caption keeps its text and takes the highlight.
    doc.item(item(5, 1, 2)) = {.caption = "", .flags = item_shown | item_enabled | item_highlighted};
    open();
    show_window();
    EXPECT_EQ(row(1)->cell_color(1, 0), platform::colors::yellow);
    auto* selector = control<platform::cell_grid>("hh_35000002h");
    EXPECT_EQ(selector->cell_color(4, 0), platform::colors::btn_face);
    EXPECT_EQ(selector->cell_color(5, 0), platform::colors::btn_face);

    press_cell(row(2), 1, Qt::RightButton);
    press_cell(row(2), 2);                             // grey: nothing
    // Column 3 is the fourth and last listed system, sent as cell 4 of field 2: 35040002.
    press_cell(selector, 3);
    press_cell(selector, 5);                           // grey: nothing
    // A press on the picture is sent in halved coordinates, rounded down: 319, 159 becomes 159,
    // 79, and 10, 20 becomes 5, 10.
    auto* picture = control<platform::lcd_picture>("ff_35000304f");
    press(picture, {319, 159});
    press(picture, {10, 20}, Qt::RightButton);
    // Six presses were made and four actions are expected, in their order, so an action from
    // either grey cell would break the comparison.
    EXPECT_EQ(doc.take_actions(),
              (std::vector<std::string>{"click_item 35020205 secondary", "click_item 35040002",
                                        "click_picture 35000304 159 79", "click_picture 35000304 secondary 5 10"}));
}

TEST_F(DisplayScreensFrame, TheSystemSelectorGivesEveryShownCellTheWindowColourAndTheRowsAnswerThroughASG)
{
    doc.sections = {53};
    main_screen_rows({2});
    doc.item(item(2)).layout = {3};
    doc.item(item(2, 0, 1)).caption = "A";
    doc.item(item(2, 0, 2)) = {.caption = "", .flags = item_shown | item_enabled};   // shown, no caption
    doc.item(item(2, 0, 3)).flags = 0;                                                   // hidden
    open();
    auto* selector = control<platform::cell_grid>("hh_35000002h");
    EXPECT_EQ(selector->cell_color(0, 0), platform::colors::window);
    EXPECT_EQ(selector->cell_color(1, 0), platform::colors::window);
    EXPECT_EQ(selector->cell_color(2, 0), platform::colors::btn_face);

    auto* screens = dynamic_cast<Tfr_sekcja_53*>(frame(53));
    ASSERT_NE(screens, nullptr);
    show_window();
    const QPoint at = row(1)->cell_rect(1, 0).center();
    // Calls the handler directly with the row grid and a point in its second cell; the grid passed
    // in has to be enough to find row 1, giving 35020105.
    screens->ASG_MouseDown(*row(1), {Qt::LeftButton, at.x(), at.y()});
    EXPECT_EQ(doc.take_actions(), std::vector<std::string>{"click_item 35020105"});
}
