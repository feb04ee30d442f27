// The relay outputs screen (frame 50) with a recording document and with the real model.
#include "platform/components.h"
#include "screens/functions/tfr_sekcja_50.h"
#include "tests/shell/support/screen_fixture.h"

namespace {

// Converts to one number with the section in the top byte, then 0, the relay and the field:
// relay_item(3, 4) is 0x32000304, since section 50 is 0x32.
constexpr std::uint32_t relay_item(int relay, int field)
{
    return item_id{50, 0, std::uint8_t(relay), std::uint8_t(field)};
}

class RelayOutputsFrame : public screen_fixture {
protected:
    RelayOutputsFrame() { registry.add<Tfr_sekcja_50>(); }

    // The list's component name is its item in eight hex digits between "dd_" and "d", so list(2,
    // 3) looks for dd_32000203d in frame 50.
    platform::combo_box* list(int relay, int field)
    {
        return platform::find_component_as<platform::combo_box>(
            frame(50), QString::fromStdString("dd_" + recording_sett::hex(relay_item(relay, field)) + "d"));
    }
    // The items the document was asked for, in order.
    std::vector<std::string> queried()
    {
        // Taking the log also empties it, so a second call returns just what was asked for in
        // between. The prefix "query_item " is 11 characters long, which is why substr(11) leaves
        // the bare hex item.
        std::vector<std::string> items;
        for (const std::string& line : doc.take())
            if (line.rfind("query_item ", 0) == 0) items.push_back(line.substr(11));
        return items;
    }
    static std::vector<std::string> every_list_field_by_field()
    {
        std::vector<std::string> items;
        // The field is the outer loop: 32000103, 32000203, 32000303, 32000403, then 32000104 and
        // so on, sixteen items up to 32000406. Swapping the loops would describe a screen filled
        // relay by relay.
        for (int field = 3; field <= 6; ++field)
            for (int relay = 1; relay <= 4; ++relay) items.push_back(recording_sett::hex(relay_item(relay, field)));
        return items;
    }
    void pick(platform::combo_box* combo, int index)
    {
        combo->choose(index);
    }
};

}  // namespace

TEST_F(RelayOutputsFrame, RefreshesTheMemoThenEachFieldAcrossTheRelaysAndFitsTheWindow)
{
    doc.sections = {50};
    doc.item(0x32000001).caption = "Configure relay outputs.";
    // The chosen option counts from 0, so 1 selects "Open", the text expected in the list below.
    doc.item(relay_item(3, 4)) = {.caption = "Active", .options = {"Closed", "Open"}, .chosen = 1};
    open();
    std::vector<std::string> expected = {"32000001"};
    for (const std::string& item : every_list_field_by_field()) expected.push_back(item);
    EXPECT_EQ(queried(), expected);
    EXPECT_EQ(child->sizeHint(), QSize(926, 365));
    EXPECT_EQ(list(3, 4)->currentText(), "Open");
    auto* caption = platform::find_component_as<platform::label>(frame(50), "dl_32000304d");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->caption(), "Active");
    EXPECT_EQ(platform::find_component_as<platform::memo>(frame(50), "aa_32000001a")->text(),
              "Configure relay outputs.");
}

TEST_F(RelayOutputsFrame, AChoiceIsSentAndTheModelsAnswerDecidesWhatIsRefilled)
{
    doc.sections = {50};
    for (int relay = 1; relay <= 4; ++relay)
        doc.item(relay_item(relay, 3)) = {
            .caption = "Mode", .options = {"Off", "Latched", "Non-latched", "Pulse out"}, .chosen = 0};
    open();
    // Drops the queries of the opening, so that the first line of the next log is the choice
    // itself.
    doc.take();
    struct answer_case {
        int answer;
        std::vector<std::string> refilled;
    };
    // The middle case leaves its list empty because its expectation is the memo followed by all
    // sixteen lists, built in the loop.
    const answer_case cases[] = {
        {answer_value_changed, {"32000203"}},   // the list itself
        {answer_items_changed, {}},             // every list, below
        {answer_nothing, {"32000203"}},         // refilled: the model kept its value
    };
    for (const answer_case& c : cases) {
        SCOPED_TRACE(c.answer);
        // One reply is queued for the one choice that follows; the passes share the same open
        // window.
        doc.replies = {c.answer};
        pick(list(2, 3), 2);
        std::vector<std::string> log = doc.take();
        // The choice must come before any query: relay 2, field 3, and the option index 2 as
        // picked.
        EXPECT_EQ(log.front(), "choose_option 32000203 2");
        std::vector<std::string> refilled;
        for (const std::string& line : log)
            if (line.rfind("query_item ", 0) == 0) refilled.push_back(line.substr(11));
        if (c.answer == answer_items_changed) {
            std::vector<std::string> all = {"32000001"};
            for (const std::string& item : every_list_field_by_field()) all.push_back(item);
            EXPECT_EQ(refilled, all);
        } else {
            EXPECT_EQ(refilled, c.refilled);
        }
    }
}

TEST_F(RelayOutputsFrame, WithTheRealModelAModeChangeEnablesItsLists)
{
    select_device_language(1);
    auto model = new_settings(settings_type_metric);
    model->run_command(command_wizard_finish);
    ASSERT_EQ(model->run_command(go_to_group_command(5)), answer_structure);
    // The window takes over the model here, so the rest of the test reaches it through the
    // controls alone.
    child = std::make_unique<TfrChild>(main, std::move(model), registry);
    ASSERT_NE(frame(50), nullptr);
    EXPECT_EQ(list(1, 3)->count(), 4);
    EXPECT_FALSE(list(1, 4)->isEnabled());
    pick(list(1, 3), 3);   // Pulse out
    EXPECT_EQ(list(1, 3)->currentText(), "Pulse out");
    // Index 3 opens fields 5 and 6 but leaves field 4 disabled; index 2 below does the reverse for
    // fields 4 and 5.
    EXPECT_FALSE(list(1, 4)->isEnabled());
    EXPECT_TRUE(list(1, 5)->isEnabled());
    EXPECT_EQ(list(1, 5)->currentText(), "None");
    EXPECT_TRUE(list(1, 6)->isEnabled());
    EXPECT_EQ(list(1, 6)->currentText(), "10 000");
    pick(list(1, 3), 2);   // Non-latched: its active state offers Closed and Open
    EXPECT_TRUE(list(1, 4)->isEnabled());
    EXPECT_EQ(list(1, 4)->count(), 2);
    EXPECT_FALSE(list(1, 5)->isEnabled());
    EXPECT_TRUE(ui->message_log.empty());
}
