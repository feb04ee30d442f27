#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <string>

#include "platform/components.h"
#include "platform/controls.h"
#include "platform/designed_fonts.h"
#include "qt_test_app.h"

using namespace platform;

namespace {

struct EditBoxTest : ::testing::Test {
    void SetUp() override { test_app(); }
};

// Three boxes in a row and a button, in the window's focus order; the first box is focused unless
// asked otherwise. Each box counts its Exit and key-press events.
struct box_window {
    QWidget window;
    edit_box* boxes[3] = {create_component<edit_box>(&window, &window, "ee_14000103e"),
                          create_component<edit_box>(&window, &window, "ee_14000203e"),
                          create_component<edit_box>(&window, &window, "ee_14000303e")};
    button* after = create_component<button>(&window, &window, "gg_14000403g");
    int exits = 0;
    int keys = 0;

    explicit box_window(bool focus_first = true)
    {
        window.resize(400, 200);
        for (int i = 0; i < 3; ++i) {
            boxes[i]->setGeometry(10, 10 + 30 * i, 120, 21);
            boxes[i]->setText(QString("12.%1").arg(i));
            boxes[i]->on_exit = [this](edit_box&) { ++exits; };
            boxes[i]->on_key_press = [this](edit_box&, int&) { ++keys; };
        }
        after->setGeometry(10, 110, 80, 25);
        window.show();
        QApplication::setActiveWindow(&window);
        if (focus_first) boxes[0]->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
    }
    edit_box* focused_box() const { return edit_box_of(QApplication::focusWidget()); }
};

}  // namespace

TEST_F(EditBoxTest, entering_a_box_makes_its_entry_as_a_line_edit_is_entered)
{
    struct enter_case {
        const char* what;
        std::function<void(box_window&)> act;
        QString text;        // the second box's text afterwards
        bool focused;        // whether it has the focus
        QString selected;    // and what is selected in it
    };
    const enter_case cases[] = {
        {"Tab selects the whole text", [](box_window&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); },
         "12.1", true, "12.1"},
        {"a click puts the cursor where it clicks",
         [](box_window& w) {
             QTest::mouseClick(w.boxes[1], Qt::LeftButton, {}, QPoint(3, 10));
             QTest::keyClicks(QApplication::focusWidget(), "5");
         },
         "512.1", true, ""},
        {"the program's focus", [](box_window& w) { w.boxes[1]->setFocus(); }, "12.1", true, ""},
        {"a key sent to a box that was never entered types at its end",
         [](box_window& w) { QTest::keyClicks(w.boxes[1], "7"); }, "12.17", false, ""},
    };
    for (const enter_case& c : cases) {
        box_window w;
        EXPECT_FALSE(w.boxes[1]->has_editor()) << c.what;
        c.act(w);
        QCoreApplication::processEvents();
        EXPECT_EQ(w.boxes[1]->text(), c.text) << c.what;
        EXPECT_EQ(w.boxes[1]->hasFocus(), c.focused) << c.what;
        EXPECT_EQ(w.boxes[1]->editor().selectedText(), c.selected) << c.what;
        // Handing the focus to the entry is no Exit of the box; leaving the first box is one.
        EXPECT_EQ(w.exits, c.focused ? 1 : 0) << c.what;
    }
}

TEST_F(EditBoxTest, entries_keep_the_order_of_the_boxes_and_each_key_reaches_the_handler_once)
{
    box_window w;
    auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, m);
        QCoreApplication::processEvents();
    };
    EXPECT_EQ(w.focused_box(), w.boxes[0]);
    key(Qt::Key_Tab);
    EXPECT_EQ(w.focused_box(), w.boxes[1]);
    key(Qt::Key_Tab);
    EXPECT_EQ(w.focused_box(), w.boxes[2]);
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(w.focused_box(), w.boxes[1]);
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(w.focused_box(), w.boxes[0]);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.after);
    EXPECT_EQ(w.exits, 7);

    // A key the entry leaves (Escape) goes on to the window once, through the box, and the handler
    // sees it once, whether it comes to the focused entry or to the box itself.
    w.boxes[0]->setFocus();
    w.keys = 0;
    key(Qt::Key_Escape);
    QTest::keyClick(w.boxes[0], Qt::Key_Escape);
    QTest::keyClick(w.boxes[2], Qt::Key_Escape);   // never entered
    EXPECT_EQ(w.keys, 3);
}

TEST_F(EditBoxTest, what_a_box_holds_before_its_entry_is_what_the_entry_starts_with)
{
    box_window w(false);
    edit_box& box = *w.boxes[2];
    box.setMaxLength(4);
    EXPECT_EQ(box.text(), "12.2");
    box.setText("123456");
    EXPECT_EQ(box.text(), "1234");
    box.setModified(true);
    box.setReadOnly(true);
    box.setFrame(false);
    box.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ASSERT_FALSE(box.has_editor());
    QLineEdit& entry = box.editor();
    EXPECT_EQ(entry.text(), "1234");
    EXPECT_EQ(entry.maxLength(), 4);
    EXPECT_TRUE(entry.isModified());
    EXPECT_TRUE(entry.isReadOnly());
    EXPECT_FALSE(entry.hasFrame());
    EXPECT_EQ(entry.alignment(), Qt::AlignRight | Qt::AlignVCenter);
    box.setText("98");   // a new text is not modified
    EXPECT_FALSE(box.isModified());
    EXPECT_EQ(entry.text(), "98");
}

// Until it is entered a box draws exactly what a line edit in its place draws, a text wider than the
// box scrolled as the line edit scrolls it after the texts it had before.
TEST_F(EditBoxTest, a_box_not_entered_draws_what_a_line_edit_draws)
{
    struct look {
        const char* what;
        QStringList texts;   // set in turn, the last one drawn
        Qt::Alignment alignment;
        bool frame;
        bool read_only;
        bool enabled;
        int width;
    };
    ASSERT_TRUE(use_designed_fonts()) << "Tahoma is missing: scripts/setup.sh installs fonts-wine";
    const QString wide = "1234567890123456789012345";
    const look looks[] = {
        {"plain", {"273.15"}, Qt::AlignLeft, true, false, true, 80},
        {"empty", {""}, Qt::AlignLeft, true, false, true, 80},
        {"right", {"0,0012"}, Qt::AlignRight, true, false, true, 80},
        {"centred without a frame", {"kPa"}, Qt::AlignHCenter, false, false, true, 60},
        {"read-only and disabled", {"Ölçü ąęśćż"}, Qt::AlignLeft, true, true, false, 90},
        {"wider than the box", {wide}, Qt::AlignLeft, true, false, true, 60},
        {"wider, after a wider one", {wide + wide, wide}, Qt::AlignLeft, true, false, true, 60},
        {"wider, after a narrow one", {"1", wide}, Qt::AlignRight, true, false, true, 60},
        {"a line break shown as a blank", {"a\nb\tc"}, Qt::AlignLeft, true, false, true, 80},
    };
    for (const look& l : looks) {
        QWidget window;
        auto* box = new edit_box(&window);
        auto* line = new QLineEdit(&window);
        for (QWidget* w : {static_cast<QWidget*>(box), static_cast<QWidget*>(line)}) w->resize(l.width, 21);
        line->move(0, 30);
        box->setAlignment(l.alignment | Qt::AlignVCenter);
        line->setAlignment(l.alignment | Qt::AlignVCenter);
        box->setFrame(l.frame);
        line->setFrame(l.frame);
        box->setReadOnly(l.read_only);
        line->setReadOnly(l.read_only);
        box->setEnabled(l.enabled);
        line->setEnabled(l.enabled);
        for (const QString& text : l.texts) {
            box->setText(text);
            line->setText(text);
            (void)box->grab();   // each text drawn, as the window draws it, before the next
            (void)line->grab();
        }
        EXPECT_FALSE(box->has_editor()) << l.what;
        EXPECT_EQ(box->grab().toImage(), line->grab().toImage()) << l.what;
    }
}
