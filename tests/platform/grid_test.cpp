#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>

#include "platform/cell_grid.h"
#include "platform/check_list_box.h"
#include "platform/colors.h"
#include "platform/grid_markup.h"
#include "qt_test_app.h"

using namespace platform;

namespace {

TEST(GridMarkupTest, TranslatesToQtRichText)
{
    const QString arial_blue = "<span style=\"font-family:'Arial'; font-size:13px; color:#0000ff;\">";
    const struct {
        const char* markup;
        QString rich;
    } cases[] = {
        // The cell template of the frames.
        {R"(<P align="CENTER"><B><FONT face="Arial" size="10" color="clBlue">A</FONT></B></P>)",
         "<p align=\"center\"><b>" + arial_blue + "A</span></b></p>"},
        // A symbol piece: the Symbol font's letters become the Greek ones, the face is left out.
        {R"(<B><FONT face="Symbol" size="11" color="clBlack">r</FONT></B>)",
         "<b><span style=\"font-size:15px; color:#000000;\">\u03C1</span></b>"},
        {"<FONT face=\"Symbol\">DSW\xC3\x96</FONT>x", "<span>\u0394\u03A3\u03A9\u221A</span>x"},
        // A subscript piece that opens the font again, closed by the template's end.
        {R"(<P align="CENTER"><B><FONT face="Arial" size="10" color="clBlue">p<B><FONT face="Arial" size="10" color="clBlue"><SUB>0</SUB></FONT></B><B><FONT face="Arial" size="10" color="clBlue"></FONT></B></P>)",
         "<p align=\"center\"><b>" + arial_blue + "p<b>" + arial_blue + "<sub>0</sub></span></b><b>" + arial_blue +
             "</span></b></span></b></p>"},
        {"<SUP>3</SUP><BR>x", "<sup>3</sup><br/>x"},
        // Lower-case tags, unquoted and single-quoted attributes, an HTML colour.
        {"<p align=center><font size='8' color=#FF0000>t</font></p>", "<p align=\"center\"><span style=\"font-size:11px; color:#ff0000;\">t</span></p>"},
        // Text that is not markup is escaped; unknown and stray tags go; open tags are closed.
        {"Q<Qmin & x>0", "Q&lt;Qmin &amp; x&gt;0"},
        {"<I>a</I></B><B>b", "a<b>b</b>"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(grid_markup_to_rich_text(QString::fromUtf8(c.markup)), c.rich) << c.markup;
}

TEST(CellGridTest, PointsMapToCellsAndOutsideEveryCellToNone)
{
    test_app();
    cell_grid grid;   // frame 22's value grids: 2 x 8 cells of 40 x 40, a 2-pixel border
    grid.set_col_count(8);
    grid.set_row_count(2);
    grid.set_default_col_width(40);
    grid.set_default_row_height(40);
    grid.resize(8 * 40 + 4 + 40, 2 * 40 + 4 + 20);   // room beside and below the cells
    grid.show();
    const struct {
        QPoint point;
        std::optional<cell_position> cell;
    } cases[] = {
        {{0, 0}, cell_position{0, 0}},   {{38, 38}, cell_position{0, 0}},  {{40, 0}, cell_position{1, 0}},
        {{318, 78}, cell_position{7, 1}}, {{320, 10}, std::nullopt},       {{10, 80}, std::nullopt},
        {{-1, 5}, std::nullopt},
        // the grid lines at each cell's right and bottom edge are no cell
        {{39, 10}, std::nullopt},          {{10, 39}, std::nullopt},         {{319, 79}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(grid.cell_at(c.point), c.cell) << c.point.x() << "," << c.point.y();

    std::optional<cell_position> pressed;
    bool secondary = false;
    grid.on_mouse_down = [&](cell_grid& g, const mouse_press& p) {
        pressed = g.cell_at({p.x, p.y});
        secondary = p.secondary();
    };
    QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, QPoint(45, 50));
    EXPECT_EQ(pressed, (cell_position{1, 1}));
    EXPECT_TRUE(secondary);
}

TEST(CellGridTest, FixedRowsStayWhileTheOthersScroll)
{
    test_app();
    cell_grid grid;   // the media list: a header row, rows of 30
    grid.set_col_count(3);
    grid.set_row_count(12);
    grid.set_fixed_rows(1);
    grid.set_default_row_height(30);
    grid.set_col_width(0, 252);
    grid.set_border(false);
    grid.resize(400, 150);
    grid.show();
    EXPECT_EQ(grid.cell_color(0, 0), colors::btn_face);
    EXPECT_EQ(grid.cell_color(0, 1), colors::window);
    grid.set_cell_color(2, 3, colors::yellow);
    EXPECT_EQ(grid.cell_color(2, 3), colors::yellow);

    grid.verticalScrollBar()->setValue(30);
    EXPECT_EQ(grid.cell_at({5, 5}), (cell_position{0, 0}));
    EXPECT_EQ(grid.cell_at({5, 35}), (cell_position{0, 2}));
    EXPECT_EQ(grid.cell_at({260, 35}), (cell_position{1, 2}));

    grid.set_cell(1, 2, "<B>x</B>");
    grid.set_row_count(4);   // contents stay
    EXPECT_EQ(grid.cell(1, 2), "<B>x</B>");
    grid.clear_cells(colors::btn_face);
    EXPECT_EQ(grid.cell(1, 2), "");
    EXPECT_EQ(grid.cell_color(1, 2), colors::btn_face);
    grid.repaint();
}

TEST(CellGridTest, ACentredCellTextIsDrawnInTheMiddleOfItsCell)
{
    test_app();
    cell_grid grid;
    grid.set_border(false);
    grid.set_col_count(2);
    grid.set_default_col_width(60);
    grid.set_default_row_height(40);
    grid.resize(120, 40);
    grid.set_cell(1, 0, R"(<P align="CENTER"><B><FONT face="Arial" size="10" color="clBlue">W</FONT></B></P>)");
    grid.set_cell(0, 0, "a text far wider than its cell, cut at the edge");
    grid.show();
    const QImage shot = grid.viewport()->grab().toImage();
    // The ink of the blue letter: its middle is the cell's middle, and the long text stays in its cell.
    int left = 1000, right = -1, top = 1000, bottom = -1;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 60; x < 120; ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.blue() > 150 && c.red() < 120 && c.green() < 120) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    ASSERT_GE(right, left);
    EXPECT_NEAR((left + right) / 2.0, 90.0, 3.0);
    EXPECT_NEAR((top + bottom) / 2.0, 20.0, 4.0);
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 60; x < 118; ++x) ASSERT_GT(shot.pixelColor(x, y).lightness(), 100) << "ink at " << x << "," << y;
}

TEST(CheckListBoxTest, ClicksSelectAndToggleOnlyEnabledItems)
{
    test_app();
    check_list_box list;   // an input-assignment row: 12 columns of 17 pixels
    list.resize(204, 24);
    list.set_columns(12);
    list.set_item_height(24);
    list.set_items(QStringList(12, QString()));
    list.set_item_enabled(4, false);
    list.set_checked(2, true);
    list.show();
    std::vector<int> clicks;
    list.on_click = [&](check_list_box& l) { clicks.push_back(l.item_index()); };

    EXPECT_EQ(list.item_at({17 * 3 + 5, 10}), 3);
    EXPECT_EQ(list.item_rect(11), QRect(187, 0, 17, 24));
    QTest::mouseClick(&list, Qt::LeftButton, {}, QPoint(17 * 3 + 5, 10));
    QTest::mouseClick(&list, Qt::LeftButton, {}, QPoint(17 * 4 + 5, 10));
    EXPECT_EQ(clicks, (std::vector<int>{3, 4}));
    EXPECT_TRUE(list.checked(3));
    EXPECT_FALSE(list.checked(4));   // disabled: selected but not toggled
    EXPECT_TRUE(list.checked(2));

    list.set_header(0, true);
    QTest::mouseClick(&list, Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_FALSE(list.checked(0));
    list.repaint();

    // A disabled item looks disabled: its checked box is painted unlike an enabled one's.
    list.set_checked(4, true);
    list.set_checked(5, true);
    const QImage shown = list.grab().toImage();
    EXPECT_NE(shown.copy(list.item_rect(4)), shown.copy(list.item_rect(5)));
}

}  // namespace
