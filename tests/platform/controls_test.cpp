#include <gtest/gtest.h>

#include <QMenu>
#include <QScrollArea>
#include <QWheelEvent>
#include <QTest>

#include <utility>

#include "platform/cell_grid.h"
#include "platform/check_list_box.h"
#include "platform/colors.h"
#include "platform/components.h"
#include "platform/controls.h"
#include "platform/designed_fonts.h"
#include "platform/forms.h"
#include "qt_test_app.h"
#include "tests/support/ink_rows.h"
#include "tests/support/user_gestures.h"

using namespace platform;

namespace {

// A window with two edit boxes and a button, the first edit focused; each edit counts its Exit events
// and sends Exit on Enter itself, as the frames' key handler does.
struct edit_window {
    QWidget window;
    edit_box* first = create_component<edit_box>(&window, &window, "ee_14000103e");
    edit_box* second = create_component<edit_box>(&window, &window, "ee_14000203e");
    int exits = 0;

    edit_window()
    {
        second->move(0, 40);
        first->on_exit = [this](edit_box&) { ++exits; };
        first->on_key_press = [](edit_box& sender, int& key) {
            if (key == 13) fire(sender.on_exit, sender);
        };
        window.show();
        QApplication::setActiveWindow(&window);
        first->setFocus();
        QCoreApplication::processEvents();
    }
};

struct ControlsTest : ::testing::Test {
    void SetUp() override { test_app(); }
};

TEST_F(ControlsTest, ExitIsSentOnlyWhenTheFocusMovesWithinTheWindow)
{
    struct exit_case {
        const char* what;
        std::function<void(edit_window&)> act;
        int exits;
    };
    const exit_case cases[] = {
        {"to another edit", [](edit_window& w) { w.second->setFocus(Qt::TabFocusReason); }, 1},
        {"Enter, then to another edit",
         [](edit_window& w) {
             QTest::keyClick(w.first, Qt::Key_Return);
             w.second->setFocus(Qt::MouseFocusReason);
         },
         2},
        {"to a menu",
         [](edit_window& w) {
             QMenu menu(&w.window);
             menu.addAction("item");
             menu.popup(QPoint(5, 5));
             QCoreApplication::processEvents();
             menu.close();
         },
         0},
        {"to a message box (another window)",
         [](edit_window&) {
             QWidget box;
             auto* ok = new edit_box(&box);
             box.show();
             QApplication::setActiveWindow(&box);
             ok->setFocus();
             QCoreApplication::processEvents();
         },
         0},
        {"while a rebuild pauses Exit",
         [](edit_window& w) {
             const exit_events_pause pause;
             w.second->setFocus(Qt::TabFocusReason);
         },
         0},
        {"when it is released",
         [](edit_window& w) {
             release_component(w.first);
             w.second->setFocus();
         },
         0},
        {"when the frame holding it is released",
         [](edit_window& w) {
             auto* frame = create_component<panel>(&w.window, &w.window, "fr_sekcja_20");
             frame->show();
             w.first->setParent(frame);
             w.first->show();
             w.first->setFocus();
             QCoreApplication::processEvents();
             release_component(frame);
         },
         0},
        {"when its form is closing",
         [](edit_window& w) {
             const form_closing_scope closing(&w.window);
             w.second->setFocus(Qt::TabFocusReason);
         },
         0},
    };
    for (const exit_case& c : cases) {
        edit_window w;
        ASSERT_TRUE(w.first->hasFocus()) << c.what;
        c.act(w);
        settle();
        EXPECT_EQ(w.exits, c.exits) << c.what;
    }
}

TEST_F(ControlsTest, TheProgramChangingAControlSendsNothingTheUserDoes)
{
    QWidget window;
    int changes = 0;
    auto* box = create_component<check_box>(&window, &window, "cc_2A00010Bc");
    auto* list = create_component<combo_box>(&window, &window, "dd_2A000103d");
    box->on_click = [&](check_box&) { ++changes; };
    list->on_change = [&](combo_box&) { ++changes; };
    window.show();

    box->setChecked(true);
    list->set_items({"4-20 mA", "0-20 mA", "Pt100"});
    list->set_item_index(2);
    list->set_item_index(255);   // none selected
    EXPECT_EQ(list->item_index(), -1);
    EXPECT_EQ(changes, 0);

    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(box->isChecked());
    list->choose(1);
    EXPECT_EQ(changes, 2);
}

TEST_F(ControlsTest, AGreyedControlTakesEveryGestureAndSendsNothing)
{
    // Every kind of control the user acts on, greyed on a form; of the edit boxes one was never entered
    // and one was entered before it was greyed.
    form window;
    int sent = 0;
    const auto count = [&](auto&...) { ++sent; };
    auto* fresh = create_component<edit_box>(&window, &window, "ee_27000304e");
    auto* entered = create_component<edit_box>(&window, &window, "ee_27000404e");
    auto* note = create_component<memo>(&window, &window, "ee_1D000005e");
    auto* list = create_component<combo_box>(&window, &window, "dd_27000306d");
    auto* box = create_component<check_box>(&window, &window, "cc_2800010Bc");
    auto* member = create_component<radio_button>(&window, &window, "dd_2D000103d01");
    auto* push = create_component<button>(&window, &window, "gg_14000105g");
    auto* link = create_component<label>(&window, &window, "bb_29010103b");
    auto* items = create_component<check_list_box>(&window, &window, "dl_29010203d");
    auto* grid = create_component<cell_grid>(&window, &window, "hh_3100000Ah");
    fresh->on_exit = entered->on_exit = count;
    fresh->on_key_press = entered->on_key_press = count;
    note->on_exit = count;
    note->on_key_press = count;
    list->on_change = count;
    box->on_click = count;
    member->on_click = count;
    push->on_click = count;
    link->on_mouse_down = count;
    items->on_click = count;
    grid->on_mouse_down = count;
    fresh->setText("12.5");
    entered->setText("7");
    list->set_items({"Off", "RL1", "RL2"});
    list->set_item_index(1);
    items->set_items({"T1", "T2"});
    grid->set_col_count(2);
    grid->set_row_count(2);
    link->set_caption("A. Steam");
    push->setText("ADD");
    const std::vector<QWidget*> controls{fresh, entered, note, list, box, member, push, link, items, grid};
    int y = 0;
    for (QWidget* control : controls) control->setGeometry(0, std::exchange(y, y + 40), 120, 32);
    window.show();
    QApplication::setActiveWindow(&window);
    entered->setFocus();
    settle();

    // Greying a focused box moves the focus on, which is an Exit; the gestures come after.
    for (QWidget* control : controls) control->setEnabled(false);
    settle();
    sent = 0;
    for (QWidget* control : controls)
        for (gesture g : every_gesture) {
            perform(*control, g);
            dismiss_popups();
            settle();
            EXPECT_EQ(sent, 0) << control->objectName().toStdString() << ", " << gesture_name(g);
        }
    EXPECT_EQ(fresh->text(), "12.5");
    EXPECT_EQ(entered->text(), "7");
    EXPECT_EQ(note->text(), "");
    EXPECT_EQ(list->item_index(), 1);
    EXPECT_FALSE(box->isChecked() || member->isChecked() || items->checked(0));
}

TEST_F(ControlsTest, RadioButtonsAllowNoneCheckedAndIgnoreAClickOnTheCheckedOne)
{
    QWidget window;
    std::vector<radio_button*> members;
    std::vector<QString> clicked;
    for (const char* name : {"dd_2D000103d01", "dd_2D000103d02", "dd_2D000103d03"}) {
        auto* r = create_component<radio_button>(&window, &window, name);
        r->move(0, 20 * static_cast<int>(members.size()));
        r->on_click = [&](radio_button& sender) { clicked.push_back(sender.objectName()); };
        members.push_back(r);
    }
    window.show();
    auto checked = [&] {
        QString pattern;
        for (radio_button* r : members) pattern += r->isChecked() ? u'1' : u'0';
        return pattern;
    };

    EXPECT_EQ(checked(), "000");
    members[1]->set_checked(true);
    EXPECT_EQ(checked(), "010");
    members[1]->set_checked(false);   // the filler with index 255: none checked
    EXPECT_EQ(checked(), "000");
    EXPECT_TRUE(clicked.empty());

    QTest::mouseClick(members[0], Qt::LeftButton);
    EXPECT_EQ(checked(), "100");
    QTest::mouseClick(members[2], Qt::LeftButton);
    EXPECT_EQ(checked(), "001");
    QTest::mouseClick(members[2], Qt::LeftButton);   // already checked: nothing
    EXPECT_EQ(checked(), "001");
    EXPECT_EQ(clicked, (std::vector<QString>{"dd_2D000103d01", "dd_2D000103d03"}));
}

TEST_F(ControlsTest, ALabelSizesItselfToItsText)
{
    label l;
    l.set_caption(" MAIN APPLICATIONS ");
    const int wide = l.width();
    EXPECT_EQ(wide, l.fontMetrics().horizontalAdvance(" MAIN APPLICATIONS "));
    l.set_caption("IN");
    EXPECT_LT(l.width(), wide);
    const line_metrics line = designed_line_metrics(l.font());
    EXPECT_EQ(l.height(), line.ascent + line.descent);

    // A link that turns bold under the mouse grows with its font.
    l.set_caption("A. Steam");
    const int regular = l.width();
    QFont bold = l.font();
    bold.setBold(true);
    l.setFont(bold);
    EXPECT_EQ(l.width(), QFontMetrics(bold).horizontalAdvance("A. Steam"));
    EXPECT_GE(l.width(), regular);

    l.set_caption("Line one\r\nline two");
    EXPECT_EQ(l.caption(), "Line one\r\nline two");
    EXPECT_EQ(l.height(), 2 * (line.ascent + line.descent));

    // The same caption set again after a resize by hand fits the label again.
    const QSize fitted = l.size();
    l.resize(3, 3);
    l.set_caption("Line one\r\nline two");
    EXPECT_EQ(l.size(), fitted);
}

TEST_F(ControlsTest, AFieldTakesItsBackgroundAndKeepsTheRestOfItsPalette)
{
    // Fields of two kinds, on two parents whose palettes differ in their text colour, coloured in turn:
    // each ends with its own background and its parent's text colour.
    QWidget plain, red_text;
    set_font_color(&red_text, Qt::red);
    edit_box edit_a(&plain), edit_b(&red_text);
    combo_box combo_a(&plain), combo_b(&red_text);
    const QColor plain_text = plain.palette().color(QPalette::Text);
    struct {
        QWidget* field;
        QColor color;
        QColor text;
    } cases[] = {
        {&edit_a, colors::window, plain_text},  {&edit_b, colors::window, Qt::red},
        {&combo_a, colors::window, plain_text}, {&combo_b, colors::btn_face, Qt::red},
        {&edit_a, colors::btn_face, plain_text}, {&combo_a, colors::btn_face, plain_text},
        {&edit_b, colors::btn_face, Qt::red},   {&combo_b, colors::window, Qt::red},
    };
    for (const auto& c : cases) {
        set_background(c.field, c.color);
        const int at = int(&c - cases);
        EXPECT_EQ(background_of(c.field), c.color) << at;
        EXPECT_EQ(c.field->palette().color(QPalette::Active, QPalette::Text), c.text) << at;
        if (qobject_cast<platform::combo_box*>(c.field))
            EXPECT_EQ(c.field->palette().color(QPalette::Button), c.color) << at;
    }
}

TEST_F(ControlsTest, ALabelOfTheDesignedFontIsAsHighAndItsTextAsLowAsDesigned)
{
    ASSERT_TRUE(use_designed_fonts()) << "Tahoma is missing: scripts/setup.sh installs fonts-wine";
    // Tahoma 8 lines are 13 pixels with the baseline 11 below the top; Qt's own metrics give 11 and 9,
    // which cut the accents of capitals ("SYSTÈMES") and set every caption 2 pixels high.
    for (bool bold : {false, true}) {
        label l;
        QFont font = l.font();
        font.setBold(bold);
        l.setFont(font);
        l.set_caption("E");
        EXPECT_EQ(l.height(), 13) << bold;
        const QImage picture = l.grab().toImage();
        int top = 0;
        while (top < picture.height() && [&] {
            for (int x = 0; x < picture.width(); ++x)
                if (qGray(picture.pixel(x, top)) < 128) return false;
            return true;
        }())
            ++top;
        EXPECT_EQ(top, 11 + QFontMetrics(font).tightBoundingRect("E").top()) << bold;
    }
}

TEST_F(ControlsTest, ALabelShowsEveryAccentAndDescenderOfItsTextWhole)
{
    ASSERT_TRUE(use_designed_fonts()) << "Tahoma is missing: scripts/setup.sh installs fonts-wine";
    // The titles' capitals with accents up to the designed ascent ("Ó") and above it ("Ô"), a "|" below
    // the designed descent, in the plain and the bold font.
    for (bool bold : {false, true})
        for (const char* text : {" ARCHIWUM GŁÓWNE ", " ZÄHLER ", " MESURÉE ", " CONTRÔLE ", "kPa|a"}) {
            label l;
            QFont font = l.font();
            font.setBold(bold);
            l.setFont(font);
            l.set_caption(QString::fromUtf8(text));
            EXPECT_EQ(ink::rows_shown(l), ink::rows_of_text(l.text(), font)) << text << (bold ? " bold" : "");
        }
}

TEST_F(ControlsTest, AWordWrappedLabelBreaksItsTextIntoLinesThatFit)
{
    // A row label of two words that are together wider than the label: with word wrap the second word
    // goes to a second line, so that nothing is painted past the first word's end.
    label l;
    l.set_auto_size(false);
    l.set_caption("Protokollierte Ereignisse");
    const int first_word = l.fontMetrics().horizontalAdvance("Protokollierte");
    l.resize(first_word + 10, 40);
    const auto dark_pixels_after = [&](int x0) {
        const QImage picture = l.grab().toImage();
        int dark = 0;
        for (int x = x0; x < picture.width(); ++x)
            for (int y = 0; y < picture.height(); ++y)
                if (qGray(picture.pixel(x, y)) < 128) ++dark;
        return dark;
    };
    EXPECT_GT(dark_pixels_after(first_word + 2), 0);   // cut in one line
    l.setWordWrap(true);
    EXPECT_EQ(dark_pixels_after(first_word + 2), 0);
}

}  // namespace

TEST_F(ControlsTest, TheWheelChangesOnlyAFocusedListAndLeavesAnyOtherToWhatHoldsIt)
{
    // A large screen in a scroll area: an edit box holds the focus, a list stands beside it.
    QScrollArea area;
    auto* page = new QWidget;
    page->resize(300, 3000);
    area.setWidget(page);
    area.resize(300, 200);
    auto* edit = create_component<edit_box>(page, page, "ee_14000103e");
    auto* list = create_component<combo_box>(page, page, "dd_14000104d");
    list->move(0, 40);
    list->set_items({"a", "b", "c"});
    list->set_item_index(1);
    int changes = 0, exits = 0;
    list->on_change = [&](combo_box&) { ++changes; };
    edit->on_exit = [&](edit_box&) { ++exits; };
    area.show();
    QApplication::setActiveWindow(&area);
    edit->setFocus();
    QCoreApplication::processEvents();

    // True when the list took the wheel for itself; the window system passes one it leaves to the
    // parents, up to the scroll area.
    auto wheel = [&] {
        const QPointF at(10, 10);
        QWheelEvent down(at, list->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &down);
        QCoreApplication::processEvents();
        return down.isAccepted();
    };
    EXPECT_FALSE(wheel());
    EXPECT_EQ(list->item_index(), 1);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(list->focusPolicy(), Qt::StrongFocus);   // the wheel never takes the focus

    list->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(wheel());
    EXPECT_EQ(list->item_index(), 2);
    EXPECT_EQ(changes, 1);
}


TEST_F(ControlsTest, ARadioGroupRunsItsItemsDownEachColumnInTurn)
{
    struct column_case {
        int columns;
        int items;
        int per_column;
    };
    for (const column_case c : {column_case{1, 4, 4}, column_case{2, 12, 6}, column_case{2, 11, 6}}) {
        SCOPED_TRACE(c.items);
        radio_group group;
        group.resize(560, 252);
        group.setTitle("Type");
        QStringList items;
        for (int i = 0; i < c.items; ++i) items << QString::number(i);
        group.set_items(items);
        group.set_columns(c.columns);
        const int width = (560 - 16) / c.columns;
        for (int i = 0; i < c.items; ++i) {
            const QRect r = group.item_button(i)->geometry();
            EXPECT_EQ(r.left(), 8 + (i / c.per_column) * width) << i;
            EXPECT_EQ(r.width(), width);
            EXPECT_EQ(r.top(), group.item_button(i % c.per_column)->geometry().top()) << i;
        }
        EXPECT_LT(group.item_button(0)->geometry().top(), group.item_button(1)->geometry().top());
        // The first item lies below the frame's line, not across it.
        EXPECT_GE(group.item_button(0)->geometry().top(), group.contentsRect().top());
    }
}
