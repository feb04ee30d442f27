// The archives screen (frame 52) with a recording document and with the real model.
#include <QApplication>
#include <QMouseEvent>

#include <fstream>
#include <iterator>

#include "platform/cell_grid.h"
#include "platform/colors.h"
#include "platform/controls.h"
#include "platform/components.h"
#include "screens/functions/tfr_sekcja_52.h"
#include "tests/model/capturing_presenter.h"
#include "tests/screens/real_document.h"

namespace {

// Drives the archives screen from both sides of its document: first scripted items go in and the
// recorded calls are compared, then a settings file is loaded and clicks must change the real
// data. An id packs section, cell, row and field, one byte each, so field 9, row 1, cell 2 reads
// 34020109, and the same hex digits appear in the grids' names. With the recording document the
// items are scripted before open(), because the frame is filled from them. With the real model the
// event loop runs after each click, before the results are read.
constexpr std::uint32_t archive_item(int field, int row = 0, int cell = 0)
{
    return item_id{52, std::uint8_t(cell), std::uint8_t(row), std::uint8_t(field)};
}

// Columns count from 0 while the cells of an id count from 1, so column 1 presses cell 2. Five
// pixels past the column's left edge lies inside it as long as the columns have the default width
// and the grid is not scrolled.
void click_cell(platform::cell_grid* grid, int column)
{
    const int x = column * grid->default_col_width() + 5;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, 5), QPointF(x, 5), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(grid->viewport(), &press);
}

class ArchivesFrame : public screen_fixture {
protected:
    ArchivesFrame() { registry.add<Tfr_sekcja_52>(); }

    platform::cell_grid* row(const char* host, const char* name)
    {
        return platform::find_component_as<platform::cell_grid>(platform::find_component(frame(52), host), name);
    }
};

TEST_F(ArchivesFrame, RefreshOrderAndTheRowsOfEachList)
{
    doc.sections = {52};
    doc.item(archive_item(5)) = {.caption = "Values", .layout = {8, 2}};
    doc.item(archive_item(9)) = {.caption = "Totalisers", .layout = {7}};
    doc.item(archive_item(10)) = {.caption = "Hourly values", .layout = {3}};
    // Eight cells are scripted for every list, more than the 7 and 3 that two of the layouts give,
    // so the column counts checked below have to come from the layouts.
    for (int field : {5, 9, 10})
        for (int cell = 1; cell <= 8; ++cell)
            doc.item(archive_item(field, 1, cell)) = {.caption = "A.P", .flags = item_shown | item_enabled};
    open();
    std::vector<std::string> hosts_and_fields;
    // The id starts after the 11 characters of "query_item ", with two digits each for section,
    // cell, row and field, so position 15 is the row. Keeping row 00 drops the queries for single
    // cells, such as 34020105 in row 01.
    for (const std::string& line : doc.take())
        if (line.rfind("query_item ", 0) == 0 && line.substr(15, 2) == "00") hosts_and_fields.push_back(line.substr(11));
    EXPECT_EQ(hosts_and_fields, (std::vector<std::string>{"34000001", "34000008", "34000003", "34000004", "34000006",
                                                          "34000007", "34000005", "34000009", "3400000A"}));
    EXPECT_EQ(child->sizeHint(), QSize(1062, 607));

    struct row_case {
        const char* host;
        const char* name;
        int columns, width;
    };
    const row_case rows[] = {
        {"hh_34000005h", "bb_34000105b", 8, 60}, {"hh_34000005h", "bb_34000205b", 2, 60},
        {"hh_34000009h", "bb_34000109b", 7, 71}, {"hh_3400000Ah", "bb_3400010Ab", 3, 60},
    };
    for (const row_case& r : rows) {
        platform::cell_grid* grid = row(r.host, r.name);
        ASSERT_NE(grid, nullptr) << r.name;
        EXPECT_EQ(grid->col_count(), r.columns) << r.name;
        EXPECT_EQ(grid->width(), r.columns * r.width + 4) << r.name;
    }
    EXPECT_EQ(row("hh_34000005h", "bb_34000205b")->y(), 43);

    click_cell(row("hh_34000009h", "bb_34000109b"), 1);
    EXPECT_EQ(doc.take_actions(), std::vector<std::string>{"click_item 34020109"});
}

struct ArchivesOnTheRealModel : real_screen {
    capturing_presenter presenter;
    ArchivesOnTheRealModel()
    {
        std::ifstream in(K316_SOURCE_DIR "/resources/typical/typical_0_tervin_metric.set", std::ios::binary);
        document = read_settings_file(byte_list(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
};

TEST_F(ArchivesOnTheRealModel, ACellClickTicksItsValueAndTheCheckBoxIsTheDisplaysAdditionalScreen)
{
    ASSERT_NE(document, nullptr);
    show_group(group_archives);
    ASSERT_NE(frame(52), nullptr);
    auto* host = control(52, "hh_34000005h");
    auto* first = platform::find_component_as<platform::cell_grid>(host, "bb_34000105b");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->col_count(), 8);
    EXPECT_EQ(first->cell_color(1, 0), platform::colors::window);

    click_cell(first, 1);
    run_event_loop();
    first = platform::find_component_as<platform::cell_grid>(control(52, "hh_34000005h"), "bb_34000105b");
    EXPECT_EQ(first->cell_color(1, 0), platform::colors::yellow);
    std::uint8_t flags = 0;
    model().query_item(archive_item(5, 1, 2), flags);
    EXPECT_TRUE(flags & item_checked);
    EXPECT_NE(model().export_text().find("Archived process values -> A.qm"), std::string::npos);
    // The second click on the same cell has to take the tick away again, which shows as the window
    // colour.
    click_cell(first, 1);
    run_event_loop();
    EXPECT_EQ(first->cell_color(1, 0), platform::colors::window);

    // The check box and the display screens' third additional screen are one item.
    auto* box = control<platform::check_box>(52, "cc_34000008c");
    ASSERT_NE(box, nullptr);
    const bool before = box->isChecked();
    box->click();
    run_event_loop();
    EXPECT_NE(control<platform::check_box>(52, "cc_34000008c")->isChecked(), before);
    // Field 11 of section 53 is read straight from the model, without opening that screen, and has
    // to hold the opposite of the box's first state.
    model().query_item(item_id{53, 0, 0, 11}, flags);
    EXPECT_EQ((flags & item_checked) != 0, !before);
    EXPECT_TRUE(presenter.texts.empty());
}

}  // namespace
