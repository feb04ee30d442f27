// The thresholds and totalisers screens (frames 39 and 40) with a recording document and with the real
// model.
#include <QGroupBox>

#include "platform/components.h"
#include "platform/file_io.h"
#include "screens/measurement/tfr_sekcja_39.h"
#include "screens/measurement/tfr_sekcja_40.h"
#include "tests/screens/measurement/display_screens_anchor.h"
#include "tests/model/relay_recount.h"
#include "tests/model/steam_application.h"
#include "tests/screens/measurement/typical_values.h"
#include "tests/shell/support/screen_fixture.h"

namespace {

constexpr std::uint32_t threshold_item(int t, int field)
{
    return item_id{39, 0, std::uint8_t(t), std::uint8_t(field)};
}
constexpr std::uint32_t totaliser_item(int t, int field)
{
    return item_id{40, 0, std::uint8_t(t), std::uint8_t(field)};
}

class ValueFrames : public screen_fixture {
protected:
    ValueFrames()
    {
        registry.add<Tfr_sekcja_39>();
        registry.add<Tfr_sekcja_40>();
    }
    template <class T = QWidget>
    T* control(int section, const std::string& name)
    {
        return platform::find_component_as<T>(frame(section), QString::fromStdString(name));
    }
    static std::string name(const char* kind, std::uint32_t item, char companion = 0)
    {
        return std::string{kind[0], companion ? companion : kind[1]} + "_" + recording_sett::hex(item) + kind[1];
    }
    std::vector<std::string> queried()
    {
        std::vector<std::string> items;
        for (const std::string& line : doc.take())
            if (line.rfind("query_item ", 0) == 0) items.push_back(line.substr(11));
        return items;
    }
    // Threshold 1's items are shown but disabled, as while it is off; the rows say what they hold.
    void threshold_items()
    {
        const std::uint8_t disabled = item_shown | item_editable;
        doc.item(threshold_item(1, 3)) = {.caption = "Mode", .options = {"High", "Low"}, .chosen = 255};
        doc.item(threshold_item(1, 4)) = {.caption = "Level", .flags = disabled};
        doc.item(threshold_item(1, 6)) = {.caption = "Alarm", .flags = disabled, .options = {"None"}, .chosen = 0};
        doc.item(threshold_item(1, 8)) = {.caption = "Crossing", .flags = disabled};
        for (int t = 1; t <= 4; ++t) {
            doc.item(threshold_item(t, 0x0A)) = {.caption = "Swap intervals"};
            doc.item(threshold_item(t, 0x0C)) = {.caption = "Send a text", .flags = disabled};
        }
        doc.item(threshold_item(2, 3)) = {.caption = "Mode", .options = {"High", "Low"}, .chosen = 1};
    }
};

}  // namespace

TEST_F(ValueFrames, ThresholdsRefreshInTheirOrderAndCaptionEachRowOnce)
{
    threshold_items();
    doc.sections = {39};
    open();
    auto across = [](std::initializer_list<int> fields) {
        std::vector<std::string> items;
        for (int field : fields)
            for (int t = 1; t <= 4; ++t) items.push_back(recording_sett::hex(threshold_item(t, field)));
        return items;
    };
    std::vector<std::string> expected = across({3, 4, 5, 6, 7, 0x0B, 8, 9});
    for (auto [t, field] :
         {std::pair{1, 0x0A}, {1, 0x0C}, {2, 0x0A}, {3, 0x0A}, {4, 0x0A}, {2, 0x0C}, {3, 0x0C}, {4, 0x0C}})
        expected.push_back(recording_sett::hex(threshold_item(t, field)));
    EXPECT_EQ(queried(), expected);

    // The mode's caption is the row's, never a set's; so are the interval and text boxes' captions.
    EXPECT_EQ(control<platform::label>(39, "dl_27000103d")->caption(), "Mode");
    for (int t = 1; t <= 4; ++t) {
        EXPECT_EQ(control<QGroupBox>(39, name("dd", threshold_item(t, 3)))->title(), "") << t;
        EXPECT_EQ(control<platform::check_box>(39, name("cc", threshold_item(t, 0x0A)))->text(), "") << t;
        EXPECT_EQ(control<platform::check_box>(39, name("cc", threshold_item(t, 0x0C)))->text(), "") << t;
    }
    EXPECT_EQ(control<platform::label>(39, "cl_2700010Ac")->caption(), "Swap intervals");
    EXPECT_EQ(control<platform::label>(39, "cl_2700010Cc")->caption(), "Send a text");
    EXPECT_EQ(control<platform::check_box>(39, "cc_27000108c")->text(), "Crossing");
    EXPECT_EQ(control<QAbstractButton>(39, "dd_27000203d02")->text(), "Low");
    EXPECT_TRUE(control<QAbstractButton>(39, "dd_27000203d02")->isChecked());
    // Threshold 1's items are disabled; their row labels are not.
    EXPECT_FALSE(control(39, "ee_27000104e")->isEnabled());
    EXPECT_TRUE(control(39, "el_27000104e")->isEnabled());
    EXPECT_TRUE(control(39, "dl_27000106d")->isEnabled());
    // Without frame 33 the frames stand where it would.
    EXPECT_EQ(frame(39)->pos(), QPoint(290, 0));
}

TEST_F(ValueFrames, ThresholdHandlersKeepTheirCaptionRules)
{
    threshold_items();
    doc.sections = {39};
    open();
    doc.take();
    // A box whose caption the row label shows: refilled after the press, still without a caption.
    doc.replies = {answer_value_changed};
    control<platform::check_box>(39, "cc_2700010Ac")->click();
    EXPECT_EQ(doc.take_actions(), std::vector<std::string>{"press_item 2700010A"});
    EXPECT_EQ(control<platform::check_box>(39, "cc_2700010Ac")->text(), "");
    EXPECT_EQ(control<platform::label>(39, "cl_2700010Ac")->caption(), "Swap intervals");
    // A mode member sends its option; the set keeps no caption and, raised to 2, the frame refreshes.
    doc.replies = {answer_items_changed};
    control<QAbstractButton>(39, "dd_27000303d01")->click();
    const std::vector<std::string> log = doc.take();
    EXPECT_EQ(log.front(), "choose_option 27000303 0");
    EXPECT_EQ(std::count(log.begin(), log.end(), "query_item 2700040C"), 1);
    EXPECT_EQ(control<QGroupBox>(39, "dd_27000303d")->title(), "");
}

TEST_F(ValueFrames, TotalisersRefreshInTheirOrderAndShiftTheirVariantsWithTheTitle)
{
    doc.sections = {40};
    doc.item(totaliser_item(1, 3)) = {.caption = "Mode", .flags = item_shown, .options = {"Off"}, .chosen = 0};
    doc.item(totaliser_item(2, 3)) = {.caption = "Mode", .options = {"Off", "Hourly"}, .chosen = 0};
    for (int t = 1; t <= 4; ++t) doc.item(totaliser_item(t, 7)) = {.caption = "Archive"};
    open();
    auto across = [](std::initializer_list<int> fields, int first = 1) {
        std::vector<std::string> items;
        for (int field : fields)
            for (int t = first; t <= 4; ++t) items.push_back(recording_sett::hex(totaliser_item(t, field)));
        return items;
    };
    std::vector<std::string> expected = across({3, 5, 6});
    for (const std::string& item : across({4}, 3)) expected.push_back(item);
    for (const std::string& item : across({7})) expected.push_back(item);
    EXPECT_EQ(queried(), expected);
    EXPECT_EQ(control(40, "ee_28000104e"), nullptr);   // totalisers 1 and 2 have no limit
    EXPECT_EQ(control<platform::label>(40, "cl_28000107c")->caption(), "Archive");
    for (int t = 1; t <= 4; ++t)
        EXPECT_EQ(control<platform::check_box>(40, name("cc", totaliser_item(t, 7)))->text(), "") << t;
    EXPECT_TRUE(control(40, "dl_28000103d")->isEnabled());
    EXPECT_FALSE(control(40, "dd_28000103d")->isEnabled());
    // The sigma and the variant follow each title as the language made it.
    for (int t = 1; t <= 4; ++t) {
        const std::string n = std::to_string(t);
        QWidget* title = control(40, "Label" + n + "1");
        EXPECT_EQ(control(40, "Label" + n + "2")->x(), title->x() + title->width()) << t;
        EXPECT_EQ(control(40, "Label" + n + "3")->x(),
                  control(40, "Label" + n + "2")->x() + control(40, "Label" + n + "2")->width())
            << t;
    }
    // A mode change that the model raises to 3 rebuilds the screen.
    doc.take();
    doc.replies = {answer_structure};
    auto* mode = control<platform::combo_box>(40, "dd_28000203d");
    mode->choose(1);
    const std::vector<std::string> log = doc.take();
    EXPECT_EQ(log.front(), "choose_option 28000203 1");
    EXPECT_NE(std::find(log.begin(), log.end(), "get_screen_sections"), log.end());
}

TEST_F(ValueFrames, BothStandBesideFrame33)
{
    registry.add<display_screens_anchor>();
    doc.sections = {33, 39, 40};
    open();
    EXPECT_EQ(frame(39)->pos(), QPoint(300, 20));
    EXPECT_EQ(frame(40)->pos(), QPoint(300, 292));
}

TEST_F(ValueFrames, WithTheRealModelAThresholdTakesARelay)
{
    select_device_language(1);
    steam_application steam;
    auto model = steam.settings_in_editor(heat_power);
    auto& d = static_cast<sett_qr7&>(*model);
    child = std::make_unique<TfrChild>(main, std::move(model), registry);
    ASSERT_NE(frame(39), nullptr);
    ASSERT_NE(frame(40), nullptr);
    EXPECT_FALSE(control(39, "ee_27000104e")->isEnabled());
    EXPECT_EQ(control<platform::label>(39, "dl_27000103d")->caption(), "Mode");
    EXPECT_EQ(control<platform::label>(39, "el_27000104e")->caption(), "Level");

    control<QAbstractButton>(39, "dd_27000103d01")->click();   // High
    EXPECT_TRUE(control<QAbstractButton>(39, "dd_27000103d01")->isChecked());
    EXPECT_TRUE(control(39, "ee_27000104e")->isEnabled());
    auto* alarm = control<platform::combo_box>(39, "dd_27000106d");
    ASSERT_EQ(alarm->count(), 6);
    alarm->choose(2);   // RL1: the screen is rebuilt
    ASSERT_NE(frame(39), nullptr);
    EXPECT_EQ(control<platform::combo_box>(39, "dd_27000106d")->currentText(), "RL1");
    EXPECT_EQ(control<platform::combo_box>(39, "dd_27000107d")->count(), 4);   // RL1 is no control relay now
    EXPECT_EQ(d.groups.relay_outputs->usage_of(0), 1u);
    EXPECT_TRUE(relay_usage_holds(d));

    // A totaliser switched on rebuilds the screen with its unit.
    auto* mode = control<platform::combo_box>(40, "dd_28000103d");
    mode->choose(1);
    ASSERT_NE(frame(40), nullptr);
    EXPECT_EQ(control<platform::combo_box>(40, "dd_28000103d")->currentText(), "Unresettable");
    EXPECT_EQ(control<platform::combo_box>(40, "dd_28000105d")->currentText(), "kJ");
    EXPECT_TRUE(ui->message_log.empty());
}

// A saturation value's modes are Off and On: its mode list holds an unavailable entry without a text in
// between, whose box would stand without a caption. Only the "On" box shows, before and after a click.
TEST_F(ValueFrames, ASaturationValueShowsOnlyTheModeItOffers)
{
    select_device_language(1);
    byte_list bytes;
    std::string error;
    ASSERT_TRUE(platform::read_whole_file(std::string(K316_SOURCE_DIR) + "/" + typical_values::file(0), bytes, error));
    child = std::make_unique<TfrChild>(main, typical_values::at_value(bytes, typical_values::saturation_distance),
                                       registry);
    ASSERT_NE(frame(39), nullptr);
    auto member = [&](int t, int m) {
        return control<QAbstractButton>(39, name("dd", threshold_item(t, 3)) + (m < 10 ? "0" : "") + std::to_string(m));
    };
    for (int t = 1; t <= 4; ++t) {
        EXPECT_EQ(member(t, 2)->text(), "On") << t;
        EXPECT_FALSE(member(t, 2)->isHidden()) << t;
        EXPECT_TRUE(member(t, 1)->isHidden()) << t;
    }
    member(2, 2)->click();
    EXPECT_TRUE(member(2, 2)->isChecked());
    EXPECT_TRUE(member(2, 1)->isHidden());
    EXPECT_TRUE(control(39, name("ee", threshold_item(2, 4)))->isEnabled());
    EXPECT_TRUE(ui->message_log.empty());
}

// A totaliser that is off keeps its hourly-archive box in view, disabled, so that the row keeps its
// caption; switched on, the totaliser's box takes a tick.
TEST_F(ValueFrames, TheArchiveBoxOfATotaliserThatIsOffShowsDisabled)
{
    select_device_language(1);
    steam_application steam;
    child = std::make_unique<TfrChild>(main, steam.settings_in_editor(heat_power), registry);
    ASSERT_NE(frame(40), nullptr);
    auto box = [&](int t) { return control<platform::check_box>(40, name("cc", totaliser_item(t, 7))); };
    for (int t = 1; t <= 4; ++t) {
        EXPECT_FALSE(box(t)->isHidden()) << t;
        EXPECT_FALSE(box(t)->isEnabled()) << t;
        EXPECT_FALSE(box(t)->isChecked()) << t;
    }
    EXPECT_EQ(control<platform::label>(40, "cl_28000107c")->caption(), "Archive");

    auto* mode = control<platform::combo_box>(40, "dd_28000103d");
    mode->choose(1);
    ASSERT_NE(frame(40), nullptr);
    ASSERT_TRUE(box(1)->isEnabled());
    EXPECT_FALSE(box(2)->isEnabled());
    box(1)->click();
    EXPECT_TRUE(box(1)->isChecked());
    EXPECT_EQ(control<platform::label>(40, "cl_28000107c")->caption(), "Archive");
}
