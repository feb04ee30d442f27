// The screens of a process value (frame 33) with a recording document, and with the real model beside
// the thresholds and totalisers frames.
#include <QGroupBox>
#include <QMouseEvent>

#include "model/document/sett_qr7.h"
#include "platform/cell_grid.h"
#include "platform/colors.h"
#include "platform/components.h"
#include "screens/measurement/tfr_sekcja_33.h"
#include "screens/measurement/tfr_sekcja_39.h"
#include "screens/measurement/tfr_sekcja_40.h"
#include "tests/model/steam_application.h"
#include "tests/shell/support/screen_fixture.h"

namespace {

constexpr std::uint32_t item(int field, int cell = 0)
{
    return item_id{33, std::uint8_t(cell), 0, std::uint8_t(field)};
}

class ValueScreensFrame : public screen_fixture {
protected:
    ValueScreensFrame()
    {
        registry.add<Tfr_sekcja_33>();
        registry.add<Tfr_sekcja_39>();
        registry.add<Tfr_sekcja_40>();
    }
    template <class T = QWidget>
    T* control(const std::string& name, int section = 33)
    {
        return platform::find_component_as<T>(frame(section), QString::fromStdString(name));
    }
    static std::string member(int m) { return "dd_21000006d0" + std::to_string(m); }
    static void press_cell(platform::cell_grid* grid, int column, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint at = grid->cell_rect(column, row).center();
        QMouseEvent event(QEvent::MouseButtonPress, at, grid->viewport()->mapToGlobal(at), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &event);
    }
    void show_window()
    {
        child->window()->show();
        run_event_loop();
    }
};

}  // namespace

TEST_F(ValueScreensFrame, RefreshesInItsOrderWithTheModelsCaptions)
{
    doc.sections = {33};
    doc.item(item(4)).caption = "Bar 100%";
    doc.item(item(5)).caption = "Bar 0%";
    open();
    std::vector<std::string> expected = {"21000003", "21000004", "21000005", "21000007"};
    for (int f = 0x10; f <= 0x16; ++f) expected.push_back(recording_sett::hex(item(f)));
    for (int f : {0x23, 0x24, 6, 1, 2, 0x22}) expected.push_back(recording_sett::hex(item(f)));
    EXPECT_EQ(doc.take_queries(), expected);
    EXPECT_EQ(control<platform::label>("el_21000004e")->caption(), "Bar 100%");
    EXPECT_EQ(control<platform::label>("el_21000005e")->caption(), "Bar 0%");
    EXPECT_EQ(child->sizeHint(), QSize(906, 656));
}

TEST_F(ValueScreensFrame, TheValueListShowsTwentyFiveValuesThirteenARow)
{
    doc.sections = {33};
    doc.item(item(0x22)).layout = {26};
    for (int c = 1; c <= 26; ++c) doc.item(item(0x22, c)).caption = "v" + std::to_string(c);
    doc.item(item(2)).layout = {2};
    doc.item(item(2, 1)).caption = "A";
    doc.item(item(2, 2)).caption = "X";
    open();
    show_window();
    auto* values = control<platform::cell_grid>("hh_21000022h");
    EXPECT_NE(values->cell(12, 0).indexOf("v13"), -1);
    EXPECT_NE(values->cell(0, 1).indexOf("v14"), -1);
    EXPECT_NE(values->cell(11, 1).indexOf("v25"), -1);
    EXPECT_EQ(values->cell(12, 1), "");
    EXPECT_EQ(values->cell_color(12, 1), platform::colors::btn_face);
    auto* systems = control<platform::cell_grid>("hh_21000002h");
    EXPECT_NE(systems->cell(1, 0).indexOf("X"), -1);
    EXPECT_EQ(systems->cell_color(2, 0), platform::colors::btn_face);

    press_cell(values, 2, 1);
    press_cell(values, 12, 1);                  // the empty place: nothing
    press_cell(systems, 1, 0, Qt::RightButton);
    press_cell(systems, 2, 0);                  // no system there: nothing
    EXPECT_EQ(doc.take_actions(),
              (std::vector<std::string>{"click_item 21100022", "click_item 21020002 secondary"}));
}

// With the real model: the primary set follows the screens, the archive choices switch the value in
// each archive, and the thresholds and totalisers stand beside the frame.
TEST_F(ValueScreensFrame, WithTheRealModelThePrimaryScreenIsChosenAndChosenAgainLeavesNone)
{
    select_device_language(1);
    steam_application steam;
    child = std::make_unique<TfrChild>(main, steam.settings_in_editor(heat_power), registry);
    ASSERT_NE(frame(33), nullptr);
    EXPECT_EQ(frame(39)->pos(), QPoint(290, 0));
    auto* main_archive = control<QAbstractButton>("cc_21000023c");
    EXPECT_FALSE(main_archive->isHidden());
    EXPECT_EQ(main_archive->text(), "Record this process value in the main archive.");
    EXPECT_EQ(control<QAbstractButton>("cc_21000024c")->text(), "Record this value in the hourly archive");
    EXPECT_FALSE(main_archive->isChecked());
    main_archive->click();
    EXPECT_TRUE(control<QAbstractButton>("cc_21000023c")->isChecked());
    EXPECT_FALSE(control<QAbstractButton>("cc_21000024c")->isChecked());
    EXPECT_NE(child->document().export_text().find("Archived process values -> A.P\r\n"), std::string::npos);

    auto checked_members = [&] {
        std::vector<int> on;
        for (int m = 1; m <= 7; ++m)
            if (control<QAbstractButton>(member(m))->isChecked()) on.push_back(m);
        return on;
    };
    EXPECT_EQ(control<QGroupBox>("dd_21000006d")->title(), "Primary");
    EXPECT_EQ(checked_members(), std::vector<int>{1});
    EXPECT_FALSE(control(member(4))->isEnabled());   // no totaliser: no totaliser screens
    control<QAbstractButton>(member(2))->click();
    EXPECT_EQ(checked_members(), std::vector<int>{2});
    control<QAbstractButton>(member(2))->click();
    EXPECT_EQ(checked_members(), std::vector<int>{});

    // A hidden screen's member is disabled at once.
    control<QAbstractButton>("cc_21000012c")->click();
    EXPECT_FALSE(control(member(3))->isEnabled());
    EXPECT_TRUE(control(member(2))->isEnabled());
    EXPECT_TRUE(ui->message_log.empty());
}
