#include <gtest/gtest.h>

#include <utility>

#include "model/params/par_opcja.h"
#include "tests/model/engine/engine_fixture.h"

namespace engine_test {
namespace {

struct NavigationTest : engine_fixture {
    // Application A has the active value 0 and the inactive value 1 that needs a temperature input;
    // auxiliary application X has the active value 54. Nothing else belongs to an application.
    void make_with_values(int type = settings_type_metric)
    {
        make(type);
        use_fake_values();
        fakes.give(0, 0);
        fakes.give(1, 0, false, 2);
        fakes.give(54, 3);
        doc().run_derived_tables();
    }
    position where() { return doc().where(); }
};

struct wizard_stop {
    position at;
    byte_list sections;
    byte_list buttons;   // back, next, finish
};

// Every stop of the wizard for the values above, forwards. Step 2 visits A only, step 3 each value of A
// and X (the active ones with their thresholds), step 7 A and X; steps 5 (no relay switched on) and 9
// are skipped.
const std::vector<wizard_stop> wizard_stops = {
    {{0, 0, 0}, {20}, {1, 0, 0}},           {{1, 0, 0}, {22}, {0, 0, 0}},      {{2, 0, 0}, {27}, {0, 0, 0}},
    {{3, 0, 0}, {33, 35, 39}, {0, 0, 0}},   {{3, 0, 1}, {33, 34}, {0, 0, 0}},  {{3, 3, 54}, {33, 38, 39}, {0, 0, 0}},
    {{4, 0, 54}, {41, 42}, {0, 0, 0}},  {{6, 0, 54}, {52}, {0, 0, 0}},      {{7, 0, 54}, {53}, {0, 0, 0}},
    {{7, 3, 54}, {53}, {0, 0, 0}},      {{8, 0, 54}, {54}, {0, 0, 0}},      {{10, 0, 54}, {55}, {0, 1, 0}},
};

TEST_F(NavigationTest, WizardLeadsFromNewSettingsToFinishAndBack)
{
    make_with_values();
    for (std::size_t i = 0; i < wizard_stops.size(); ++i) {
        const wizard_stop& stop = wizard_stops[i];
        SCOPED_TRACE(i);
        if (i > 0) {
            EXPECT_EQ(s->run_command(command_wizard_next), answer_structure);
        }
        EXPECT_EQ(where(), stop.at);
        EXPECT_EQ(s->get_screen_sections(), stop.sections);
        EXPECT_EQ(navigation(toolbar_wizard), stop.buttons);
    }
    // Nothing past the last step; then back through the same stops, and nothing before the first.
    EXPECT_EQ(s->run_command(command_wizard_next), answer_nothing);
    EXPECT_EQ(where(), wizard_stops.back().at);
    for (std::size_t i = wizard_stops.size() - 1; i-- > 0;) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s->run_command(command_wizard_back), answer_structure);
        EXPECT_EQ(where(), wizard_stops[i].at);
    }
    EXPECT_EQ(s->run_command(command_wizard_back), answer_nothing);
    EXPECT_EQ(where(), (position{0, 0, 0}));

    EXPECT_EQ(s->run_command(command_wizard_finish), answer_structure);
    EXPECT_EQ(where(), (position{1, 0, 0}));
    EXPECT_EQ(s->get_screen_sections(), byte_list{22});
    EXPECT_FALSE(s->is_modified());
}

TEST_F(NavigationTest, WizardWithNothingToConfigureVisitsOnlyTheFixedSteps)
{
    make(settings_type_imperial);
    std::vector<std::uint8_t> steps = {where().group};
    while (s->run_command(command_wizard_next) == answer_structure) steps.push_back(where().group);
    EXPECT_EQ(steps, (std::vector<std::uint8_t>{0, 1, 8, 10}));
}

TEST_F(NavigationTest, WizardTablesFollowTheSystemOfEachStop)
{
    // The main screen codes of step 7 belong to the system shown, not to the one before.
    make_with_values();
    fakes.masks.mask[54] = 1;
    totaliser_masks* const kept = std::exchange(doc().groups.totaliser_menu, &fakes.masks);
    while (where().group != 7) ASSERT_EQ(s->run_command(command_wizard_next), answer_structure);
    EXPECT_TRUE(doc().derived().main_screen_codes.empty());   // A: value 0 has no totaliser
    ASSERT_EQ(s->run_command(command_wizard_next), answer_structure);
    EXPECT_EQ(where(), (position{7, 3, 54}));
    EXPECT_EQ(doc().derived().main_screen_codes, byte_list{54 - 36 + 32});
    doc().groups.totaliser_menu = kept;
}

TEST_F(NavigationTest, EditorGoToBackAndForward)
{
    make_with_values();
    ASSERT_EQ(s->run_command(command_wizard_finish), answer_structure);
    // Undo, redo, back, forward, then groups 1 to 11; group 9 waits for the RS-485 text-message mode.
    EXPECT_EQ(navigation(toolbar_editor), (byte_list{1, 1, 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}));

    struct step {
        std::uint8_t command;
        int answer;
        position at;
        byte_list sections;
    };
    const step steps[] = {
        {go_to_group_command(group_relays), answer_structure, {5, 0, 0}, {50}},
        {go_to_group_command(group_relays), answer_nothing, {5, 0, 0}, {50}},   // already there
        {go_to_group_command(group_value), answer_structure, {3, 0, 0}, {33, 35, 39}},   // value 0 of A
        // The application's group shows the results panel in the editor.
        {go_to_group_command(group_application), answer_structure, {2, 0, 0}, {27, 32}},
        {command_back, answer_structure, {3, 0, 0}, {33, 35, 39}},
        {command_back, answer_structure, {5, 0, 0}, {50}},
        {command_forward, answer_structure, {3, 0, 0}, {33, 35, 39}},
        // A new position drops the forward steps.
        {go_to_group_command(group_inputs), answer_structure, {4, 0, 0}, {41, 42}},
        {command_forward, answer_nothing, {4, 0, 0}, {41, 42}},
        {command_last_group + 1, answer_nothing, {4, 0, 0}, {41, 42}},   // no such command
        {command_first_answer - 1, answer_nothing, {4, 0, 0}, {41, 42}},
    };
    for (const step& c : steps) {
        SCOPED_TRACE(int{c.command});
        EXPECT_EQ(s->run_command(c.command), c.answer);
        EXPECT_EQ(where(), c.at);
        EXPECT_EQ(s->get_screen_sections(), c.sections);
    }
    const byte_list buttons = navigation(toolbar_editor);
    EXPECT_EQ(byte_list(buttons.begin(), buttons.begin() + 4), (byte_list{1, 1, 0, 1}));
    EXPECT_EQ(buttons[4 + 3], 2);   // group 4 is down
}

TEST_F(NavigationTest, EditorSettlesThePositionOnAShownSystemAndValue)
{
    make_with_values();
    ASSERT_EQ(s->run_command(command_wizard_finish), answer_structure);
    struct go_case {
        std::uint8_t group, system, value;
        position at;
    };
    const go_case cases[] = {
        {3, 1, 7, {3, 3, 54}},       // B shows no value: on to X and its first value
        {3, 0, 1, {3, 0, 1}},        // an inactive value of A still has its screen
        {7, 1, keep_position, {7, 3, 1}},   // the main screen of a system with active values
        {2, 4, keep_position, {2, 0, 1}},   // group 2 shows main systems only
        {5, 9, 99, {5, 0, 0}},       // out of range
    };
    for (const go_case& c : cases) {
        doc().go_to_position(c.group, c.system, c.value);
        EXPECT_EQ(where(), c.at) << int{c.group} << " " << int{c.system} << " " << int{c.value};
    }
}

TEST_F(NavigationTest, ValueScreenShowsThePanelOfTheValuesKind)
{
    make_with_values();
    fakes.give(2, 0);
    fakes.value[2].flags |= 0x04;   // distance to saturation
    fakes.give(55, 3, true, 1);
    fakes.give(56, 3);
    ASSERT_EQ(s->run_command(command_wizard_finish), answer_structure);
    struct value_case {
        std::uint8_t system, value;
        byte_list sections;   // the inactive value 1 has no thresholds
    };
    const value_case cases[] = {{0, 0, {33, 35, 39}}, {0, 1, {33, 34}},      {0, 2, {33, 36, 39}},
                                {3, 55, {33, 37, 39}}, {3, 56, {33, 38, 39}}};
    for (const value_case& c : cases) {
        doc().go_to_position(3, c.system, c.value);
        ASSERT_EQ(where(), (position{3, c.system, c.value}));
        EXPECT_EQ(s->get_screen_sections(), c.sections) << int{c.value};
    }
}

TEST_F(NavigationTest, EditorWithoutValuesDisablesTheirGroups)
{
    make();
    ASSERT_EQ(s->run_command(command_wizard_finish), answer_structure);
    const byte_list buttons = navigation(toolbar_editor);
    for (int group : {3, 4, 6, 7, 9}) EXPECT_EQ(buttons[3 + group], 1) << group;
    for (int group : {2, 5, 8, 10, 11}) EXPECT_EQ(buttons[3 + group], 0) << group;
}

TEST_F(NavigationTest, HistoryKeepsTheLast256Positions)
{
    make();
    ASSERT_EQ(s->run_command(command_wizard_finish), answer_structure);
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(s->run_command(go_to_group_command(i % 2 ? group_relays : group_archives)), answer_structure);
    int backs = 0;
    while (s->run_command(command_back) == answer_structure) ++backs;
    EXPECT_EQ(backs, 255);
    EXPECT_EQ(navigation(toolbar_editor)[2], 1);
    int forwards = 0;
    while (s->run_command(command_forward) == answer_structure) ++forwards;
    EXPECT_EQ(forwards, 255);
    EXPECT_EQ(where().group, group_relays);
}

// A main application as its screen sees it: an installation code, flow formulas at children 1 and 3,
// flow elements with a type option at children 2 and 4.
struct fake_line final : Par_Poj {
    std::uint8_t shown = 1;
    fake_line() : Par_Poj("line") {}
    line_availability available() override { return static_cast<line_availability>(shown); }
};

struct fake_element final : Par_Gr {
    std::uint8_t shown = 1;
    Par_Opcja* type;
    fake_element() : Par_Gr("element", 1)
    {
        static const text_ref options[] = {fixed_ref("0"), fixed_ref("1"), fixed_ref("2"), end_ref()};
        type = add(0, new Par_Opcja("type", options));
    }
    line_availability available() override { return static_cast<line_availability>(shown); }
};

struct fake_application final : Par_Gr, installation_description {
    std::uint8_t code = 14;
    std::array<bool, 5> in_use{};
    fake_line* formula1;
    fake_element* element1;
    fake_line* formula2;
    fake_element* element2;
    fake_application() : Par_Gr("A", 5)
    {
        add(0, new fake_line());
        formula1 = add(1, new fake_line());
        element1 = add(2, new fake_element());
        formula2 = add(3, new fake_line());
        element2 = add(4, new fake_element());
    }
    std::uint8_t installation_code() override { return code; }
    bool child_available(int i) override { return in_use[i]; }
};

TEST_F(NavigationTest, ApplicationScreenFollowsTheInstallationAndTheFlowPanels)
{
    make_with_values();
    fake_application application;
    doc().groups.applications[0] = &application;
    struct case_t {
        std::uint8_t code;
        std::array<bool, 5> in_use;
        std::uint8_t line_shown;   // availability of the lines of children 1 and 2
        std::uint8_t type1, type2;
        byte_list editor;
    };
    const case_t cases[] = {
        {0, {}, 1, 2, 2, {24, 32}},
        {5, {false, true, true, false, false}, 1, 3, 2, {25, 29, 28, 32}},
        {11, {false, false, true, false, true}, 1, 1, 0, {26, 45, 46, 32}},
        {14, {false, false, false, true, true}, 1, 2, 2, {27, 31, 30, 32}},
        {'M', {false, true, true, false, false}, 0, 2, 2, {27, 32}},   // a user medium; lines inactive
    };
    auto set_up = [&application](const case_t& c) {
        application.code = c.code;
        application.in_use = c.in_use;
        application.formula1->shown = application.element1->shown = c.line_shown;
        application.element1->type->value = c.type1;
        application.element2->type->value = c.type2;
    };
    ASSERT_EQ(s->run_command(command_wizard_next), answer_structure);
    ASSERT_EQ(s->run_command(command_wizard_next), answer_structure);
    ASSERT_EQ(where().group, group_application);
    for (const case_t& c : cases) {
        set_up(c);
        byte_list wizard_sections = c.editor;
        wizard_sections.pop_back();   // the results panel is the editor's
        EXPECT_EQ(s->get_screen_sections(), wizard_sections) << int{c.code};
    }
    ASSERT_EQ(s->run_command(command_wizard_finish), answer_structure);
    ASSERT_EQ(s->run_command(go_to_group_command(group_application)), answer_structure);
    for (const case_t& c : cases) {
        set_up(c);
        EXPECT_EQ(s->get_screen_sections(), c.editor) << int{c.code};
    }
    doc().groups.applications[0] = nullptr;
}

}  // namespace
}  // namespace engine_test
