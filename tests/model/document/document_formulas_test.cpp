// The document's formulas: the pool of new settings after the tree's values, kept through a file, and
// what the formulas see of the document's values.
#include <gtest/gtest.h>

#include <string>

#include "model/document/sett_qr7.h"
#include "model/sett.h"
#include "tests/model/capturing_presenter.h"

namespace {

using namespace std::string_literals;

sett_qr7& doc_of(const std::unique_ptr<sett>& s) { return *static_cast<sett_qr7*>(s.get()); }

TEST(DocumentFormulas, NewSettingsHoldTheFlowFormulasInAPoolAfterTheTreesValues)
{
    capturing_presenter presenter;
    for (int type : {settings_type_metric, settings_type_imperial}) {
        SCOPED_TRACE(type);
        auto made = new_settings(type);
        sett_qr7& d = doc_of(made);
        // The relay outputs' four formulas "0", the auxiliary values' eight "0", six empty flow formulas
        // (two of each main application), in tree order, and the end byte.
        ASSERT_EQ(d.tree_end(), 11084u);
        const std::string pool(d.image.begin() + 11084, d.image.begin() + 11116);
        EXPECT_EQ(pool, "0\0" "0\0" "0\0" "0\0" "0\0" "0\0" "0\0" "0\0" "0\0" "0\0" "0\0" "0\0"
                        "\0\0\0\0\0\0\xFF\0"s);
        EXPECT_EQ(d.formulas.pool().capacity(), 11262 - 11084);
        EXPECT_EQ(d.formulas.free_memory(), 178 - 31);
        ASSERT_EQ(d.formulas.leaf_count(), 18);
        const std::uint8_t owners[] = {62, 63, 64, 65, 54, 55, 56, 57, 58, 59, 60, 61, 2, 10, 20, 28, 38, 46};
        for (int i = 0; i < 18; ++i) EXPECT_EQ(d.formulas.owner(i), owners[i]);

        auto read = read_settings_file(made->save_file());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(doc_of(read).formulas.free_memory(), 178 - 31);
        EXPECT_EQ(read->save_file(), made->save_file());
    }
}

TEST(DocumentFormulas, ValuesAsTheFormulasSeeThem)
{
    auto made = new_settings(settings_type_metric);
    sett_qr7& d = doc_of(made);
    const serving_scope serving(d);   // as during the document's operations
    const formula_environment& values = d.formulas.environment();
    // An absent value of a main application keeps its symbol in its application, but is not in use.
    EXPECT_EQ(values.symbols()[20].application, 1);
    EXPECT_EQ(symbol_view(values.symbols()[20]), "qm");
    EXPECT_EQ(symbol_view(values.symbols()[6]), "ro");
    EXPECT_FALSE(values.value_in_use(20));
    EXPECT_FALSE(values.value_is_logical(20));
    EXPECT_EQ(values.value_unit(2), d.units->record(15));   // kg/h
    EXPECT_TRUE(values.checks_units(2));
    EXPECT_TRUE(values.checks_units(formula_relay_owner + 3));
    EXPECT_EQ(values.number_value("12.5"), 12.5f);
    EXPECT_EQ(values.application_quantity(0, 0).value, 101.33f);
    EXPECT_EQ(values.application_quantity(3, 0).unit, 0);
    EXPECT_TRUE(d.groups.formulas->offered_values().empty());
    EXPECT_FALSE(d.groups.formulas->used_in_formula(2));
}

}  // namespace
