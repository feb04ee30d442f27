#include <gtest/gtest.h>

#include <tuple>

#include "model/root/param.h"
#include "tests/model/functions/functions_fixture.h"
#include "tests/model/saved_report.h"

namespace functions_test {
namespace {

constexpr std::size_t relay_offset(int r) { return 1449 + 5 * static_cast<std::size_t>(r); }
constexpr std::size_t threshold_offset(int v, int i)
{
    return 5093 + 68 * static_cast<std::size_t>(v) + 17 * static_cast<std::size_t>(i);
}
constexpr std::size_t alarm_byte = 11, control_byte = 12;

// The relays as the tree and the saved file hold them.
struct relay_state {
    relay_usage usage{};
    std::array<std::uint8_t, relay_count> modes{};
    bool operator==(const relay_state&) const = default;
};

using RelaysTest = functions_fixture;

relay_state state_of(functions_fixture& f)
{
    relay_state state;
    const byte_list file = f.s->save_file();
    const std::size_t image_start = file.size() - image_file_size;
    for (int r = 0; r < relay_count; ++r) {
        state.usage[static_cast<std::size_t>(r)] = f.usage(r);
        state.modes[static_cast<std::size_t>(r)] = f.relay_mode(r);
        EXPECT_EQ(file[image_start + relay_offset(r)], f.relay_mode(r)) << "RL" << r + 1 << ": tree and file differ";
    }
    return state;
}

TEST_F(RelaysTest, TwoThresholdsShareARelayAndUndoKeepsCountersAndModes)
{
    struct step {
        const char* what;
        int value;
        std::uint32_t item;
        int index;
        int answer;
        relay_usage usage;
        std::array<std::uint8_t, relay_count> modes;
    };
    constexpr std::uint8_t off = relay_off, latched = relay_latched, non_latched = relay_non_latched;
    // Alarm list: None, Message only, RL1 .. RL4 (those that can be chosen); mode list: Off, Latched,
    // Non-latched, Pulse out.
    const step steps[] = {
        {"threshold 1 of the heat power High", heat_power, threshold_item(1, threshold_field::mode), 0,
         answer_items_changed, {0, 0, 0, 0}, {off, off, off, off}},
        {"its alarm on RL2", heat_power, threshold_item(1, threshold_field::alarm), 3, answer_structure,
         {0, 1, 0, 0}, {off, latched, off, off}},
        {"threshold 3 of the mass flow Low", mass_flow, threshold_item(3, threshold_field::mode), 1,
         answer_items_changed, {0, 1, 0, 0}, {off, latched, off, off}},
        {"its alarm on RL2 as well", mass_flow, threshold_item(3, threshold_field::alarm), 3, answer_value_changed,
         {0, 2, 0, 0}, {off, latched, off, off}},
        {"its control on RL1", mass_flow, threshold_item(3, threshold_field::control), 1, answer_structure,
         {1, 2, 0, 0}, {non_latched, latched, off, off}},
        {"RL2 may not become non-latched", -1, relay_item(2, relay_field::mode), 2, answer_nothing, {1, 2, 0, 0},
         {non_latched, latched, off, off}},
        {"nor RL1 latched", -1, relay_item(1, relay_field::mode), 1, answer_nothing, {1, 2, 0, 0},
         {non_latched, latched, off, off}},
        {"threshold 1 of the heat power off", heat_power, threshold_item(1, threshold_field::mode), 0,
         answer_items_changed, {1, 1, 0, 0}, {non_latched, latched, off, off}},
        {"threshold 3 of the mass flow off", mass_flow, threshold_item(3, threshold_field::mode), 1,
         answer_items_changed, {0, 0, 0, 0}, {non_latched, latched, off, off}},
        {"RL2 free: now non-latched", -1, relay_item(2, relay_field::mode), 2, answer_items_changed, {0, 0, 0, 0},
         {non_latched, non_latched, off, off}},
    };
    std::vector<relay_state> states = {state_of(*this)};
    for (const step& c : steps) {
        SCOPED_TRACE(c.what);
        if (c.value >= 0) show_value(c.value);
        EXPECT_EQ(choose(c.item, c.index), c.answer);
        EXPECT_TRUE(relay_usage_holds(doc()));
        const relay_state state = state_of(*this);
        EXPECT_EQ(state.usage, c.usage);
        EXPECT_EQ(state.modes, c.modes);
        if (c.answer != answer_nothing) states.push_back(state);
    }
    // The refusal names what the relay is used for.
    ASSERT_EQ(presenter.texts.size(), 2u);
    EXPECT_EQ(presenter.texts[0], "The mode cannot be changed, for this output is already used for signalling. To "
                                  "change the mode, first unassign this output from every event.");
    EXPECT_EQ(presenter.texts[1], "The mode cannot be changed, for this output is already used for control. To "
                                  "change the mode, first unassign this output from every event.");
    // The thresholds keep their choices while they are off.
    EXPECT_EQ(doc().image[threshold_offset(mass_flow, 2) + alarm_byte], 2 + 1);
    EXPECT_EQ(doc().image[threshold_offset(mass_flow, 2) + control_byte], 1 + 0);

    // Undo and redo walk the same states back and forth.
    for (std::size_t i = states.size() - 1; i-- > 0;) {
        SCOPED_TRACE(i);
        ASSERT_EQ(s->run_command(command_undo), answer_structure);
        EXPECT_TRUE(relay_usage_holds(doc()));
        EXPECT_EQ(state_of(*this), states[i]);
    }
    for (std::size_t i = 1; i < states.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(s->run_command(command_redo), answer_structure);
        EXPECT_TRUE(relay_usage_holds(doc()));
        EXPECT_EQ(state_of(*this), states[i]);
    }
}

TEST_F(RelaysTest, ARelayTakenByOneKindOfSelectorIsOfferedToThatKindOnly)
{
    show_value(heat_power);
    ASSERT_EQ(choose(threshold_item(1, threshold_field::mode), 0), answer_items_changed);
    ASSERT_EQ(choose(threshold_item(2, threshold_field::mode), 0), answer_items_changed);
    ASSERT_EQ(choose(threshold_item(1, threshold_field::alarm), 3), answer_structure);   // RL2 latched
    EXPECT_EQ(show(threshold_item(2, threshold_field::alarm)).options,
              (string_list{"None", "Message only", "RL1", "RL2", "RL3", "RL4"}));
    EXPECT_EQ(show(threshold_item(2, threshold_field::control)).options, (string_list{"None", "RL1", "RL3", "RL4"}));
    // A pulse output serves no event, and a formula-driven relay is not taken from its formula.
    doc().image[relay_offset(2)] = relay_pulse_out;
    doc().image[relay_offset(3)] = relay_formula;
    open_image();
    show_value(heat_power);
    EXPECT_EQ(show(threshold_item(2, threshold_field::alarm)).options,
              (string_list{"None", "Message only", "RL1", "RL2"}));
    EXPECT_EQ(show(threshold_item(2, threshold_field::control)).options, (string_list{"None", "RL1"}));
    EXPECT_TRUE(relay_usage_holds(doc()));
}

TEST_F(RelaysTest, ChoosingARelayRunsOnlyItsActiveStateRule)
{
    // An Off relay whose active state still reads Pulsing becomes non-latched and Closed without a word.
    doc().image[relay_offset(0) + 1] = active_pulsing;
    open_image();
    show_value(pressure);
    ASSERT_EQ(choose(threshold_item(1, threshold_field::mode), 0), answer_items_changed);
    EXPECT_EQ(choose(threshold_item(1, threshold_field::control), 1), answer_structure);
    EXPECT_EQ(relay_mode(0), relay_non_latched);
    EXPECT_EQ(relays().relay(0)->active_state()->value, active_closed);
    EXPECT_EQ(show(relay_item(1, relay_field::active_state)).options, (string_list{"Closed", "Open"}));
    EXPECT_TRUE(presenter.texts.empty());
    EXPECT_TRUE(relay_usage_holds(doc()));
}

// A latched relay offers three active states and a non-latched one two. Undo brings back a latched relay
// that pulses after a control selector had made it non-latched: it pulses again in the live tree, so the
// report beside a saved file names its active state as the file holds it.
TEST_F(RelaysTest, UndoBringsBackAPulsingLatchedRelayWithItsThreeActiveStates)
{
    ASSERT_EQ(choose(relay_item(4, relay_field::mode), 1), answer_items_changed);   // Latched
    ASSERT_NE(choose(relay_item(4, relay_field::active_state), active_pulsing), answer_nothing);
    show_value(pressure);
    ASSERT_EQ(choose(threshold_item(1, threshold_field::mode), 0), answer_items_changed);
    ASSERT_EQ(show(threshold_item(1, threshold_field::control)).options.back(), "RL4");
    ASSERT_EQ(choose(threshold_item(1, threshold_field::control), 4), answer_structure);
    ASSERT_EQ(relay_mode(3), relay_non_latched);

    ASSERT_EQ(s->run_command(command_undo), answer_structure);
    EXPECT_EQ(relay_mode(3), relay_latched);
    EXPECT_NE(s->export_text().find("Active -> Pulsing"), std::string::npos);
    EXPECT_TRUE(report_matches_saved_file(*s, [this](sett_qr7& read) { installation.serve(read); }));
    EXPECT_EQ(show(relay_item(4, relay_field::active_state)).options, (string_list{"Closed", "Open", "Pulsing"}));
}

TEST_F(RelaysTest, RelayModeListAndItsActiveStates)
{
    const shown_item mode = show(relay_item(1, relay_field::mode));
    EXPECT_EQ(mode.options, (string_list{"Off", "Latched", "Non-latched", "Pulse out"}));
    EXPECT_EQ(mode.chosen, 0);
    struct mode_case {
        int index;
        std::uint8_t mode;
        string_list active_states;
        bool totaliser_shown;
    };
    const mode_case cases[] = {
        {1, relay_latched, {"Closed", "Open", "Pulsing"}, false},
        {2, relay_non_latched, {"Closed", "Open"}, false},
        {3, relay_pulse_out, {"Closed", "Open", "Pulsing"}, true},
    };
    for (const mode_case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(choose(relay_item(1, relay_field::mode), c.index), answer_items_changed);
        EXPECT_EQ(relay_mode(0), c.mode);
        const shown_item active = show(relay_item(1, relay_field::active_state));
        EXPECT_EQ(active.options, c.active_states);
        EXPECT_EQ((active.flags & item_enabled) != 0, !c.totaliser_shown);
        EXPECT_EQ((show(relay_item(1, relay_field::totaliser)).flags & item_enabled) != 0, c.totaliser_shown);
    }
    // A file that holds the formula mode selects no entry.
    doc().image[relay_offset(0)] = relay_formula;
    open_image();
    EXPECT_EQ(show(relay_item(1, relay_field::mode)).chosen, 255);
}

TEST_F(RelaysTest, LeavingTheFormulaModeAsksOnlyForAFormulaOfItsOwn)
{
    const serving_scope serving(doc());   // the formula leaf is reached directly, as during an operation
    doc().image[relay_offset(1)] = relay_formula;
    open_image();
    current_document = &doc();   // the formula leaf is reached directly, not through `sett`
    Par_Form& formula = *relays().relay(1)->formula();
    EXPECT_NE(s->export_text().find("\r\n    Output RL2 [---]\r\n      Mode -> ---\r\n      Formula -> 0\r\n"),
              std::string::npos);
    // The default formula "0" goes without a question.
    EXPECT_EQ(choose(relay_item(2, relay_field::mode), 1), answer_items_changed);
    EXPECT_EQ(relay_mode(1), relay_latched);
    EXPECT_TRUE(presenter.texts.empty());

    struct answer_case {
        bool yes;
        std::uint8_t mode;
        const char* formula;
        int answer;
    };
    for (const answer_case c : {answer_case{false, relay_formula, "1", answer_nothing},
                                answer_case{true, relay_pulse_out, "0", answer_items_changed}}) {
        SCOPED_TRACE(c.yes);
        doc().image[relay_offset(1)] = relay_formula;
        open_image();
        ASSERT_EQ(formula.enter_text("1").code, 0);
        presenter.texts.clear();
        presenter.kinds.clear();
        presenter.answer = c.yes;
        EXPECT_EQ(choose(relay_item(2, relay_field::mode), 3), c.answer);
        ASSERT_EQ(presenter.kinds, std::vector<int>{message_yes_no});
        EXPECT_EQ(presenter.texts[0], "Changing the mode will result in removing the formula. Continue?");
        EXPECT_EQ(relay_mode(1), c.mode);
        EXPECT_EQ(formula.text(), c.formula);
    }
}

TEST_F(RelaysTest, SteamSaturationSelectorsCountOnlyWhileDetecting)
{
    ASSERT_EQ(doc().go_to_position(group_application, 0, keep_position), answer_structure);
    const std::uint32_t detect = item_id{24, 0, 0, 7}, alarm = item_id{24, 0, 0, 9};
    ASSERT_EQ(s->press_item(detect), answer_items_changed);
    EXPECT_EQ(choose(alarm, 4), answer_structure);   // RL3
    EXPECT_EQ(usage(2), 1u);
    EXPECT_EQ(relay_mode(2), relay_latched);
    for (int answer : {answer_items_changed, answer_items_changed}) {
        EXPECT_EQ(s->press_item(detect), answer);
        EXPECT_TRUE(relay_usage_holds(doc()));
    }
    EXPECT_EQ(usage(2), 1u);
    ASSERT_EQ(s->press_item(detect), answer_items_changed);
    EXPECT_EQ(usage(2), 0u);
    EXPECT_EQ(relay_mode(2), relay_latched);   // released, the relay keeps its mode
    EXPECT_EQ(s->run_command(command_undo), answer_structure);
    EXPECT_EQ(usage(2), 1u);
    EXPECT_TRUE(relay_usage_holds(doc()));
}

TEST_F(RelaysTest, ReadingAnyImageLeavesTheSameCountsWhateverCameBefore)
{
    // Two control selectors on a latched relay and an alarm on a pulse output: what the read makes of
    // them does not depend on the settings the tree held before.
    const auto inconsistent = [&] {
        for (int v : {heat_power, mass_flow}) {
            doc().image[threshold_offset(v, 0)] = threshold_high;
            doc().image[threshold_offset(v, 0) + control_byte] = 1 + 1;   // RL2
            doc().image[threshold_offset(v, 0) + alarm_byte] = 2 + 3;     // RL4
        }
        doc().image[relay_offset(1)] = relay_latched;
        doc().image[relay_offset(3)] = relay_pulse_out;
    };
    const byte_list fresh_file = s->save_file();
    inconsistent();
    open_image();
    EXPECT_TRUE(relay_usage_holds(doc()));
    const relay_state fresh = state_of(*this);
    EXPECT_EQ(fresh.usage, (relay_usage{0, 1, 0, 0}));
    EXPECT_EQ(fresh.modes[1], relay_latched);
    // The first change afterwards writes the choices as the tree now holds them, on a screen of neither.
    ASSERT_EQ(type(other_item(48), "100"), answer_value_changed);   // the barometric pressure
    EXPECT_EQ(doc().image[threshold_offset(mass_flow, 0) + control_byte], 0);
    EXPECT_EQ(doc().image[threshold_offset(mass_flow, 0) + alarm_byte], 1);
    EXPECT_EQ(doc().image[threshold_offset(heat_power, 0) + control_byte], 1 + 1);
    // The first control selector keeps RL2, which no other selector uses; the second falls back to "None",
    // and both alarms to "Message only".
    for (const auto& [v, control, alarm] : {std::tuple{heat_power, "RL2", "Message only"},
                                            std::tuple{mass_flow, "None", "Message only"}}) {
        show_value(v);
        EXPECT_EQ(chosen_text(threshold_item(1, threshold_field::control)), control) << v;
        EXPECT_EQ(chosen_text(threshold_item(1, threshold_field::alarm)), alarm) << v;
    }

    // Another history: RL2 used by alarms before the same image is read again.
    s = read_settings_file(fresh_file);
    installation.serve(doc());
    open_image();
    show_value(volume_flow);
    ASSERT_EQ(choose(threshold_item(1, threshold_field::mode), 0), answer_items_changed);
    ASSERT_EQ(choose(threshold_item(1, threshold_field::alarm), 3), answer_structure);
    inconsistent();
    doc().image[threshold_offset(volume_flow, 0)] = threshold_off;
    open_image();
    EXPECT_TRUE(relay_usage_holds(doc()));
    EXPECT_EQ(state_of(*this), fresh);
}

TEST_F(RelaysTest, ResettingAValuesThresholdsGivesTheirRelaysBack)
{
    // What a new installation does to the thresholds of a value that changed (through its link).
    show_value(pressure);
    ASSERT_EQ(choose(threshold_item(4, threshold_field::mode), 1), answer_items_changed);
    ASSERT_EQ(choose(threshold_item(4, threshold_field::control), 3), answer_structure);   // RL3
    ASSERT_EQ(usage(2), 1u);
    show_value(heat_power);   // another copy is current
    {
        const serving_scope serving(doc());
        doc().settings_tree()->child(root_thresholds)->as_group()->child(pressure)->reset();
    }
    EXPECT_EQ(usage(2), 0u);
    EXPECT_EQ(relay_mode(2), relay_non_latched);
    EXPECT_TRUE(relay_usage_holds(doc()));
    show_value(pressure);
    EXPECT_EQ(show(threshold_item(4, threshold_field::mode)).chosen, 255);
}

TEST_F(RelaysTest, TheWizardStopsAtTheRelaysOnceOneIsSwitchedOn)
{
    // The set-up wizard on the same settings.
    doc().wizard = 1;
    doc().place_at(position{0, 0, 0});
    doc().reset_undo();
    doc().run_derived_tables();
    auto steps_visited = [&] {
        std::vector<std::uint8_t> steps;
        while (s->run_command(command_wizard_back) == answer_structure) {}
        do {
            if (steps.empty() || steps.back() != doc().where().group) steps.push_back(doc().where().group);
        } while (s->run_command(command_wizard_next) == answer_structure);
        return steps;
    };
    EXPECT_EQ(steps_visited(), (std::vector<std::uint8_t>{0, 1, 2, 3, 4, 6, 7, 8, 10}));

    // A threshold of the heat power signals on RL1 from the value's step.
    while (s->run_command(command_wizard_back) == answer_structure) {}
    while (doc().where() != position{3, 0, heat_power}) ASSERT_EQ(s->run_command(command_wizard_next), answer_structure);
    ASSERT_EQ(choose(threshold_item(1, threshold_field::mode), 0), answer_items_changed);
    ASSERT_EQ(choose(threshold_item(1, threshold_field::alarm), 2), answer_structure);
    EXPECT_EQ(steps_visited(), (std::vector<std::uint8_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 10}));
    while (doc().where().group != group_relays) ASSERT_EQ(s->run_command(command_wizard_back), answer_structure);
    EXPECT_EQ(s->get_screen_sections(), byte_list{50});
    EXPECT_TRUE(relay_usage_holds(doc()));
}

}  // namespace
}  // namespace functions_test
