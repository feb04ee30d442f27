// The formula parameter through the flow formulas of a main application: a formula entered in the
// panel's memo goes into the pool after the tree's values, is reported, refuses a cycle, and is undone
// and redone; and the parameter for a relay output's function.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "model/texts/device_texts.h"
#include "tests/model/values/flow_formula_fixture.h"

namespace {

using namespace std::string_literals;

struct FlowFormula : ::testing::Test, flow_formula_document {};

const std::string empty_pool = "\0\0\0\0\0\0\xFF"s;

TEST_F(FlowFormula, FormulaEnteredInTheMemoGoesIntoThePoolAndIsUndone)
{
    ASSERT_EQ(pool_bytes(7), empty_pool);
    EXPECT_EQ(doc.formulas.free_memory(), 178 - 31);

    EXPECT_EQ(doc.set_item_text(formula_memo_1, "A.qvW * A.roW", 0, 0), answer_structure);
    EXPECT_EQ(pool_bytes(10), "\x83\x03\x86\0\0\0\0\0\0\xFF"s);
    EXPECT_EQ(doc.formulas.free_memory(), 178 - 34);
    EXPECT_FALSE(doc.formulas.has_copy(formula(1).pool_index()));
    EXPECT_TRUE(doc.groups.formulas->used_in_formula(flow_ro1));
    EXPECT_EQ(doc.formulas.data().dependencies[flow_qm1], value_bit(flow_qv1) | value_bit(flow_ro1));
    std::uint8_t flags = 0;
    EXPECT_EQ(doc.query_item(formula_memo_1, flags).rfind("Formula for q", 0), 0u);
    EXPECT_EQ(doc.get_edit_text(), "A.qvW*A.roW");
    EXPECT_NE(doc.export_text().find("Formula -> A.qvW*A.roW"), std::string::npos);

    // Entering the stored formula again changes nothing.
    EXPECT_EQ(doc.set_item_text(formula_memo_1, "A.qvW*A.roW", 0, 0), answer_structure);
    EXPECT_EQ(doc.formulas.free_memory(), 178 - 34);
    EXPECT_EQ(doc.undo().undo_count, 1);

    EXPECT_EQ(doc.run_command(command_undo), answer_structure);
    EXPECT_EQ(pool_bytes(7), empty_pool);
    EXPECT_FALSE(doc.groups.formulas->used_in_formula(flow_ro1));
    EXPECT_EQ(formula(1).text(), "");
    EXPECT_EQ(doc.run_command(command_redo), answer_structure);
    EXPECT_EQ(formula(1).text(), "A.qvW*A.roW");
    EXPECT_TRUE(doc.groups.formulas->used_in_formula(flow_ro1));
}

TEST_F(FlowFormula, FormulaDataIsRebuiltFromThePoolOfARead)
{
    // The pool of a file: flow 2 computed as twice flow 1 (the text "A.qmW*2").
    const std::string pool = "0\0" "0\0" "0\0" "0\0" "0\0" "0\0" "0\0" "0\0" "0\0" "0\0" "0\0" "0\0"
                             "\0\x82\x03" "2\0\0\0\0\0\xFF"s;
    std::copy(pool.begin(), pool.end(), doc.image.begin() + doc.tree_end());
    doc.read_trees();
    EXPECT_EQ(formula(2).text(), "A.qmW*2");
    EXPECT_EQ(doc.formulas.data().dependencies[flow_qm2], value_bit(flow_qm1));
    EXPECT_TRUE(doc.formulas.used_in_formula(flow_qm1));
    EXPECT_EQ(doc.formulas.free_memory(), 178 - 34);

    // Flow 1 may not depend on flow 2 now: typing it is refused, and so is its own value.
    EXPECT_EQ(formula(1).enter_text("A.qmR + 1"), (formula_error{formula_dependent_value, 0, 5}));
    EXPECT_EQ(formula(1).enter_text("A.qmW"), (formula_error{formula_own_value, 0, 5}));
    // A value that is not there, and a result that is no mass flow.
    EXPECT_EQ(formula(1).enter_text("B.qm").code, formula_value_not_in_use);
    EXPECT_EQ(formula(1).enter_text("A.qvW").code, formula_wrong_quantity);

    // An application whose flow is no longer computed by a formula leaves it out of the formula data.
    installation.replay = [](const installation_answers&) { return installation_record{}; };
    doc.read_trees();
    EXPECT_FALSE(doc.formulas.used_in_formula(flow_qm1));
    EXPECT_EQ(doc.formulas.coded(formula(2).pool_index()), "\x82\x03" "2");
}

TEST_F(FlowFormula, HostilePoolsReadAsFormulasInForceAndStayWithinTheirCapacity)
{
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        // Random bytes, or random formula-like bytes: value and operator codes with few NULs.
        for (std::size_t i = doc.tree_end(); i < 11262; ++i) {
            const auto r = static_cast<std::uint8_t>(random());
            doc.image[i] = round % 2 ? r : static_cast<std::uint8_t>(r % 7 == 0 ? 0 : 0x80 + r % 64);
        }
        doc.read_trees();
        EXPECT_GE(doc.formulas.free_memory(), 0);
        EXPECT_LE(doc.formulas.pool().length(), doc.formulas.pool().capacity());
        doc.export_text();
        // A formula entered now fits, or is refused as too long for what the damaged pool left free; a
        // pool written for it reads back as it was written.
        const int answer = doc.set_item_text(formula_memo_2, "2*A.qmW", 0, 0);
        if (answer == popup_formula) {
            EXPECT_EQ(popup()->error().code, formula_too_long);
            EXPECT_EQ(doc.run_command(command_close_popup), answer_popup_closed);
            continue;
        }
        ASSERT_EQ(answer, answer_structure);
        const std::string first = formula(1).text();
        doc.read_trees();
        EXPECT_EQ(formula(1).text(), first);
        EXPECT_EQ(formula(2).text(), "2*A.qmW");
    }
}

TEST_F(FlowFormula, MemoAndButtonOfTheFormula)
{
    std::uint8_t flags = 0;
    EXPECT_EQ(doc.query_item(formula_button_1, flags), "EDIT FORMULA");
    EXPECT_EQ(flags & item_enabled, item_enabled);
    EXPECT_EQ(doc.query_item(formula_memo_2, flags).rfind("Formula for q", 0), 0u);
    EXPECT_EQ(doc.get_edit_text(), "");
    // Without a computed flow the formula's line is inactive.
    installation.replay = [](const installation_answers&) { return installation_record{}; };
    doc.read_trees();
    doc.query_item(formula_memo_1, flags);
    EXPECT_EQ(flags & item_enabled, 0);
}

// A relay output's function: owner 62 + relay, offered while its group says so.
struct relay_group final : Par_Gr {
    bool offered = true;
    relay_group() : Par_Gr("", 1) { add(0, new Par_Form("", formula_relay_owner + 1, *this, 0)); }
    bool child_available(int) override { return offered; }
    Par_Form& formula() { return *static_cast<Par_Form*>(child(0)); }
};

TEST(RelayFormula, IsLogicalWithUnitsAndStartsAsZero)
{
    tree_fixture f;
    relay_group relay;
    Par_Form& formula = relay.formula();
    EXPECT_EQ(formula.owner(), formula_relay_owner + 1);
    // After the relay outputs' four, the auxiliary values' eight and the main applications' six.
    EXPECT_EQ(formula.pool_index(), 18);
    formula.reset();
    EXPECT_EQ(formula.text(), "0");
    std::string line;
    formula.report_line(line);
    EXPECT_EQ(line, "Formula -> 0");
    EXPECT_EQ(formula.enter_text("2").code, formula_logical_expected);
    EXPECT_EQ(formula.enter_text(" ").code, formula_empty_relay);
    EXPECT_FALSE(formula.enter_text("1"));
    EXPECT_EQ(formula.text(), "1");
    EXPECT_TRUE(formula.in_force());
    relay.offered = false;
    EXPECT_FALSE(formula.in_force());
}

}  // namespace
