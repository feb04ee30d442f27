// The measurement inputs through the inputs screen's fields (section 42): their modes and what each mode
// shows, the units their numbers follow, the pulse weight, the characteristic, the scale a flowmeter
// gives, and the relays their reactions choose.
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "model/file/media_chain.h"
#include "tests/model/file/media_record.h"
#include "tests/model/inputs/inputs_fixture.h"

namespace inputs_test {
namespace {

using namespace measuring;

using InputsTest = inputs_fixture;

// The messages of a refused mode, as the message box shows them.
const char* const text_rtd_only = "An RTD input may be used only for temperature values.";
const char* const text_state_only =
    "Only the inputs assigned to an auxiliary process value may be set to the \"State\" mode.";
const char* const text_pulse_only = "Only the inputs assigned to a flow value may be set to the \"Pulse\" mode.";

TEST_F(InputsTest, EachKindOfInputOffersItsOwnModesAndStartsWithTheFirst)
{
    struct kind_case {
        int input;
        string_list modes;
    };
    const kind_case cases[] = {
        {1, {"4-20mA", "0-20mA"}},   {6, {"4-20mA", "0-20mA"}},          {7, {"Pt100", "Ni100"}},
        {9, {"Pt100", "Ni100"}},     {10, {"Frequency", "Pulse", "State"}}, {12, {"Frequency", "Pulse", "State"}},
    };
    for (const kind_case& c : cases) {
        const shown_item mode = show(input_item(c.input, input_field::mode));
        EXPECT_EQ(mode.options, c.modes) << c.input;
        EXPECT_EQ(mode.chosen, 0) << c.input;
        // An input without a value cannot change its mode, and has no unit to show.
        EXPECT_FALSE(mode.flags & item_enabled) << c.input;
        EXPECT_EQ(show(input_item(c.input, input_field::unit_list)).flags, 0) << c.input;
        EXPECT_EQ(show(input_item(c.input, input_field::unit_list + 1)).flags, 0) << c.input;
    }
    EXPECT_EQ(show(item_id{42, 0, 10, 0}).caption, "C");
    EXPECT_EQ(show(item_id{42, 0, 7, 0}).caption, "A");
    EXPECT_EQ(show(item_id{42, 0, 1, 0}).caption, "B");
    EXPECT_EQ(show(item_id{42, 0, 13, 3}).flags, 0);
    EXPECT_EQ(show(item_id{42, 0, 0, 3}).flags, 0);
}

TEST_F(InputsTest, AModeThatDoesNotSuitTheValueIsRefusedWithItsMessage)
{
    add_auxiliary_value(54, 3, input_temperature, 56);
    add_auxiliary_value(55, 4, input_flow_or_other, 0);
    assign(a_flow, 10);
    assign(a_temperature, 11);
    assign(55, 12);
    struct mode_case {
        int input;
        int option;   // in the list of the input's modes
        const char* message;   // null: accepted
    };
    const mode_case cases[] = {
        {10, 2, text_state_only},   // a value of an application
        {11, 1, text_pulse_only},   // a temperature is no rate
        {10, 1, nullptr},           // a flow in pulses
        {12, 2, nullptr},           // the state of an auxiliary value
        {10, 0, nullptr},
    };
    for (const mode_case& c : cases) {
        SCOPED_TRACE(c.input);
        presenter.texts.clear();
        const std::uint8_t before = input(c.input).mode();
        const int answer = choose(input_item(c.input, input_field::mode), c.option);
        if (c.message) {
            EXPECT_EQ(answer, answer_nothing);
            EXPECT_EQ(input(c.input).mode(), before);
            ASSERT_EQ(presenter.texts.size(), 1u);
            EXPECT_EQ(presenter.texts[0], c.message);
        } else {
            EXPECT_EQ(answer, answer_items_changed);
            EXPECT_EQ(show(input_item(c.input, input_field::mode)).chosen, c.option);
            EXPECT_TRUE(presenter.texts.empty());
        }
    }
    // The state mode looks at every value on the input: an application's temperature beside an
    // auxiliary one keeps it from the state mode, though the auxiliary value is the highest.
    ASSERT_EQ(assignment().assignment_refusal(54, 10), assignable);
    ASSERT_TRUE(assignment().assign_input(54, 10));
    EXPECT_EQ(assignment().assigned_value(10), 54);
    EXPECT_EQ(choose(input_item(11, input_field::mode), 2), answer_nothing);
    // A thermometer mode for a pressure that a file put on a thermometer input.
    doc().image[a_pressure] = 7;
    doc().read_trees();
    presenter.texts.clear();
    EXPECT_EQ(choose(input_item(8, input_field::mode), 1), answer_nothing);
    ASSERT_EQ(presenter.texts.size(), 1u);
    EXPECT_EQ(presenter.texts[0], text_rtd_only);
}

TEST_F(InputsTest, AnInputWithoutAValueKeepsNoRuleAndReadsItsUnitByteChecked)
{
    // The mode of an input without a value: nothing to check it against, no message.
    Par_TrWej& mode = *input(10).mode_line();
    mode.value = mode_state;
    mode.on_change(mode_frequency);
    EXPECT_EQ(mode.value, mode_state);
    EXPECT_TRUE(presenter.texts.empty());
    // A pulse weight's unit byte past the unit table reads as none.
    const std::size_t unit_byte = 4025 + 89 * 9 + 11;
    for (std::uint8_t hostile : {std::uint8_t(86), std::uint8_t(200), std::uint8_t(254)}) {
        doc().image[unit_byte] = hostile;
        doc().read_trees();
        EXPECT_EQ(input(10).pulse_weight()->unit, no_unit) << int{hostile};
    }
    doc().image[unit_byte] = 19;   // t
    doc().read_trees();
    EXPECT_EQ(input(10).pulse_weight()->unit, 19);
}

TEST_F(InputsTest, AValuesSignalKindFollowsItsInputsMode)
{
    add_auxiliary_value(55, 4, input_flow_or_other, 15);
    assign(55, 10);
    struct kind_case {
        int option;   // Frequency, Pulse, State
        std::uint8_t signal_kind;
    };
    for (const kind_case c : {kind_case{1, 2}, kind_case{2, 3}, kind_case{0, 1}}) {
        ASSERT_EQ(choose(input_item(10, input_field::mode), c.option), answer_items_changed);
        current_document = &doc();
        EXPECT_EQ(process_value_object(55)->signal_kind(), c.signal_kind) << c.option;
    }
    // A value on no input is read as a plain signal.
    click_input(55, 10);
    current_document = &doc();
    EXPECT_EQ(process_value_object(55)->signal_kind(), 1);
}

// The children of an input that apply, by what it measures and its mode.
std::set<int> applying(Par_Wej1& input)
{
    std::set<int> children;
    for (int c = 0; c < input_child_count; ++c)
        if (input.child_applies(c)) children.insert(c);
    return children;
}

TEST_F(InputsTest, EachModeShowsItsLines)
{
    add_auxiliary_value(55, 4, input_flow_or_other, 0);
    assign(a_flow, 1);
    assign(a_pressure, 2);
    assign(c_temperature, 7);
    assign(b_flow, 10);
    assign(55, 12);
    struct applying_case {
        const char* what;
        int input;
        std::uint8_t mode;
        std::set<int> children;
    };
    const applying_case cases[] = {
        {"a flow, 4-20mA", 1, mode_4_20mA, {0, 1, 7, 10, 12, 13, 16, 17, 18}},
        {"a flow, 0-20mA", 1, mode_0_20mA, {0, 1, 7, 10, 12, 13, 16, 17, 18}},
        {"a pressure, 4-20mA", 2, mode_4_20mA, {0, 1, 7, 11, 12, 13, 16, 17, 18}},
        {"a temperature, Pt100", 7, mode_pt100, {0, 14, 15, 16, 17, 18}},
        {"a temperature, Ni100", 7, mode_ni100, {0, 14, 15, 16, 17, 18}},
        {"a flow, frequency", 10, mode_frequency, {0, 1, 7, 8, 9, 10}},
        {"a flow, pulses", 10, mode_pulse, {0, 1, 2, 10}},
        {"an auxiliary value, two states", 12, mode_state, {0, 1, 3, 4, 5, 6}},
    };
    for (const applying_case& c : cases) {
        SCOPED_TRACE(c.what);
        input(c.input).mode_line()->value = c.mode;
        EXPECT_EQ(applying(input(c.input)), c.children);
    }
    // A user characteristic replaces the scale; a value measured in a frequency unit needs no points and
    // no pulse weight.
    input(1).characteristic()->stored = 128;
    EXPECT_EQ(applying(input(1)), (std::set<int>{0, 1, 7, 10, 16, 17, 18}));
    EXPECT_FALSE(enabled(input_item(1, input_field::low_end)));
    unit_of(b_flow).unit = 64;   // Hz
    input(10).mode_line()->value = mode_frequency;
    EXPECT_EQ(applying(input(10)), (std::set<int>{0, 1, 7, 10}));
    input(10).mode_line()->value = mode_pulse;
    EXPECT_EQ(applying(input(10)), (std::set<int>{0, 1, 10}));
}

TEST_F(InputsTest, TheFrequencyUnitScale)
{
    assign(a_flow, 10);
    struct scale_case {
        std::uint8_t unit;
        float scale;
    };
    for (const scale_case c : {scale_case{15, 0.0f}, scale_case{64, 1.0f}, scale_case{65, 1000.0f}, scale_case{36, 0.0f}}) {
        unit_of(a_flow).unit = c.unit;
        EXPECT_EQ(input(10).frequency_unit_scale(), c.scale) << int{c.unit};
    }
    EXPECT_EQ(input(11).frequency_unit_scale(), 0.0f);   // no value
}

TEST_F(InputsTest, AFlowmeterGivesItsInputTheScaleInTheValuesUnit)
{
    // B's flow element is a TERVIN: the input of its differential pressure spans 0 to 49.818 kPa.
    assign(b_differential_pressure, 4);
    EXPECT_EQ(show(input_item(4, input_field::low_end)).text, "0");
    const shown_item full_scale = show(input_item(4, input_field::full_scale));
    EXPECT_EQ(full_scale.text, "49.818");
    EXPECT_EQ(full_scale.unit, "kPa");
    // In Pa through the input's unit line: 49818 without decimals.
    const string_list units = show(input_item(4, input_field::unit_list)).options;
    ASSERT_EQ(units.front(), "Pa");
    EXPECT_EQ(choose(input_item(4, input_field::unit_list), 0), answer_items_changed);
    EXPECT_EQ(show(input_item(4, input_field::full_scale)).text, "49818");
    EXPECT_EQ(show(input_item(4, input_field::full_scale)).unit, "Pa");
}

TEST_F(InputsTest, ATransmitterFollowsTheUnitAndTheNumbersShowItsForm)
{
    unit_of(c_pressure).unit = 38;   // bar|g
    assign(c_pressure, 5);
    assign(a_pressure, 6);
    EXPECT_EQ(input(5).transmitter()->value, transmitter_gauge);
    EXPECT_EQ(input(6).transmitter()->value, transmitter_absolute);
    EXPECT_EQ(show(input_item(5, input_field::full_scale)).unit, "bar|g");
    EXPECT_EQ(choose(input_item(5, input_field::transmitter), 0), answer_items_changed);
    EXPECT_EQ(show(input_item(5, input_field::full_scale)).unit, "bar|a");
    EXPECT_EQ(show(input_item(6, input_field::full_scale)).unit, "MPa|a");
    // A unit chosen on the input's line sets the transmitter again.
    const string_list units = show(input_item(5, input_field::unit_list)).options;
    const auto gauge = std::find(units.begin(), units.end(), "kPa|g");
    ASSERT_NE(gauge, units.end());
    choose(input_item(5, input_field::unit_list), int(gauge - units.begin()));
    EXPECT_EQ(input(5).transmitter()->value, transmitter_gauge);
    EXPECT_EQ(show(input_item(5, input_field::low_end)).unit, "kPa|g");
    // The line applies to pressures only, the cutoff to flows only.
    assign(a_flow, 1);
    EXPECT_FALSE(enabled(input_item(1, input_field::transmitter)));
    EXPECT_TRUE(enabled(input_item(1, input_field::cutoff_on)));
    EXPECT_TRUE(enabled(input_item(5, input_field::transmitter)));
    EXPECT_FALSE(enabled(input_item(5, input_field::cutoff_on)));
}

TEST_F(InputsTest, TheLowEndIsNamedByTheCurrentRange)
{
    assign(a_flow, 1);
    EXPECT_EQ(show(input_item(1, input_field::low_end)).caption, "4 mA");
    choose(input_item(1, input_field::mode), 1);
    EXPECT_EQ(show(input_item(1, input_field::low_end)).caption, "0 mA");
    EXPECT_NE(s->export_text().find("0 mA = 0.00 kg/h"), std::string::npos);
}

TEST_F(InputsTest, ThePulseWeightsUnitIsTheAmountOfTheValuesRate)
{
    unit_of(a_flow).unit = 16;   // t/h
    assign(a_flow, 10);
    ASSERT_EQ(choose(input_item(10, input_field::mode), 1), answer_items_changed);
    const shown_item unit = show(input_item(10, input_field::pulse_unit));
    EXPECT_EQ(unit.options, (string_list{"g", "kg", "t"}));
    EXPECT_EQ(unit.chosen, 0);
    EXPECT_EQ(input(10).pulse_weight()->unit, 17);
    EXPECT_EQ(show(input_item(10, input_field::pulse_amount)).text, "1.00");
    EXPECT_EQ(show(input_item(10, input_field::pulses)).text, "1");
    // Tons stay tons while the value's unit changes within its rates.
    EXPECT_EQ(choose(input_item(10, input_field::pulse_unit), 2), answer_value_changed);
    EXPECT_EQ(input(10).pulse_weight()->unit, 19);
    choose(input_item(10, input_field::unit_list), 2);   // kg/h
    EXPECT_EQ(unit_of(a_flow).unit, 15);
    EXPECT_EQ(show(input_item(10, input_field::pulse_unit)).chosen, 2);
    EXPECT_EQ(input(10).pulse_weight()->unit, 19);
    EXPECT_NE(s->export_text().find("1 imp = 1.00 t"), std::string::npos);
}

TEST_F(InputsTest, TheMultiplierIsAListUnderTheNumbersKind)
{
    assign(c_temperature, 8);
    const shown_item multiplier = show(input_item(8, input_field::multiplier));
    EXPECT_EQ(multiplier.options, (string_list{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}));
    EXPECT_EQ(multiplier.chosen, 0);
    EXPECT_EQ(choose(input_item(8, input_field::multiplier), 2), answer_value_changed);
    EXPECT_EQ(input(8).number_child(input_multiplier)->number, 3.0f);
    EXPECT_EQ(show(input_item(8, input_field::multiplier)).chosen, 2);
    EXPECT_TRUE(presenter.texts.empty());
}

TEST_F(InputsTest, TheCharacteristicOffersTheSquareRootForPressuresAndTheStoredCharacteristics)
{
    put_media_record(doc().media, 0, 128, "Valve", 64, false);
    doc().read_trees();
    assign(a_flow, 1);
    assign(a_pressure, 2);
    EXPECT_EQ(show(input_item(1, input_field::characteristic)).options,
              (string_list{"Linear", "Valve", "From file..."}));
    const string_list pressure = show(input_item(2, input_field::characteristic)).options;
    ASSERT_EQ(pressure.size(), 4u);
    EXPECT_EQ(pressure[3], "From file...");

    // "From file..." asks for a file and changes nothing.
    EXPECT_EQ(choose(input_item(1, input_field::characteristic), 2), answer_import);
    EXPECT_EQ(input(1).characteristic()->stored, 0);
    EXPECT_EQ(choose(input_item(1, input_field::characteristic), 1), answer_items_changed);
    EXPECT_EQ(input(1).characteristic()->stored, 128);
    EXPECT_TRUE(input(1).uses_characteristic(128));
    EXPECT_FALSE(input(2).uses_characteristic(128));
    EXPECT_EQ(choose(input_item(2, input_field::characteristic), 1), answer_items_changed);
    EXPECT_EQ(input(2).characteristic()->stored, 1);

    // A characteristic that is gone shows as linear and becomes linear when the input gets a value again.
    std::fill(doc().media.begin(), doc().media.end(), 0);
    doc().read_trees();
    EXPECT_EQ(show(input_item(1, input_field::characteristic)).chosen, 0);
    click_input(a_flow, 1);
    // Without a value the input's list is greyed and still names the characteristic it keeps.
    const shown_item released = show(input_item(1, input_field::characteristic));
    EXPECT_EQ(released.flags & (item_shown | item_enabled), item_shown);
    ASSERT_LT(released.chosen, released.options.size());
    EXPECT_EQ(released.options[released.chosen], "Linear");
    assign(a_flow, 1);
    EXPECT_EQ(input(1).characteristic()->stored, 0);
    // A square-root transmitter without a pressure, too.
    assignment().release_input(a_pressure);
    assign(c_flow, 2);
    EXPECT_EQ(input(2).characteristic()->stored, 0);
}

TEST_F(InputsTest, ReactionsChoosingRelaysKeepTheCountersRight)
{
    add_auxiliary_value(55, 4, input_flow_or_other, 0);
    assign(a_pressure, 1);
    assign(55, 12);
    ASSERT_EQ(choose(input_item(12, input_field::mode), 2), answer_items_changed);   // State
    Par_MPk& relays = *doc().groups.relay_outputs;
    struct step {
        const char* what;
        std::function<void()> act;
        std::array<std::uint32_t, relay_count> usage;
    };
    const step steps[] = {
        {"failure alarm of input 1 on RL1", [&] { choose(input_item(1, input_field::failure_alarm), 2); },
         {1, 0, 0, 0}},
        {"closed alarm of input 12 on RL1", [&] { choose(input_item(12, input_field::closed_reaction), 2); },
         {2, 0, 0, 0}},
        {"open control of input 12 on RL2", [&] { choose(input_item(12, open_control_field), 1); }, {2, 1, 0, 0}},
        {"input 12 counts frequencies", [&] { choose(input_item(12, input_field::mode), 0); }, {1, 0, 0, 0}},
        {"undo", [&] { s->run_command(command_undo); }, {2, 1, 0, 0}},
        {"input 1 loses its value", [&] { click_input(a_pressure, 1); }, {1, 1, 0, 0}},
        {"undo", [&] { s->run_command(command_undo); }, {2, 1, 0, 0}},
        {"redo", [&] { s->run_command(command_redo); }, {1, 1, 0, 0}},
    };
    for (const step& st : steps) {
        SCOPED_TRACE(st.what);
        st.act();
        for (int r = 0; r < relay_count; ++r) EXPECT_EQ(relays.usage_of(r), st.usage[std::size_t(r)]) << "RL" << r + 1;
        EXPECT_TRUE(relay_usage_holds(doc()));
    }
    // The alarm's relay is latched, the control's non-latched, and neither is offered to the other kind.
    EXPECT_EQ(relays.mode_of(0), relay_latched);
    EXPECT_EQ(relays.mode_of(1), relay_non_latched);
    EXPECT_EQ(show(input_item(12, 0x31)).options, (string_list{"None", "RL2", "RL3", "RL4"}));
}

TEST_F(InputsTest, TheReportListsAnAssignedInputsApplyingLinesInRowOrder)
{
    assign(a_pressure, 2);
    const std::string report = s->export_text();
    const auto at = report.find("    Input IN02\r\n");
    ASSERT_NE(at, std::string::npos);
    const std::string expected = "    Input IN02\r\n"
                                 "      Mode -> 4-20mA\r\n"
                                 "      Unit -> MPa|a\r\n"
                                 "      Transmitter -> Absolute\r\n"
                                 "      Char -> Linear\r\n"
                                 "      4 mA = 0.00 MPa|a\r\n"
                                 "      20 mA = 100.00 MPa|a\r\n"
                                 "      Filter -> Off\r\n"
                                 "      Fail value -> None\r\n"
                                 "      Actions when failure\r\n"
                                 "        Alarm -> None\r\n"
                                 "        Control -> None\r\n"
                                 "        Event -> None\r\n"
                                 "        Send a text -> No\r\n";
    EXPECT_EQ(report.substr(at, expected.size()), expected);
    EXPECT_EQ(report.find("Input IN01"), std::string::npos);
}

}  // namespace
}  // namespace inputs_test

// The wire correction of a resistance thermometer is in ohms. Where the code page has no Omega (French,
// German, Spanish, Portuguese) its unit reads "Ohm" on the screen; Polish and English screens draw the
// Omega from its special code. The report is plain text, where the unit reads "Ohm" in every language.
TEST(InputUnits, TheOhmNeverVanishes)
{
    std::ifstream in(std::string(K316_SOURCE_DIR) + "/resources/typical/typical_0_tervin_metric.set", std::ios::binary);
    const byte_list file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (int language = 0; language < 6; ++language) {
        SCOPED_TRACE(language);
        select_device_language(language);
        std::unique_ptr<sett> s = read_settings_file(file);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->run_command(go_to_group_command(group_inputs)), answer_structure);
        int shown = 0;
        for (int n = 1; n <= 12; ++n) {
            const shown_item correction = show_item(*s, inputs_test::input_item(n, 0x17));
            if (!(correction.flags & item_shown)) continue;
            ++shown;
            EXPECT_EQ(correction.unit, language < 2 ? "\x1C" : "Ohm") << "input " << n;
        }
        EXPECT_GT(shown, 0);
        EXPECT_NE(s->export_text().find(" Ohm\r\n"), std::string::npos);
    }
    select_device_language(1);
}
