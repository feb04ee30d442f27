// The rules of an auxiliary value's options and unit, on its own screen (sections 37 and 38) and in the
// new-value pop-up: the type resets the formula and the unit, ignoring units keeps the unit as a text and
// asks before a formula that cannot be checked goes, a unit of another quantity is refused while a
// formula uses the value and switches its totalisers off, and the value is read from its input again.
// Also the report lines, a removed value's thresholds and totalisers, and the bytes of a damaged file.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "model/functions/totalisers.h"
#include "model/values/par_form.h"
#include "model/values/par_jedn.h"
#include "model/values/par_symb.h"
#include "model/values/quantities.h"
#include "model/sett_fields_values.h"
#include "tests/model/applications/auxiliary_fixture.h"
#include "tests/model/image_bytes.h"
#include "tests/model/relay_recount.h"

namespace {

using namespace auxiliary_test;

// Sections 37 and 38: the value's details.
constexpr std::uint32_t detail(std::uint8_t field) { return item_id{37, 0, 0, field}; }

struct AuxiliaryOptions : ::testing::Test, auxiliary_document {
    AuxiliaryOptions() { doc.go_to_position(group_systems_and_results, 0, keep_position); }

    // Value v's own screen.
    void show_value(int v)
    {
        current_document = &doc;
        doc.go_to_position(group_value, value(v).application, std::uint8_t(v));
    }
    // The unit the screen shows: the chosen entry of its list, else the typed text.
    std::string shown_unit()
    {
        const shown_item list = show(detail(value_field::unit_list));
        if (list.flags & item_shown) return list.chosen < list.options.size() ? list.options[list.chosen] : "?";
        return show(detail(value_field::typed_unit)).text;
    }
    int choose_detail(std::uint8_t field, std::uint8_t index) { return owner->choose_option(detail(field), index); }
    int type_detail(std::uint8_t field, const std::string& text) { return owner->set_item_text(detail(field), text, 0, 0); }
};

TEST_F(AuxiliaryOptions, TheTypeSetsTheUnitAndAMeasuredTypeTakesTheFormulaAway)
{
    const int v = add_value(0, "x", type_computed);
    show_value(v);
    EXPECT_EQ(owner->get_screen_sections(), (byte_list{33, 38, 39}));
    EXPECT_EQ(type_detail(value_field::formula, "A.pD + 1"), answer_structure);
    EXPECT_EQ(value(v).unit().text(), "MPa|a");

    struct type_case {
        std::uint8_t type;
        int answer;
        const char* unit;
        std::uint8_t category;
    };
    const type_case cases[] = {
        {type_pressure, answer_structure, "MPa|a", input_pressure},   // computed to measured: the screen changes
        {type_temperature, answer_items_changed, "\xB0" "C", input_temperature},
        {type_other, answer_items_changed, "", input_flow_or_other},
        {type_computed, answer_structure, "", input_none},
    };
    for (const type_case& c : cases) {
        SCOPED_TRACE(int{c.type});
        EXPECT_EQ(choose_detail(value_field::type, c.type), c.answer);
        EXPECT_EQ(value(v).type(), c.type);
        EXPECT_EQ(shown_unit(), c.unit);
        EXPECT_EQ(value(v).input_category(), c.category);
        EXPECT_EQ(value(v).formula().text(), "0");
        EXPECT_FALSE(doc.formulas.used_in_formula(4));
    }
    EXPECT_EQ(owner->get_screen_sections(), (byte_list{33, 38, 39}));
}

TEST_F(AuxiliaryOptions, IgnoringUnitsKeepsTheUnitAsATextAndAsksBeforeAFormulaGoes)
{
    // A value counted in pieces, which no formula with units can use.
    ASSERT_EQ(owner->press_item(add_button(0)), popup_new_value);
    choose(new_value_field::type, type_other);
    EXPECT_FALSE(shown(new_value_field::unit_list));
    EXPECT_EQ(show(popup_field(new_value_field::typed_unit)).caption, "Unit");
    EXPECT_EQ(type_in(new_value_field::typed_unit, "pcs"), answer_items_changed);
    type_in(new_value_field::symbol, "n");
    ASSERT_EQ(press(new_value_field::confirm), answer_popup_rebuild);

    const int v = add_value(0, "y", type_computed);
    show_value(v);
    EXPECT_EQ(type_detail(value_field::formula, "A.pD + 1"), answer_structure);
    EXPECT_EQ(choose_detail(value_field::ignore_units, units_ignored), answer_items_changed);
    EXPECT_EQ(value(v).unit().unit, typed_unit);
    EXPECT_EQ(value(v).unit().text(), "MPa|a");
    EXPECT_EQ(value(v).value_flags() & value_formula_with_units, 0);
    EXPECT_EQ(type_detail(value_field::formula, "A.n + A.pD"), answer_structure);

    // Back to units: the formula cannot be checked; No keeps units ignored, Yes removes the formula.
    presenter.answer = false;
    EXPECT_EQ(choose_detail(value_field::ignore_units, units_checked), answer_nothing);
    ASSERT_FALSE(presenter.texts.empty());
    EXPECT_EQ(presenter.texts.back(), "The current formula cannot be used in this mode. Do you want to remove the formula?");
    EXPECT_EQ(presenter.kinds.back(), message_yes_no);
    EXPECT_EQ(value(v).option(auxiliary_ignore_units).value, units_ignored);
    EXPECT_EQ(value(v).formula().text(), "A.n+A.pD");
    EXPECT_TRUE(doc.formulas.used_in_formula(54));

    presenter.answer = true;
    EXPECT_EQ(choose_detail(value_field::ignore_units, units_checked), answer_items_changed);
    EXPECT_EQ(value(v).option(auxiliary_ignore_units).value, units_checked);
    EXPECT_EQ(value(v).formula().text(), "0");
    EXPECT_EQ(value(v).unit().unit, 0);
    EXPECT_FALSE(doc.formulas.used_in_formula(54));

    // A formula that units can check gives the value its unit when they are no longer ignored.
    EXPECT_EQ(choose_detail(value_field::ignore_units, units_ignored), answer_items_changed);
    EXPECT_EQ(type_detail(value_field::formula, "A.pD + 1"), answer_structure);
    EXPECT_EQ(choose_detail(value_field::ignore_units, units_checked), answer_items_changed);
    EXPECT_EQ(value(v).unit().text(), "MPa|a");
    EXPECT_TRUE(doc.formulas.used_in_formula(4));
}

TEST_F(AuxiliaryOptions, AUnitOfAnotherQuantityIsRefusedUnderAFormulaAndSwitchesTotalisersOff)
{
    const int flow = add_value(0, "f", type_other);
    show_value(flow);
    EXPECT_EQ(type_detail(value_field::typed_unit, "l/h"), answer_value_changed);   // a rate of the table
    EXPECT_EQ(owner->get_screen_sections(), (byte_list{33, 37, 39, 40}));
    ASSERT_EQ(owner->choose_option(item_id{40, 0, 1, 3}, totaliser_unresettable), answer_structure);
    ASSERT_EQ(doc.groups.totaliser_menu->totaliser_mask(flow), 1);

    // The totalisers would go: No keeps the unit, Yes switches them off.
    presenter.answer = false;
    EXPECT_EQ(type_detail(value_field::typed_unit, "kg"), answer_nothing);
    EXPECT_EQ(presenter.texts.back(), "Changing the unit will cause switching the totalisers of this process value off. "
                                      "Do you want to continue?");
    EXPECT_EQ(value(flow).unit().text(), "l/h");
    EXPECT_EQ(doc.groups.totaliser_menu->totaliser_mask(flow), 1);
    presenter.answer = true;
    EXPECT_EQ(type_detail(value_field::typed_unit, "m3/h"), answer_structure);
    EXPECT_EQ(doc.groups.totaliser_menu->totaliser_mask(flow), 0);

    // Used in a formula (on numbers: a typed unit has no quantity to check), its quantity stays.
    add_value(0, "g", type_computed);
    show_value(first_auxiliary_value + 1);
    ASSERT_EQ(choose_detail(value_field::ignore_units, units_ignored), answer_items_changed);
    ASSERT_EQ(type_detail(value_field::formula, "A.f * 2"), answer_structure);
    show_value(flow);
    presenter.texts.clear();
    EXPECT_EQ(choose_detail(value_field::type, type_temperature), answer_nothing);
    EXPECT_EQ(presenter.texts, std::vector<std::string>{"The type of physical quantity cannot be changed, for this "
                                                        "process value is already used in a formula."});
    EXPECT_EQ(value(flow).type(), type_other);
    EXPECT_EQ(value(flow).unit().text(), "m3/h");
    // The same quantity is another unit.
    EXPECT_EQ(type_detail(value_field::typed_unit, "m3/s"), answer_value_changed);
}

TEST_F(AuxiliaryOptions, AFormulaFromTheFormulaPopUpMayNotChangeTheQuantityOfAUsedValue)
{
    // p is computed in MPa and used by q's formula; its formula pop-up is opened from its own screen.
    const int p = add_value(0, "p", type_computed);
    show_value(p);
    ASSERT_EQ(type_detail(value_field::formula, "A.pD + 1"), answer_structure);
    const int q = add_value(0, "q", type_computed);
    show_value(q);
    ASSERT_EQ(choose_detail(value_field::ignore_units, units_ignored), answer_items_changed);
    ASSERT_EQ(type_detail(value_field::formula, "A.p * 2"), answer_structure);
    show_value(p);

    const std::uint32_t formula_text = item_id{popup_formula, 0, 0, 3}, formula_ok = item_id{popup_formula, 0, 0, 5};
    struct formula_case {
        const char* formula;
        int answer;
        const char* kept_formula;
        const char* unit;
    };
    const formula_case cases[] = {
        {"A.TD + 1", answer_nothing, "A.pD+1", "MPa|a"},   // a temperature: refused, all put back
        {"A.pD + 2", answer_popup_rebuild, "A.pD+2", "MPa|a"},
    };
    for (const formula_case& c : cases) {
        SCOPED_TRACE(c.formula);
        presenter.texts.clear();
        ASSERT_EQ(owner->press_item(detail(value_field::formula + 1)), popup_formula);
        ASSERT_EQ(owner->set_item_text(formula_text, c.formula, 0, 0), answer_value_changed);
        EXPECT_EQ(owner->press_item(formula_ok), c.answer);
        EXPECT_EQ(doc.popups.count(), 0);
        EXPECT_EQ(value(p).formula().text(), c.kept_formula);
        EXPECT_EQ(value(p).unit().text(), c.unit);
        EXPECT_EQ(presenter.texts.size(), c.answer == answer_nothing ? 1u : 0u);
        EXPECT_TRUE(doc.formulas.used_in_formula(p));
    }
}

TEST_F(AuxiliaryOptions, AChangedValueIsReadFromItsInputAgainWhenTheInputStillTakesIt)
{
    // A second temperature of the steam on A's thermometer input, shared with B's auxiliary one.
    const int a = add_value(0, "t1");
    const int b = add_value(1, "t2");
    show_value(a);
    ASSERT_EQ(owner->choose_option(item_id{37, 0, 0, 7}, 6), answer_value_changed);   // IN7
    show_value(b);
    ASSERT_EQ(owner->choose_option(item_id{37, 0, 0, 7}, 6), answer_value_changed);
    EXPECT_EQ(input_of(a), 6);
    EXPECT_EQ(input_of(b), 6);

    // In kelvin the value keeps its input, and the other value on it takes the unit.
    EXPECT_EQ(choose_detail(value_field::unit_list, 1), answer_value_changed);
    EXPECT_EQ(input_of(b), 6);
    EXPECT_EQ(value(a).unit().text(), "K");
    // A pressure may not be read from a thermometer input: it is released. Computed, it has none.
    EXPECT_EQ(choose_detail(value_field::type, type_pressure), answer_items_changed);
    EXPECT_EQ(input_of(b), no_input);
    EXPECT_EQ(input_of(a), 6);
    show_value(a);
    EXPECT_EQ(choose_detail(value_field::type, type_computed), answer_structure);
    EXPECT_EQ(input_of(a), no_input);
    current_document = &doc;
    EXPECT_EQ(input_assignment_of_document()->category_of(6), 0);
}

TEST_F(AuxiliaryOptions, ShowingTheValuesScreenAndPopUpChangesNothing)
{
    // A pressure read from the thermometer input, as a damaged file holds it: an edit of the value would
    // release the input, which does not take a pressure.
    const int p = add_value(0, "p2");
    show_value(p);
    ASSERT_EQ(owner->choose_option(item_id{37, 0, 0, 7}, 6), answer_value_changed);
    doc.image[1469 + 2] = type_pressure;
    doc.read_trees();
    doc.reset_undo();
    ASSERT_EQ(input_of(p), 6);
    const auto image = doc.image;

    auto show_every_field = [&](std::uint8_t section) {
        for (std::uint8_t field = 0; field < 16; ++field) {
            show(item_id{section, 0, 0, field});
            owner->get_item_hint(item_id{section, 0, 0, field});
        }
    };
    show_value(p);
    show_every_field(37);
    ASSERT_EQ(owner->press_item(add_button(0)), popup_new_value);
    show_every_field(popup_new_value);
    owner->run_command(command_close_popup);
    EXPECT_EQ(doc.image, image);
    EXPECT_EQ(input_of(p), 6);
}

TEST_F(AuxiliaryOptions, ARemovedValueLosesItsThresholdsTotalisersAndInput)
{
    const int v = add_value(0, "f", type_other);
    show_value(v);
    ASSERT_EQ(type_detail(value_field::typed_unit, "l/h"), answer_value_changed);
    ASSERT_EQ(owner->choose_option(item_id{37, 0, 0, 7}, 0), answer_value_changed);   // IN1
    ASSERT_EQ(owner->choose_option(item_id{39, 0, 1, 3}, 0), answer_items_changed);   // threshold 1 high
    ASSERT_EQ(owner->choose_option(item_id{39, 0, 1, 7}, 2), answer_structure);       // its control relay RL2
    ASSERT_EQ(owner->choose_option(item_id{40, 0, 1, 3}, totaliser_unresettable), answer_structure);
    ASSERT_TRUE(relay_usage_holds(doc));
    ASSERT_EQ(doc.groups.relay_outputs->usage_of(1), 1u);

    doc.go_to_position(group_systems_and_results, 0, keep_position);
    ASSERT_EQ(owner->click_item(added_value_cell(0, 1), true), answer_question);
    EXPECT_EQ(owner->run_command(answer_command(0)), answer_structure);
    EXPECT_EQ(doc.groups.relay_outputs->usage_of(1), 0u);
    EXPECT_TRUE(relay_usage_holds(doc));
    EXPECT_EQ(doc.groups.totaliser_menu->totaliser_mask(v), 0);
    EXPECT_EQ(input_of(v), no_input);
    EXPECT_EQ(value(v).symbol().text(), "");
    // Undone, all of it comes back.
    EXPECT_EQ(owner->run_command(command_undo), answer_structure);
    EXPECT_EQ(doc.groups.relay_outputs->usage_of(1), 1u);
    EXPECT_TRUE(relay_usage_holds(doc));
    EXPECT_EQ(input_of(v), 0);
    EXPECT_EQ(value(v).symbol().text(), "f");
}

TEST_F(AuxiliaryOptions, ReportLinesInTheirApplicationsInDisplayOrder)
{
    add_value(0, "T2");
    ASSERT_EQ(owner->press_item(add_button(0)), popup_new_value);
    choose(new_value_field::type, type_computed);
    type_in(new_value_field::formula, "A.T2 + 1");
    type_in(new_value_field::symbol, "T3");
    type_in(new_value_field::tag, "Spare");
    ASSERT_EQ(press(new_value_field::confirm), answer_popup_rebuild);
    add_value(4, "L", type_other);
    const std::string report = owner->export_text();
    const std::string a = "\r\n      Auxiliary values"
                          "\r\n        A.T2 [No tag]"
                          "\r\n          Type -> Temp measurement"
                          "\r\n          Unit -> \xB0" "C"
                          "\r\n        A.T3 Spare"
                          "\r\n          Type -> Computed value"
                          "\r\n          Ignore units -> No"
                          "\r\n          Formula -> A.T2+1"
                          "\r\n          Unit -> \xB0" "C"
                          "\r\n    B.";
    EXPECT_NE(report.find(a), std::string::npos) << report;
    const std::string y = "\r\n    Y.[No tag]"
                          "\r\n      Auxiliary values"
                          "\r\n        Y.L [No tag]"
                          "\r\n          Type -> Other measurement"
                          "\r\n          Unit -> [None]"
                          "\r\n    Z.[No tag]"
                          "\r\n      Auxiliary values"
                          "\r\n  Inputs";
    EXPECT_NE(report.find(y), std::string::npos) << report;
    EXPECT_NE(report.find("\r\n      A.T2  -> \r\n      Y.L   -> \r\n"), std::string::npos) << report;
}

TEST(AuxiliaryBytes, ADamagedFileReadsAsFreeValuesInAPermutation)
{
    capturing_presenter presenter;
    auto made = new_settings(settings_type_metric);
    const byte_list file = made->save_file();
    byte_list image(file.end() - static_cast<std::ptrdiff_t>(image_file_size), file.end());
    struct value_bytes {
        std::uint8_t application, position, type, ignore_units;
    };
    const value_bytes damaged[8] = {{0, 9, 0, 1},   {7, 0, 9, 7},  {1, 0, 3, 0},   {255, 3, 1, 1},
                                    {5, 3, 2, 1},   {6, 200, 0, 1}, {3, 1, 0, 1}, {2, 2, 255, 1}};
    for (std::size_t i = 0; i < 8; ++i) {
        const std::size_t at = 1469 + 39 * i;
        image[at] = damaged[i].application;
        image[at + 1] = damaged[i].position;
        image[at + 2] = damaged[i].type;
        image[at + 3] = damaged[i].ignore_units;
    }
    auto read = read_settings_file(file_with_image(file, image));
    ASSERT_NE(read, nullptr);
    auto& d = static_cast<sett_qr7&>(*read);
    current_document = &d;
    Par_MKanD& group = *auxiliary_values_of_document();
    // Values 1 (application 7) and 5 (6) are free; the first holder of a position keeps it, the others
    // take the positions left in index order.
    const std::uint8_t applications[8] = {0, 255, 1, 255, 5, 255, 3, 2};
    const std::uint8_t positions[8] = {4, 0, 5, 3, 6, 7, 1, 2};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(group.value(i)->application, applications[i]) << i;
        EXPECT_EQ(group.value(i)->display_position, positions[i]) << i;
    }
    EXPECT_EQ(d.auxiliary_order, (std::array<std::uint8_t, 8>{1, 6, 7, 3, 0, 2, 4, 5}));
    EXPECT_EQ(d.free_auxiliary_values, 3);
    // Options past their lists read as their defaults.
    EXPECT_EQ(group.value(1)->type(), type_temperature);
    EXPECT_EQ(group.value(1)->option(auxiliary_ignore_units).value, units_checked);
    EXPECT_EQ(group.value(7)->type(), type_temperature);
    // ADD A VALUE takes the first free value in display order.
    d.start_editor();
    EXPECT_EQ(read->press_item(add_button(0)), popup_new_value);
    EXPECT_EQ(dynamic_cast<popup58*>(d.popups.top())->index(), 1);
}

TEST(AuxiliaryBytes, DeletingTheDocumentWithThePopUpOpenOnlyFreesIt)
{
    auxiliary_document d;
    d.doc.go_to_position(group_systems_and_results, 0, keep_position);
    ASSERT_EQ(d.owner->press_item(add_button(0)), popup_new_value);
    d.type_in(new_value_field::symbol, "T2");
    d.owner.reset();
    EXPECT_TRUE(d.presenter.texts.empty());
}

}  // namespace
