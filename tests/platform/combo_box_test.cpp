#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <functional>
#include <string>

#include "platform/components.h"
#include "platform/controls.h"
#include "qt_test_app.h"

using namespace platform;

namespace {

struct ComboBoxTest : ::testing::Test {
    void SetUp() override { test_app(); }
};

// A window with a focused list of four entries that counts its Change events.
struct list_window {
    QWidget window;
    combo_box* list = create_component<combo_box>(&window, &window, "dd_2A000103d");
    int changes = 0;

    explicit list_window(int selected)
    {
        window.resize(300, 200);
        list->setGeometry(10, 10, 120, 21);
        list->set_items({"4-20 mA", "0-20 mA", "Pt100", "Pt500"});
        list->set_item_index(selected);
        list->on_change = [this](combo_box&) { ++changes; };
        window.show();
        QApplication::setActiveWindow(&window);
        list->setFocus();
        QCoreApplication::processEvents();
    }

    QListWidget* opened() const
    {
        QWidget* popup = QApplication::activePopupWidget();
        return popup ? popup->findChild<QListWidget*>() : nullptr;
    }
    void click_entry(int row)
    {
        QListWidget* entries = opened();
        ASSERT_NE(entries, nullptr);
        QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, entries->visualItemRect(entries->item(row)).center());
    }
};

}  // namespace

TEST_F(ComboBoxTest, keys_mouse_and_the_opened_list_pick_entries_as_the_user_does)
{
    struct pick_case {
        const char* what;
        int selected;
        std::function<void(list_window&)> act;
        int index;
        int changes;
    };
    auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        return [k, m](list_window& w) { QTest::keyClick(w.list, k, m); };
    };
    const pick_case cases[] = {
        {"Down", 1, key(Qt::Key_Down), 2, 1},
        {"Up", 1, key(Qt::Key_Up), 0, 1},
        {"Home", 2, key(Qt::Key_Home), 0, 1},
        {"End", 0, key(Qt::Key_End), 3, 1},
        {"Down from none", -1, key(Qt::Key_Down), 0, 1},
        {"Up on the first entry", 0, key(Qt::Key_Up), 0, 0},
        {"Down on the last entry", 3, key(Qt::Key_Down), 3, 0},
        {"Home on the first entry", 0, key(Qt::Key_Home), 0, 0},
        {"a letter", 0, [](list_window& w) { QTest::keyClicks(w.list, "p"); }, 2, 1},
        {"the same letter again", 0, [](list_window& w) { QTest::keyClicks(w.list, "pp"); }, 3, 2},
        {"a letter no entry starts with", 1, [](list_window& w) { QTest::keyClicks(w.list, "x"); }, 1, 0},
        {"Enter is the form's", 1, key(Qt::Key_Return), 1, 0},
        {"Escape is the form's", 1, key(Qt::Key_Escape), 1, 0},
        {"a click opens the list", 1,
         [](list_window& w) {
             QTest::mouseClick(w.list, Qt::LeftButton);
             EXPECT_TRUE(w.list->popup_shown());
             EXPECT_NE(w.opened(), nullptr);
         },
         1, 0},
        {"a click on an entry of the opened list", 1,
         [](list_window& w) {
             w.list->show_popup();
             w.click_entry(3);
             EXPECT_FALSE(w.list->popup_shown());
         },
         3, 1},
        {"a click on the entry already selected is a pick too", 1,
         [](list_window& w) {
             w.list->show_popup();
             w.click_entry(1);
         },
         1, 1},
        {"Down and Enter in the opened list", 1,
         [](list_window& w) {
             QTest::keyClick(w.list, Qt::Key_F4);
             ASSERT_NE(w.opened(), nullptr);
             QTest::keyClick(w.opened(), Qt::Key_Down);
             QTest::keyClick(w.opened(), Qt::Key_Return);
             EXPECT_FALSE(w.list->popup_shown());
         },
         2, 1},
        {"Escape closes the opened list", 1,
         [](list_window& w) {
             QTest::keyClick(w.list, Qt::Key_Down, Qt::AltModifier);
             ASSERT_NE(w.opened(), nullptr);
             QTest::keyClick(w.opened(), Qt::Key_Down);
             QTest::keyClick(w.opened(), Qt::Key_Escape);
             EXPECT_FALSE(w.list->popup_shown());
         },
         1, 0},
    };
    for (const pick_case& c : cases) {
        list_window w(c.selected);
        c.act(w);
        QCoreApplication::processEvents();
        EXPECT_EQ(w.list->item_index(), c.index) << c.what;
        EXPECT_EQ(w.changes, c.changes) << c.what;
        w.list->hide_popup();
    }
}

TEST_F(ComboBoxTest, new_entries_leave_none_selected_and_an_index_outside_them_selects_none)
{
    list_window w(2);
    EXPECT_EQ(w.list->current_text(), "Pt100");
    w.list->set_item_index(4);
    EXPECT_EQ(w.list->item_index(), -1);
    EXPECT_EQ(w.list->current_text(), "");
    w.list->set_item_index(0);
    w.list->set_items({"m3", "l"});
    EXPECT_EQ(w.list->item_index(), -1);
    EXPECT_EQ(w.list->count(), 2);
    w.list->choose(2);   // no such entry: nothing
    EXPECT_EQ(w.list->item_index(), -1);
    EXPECT_EQ(w.changes, 0);
}
