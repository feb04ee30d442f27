/*
 * Builds forms and main windows from constexpr row tables with build_layout, then looks the
 * results up by name and checks them. A row names its kind, its own name and its parent's name,
 * followed by position, size, tab number, caption and a property string; build_layout turns these
 * into owned components under the given form. The tests then drive the built objects with clicks
 * and events to check menu, toolbar and status bar behaviour. Faulty tables must be refused with
 * std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>

#include <stdexcept>

#include "platform/colors.h"
#include "platform/components.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/layout.h"
#include "platform/menus.h"
#include "qt_test_app.h"

using namespace platform;
using k = component_kind;

namespace {

// Creates the application object before a test body runs, since a QWidget cannot be constructed
// without one.
struct LayoutTest : ::testing::Test {
    void SetUp() override { test_app(); }
};

// The four numbers after the parent name are left, top, width and height, and the next is the tab
// number, -1 for rows outside the tab order. An empty parent name means the form itself. P1 stands
// before the rows that name it as parent. Properties are separated by semicolons, either as
// name=value or as a bare word such as "bold".
constexpr layout_row picker_rows[] = {
    {k::label, "Lopis1", "", 16, 16, 0, 0, -1, "Select a setting from the list:", ""},
    {k::combo_box, "ComboBox1", "", 16, 48, 338, 0, 0, "", "font-size=19;dropdown-count=9"},
    {k::button, "Banuluj", "", 188, 96, 166, 25, 2, "Cancel", "modal-result=2"},
    {k::button, "Botworz", "", 16, 96, 166, 25, 1, "Open settings", "modal-result=1"},
    {k::panel, "P1", "", 8, 140, 300, 100, -1, "", "background=clWhite;bevel=lowered"},
    {k::shape, "Shape1", "P1", 5, 5, 200, 50, -1, "", "pen=clGray/5;brush=clear"},
    {k::label, "Label1", "P1", 20, 0, 0, 0, -1, " MAIN APPLICATIONS ", "bold;color=clGray;font=Tahoma"},
    {k::edit, "ee_14000103e", "P1", 60, 15, 200, 21, 3, "", "hint=Name of A"},
    {k::memo, "aa_14000001a", "", 0, 250, 300, 43, -1, "", "readonly;border=0;scroll=vertical;hidden"},
};

TEST_F(LayoutTest, AFormIsBuiltFromItsTable)
{
    form dialog;
    build_layout(&dialog, picker_rows);

    // The lookup ignores case: the row says "ComboBox1".
    auto* combo = find_component_as<combo_box>(&dialog, "combobox1");
    ASSERT_NE(combo, nullptr);
    // The row gives height 0, so the expected height is taken from the control itself and the
    // comparison covers left, top and width.
    EXPECT_EQ(combo->geometry(), QRect(16, 48, 338, combo->height()));
    EXPECT_EQ(combo->font().pixelSize(), 19);
    EXPECT_EQ(combo->maxVisibleItems(), 9);
    EXPECT_EQ(find_component_as<button>(&dialog, "Botworz")->modal_result, modal_ok);
    EXPECT_EQ(find_component_as<button>(&dialog, "Botworz")->text(), "Open settings");

    auto* title = find_component_as<label>(&dialog, "Label1");
    auto* border = find_component_as<shape>(&dialog, "Shape1");
    auto* edit = find_component_as<edit_box>(&dialog, "ee_14000103e");
    auto* host = find_component_as<panel>(&dialog, "P1");
    // Stops here if a lookup failed, as the pointers are dereferenced below.
    ASSERT_TRUE(title && border && edit && host);
    // Parent and owner differ: the label sits inside the panel P1 but belongs to the form, which
    // is why a search from the form finds it.
    EXPECT_EQ(title->parentWidget(), host);
    EXPECT_EQ(owner_of(title), &dialog);
    EXPECT_TRUE(title->font().bold());
    EXPECT_EQ(font_color_of(title), colors::gray);
    EXPECT_EQ(border->pen_width(), 5);
    EXPECT_EQ(hint_of(edit), "Name of A");
    EXPECT_TRUE(find_component_as<memo>(&dialog, "aa_14000001a")->isHidden());
    EXPECT_FALSE(combo->isHidden());

    // Tab order by the rows' numbers within the form: combo, OK, Cancel.
    EXPECT_EQ(combo->nextInFocusChain(), find_component(&dialog, "Botworz"));
    // Botworz comes after Banuluj in the table but has tab number 1 against 2, so the numbers
    // decide the focus order, not the row order.
    EXPECT_EQ(find_component_as<QWidget>(&dialog, "Botworz")->nextInFocusChain(), find_component(&dialog, "Banuluj"));

    // Graphic controls lie beneath the windowed ones of their parent, in table order.
    const QObjectList& on_panel = host->children();
    // Qt paints children in list order, so a lower index means further back.
    EXPECT_LT(on_panel.indexOf(border), on_panel.indexOf(title));
    EXPECT_LT(on_panel.indexOf(title), on_panel.indexOf(edit));
}

TEST_F(LayoutTest, FaultyRowsAreRefused)
{
    // Each table holds one fault: a parent that does not exist, an unknown property, a property
    // that does not fit a label, a name used twice, and an unknown colour name. The repeated names
    // are "L" and "l", because names are compared without regard to case.
    const layout_row unknown_parent[] = {{k::label, "L", "Nowhere", 0, 0, 0, 0, -1, "", ""}};
    const layout_row unknown_prop[] = {{k::label, "L", "", 0, 0, 0, 0, -1, "", "colour=clRed"}};
    const layout_row wrong_kind[] = {{k::label, "L", "", 0, 0, 0, 0, -1, "", "modal-result=1"}};
    const layout_row twice[] = {{k::label, "L", "", 0, 0, 0, 0, -1, "", ""}, {k::edit, "l", "", 0, 0, 0, 0, -1, "", ""}};
    const layout_row bad_colour[] = {{k::label, "L", "", 0, 0, 0, 0, -1, "", "color=clPink"}};
    // The tables differ in length and so in type; wrapping each in a span gives the loop list a
    // single element type.
    for (const auto rows : {std::span<const layout_row>(unknown_parent), std::span<const layout_row>(unknown_prop),
                            std::span<const layout_row>(wrong_kind), std::span<const layout_row>(twice),
                            std::span<const layout_row>(bad_colour)}) {
        // A fresh host for each table keeps components left by one failed build from clashing with
        // the names in the next.
        QWidget host;
        EXPECT_THROW(build_layout(&host, rows), std::invalid_argument) << rows.front().props;
    }
}

// Nesting comes from the parent column: a menu item without a parent goes to the menu bar, one
// with a parent into that item's menu, and tool buttons name their toolbar. Items sharing a radio
// number exclude one another, and so do check buttons marked "group".
constexpr layout_row main_rows[] = {
    {k::menu_item, "MPK", "", 0, 0, 0, 0, -1, "File", ""},
    {k::menu_item, "MPK_01", "MPK", 0, 0, 0, 0, -1, "Open settings file (*.SET)", ""},
    {k::menu_separator, "MPK_N0", "MPK", 0, 0, 0, 0, -1, "", "hidden"},
    {k::menu_separator, "MPK_N1", "MPK", 0, 0, 0, 0, -1, "", ""},
    {k::menu_item, "MRS", "", 0, 0, 0, 0, -1, "RS-485 network", "hidden"},
    {k::menu_item, "MRS_00", "MRS", 0, 0, 0, 0, -1, "Download settings", "disabled"},
    {k::menu_item, "MPD", "", 0, 0, 0, 0, -1, "Go to", ""},
    {k::menu_item, "MPD_4", "MPD", 0, 0, 0, 0, -1, "Inputs", "radio=1"},
    {k::menu_item, "MPD_5", "MPD", 0, 0, 0, 0, -1, "Archives", "radio=1"},
    {k::toolbar, "TBR_zestaw_1", "", 0, 0, 0, 0, -1, "", "hidden"},
    {k::tool_button, "TB1_0", "TBR_zestaw_1", 0, 0, 50, 39, -1, "", "hint=Undo the most recent change."},
    {k::tool_divider, "TB1_N0", "TBR_zestaw_1", 0, 0, 0, 0, -1, "", ""},
    {k::tool_check, "TB1_4", "TBR_zestaw_1", 0, 0, 50, 39, -1, "", "group"},
    {k::tool_check, "TB1_5", "TBR_zestaw_1", 0, 0, 50, 39, -1, "", "group"},
    {k::status_bar, "StatusBar1", "", 0, 0, 0, 0, -1, "", ""},
    {k::open_dialog, "OpenDialog1", "", 0, 0, 0, 0, -1, "", "filter=(*.txt)|*.txt;default-ext=txt"},
};

TEST_F(LayoutTest, MenusToolbarsAndTheStatusBarOfAMainForm)
{
    main_form window;
    build_layout(&window, main_rows);
    window.show();

    auto* file = find_component_as<menu_item>(&window, "MPK");
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(window.menuBar()->actions().contains(file));
    // MPK_01 and both separators make three; the hidden MPK_N0 stays in the menu and counts too.
    EXPECT_EQ(file->menu()->actions().size(), 3);
    EXPECT_TRUE(find_component_as<menu_item>(&window, "MPK_N1")->isSeparator());
    EXPECT_FALSE(find_component_as<menu_item>(&window, "MPK_N0")->isVisible());
    EXPECT_TRUE(find_component_as<menu_item>(&window, "MPK_N1")->isVisible());
    EXPECT_FALSE(find_component_as<menu_item>(&window, "MRS")->isVisible());
    EXPECT_FALSE(find_component_as<menu_item>(&window, "MRS_00")->isEnabled());
    EXPECT_EQ(find_component_as<file_dialog>(&window, "OpenDialog1")->filter, "(*.txt)|*.txt");

    // Radio items: the program checks one at a time; a click checks nothing by itself.
    auto* inputs = find_component_as<menu_item>(&window, "MPD_4");
    auto* archives = find_component_as<menu_item>(&window, "MPD_5");
    int clicks = 0;
    // Counting the clicks proves that trigger() reached the handler, so the unchanged check marks
    // below are not due to a lost click.
    archives->on_click = [&](menu_item&) { ++clicks; };
    inputs->set_checked(true);
    archives->trigger();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(inputs->isChecked());
    EXPECT_FALSE(archives->isChecked());
    // Checking an item from code does clear the other one of its radio group, unlike the click
    // above.
    archives->set_checked(true);
    EXPECT_FALSE(inputs->isChecked());

    // Grouped check buttons: one down at a time; a click on the down one keeps it down.
    auto* bar = find_component_as<toolbar>(&window, "TBR_zestaw_1");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isHidden());
    bar->show();
    // The divider counts as a button, so the list is TB1_0, TB1_N0, TB1_4, TB1_5 and the divider
    // has index 1.
    EXPECT_EQ(bar->buttons().size(), 4u);
    EXPECT_TRUE(bar->buttons()[1]->is_divider());
    auto* b4 = find_component_as<tool_button>(&window, "TB1_4");
    auto* b5 = find_component_as<tool_button>(&window, "TB1_5");
    std::vector<QString> downs;
    // Notes the state as the handler sees it: "+" shows that the button is already down when
    // on_click runs.
    for (tool_button* b : {b4, b5}) b->on_click = [&](tool_button& s) { downs.push_back(s.objectName() + (s.is_down() ? "+" : "-")); };
    b4->set_down(true);
    b5->click();
    EXPECT_FALSE(b4->is_down());
    b5->click();
    EXPECT_TRUE(b5->is_down());
    // Two entries for three actions: set_down on b4 runs no handler, while the second click on b5
    // reports again although its state did not change.
    EXPECT_EQ(downs, (std::vector<QString>{"TB1_5+", "TB1_5+"}));

    // Hints reach the status bar.
    auto* undo = find_component_as<tool_button>(&window, "TB1_0");
    // The event goes to the button, and Qt passes an unhandled status tip up through the parents
    // to the main window. sendEvent delivers it at once, so no event loop has to run before the
    // message is read.
    QStatusTipEvent tip(hint_of(undo));
    QCoreApplication::sendEvent(undo, &tip);
    EXPECT_EQ(window.statusBar()->currentMessage(), "Undo the most recent change.");
}

TEST_F(LayoutTest, AToolbarOnAFormStandsAtItsPlace)
{
    // The bar's row gives width 0 and height 37. The bar is still expected to span the form's 627
    // pixels, so the form gets its size before the build.
    const layout_row rows[] = {
        {k::toolbar, "TBjezyki", "", 0, 0, 0, 37, -1, "", "captions"},
        {k::tool_check, "TBjzk_EN", "TBjezyki", 0, 0, 56, 0, -1, "English", "group;tag=1;hint=English"},
        {k::tool_check, "TBjzk_PL", "TBjezyki", 0, 0, 56, 0, -1, "Polski", "group;tag=0;hint=Polski"},
    };
    form about;
    about.resize(627, 367);
    build_layout(&about, rows);
    auto* bar = find_component_as<toolbar>(&about, "TBjezyki");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 627, 37));
    auto* english = find_component_as<tool_button>(&about, "tbjzk_en");
    auto* polish = find_component_as<tool_button>(&about, "TBjzk_PL");
    EXPECT_EQ(tag_of(polish), 0);
    // Set by the bar's "captions" property, which puts the text under the icon.
    EXPECT_EQ(english->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(english->width(), 56);
    english->set_down(true);
    polish->click();
    EXPECT_FALSE(english->is_down());
    EXPECT_TRUE(polish->is_down());
}

}  // namespace
