// The results panel (frame 32): with the recording document what its refresh asks, the markup of its
// rows, its clicks (a secondary click on an auxiliary value asks whether to remove it) and its raising;
// with the real model its place on screen group 2 in the editor.
#include <QMouseEvent>

#include "platform/cell_grid.h"
#include "platform/colors.h"
#include "screens/screen_frames.h"
#include "tests/shell/support/screen_fixture.h"

namespace {

constexpr std::uint32_t add_button = 0x20000005, own_values = 0x20000003, auxiliary_values = 0x20000004;

std::uint32_t row_of(std::uint32_t grid, int row)
{
    return item_id::unpack(grid).in_cell(std::uint8_t(row + 1));
}

class ResultsPanel : public screen_fixture {
protected:
    ResultsPanel()
    {
        register_measurement_frames(registry);
        doc.sections = {32};
    }

    platform::cell_grid* grid(const char* name) { return platform::find_component_as<platform::cell_grid>(frame(32), name); }

    void click_row(platform::cell_grid* g, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        // The column is wider than the grid: a point near its left edge.
        const QPoint at(10, g->cell_rect(0, row).center().y());
        QMouseEvent event(QEvent::MouseButtonPress, at, g->viewport()->mapToGlobal(at), button, button, Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &event);
    }
};

}  // namespace

TEST_F(ResultsPanel, RefreshAsksTheButtonThenEachGridRowByRowAndStandsAt662)
{
    doc.item(own_values).layout = {2};
    doc.item(auxiliary_values).layout = {1};
    open();
    ASSERT_NE(frame(32), nullptr);
    EXPECT_EQ(frame(32)->pos(), QPoint(662, 0));
    EXPECT_EQ(frame(32)->size(), QSize(357, 437));
    EXPECT_EQ(doc.take_queries(), recording_sett::hex({add_button, own_values, row_of(own_values, 0), row_of(own_values, 1),
                                                       auxiliary_values, row_of(auxiliary_values, 0)}));
}

TEST_F(ResultsPanel, RowsInThePanelsOwnMarkup)
{
    const std::string blue = "<FONT face=\"Arial\" size=\"8\" color=\"clBlue\">";
    const struct {
        const char* what;
        std::string caption;
        std::uint8_t flags;
        QString markup;
        QColor colour;
    } rows[] = {
        {"enabled, a symbol and a subscript", "\x19\x1e" "1 kg/m\x18", item_shown | item_enabled,
         QString::fromStdString("<B>" + blue + "<FONT face=\"Symbol\" size=\"10\" color=\"clBlue\">r</FONT>" + blue +
                                "<SUB>1</SUB> kg/m<SUP>3</SUP></FONT></B>"),
         platform::colors::window},
        {"not enabled: black", "Q t/h", item_shown,
         "<B><FONT face=\"Arial\" size=\"8\" color=\"clBlack\">Q t/h</FONT></B>", platform::colors::window},
        {"hidden: grey and empty", "X", 0, "", platform::colors::btn_face},
        {"shown without a caption: left as cleared", "", item_shown | item_enabled, "", platform::colors::btn_face},
        {"a caption longer than the grid stays whole (the grid cuts it)", "T Steam temperature at the boiler outlet",
         item_shown, "<B><FONT face=\"Arial\" size=\"8\" color=\"clBlack\">T Steam temperature at the boiler outlet</FONT></B>",
         platform::colors::window},
    };
    doc.item(own_values).layout = {std::uint8_t(std::size(rows))};
    for (std::size_t r = 0; r < std::size(rows); ++r) {
        doc.item(row_of(own_values, int(r))).caption = rows[r].caption;
        doc.item(row_of(own_values, int(r))).flags = rows[r].flags;
    }
    open();
    auto* own = grid("hh_20000003h");
    for (std::size_t r = 0; r < std::size(rows); ++r) {
        EXPECT_EQ(own->cell(0, int(r)), rows[r].markup) << rows[r].what;
        EXPECT_EQ(own->cell_color(0, int(r)), rows[r].colour) << rows[r].what;
    }
    // The last shown row is not clickable: the default cursor.
    EXPECT_EQ(own->cell_cursor(), Qt::ArrowCursor);
    // An empty list: every row grey.
    for (int r = 0; r < 8; ++r)
        EXPECT_EQ(grid("hh_20000004h")->cell_color(0, r), platform::colors::btn_face);
}

TEST_F(ResultsPanel, SeventeenOwnValuesFillTheGridAndFurtherOnesAreNotAsked)
{
    doc.item(own_values).layout = {19};
    for (int r = 0; r < 19; ++r)
        doc.item(row_of(own_values, r)).caption = "v";
    open();
    const std::vector<std::string> asked = doc.take_queries();
    EXPECT_NE(std::find(asked.begin(), asked.end(), recording_sett::hex(row_of(own_values, 16))), asked.end());
    EXPECT_EQ(std::find(asked.begin(), asked.end(), recording_sett::hex(row_of(own_values, 17))), asked.end());
    EXPECT_FALSE(grid("hh_20000003h")->cell(0, 16).isEmpty());
}

TEST_F(ResultsPanel, ClicksSendTheRowsCellAndASecondaryClickOnAnAuxiliaryValueAsksToRemoveIt)
{
    doc.item(own_values).layout = {2};
    doc.item(auxiliary_values).layout = {1};
    for (std::uint32_t cell : {row_of(own_values, 0), row_of(own_values, 1), row_of(auxiliary_values, 0)})
        doc.item(cell).caption = "v";
    open();
    child->window()->show();
    run_event_loop();
    auto* own = grid("hh_20000003h");
    auto* auxiliary = grid("hh_20000004h");
    doc.take();

    click_row(auxiliary, 2);   // a grey row: nothing
    doc.answers = {"Yes", "No"};
    ui->answer_menu(0);
    doc.replies = {answer_question, answer_structure};
    doc.sections = {32};
    click_row(auxiliary, 0, Qt::RightButton);
    EXPECT_EQ(doc.take_actions(), (std::vector<std::string>{"click_item 20010004 secondary", "run_command 128"}));
    ASSERT_EQ(ui->menu_log.size(), 1u);
    EXPECT_EQ(ui->menu_log[0].items, (QStringList{"Yes", "No"}));

    // An answer of 1 refills the clicked grid, the rows of a shorter list cleared.
    doc.replies = {answer_value_changed};
    doc.item(own_values).layout = {1};
    doc.item(row_of(own_values, 0)).caption = "w";
    own = grid("hh_20000003h");
    click_row(own, 1);
    EXPECT_EQ(doc.take_actions(), std::vector<std::string>{"click_item 20020003"});
    EXPECT_TRUE(own->cell(0, 0).contains(">w<"));
    EXPECT_EQ(own->cell(0, 1), "");
    EXPECT_EQ(own->cell_color(0, 1), platform::colors::btn_face);
}

TEST_F(ResultsPanel, EveryRefreshRaisesThePanelAboveTheSystemFrame)
{
    doc.sections = {27, 32};
    open();
    auto on_top = [this] { return child->client()->children().last(); };
    EXPECT_EQ(on_top(), frame(32));
    frame(27)->raise();
    ASSERT_EQ(on_top(), frame(27));
    frame(32)->refresh_frame();
    EXPECT_EQ(on_top(), frame(32));
}

namespace {

class ResultsPanelRealModel : public screen_fixture {
protected:
    ResultsPanelRealModel()
    {
        select_device_language(1);
        set_message_presenter([](const std::string&, int) { return true; });   // Yes to the wizard's question
        register_measurement_frames(registry);
        child = std::make_unique<TfrChild>(main, new_settings(settings_type_metric), registry);
    }
    ~ResultsPanelRealModel() override { set_message_presenter({}); }

    std::vector<int> screen()
    {
        std::vector<int> sections;
        for (auto* frame : child->frames())
            sections.push_back(frame->section());
        return sections;
    }
};

}  // namespace

TEST_F(ResultsPanelRealModel, OnlyTheEditorsGroupTwoHasThePanelOverTheRightOfTheSystemFrame)
{
    sett& document = child->document();
    for (int step = 0; step < 2; ++step)
        document.run_command(command_wizard_next);
    child->rebuild_screen();
    EXPECT_EQ(frame(32), nullptr) << "the wizard's step 2 shows no results panel";

    document.run_command(command_wizard_finish);
    document.run_command(go_to_group_command(2));
    child->rebuild_screen();
    const std::vector<int> sections = screen();
    ASSERT_FALSE(sections.empty());
    EXPECT_EQ(sections.back(), 32);
    auto* panel = frame(32);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->geometry(), QRect(662, 0, 357, 437));
    EXPECT_EQ(child->client()->children().last(), panel);
    EXPECT_FALSE(platform::find_component_as<platform::cell_grid>(panel, "hh_20000003h")->isHidden());
    EXPECT_TRUE(ui->message_log.empty());
}
