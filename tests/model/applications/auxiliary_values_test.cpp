// The auxiliary values through `sett`: a measured value added to A with an input, a computed one whose
// formula uses it, cancelling the new-value pop-up, removing values, the refused symbols and the empty
// symbol, the image bytes of each state, the report lines, and bytes of a damaged file.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "model/file/users_block.h"
#include "model/values/par_form.h"
#include "model/values/par_jedn.h"
#include "model/values/par_symb.h"
#include "model/values/quantities.h"
#include "tests/model/applications/auxiliary_fixture.h"
#include "tests/model/relay_recount.h"

namespace {

using namespace auxiliary_test;

struct AuxiliaryValues : ::testing::Test, auxiliary_document {
    AuxiliaryValues() { doc.go_to_position(group_systems_and_results, 0, keep_position); }
};

TEST_F(AuxiliaryValues, AMeasuredValueAddedToAWithAnInput)
{
    ASSERT_EQ(owner->press_item(add_button(0)), popup_new_value);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->index(), 0);
    EXPECT_EQ(doc.where().value, 54);
    // The value is A's already, while the pop-up shows it as a temperature.
    EXPECT_EQ(value(54).application, 0);

    const shown_item type = show(popup_field(new_value_field::type));
    EXPECT_EQ(type.caption, "Type");
    EXPECT_EQ(type.options, (string_list{"Temp measurement", "Pres measurement", "Other measurement", "Computed value"}));
    EXPECT_EQ(type.chosen, 0);
    for (std::uint8_t hidden : {new_value_field::ignore_units, new_value_field::formula, new_value_field::edit_formula, new_value_field::typed_unit})
        EXPECT_FALSE(shown(hidden)) << int{hidden};
    const shown_item unit = show(popup_field(new_value_field::unit_list));
    EXPECT_EQ(unit.caption, "Unit");
    EXPECT_EQ(unit.options, (string_list{"\xB0" "C", "K"}));
    EXPECT_EQ(unit.chosen, 0);
    const shown_item input = show(popup_field(new_value_field::input));
    EXPECT_EQ(input.caption, "Assign to input");
    ASSERT_EQ(input.options.size(), 12u);
    EXPECT_EQ(input.options[0], "IN1");
    EXPECT_EQ(input.options[11], "12");
    EXPECT_EQ(input.chosen, 255);
    EXPECT_EQ(show(popup_field(new_value_field::symbol)).caption, "A.");
    EXPECT_EQ(show(popup_field(new_value_field::confirm)).caption, "ADD TO THE APPLICATION");

    EXPECT_EQ(type_in(new_value_field::symbol, "T2"), answer_items_changed);
    EXPECT_EQ(type_in(new_value_field::tag, "Boiler"), answer_items_changed);
    EXPECT_EQ(choose(new_value_field::input, 6), answer_items_changed);   // the thermometer input IN7
    EXPECT_EQ(show(popup_field(new_value_field::input)).chosen, 6);
    EXPECT_EQ(doc.undo().undo_count, 0);   // nothing is recorded while the pop-up is open

    EXPECT_EQ(press(new_value_field::confirm), answer_popup_rebuild);
    EXPECT_EQ(doc.popups.count(), 0);
    EXPECT_EQ(doc.undo().undo_count, 1);
    EXPECT_EQ(input_of(54), 6);
    EXPECT_EQ(value(54).input_category(), input_temperature);
    EXPECT_EQ(doc.free_auxiliary_values, 7);
    // A lists it among its added values.
    show(added_value_cell(0, 0));
    EXPECT_EQ(owner->get_grid_layout(), byte_list{1});
    EXPECT_EQ(show(added_value_cell(0, 1)).caption, "T2");
}

TEST_F(AuxiliaryValues, AComputedValueWhoseFormulaUsesAnother)
{
    const int measured = add_value(0, "T2");
    ASSERT_EQ(owner->press_item(add_button(0)), popup_new_value);
    EXPECT_EQ(popup()->index(), 1);
    EXPECT_EQ(choose(new_value_field::type, type_computed), answer_items_changed);
    for (std::uint8_t field : {new_value_field::ignore_units, new_value_field::formula, new_value_field::edit_formula})
        EXPECT_TRUE(shown(field)) << int{field};
    EXPECT_FALSE(shown(new_value_field::input));
    EXPECT_EQ(show(popup_field(new_value_field::ignore_units)).options, (string_list{"Yes", "No"}));
    EXPECT_EQ(show(popup_field(new_value_field::ignore_units)).chosen, 1);
    EXPECT_EQ(show(popup_field(new_value_field::formula)).text, "0");
    EXPECT_EQ(show(popup_field(new_value_field::edit_formula)).caption, "EDIT FORMULA");
    // The formula "0" gives no unit, and there is none other to choose: the list is greyed.
    const shown_item no_unit = show(popup_field(new_value_field::unit_list));
    EXPECT_EQ(no_unit.flags & (item_shown | item_enabled), item_shown);
    EXPECT_EQ(no_unit.options, (string_list{""}));

    // Computed with units, the value takes the unit of its formula.
    EXPECT_EQ(type_in(new_value_field::formula, "A.T2 + 1"), answer_items_changed);
    EXPECT_EQ(show(popup_field(new_value_field::unit_list)).options, (string_list{"\xB0" "C", "K"}));
    EXPECT_TRUE(show(popup_field(new_value_field::unit_list)).flags & item_enabled);
    EXPECT_EQ(type_in(new_value_field::symbol, "T3"), answer_items_changed);
    EXPECT_EQ(press(new_value_field::confirm), answer_popup_rebuild);

    const int computed = first_auxiliary_value + 1;
    EXPECT_TRUE(doc.formulas.used_in_formula(measured));
    EXPECT_EQ(doc.formulas.data().dependencies[computed], value_bit(measured));
    EXPECT_EQ(value(computed).value_flags(), value_auxiliary | value_formula_with_units | 1);
    EXPECT_EQ(value(computed).formula().text(), "A.T2+1");
    EXPECT_EQ(value(computed).unit().unit, 56);
    // Written with the rest of the settings, and read back.
    auto read = read_settings_file(owner->save_file());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->save_file(), owner->save_file());
}

TEST_F(AuxiliaryValues, CancellingTheNewValueLeavesEveryByteAsBefore)
{
    add_value(0, "T2");
    const auto image = doc.image;
    const auto users = pack_users(doc.users);
    const auto media = doc.media;
    const position where = doc.where();
    const auto undo_count = doc.undo().undo_count;

    ASSERT_EQ(owner->press_item(add_button(0)), popup_new_value);
    EXPECT_EQ(type_in(new_value_field::symbol, "Q"), answer_items_changed);
    EXPECT_EQ(type_in(new_value_field::tag, "Gone"), answer_items_changed);
    EXPECT_EQ(choose(new_value_field::type, type_computed), answer_items_changed);
    EXPECT_EQ(type_in(new_value_field::formula, "A.T2 * 2"), answer_items_changed);
    EXPECT_NE(doc.image, image);

    EXPECT_EQ(owner->run_command(command_close_popup), answer_popup_closed);
    EXPECT_EQ(doc.popups.count(), 0);
    EXPECT_EQ(doc.image, image);
    EXPECT_EQ(pack_users(doc.users), users);
    EXPECT_EQ(doc.media, media);
    EXPECT_EQ(doc.where(), where);
    EXPECT_EQ(doc.undo().undo_count, undo_count);
    EXPECT_EQ(value(55).application, no_application);
    EXPECT_EQ(value(55).symbol().text(), "");
    EXPECT_FALSE(doc.formulas.used_in_formula(54));
    EXPECT_EQ(doc.free_auxiliary_values, 7);
}

TEST_F(AuxiliaryValues, RemovingAValueUsedInAFormulaIsRefusedAnotherGoesLast)
{
    const int used = add_value(0, "T2");
    ASSERT_EQ(owner->press_item(add_button(0)), popup_new_value);
    choose(new_value_field::type, type_computed);
    type_in(new_value_field::formula, "A.T2 + 1");
    type_in(new_value_field::symbol, "T3");
    ASSERT_EQ(press(new_value_field::confirm), answer_popup_rebuild);
    const int third = add_value(0, "p2", type_pressure);

    // The first value is used by the second's formula.
    EXPECT_EQ(owner->click_item(added_value_cell(0, 1), true), answer_question);
    EXPECT_EQ(owner->get_answer_list(), string_list{"Remove"});
    EXPECT_EQ(owner->run_command(answer_command(0)), answer_nothing);
    EXPECT_EQ(presenter.texts.back(), "This process value cannot be removed, for it is already used in a formula.");
    EXPECT_EQ(value(used).application, 0);

    // The second: the third moves up, the removed one goes last and is free.
    const auto undo_count = doc.undo().undo_count;
    EXPECT_EQ(owner->click_item(added_value_cell(0, 2), true), answer_question);
    EXPECT_EQ(owner->run_command(answer_command(0)), answer_structure);
    EXPECT_EQ(value(55).application, no_application);
    EXPECT_EQ(value(55).display_position, 7);
    EXPECT_EQ(value(third).display_position, 1);
    EXPECT_EQ(doc.auxiliary_order, (std::array<std::uint8_t, 8>{0, 2, 3, 4, 5, 6, 7, 1}));
    EXPECT_FALSE(doc.formulas.used_in_formula(used));
    EXPECT_EQ(doc.undo().undo_count, undo_count + 1);
    EXPECT_EQ(doc.image[1469 + 39], 255);
    EXPECT_EQ(doc.image[1469 + 39 + 1], 7);

    // A secondary click on an own value asks nothing; a primary click on an added one goes to its screen.
    EXPECT_EQ(owner->click_item(item_id{22, 1, 1, 5}, true), answer_nothing);
    EXPECT_EQ(owner->click_item(added_value_cell(0, 2), false), answer_structure);
    EXPECT_EQ(doc.where(), (position{group_value, 0, std::uint8_t(third)}));
    // A pressure has thresholds; not being a rate, no totalisers.
    EXPECT_EQ(owner->get_screen_sections(), (byte_list{33, 37, 39}));
}

TEST_F(AuxiliaryValues, SymbolsAreCheckedInTheApplicationOfTheValue)
{
    add_value(0, "T2");
    struct symbol_case {
        int application;
        const char* symbol;
        int answer;
        const char* message;
    };
    const symbol_case cases[] = {
        {0, "pD", answer_nothing, "The symbol entered is already used by another process value in this application."},
        {0, "T2", answer_nothing, "The symbol entered is already used by another process value in this application."},
        {0, "abc", answer_nothing, "The symbol may contain one or two characters."},
        {0, "T4", answer_items_changed, nullptr},
        {3, "pD", answer_items_changed, nullptr},   // X has no values of its own
        {3, "T2", answer_items_changed, nullptr},   // nor A's auxiliary ones
    };
    for (const symbol_case& c : cases) {
        SCOPED_TRACE(c.symbol);
        presenter.texts.clear();
        ASSERT_EQ(owner->press_item(add_button(c.application)), popup_new_value);
        EXPECT_EQ(show(popup_field(new_value_field::symbol)).caption, c.application == 0 ? "A." : "X.");
        EXPECT_EQ(type_in(new_value_field::symbol, c.symbol), c.answer);
        EXPECT_EQ(presenter.texts, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        owner->run_command(command_close_popup);
    }
}

TEST_F(AuxiliaryValues, TheAuxiliaryApplicationsListTheirValuesInFrame22)
{
    const int x = add_value(3, "x1"), y = add_value(4, "y1", type_computed), z = add_value(5, "z1", type_pressure);
    struct list_case {
        int application;
        int value;
        const char* caption;
    };
    const list_case cases[] = {{3, x, "x1"}, {4, y, "y1"}, {5, z, "z1"}};
    for (const list_case& c : cases) {
        SCOPED_TRACE(c.caption);
        const std::uint8_t instance = std::uint8_t(c.application - 2);
        doc.go_to_position(group_systems_and_results, 0, keep_position);
        show(item_id{22, 0, instance, 9});
        EXPECT_EQ(owner->get_grid_layout(), byte_list{1});
        EXPECT_EQ(show(item_id{22, 1, instance, 9}).caption, c.caption);
        EXPECT_EQ(value(c.value).application, c.application);

        // A click on it goes to its own screen.
        EXPECT_EQ(owner->click_item(item_id{22, 1, instance, 9}, false), answer_structure);
        EXPECT_EQ(doc.where(), (position{group_value, std::uint8_t(c.application), std::uint8_t(c.value)}));
    }
}

TEST_F(AuxiliaryValues, ConfirmingWithoutASymbolIsRefusedAndAllEightInUseRefuseAnother)
{
    ASSERT_EQ(owner->press_item(add_button(0)), popup_new_value);
    EXPECT_EQ(press(new_value_field::confirm), answer_nothing);
    EXPECT_EQ(presenter.texts, std::vector<std::string>{"First enter a symbol for this value."});
    EXPECT_NE(popup(), nullptr);
    owner->run_command(command_close_popup);

    for (int i = 0; i < 8; ++i) add_value(i % 6, "a" + std::to_string(i));
    EXPECT_EQ(doc.free_auxiliary_values, 0);
    presenter.texts.clear();
    const auto image = doc.image;
    EXPECT_EQ(owner->press_item(add_button(1)), answer_nothing);
    EXPECT_EQ(presenter.texts, std::vector<std::string>{"No new value can be added on. The total number of auxiliary "
                                                        "process values in all applications must not exceed 8."});
    EXPECT_EQ(doc.image, image);
}

TEST_F(AuxiliaryValues, ImageBytesOfAFreeAMeasuredAndAComputedValue)
{
    std::vector<std::uint8_t> free(39, 0);
    free[0] = 255;   // no application
    free[3] = 1;     // units are not ignored
    free[4] = 56;    // degrees C
    for (int i = 0; i < 8; ++i) {
        free[1] = std::uint8_t(i);
        EXPECT_EQ(image_bytes(first_auxiliary_value + i), free) << i;
    }

    add_value(0, "T2");
    std::vector<std::uint8_t> measured = free;
    measured[0] = 0;
    measured[1] = 0;
    measured[37] = 'T';
    measured[38] = '2';
    EXPECT_EQ(image_bytes(54), measured);

    ASSERT_EQ(owner->press_item(add_button(4)), popup_new_value);   // to Y
    choose(new_value_field::type, type_computed);
    choose(new_value_field::ignore_units, units_ignored);
    type_in(new_value_field::typed_unit, "kW/h");
    type_in(new_value_field::tag, "Losses");
    type_in(new_value_field::symbol, "L");
    ASSERT_EQ(press(new_value_field::confirm), answer_popup_rebuild);
    std::vector<std::uint8_t> computed(39, 0);
    computed[0] = 4;
    computed[1] = 1;
    computed[2] = type_computed;
    computed[3] = units_ignored;
    computed[4] = typed_unit;
    std::copy_n("kW/h", 4, computed.begin() + 5);
    std::copy_n("Losses", 6, computed.begin() + 11);
    computed[37] = 'L';
    EXPECT_EQ(image_bytes(55), computed);
}

}  // namespace
