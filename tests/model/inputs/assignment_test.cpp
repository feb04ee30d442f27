// The input assignment through the inputs screen's rows (section 41) and a value's own screen: which
// inputs a value may take, what sharing an input means for the units, and what releasing gives back.
#include "tests/model/inputs/inputs_fixture.h"

namespace inputs_test {
namespace {

using namespace measuring;

using AssignmentTest = inputs_fixture;

TEST_F(AssignmentTest, EachRefusalCodeAndTheRowsThatMarkIt)
{
    assign(a_temperature, 1);
    assign(b_temperature, 1);
    struct refusal_case {
        int value;
        int input;   // 1-based; 13 is past the device's inputs
        int code;
    };
    const refusal_case cases[] = {
        {a_flow, 7, refused_thermometer_input},      {a_pressure, 8, refused_thermometer_input},
        {c_temperature, 9, assignable},              {b_flow, 1, refused_flow_shared},
        {c_pressure, 1, refused_other_category},     {b_temperature_2, 1, refused_same_application},
        {c_temperature, 1, assignable},              {a_flow, 2, assignable},
        {a_flow, 13, refused_no_such_input},         {0, 2, refused_no_such_input},   // a computed heat power
    };
    for (const refusal_case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " on " + std::to_string(c.input));
        EXPECT_EQ(assignment().assignment_refusal(c.value, c.input - 1), c.code);
        if (c.input > 12 || c.value == 0) continue;
        // The row marks a refused input with "~", and a click on it changes nothing and says nothing.
        const string_list options = show(row_item(row_of(c.value))).options;
        ASSERT_EQ(options.size(), 12u);
        EXPECT_EQ(options[std::size_t(c.input - 1)][0] == '~', c.code != assignable);
        if (c.code == assignable) continue;
        const int before = input_of(c.value);
        EXPECT_EQ(click_input(c.value, c.input), answer_nothing);
        EXPECT_EQ(input_of(c.value), before);
    }
    EXPECT_TRUE(presenter.texts.empty());
}

TEST_F(AssignmentTest, TheRowListsTheInputsAndNeverMarksTheValuesOwn)
{
    assign(a_flow, 2);
    const shown_item own = show(row_item(row_of(a_flow)));
    EXPECT_EQ(own.caption, "Assign to input");
    EXPECT_EQ(own.options, (string_list{"IN1", "2", "3", "4", "5", "6", "~7", "~8", "~9", "10", "11", "12"}));
    EXPECT_EQ(own.chosen, 1);
    // Another flow may not share input 2; a value without an input has nothing chosen.
    const shown_item other = show(row_item(row_of(b_flow)));
    EXPECT_EQ(other.options[1], "~2");
    EXPECT_EQ(other.chosen, 255);
    // A row past the values that need an input shows nothing.
    EXPECT_EQ(show(row_item(int(input_values.size()))).flags, 0);
}

TEST_F(AssignmentTest, AClickMovesTheAssignmentAndTheCheckedInputRemovesIt)
{
    assign(a_flow, 2);
    assign(a_flow, 5);
    EXPECT_EQ(assignment().category_of(1), 0);
    EXPECT_EQ(assignment().category_of(4), input_flow_or_other);
    EXPECT_EQ(click_input(a_flow, 5), answer_structure);
    EXPECT_EQ(assignment().input_of(a_flow), no_input);
    EXPECT_EQ(assignment().category_of(4), 0);
    // Given another input directly, a value leaves the one it had.
    ASSERT_TRUE(assignment().assign_input(a_flow, 5));
    ASSERT_TRUE(assignment().assign_input(a_flow, 4));
    EXPECT_EQ(assignment().category_of(5), 0);
    EXPECT_EQ(assignment().assigned_value(4), a_flow);
    EXPECT_EQ(click_input(a_flow, 5), answer_structure);
    // Indexes outside the twelve inputs change nothing.
    for (int index : {12, 200, 255}) EXPECT_EQ(s->choose_option(row_item(row_of(a_flow)), std::uint8_t(index)), answer_nothing);
    EXPECT_EQ(assignment().input_of(a_flow), no_input);
}

TEST_F(AssignmentTest, AValuesOwnScreenAssignsTheValueOfThePosition)
{
    doc().go_to_position(group_value, 0, a_flow);
    const std::uint32_t item = item_id{34, 0, 0, 7};
    EXPECT_EQ(show(item).options.size(), 12u);
    EXPECT_EQ(s->choose_option(item, 3), answer_value_changed);
    EXPECT_EQ(input_of(a_flow), 4);
    // A computed value needs no input: its item shows nothing and takes nothing.
    doc().go_to_position(group_value, 0, 0);
    EXPECT_EQ(show(item).flags, 0);
    EXPECT_EQ(s->choose_option(item, 3), answer_nothing);
}

TEST_F(AssignmentTest, APressureOnTwoApplicationsSharesItsUnitAndItsInput)
{
    unit_of(c_pressure).unit = 34;   // bar|a, while A's pressure is in MPa|a
    assign(a_pressure, 2);
    assign(c_pressure, 2);
    EXPECT_EQ(unit_of(c_pressure).unit, unit_of(a_pressure).unit);
    EXPECT_EQ(assignment().assigned_value(1), c_pressure);
    EXPECT_EQ(assignment().application_mask(1), 0b101);
    // The input's unit line changes the unit of both.
    const shown_item unit = show(input_item(2, input_field::unit_list));
    const auto kilopascal = std::find(unit.options.begin(), unit.options.end(), "kPa|a");
    ASSERT_NE(kilopascal, unit.options.end());
    EXPECT_EQ(choose(input_item(2, input_field::unit_list), int(kilopascal - unit.options.begin())),
              answer_items_changed);
    EXPECT_EQ(unit_of(a_pressure).unit, 32);
    EXPECT_EQ(unit_of(c_pressure).unit, 32);
    // So does a unit chosen among the value's own units.
    current_document = &doc();
    doc().go_to_position(group_value, 0, a_pressure);
    s->choose_option(item_id{34, 0, 0, 8}, 2);   // bar|a
    EXPECT_EQ(unit_of(a_pressure).unit, 34);
    EXPECT_EQ(unit_of(c_pressure).unit, 34);
}

TEST_F(AssignmentTest, ReleasingKeepsTheOthersAndTheLastFreesTheInputAndItsRelays)
{
    assign(a_pressure, 2);
    assign(c_pressure, 2);
    ASSERT_EQ(choose(input_item(2, input_field::failure_alarm), 3), answer_structure);   // RL2
    EXPECT_EQ(doc().groups.relay_outputs->usage_of(1), 1u);

    EXPECT_EQ(click_input(c_pressure, 2), answer_structure);
    EXPECT_EQ(assignment().category_of(1), input_pressure);
    EXPECT_EQ(assignment().application_mask(1), 0b001);
    EXPECT_EQ(assignment().assigned_value(1), a_pressure);
    EXPECT_TRUE(enabled(input_item(2, input_field::mode)));
    EXPECT_EQ(doc().groups.relay_outputs->usage_of(1), 1u);

    EXPECT_EQ(click_input(a_pressure, 2), answer_structure);
    EXPECT_EQ(assignment().category_of(1), 0);
    EXPECT_EQ(assignment().application_mask(1), 0);
    EXPECT_EQ(assignment().assigned_value(1), no_value);
    EXPECT_FALSE(enabled(input_item(2, input_field::mode)));
    EXPECT_EQ(doc().groups.relay_outputs->usage_of(1), 0u);
    EXPECT_TRUE(relay_usage_holds(doc()));
    // The relay's mode stays as the selector made it; the relay is free for any selector again.
    EXPECT_EQ(input(2).reaction(input_on_failure)->selector(0)->value, 3);
}

TEST_F(AssignmentTest, IndexesFromTheImageAreChecked)
{
    // An input byte past the twelve, and an input named for a value that needs none.
    doc().image[a_flow] = 12;
    doc().image[a_temperature] = 254;
    doc().image[0] = 3;   // the computed heat power of A
    doc().image[b_flow] = 3;
    doc().read_trees();
    EXPECT_EQ(assignment().input_of(a_flow), no_input);
    EXPECT_EQ(assignment().input_of(a_temperature), no_input);
    EXPECT_EQ(assignment().input_of(0), no_input);
    EXPECT_EQ(assignment().input_of(b_flow), 3);
    EXPECT_EQ(assignment().category_of(3), input_flow_or_other);
    EXPECT_EQ(assignment().application_mask(3), 0b010);
    EXPECT_EQ(assignment().assigned_value(3), b_flow);
}

TEST_F(AssignmentTest, ATableThatBreaksTheSharingRulesKeepsEveryValueCounted)
{
    // Two flows of A and of B on one input, as a damaged file may hold them.
    doc().image[a_flow] = 0;
    doc().image[b_flow] = 0;
    doc().image[c_flow] = 0;
    doc().read_trees();
    EXPECT_EQ(assignment().assigned_value(0), c_flow);
    EXPECT_EQ(click_input(c_flow, 1), answer_structure);
    EXPECT_EQ(assignment().assigned_value(0), b_flow);
    EXPECT_EQ(assignment().category_of(0), input_flow_or_other);
    EXPECT_EQ(assignment().application_mask(0), 0b011);
}

TEST_F(AssignmentTest, TheReportListsTheAssignmentOnceUnderTheInputs)
{
    assign(a_flow, 3);
    assign(c_temperature, 7);
    const std::string report = s->export_text();
    const auto at = report.find("\r\n  Inputs\r\n    Assign\r\n");
    ASSERT_NE(at, std::string::npos) << report;
    EXPECT_NE(report.find("      A.qm  -> IN3\r\n      A.p   -> \r\n", at), std::string::npos);
    EXPECT_NE(report.find("      C.T   -> IN7\r\n    Input IN03\r\n", at), std::string::npos);
    EXPECT_EQ(report.find("Assign", at + 20), std::string::npos);
}

}  // namespace
}  // namespace inputs_test
