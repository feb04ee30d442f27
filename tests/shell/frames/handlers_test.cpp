#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/cell_grid.h"
#include "platform/colors.h"
#include "tests/shell/support/screen_fixture.h"
#include "tests/shell/support/test_frames.h"

namespace {

constexpr std::uint32_t grid_id = 0x16000106;

void press_mouse(QWidget* target, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    if (auto* grid = qobject_cast<platform::cell_grid*>(target))
        target = grid->viewport();   // a grid takes the mouse on its cells' area
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), target->mapToGlobal(QPointF(at)), button, button, {});
    QApplication::sendEvent(target, &press);
}

class Handlers : public screen_fixture {
protected:
    Handlers()
    {
        register_test_frames(registry);
        doc.sections = {22};
        doc.item(grid_id).layout = {12};
        for (int cell = 1; cell <= 12; ++cell)
            doc.item(item_id::unpack(grid_id).in_cell(std::uint8_t(cell))) = {.caption = "Q", .flags = item_shown | item_enabled};
        doc.item(0x16000102) = {.caption = "Unit", .options = {"a", "b", "c"}, .chosen = 0};
        doc.item(0x16000109) = {.caption = "Mode", .options = {"a", "b", "c"}, .chosen = 0};
        doc.item(0x16000103) = {.caption = "On"};
        doc.item(0x16000104) = {.caption = "Link"};
        open();
        child->show();
        QApplication::setActiveWindow(child.get());
        doc.take();
    }

    template <class T = QWidget>
    T* control(const char* name)
    {
        return platform::find_component_as<T>(frame(22), name);
    }
};

}  // namespace

TEST_F(Handlers, EachHandlerSendsItsOperationWithTheItemId)
{
    struct {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> sent;
    } cases[] = {
        {"button", [&] { control<platform::button>("gg_16000107g")->click(); }, {"press_item 16000107"}},
        {"check box", [&] { control<platform::check_box>("cc_16000103c")->click(); }, {"press_item 16000103"}},
        {"combo pick",
         [&] {
             auto* combo = control<platform::combo_box>("dd_16000102d");
             combo->choose(2);
         },
         {"choose_option 16000102 2"}},
        {"radio member 3", [&] { control<platform::radio_button>("dd_16000109d03")->click(); }, {"choose_option 16000109 2"}},
        {"picture, secondary button", [&] { press_mouse(control("ff_16000105f"), {101, 51}, Qt::RightButton); },
         {"click_picture 16000105 secondary 50 25"}},
        {"link", [&] { press_mouse(control("bb_16000104b"), {2, 2}); }, {"click_item 16000104"}},
        {"grid cell row 1 column 2", [&] { press_mouse(control("hh_16000106h"), {2 * 40 + 5, 40 + 5}); },
         {"click_item 160B0106"}},
        {"grid cell, secondary", [&] { press_mouse(control("hh_16000106h"), {5, 5}, Qt::RightButton); },
         {"click_item 16010106 secondary"}},
        {"grid, button-face cell beyond the layout", [&] { press_mouse(control("hh_16000106h"), {7 * 40 + 5, 45}); }, {}},
        {"grid, outside every cell", [&] { press_mouse(control("hh_16000106h"), {322, 82}); }, {}},
        {"refresh", [&] { frame(22)->refresh_frame(); }, {}},
    };
    for (auto& c : cases) {
        c.act();
        EXPECT_EQ(doc.take_actions(), c.sent) << c.what;
    }
}

TEST_F(Handlers, EnterThenLeavingTheEditBoxSendsTheTextTwice)
{
    auto* edit = control<platform::edit_box>("ee_16000108e");
    auto* other = control<platform::button>("gg_16000107g");
    doc.item(0x16000108).edit_text = "abc";   // the model keeps the entry
    edit->setFocus();
    edit->setText("abc");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(edit, &enter);
    other->setFocus();
    EXPECT_EQ(doc.take_actions(),
              (std::vector<std::string>{"set_item_text 16000108 'abc' 0 0", "set_item_text 16000108 'abc' 0 0"}));
}

TEST_F(Handlers, ARefusedEntryIsReplacedByTheModelsValue)
{
    auto* edit = control<platform::edit_box>("ee_16000108e");
    doc.item(0x16000108).edit_text = "7";
    edit->setText("oops");
    frame(22)->ee_Exit(*edit);
    EXPECT_EQ(edit->text(), "7");
}

TEST_F(Handlers, GridCellsUseTheCommonMarkupColoursAndCursor)
{
    struct { std::uint8_t flags; const char* markup; QColor colour; Qt::CursorShape cursor; } cases[] = {
        {0x13, "<P align=\"CENTER\"><B><FONT face=\"Arial\" size=\"10\" color=\"clBlue\">A</FONT></B></P>",
         platform::colors::window, Qt::PointingHandCursor},
        {0x11, "<P align=\"CENTER\"><B><FONT face=\"Arial\" size=\"10\" color=\"clBlack\">A</FONT></B></P>",
         platform::colors::window, Qt::ArrowCursor},
        {0x17, "<P align=\"CENTER\"><B><FONT face=\"Arial\" size=\"10\" color=\"clBlue\">A</FONT></B></P>",
         platform::colors::yellow, Qt::PointingHandCursor},
        {0x00, "", platform::colors::btn_face, Qt::ArrowCursor},
    };
    auto* grid = control<platform::cell_grid>("hh_16000106h");
    doc.item(grid_id).layout = {1};
    for (auto& c : cases) {
        bound_host::clear_cells(*grid);
        doc.item(0x16010106) = {.caption = "A", .flags = c.flags};
        frame(22)->refresh_frame();
        EXPECT_EQ(grid->cell(0, 0), c.markup) << int(c.flags);
        EXPECT_EQ(grid->cell_color(0, 0), c.colour) << int(c.flags);
        if (c.flags) {
            EXPECT_EQ(grid->cell_cursor(), c.cursor) << int(c.flags);
        }
    }
}

TEST_F(Handlers, SystemFrameRendererResizesToItsCellsAndKeepsBlueTextAndTheCursor)
{
    // Frames 24 ... 27: as many columns as cells, every cell first empty in the window colour, blue
    // text whatever the flags, the grid's cursor untouched, a hidden cell in button face.
    auto* grid = control<platform::cell_grid>("hh_16000106h");
    grid->set_cell_cursor(Qt::CrossCursor);
    doc.item(0x16010106) = {.caption = "A", .flags = 0x11};
    doc.item(0x16020106) = {.caption = "B", .flags = 0x00};
    doc.item(0x16030106) = {.caption = "", .flags = 0x13};
    bound_host::fill_rules rules{.style = uncentred_cells, .reset_every_cell = true, .text_always_enabled = true,
                                 .cursor_untouched = true, .columns_follow_cell_count = true};
    frame(22)->fill_cells(*grid, rules, 3, [](int index, int& row, int& column) {
        row = 0;
        column = index;
        return true;
    });
    EXPECT_EQ(grid->col_count(), 3);
    EXPECT_EQ(grid->width(), 3 * 40 + 4);
    EXPECT_EQ(grid->cell(0, 0), "<B><FONT face=\"Arial\" size=\"10\" color=\"clBlue\">A</FONT></B>");
    EXPECT_EQ(grid->cell_color(1, 0), platform::colors::btn_face);
    EXPECT_EQ(grid->cell(2, 0), "");
    EXPECT_EQ(grid->cell_color(2, 0), platform::colors::window);
    EXPECT_EQ(grid->cell_cursor(), Qt::CrossCursor);
}

TEST_F(Handlers, AnEntryThatLocksItsOwnBoxIsSentOnce)
{
    // The model takes the entry and the item becomes read-only: the refresh disables the focused box,
    // and the focus leaving it is no exit of the user's.
    auto* edit = control<platform::edit_box>("ee_16000108e");
    edit->setFocus();
    edit->setText("5");
    doc.on_call = [&](const std::string& call) {
        if (call.rfind("set_item_text", 0) == 0)
            doc.item(0x16000108).flags = item_shown | item_enabled;
    };
    doc.replies = {answer_items_changed, answer_items_changed};
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(edit, &enter);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_EQ(doc.take_actions(), std::vector<std::string>{"set_item_text 16000108 '5' 0 0"});
}
