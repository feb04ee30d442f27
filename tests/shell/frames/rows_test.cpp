/*
 * Builds a frame whose row grids are made at run time inside a scroll box, and checks their
 * markup, their clicks, the title label and the timing of rebuilds. The fixture fills the
 * document's items before open(), since the grids take their columns, rows and texts from them. A
 * mouse press sent to a grid reaches the document at once, but a structure answer is acted on only
 * when the event loop runs. The rebuild tests therefore read the recorded calls on both sides of
 * run_event_loop() or of a rebuild made in between.
 */
#include <QMouseEvent>
#include <QTimer>

#include "platform/colors.h"
#include "platform/timer.h"
#include "tests/shell/support/screen_fixture.h"
#include "tests/shell/support/test_frames.h"

namespace {

// Section 0x31 (49): a host of run-time row grids, its caption label, and a title over a shape.
const platform::layout_row row_frame_rows[] = {
    {K::shape, "Shape1", "", 5, 5, 401, 300, -1, "", ""},
    {K::label, "lb_31000000", "", 10, 0, 0, 0, -1, "", ""},
    {K::label, "hl_3100000Ah", "", 10, 20, 0, 0, -1, "", ""},
    {K::scroll_box, "hh_3100000Ah", "", 10, 40, 400, 200, -1, "", ""},
};

class row_frame : public section_frame {
public:
    static constexpr int section_number = 49;
    row_frame(screen_window& child, sett& model) : section_frame(child, model, section_number, {row_frame_rows}, {}) {}
    void build_rows(QWidget& host) override
    {
        row_rules rules;
        rules.column_width = [](int) { return 71; };
        // Under this rule a cell that is not shown still counts for the cursor: 3103010A has no
        // flags, and the first row gets the arrow.
        rules.cells.hidden_cells_decide_cursor = true;
        build_row_grids(host, rules);
    }
};

// The bytes are section, column, row and field: 0x3102010A is column 2 of row 1, while column and
// row are zero in the host's own id.
constexpr std::uint32_t host_id = 0x3100000A;

class Rows : public screen_fixture {
protected:
    Rows()
    {
        registry.add<row_frame>();
        doc.sections = {49};
        doc.item(0x31000000).caption = "REPORT";
        doc.item(host_id) = {.caption = "Values", .layout = {3, 2}};
        // The escape ends before m, which is no hexadecimal digit, so the text is Q, the character
        // 0x1E and m; the markup shows that m as a subscript.
        doc.item(0x3101010A) = {.caption = "Q\x1em", .flags = item_shown | item_enabled};
        doc.item(0x3102010A) = {.caption = "P", .flags = item_shown};
        doc.item(0x3103010A) = {.caption = "", .flags = 0};
        doc.item(0x3101020A) = {.caption = "T", .flags = item_shown | item_enabled};
        doc.item(0x3102020A) = {.caption = "t", .flags = item_shown | item_enabled};
        open();
    }
    platform::cell_grid* row(const char* name)
    {
        // The grids are looked up in the scroll box, not in the frame, because the box is their
        // host.
        auto* host = platform::find_component(frame(49), "hh_3100000Ah");
        return platform::find_component_as<platform::cell_grid>(host, name);
    }
};

}  // namespace

TEST_F(Rows, RowGridsAreBuiltOnceByNameAndFilledWithTheRowMarkup)
{
    platform::cell_grid* first = row("bb_3100010Ab");
    platform::cell_grid* second = row("bb_3100020Ab");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->col_count(), 3);
    EXPECT_EQ(first->width(), 3 * 71 + 4);
    EXPECT_EQ(second->y(), 43);
    EXPECT_EQ(platform::find_component_as<platform::label>(frame(49), "hl_3100000Ah")->caption(), "Values");
    const QString blue = "<FONT face=\"Arial\" size=\"10\" color=\"clBlue\">";
    EXPECT_EQ(first->cell(0, 0), "<P align=\"CENTER\"><B>" + blue + "Q<B>" + blue + "<SUB>m</SUB></FONT></B><B>" + blue +
                                     "</FONT></B></P>");
    EXPECT_EQ(first->cell_color(2, 0), platform::colors::btn_face);
    EXPECT_EQ(first->cell_cursor(), Qt::ArrowCursor);   // the hidden last cell decides
    // A refresh must fill the grid already there; the unchanged pointer shows that no second one
    // was made under its name.
    frame(49)->refresh_frame();
    EXPECT_EQ(row("bb_3100010Ab"), first);
}

TEST_F(Rows, ARowClickSendsTheCellOfItsColumnAndAButtonFaceCellNothing)
{
    doc.take();
    auto click = [&](platform::cell_grid* grid, int x) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, 5), QPointF(x, 5), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(grid->viewport(), &press);
    };
    // With columns 71 wide, x = 76 falls in column index 1, item 3102010A, which sends although it
    // is not enabled. x = 147 falls in index 2, the button-face cell, which sends nothing.
    click(row("bb_3100010Ab"), 71 + 5);
    click(row("bb_3100010Ab"), 2 * 71 + 5);
    click(row("bb_3100020Ab"), 5);
    EXPECT_EQ(doc.take_actions(), (std::vector<std::string>{"click_item 3102010A", "click_item 3101020A"}));
}

TEST_F(Rows, TitleTakesTheCaptionWithSpacesAndStandsCentredOverItsShape)
{
    auto* title = platform::find_component_as<platform::label>(frame(49), "lb_31000000");
    EXPECT_EQ(title->caption(), " REPORT ");
    // int() drops the half pixel of an odd difference: a title 60 wide would stand at 5 + 170.5,
    // so at 175.
    EXPECT_EQ(title->x(), int(5 + (401 - title->width()) * 0.5));
}

TEST_F(Rows, SubFrameNamesTakeTheirSectionAndChannel)
{
    QObject owner;
    for (const char* name : {"dl_ss00ww04d", "ee_ss00ww05e", "Label1"}) {
        auto* component = new QObject(&owner);
        component->setObjectName(name);
        // The constructor argument sets only the Qt parent, which deletes the component; the
        // platform's owner is a separate link and is set here.
        platform::set_owner(component, &owner);
    }
    replace_name_placeholders(&owner, "2A", "0B");
    EXPECT_NE(platform::find_component(&owner, "dl_2A000B04d"), nullptr);
    EXPECT_NE(platform::find_component(&owner, "ee_2A000B05e"), nullptr);
    EXPECT_NE(platform::find_component(&owner, "Label1"), nullptr);
}

TEST_F(Rows, ARowsRebuildWaitsUntilItsHandlerHasReturnedAndRunsOnTheNextTurnOfTheEventLoop)
{
    doc.take();
    doc.replies = {answer_structure};
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(row("bb_3100010Ab")->viewport(), &press);
    auto calls = doc.take();
    // sendEvent() has returned, so the click was handled and answered, yet the sections have not
    // been read again: the reaction is still waiting.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "get_screen_sections"), 0);
    run_event_loop();
    calls = doc.take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "get_screen_sections"), 1);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "get_navigation_state");
    // Nothing is left waiting behind the click.
    EXPECT_TRUE(child->findChildren<QTimer*>().isEmpty());
    EXPECT_TRUE(child->findChildren<platform::timer*>().isEmpty());
}

TEST_F(Rows, ARowsPendingReactionIsDroppedWhenARebuildReplacedItsFrame)
{
    doc.take();
    doc.replies = {answer_structure};
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(row("bb_3100010Ab")->viewport(), &press);
    child->rebuild_screen();   // e.g. a toolbar command before the reaction came due
    section_frame* rebuilt = frame(49);
    // Discards the explicit rebuild's own get_screen_sections, so that one counted later could
    // come only from the old frame's reaction.
    doc.take();
    run_event_loop();
    auto calls = doc.take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "get_screen_sections"), 0);
    EXPECT_EQ(frame(49), rebuilt);
    EXPECT_FALSE(rebuilt->isHidden());
}
