#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/units/unit_table.h"

namespace {

const unit_table& table(bool imperial) { return unit_table::of(imperial); }

constexpr bool metric = false;
constexpr bool imperial = true;

TEST(UnitTable, SizesOfBothTables)
{
    EXPECT_EQ(unit_table::metric().count(), 86);
    EXPECT_EQ(unit_table::metric().size(), 86);
    EXPECT_EQ(unit_table::imperial().count(), 76);
    EXPECT_EQ(unit_table::imperial().size(), 85);
    EXPECT_FALSE(unit_table::metric().is_imperial());
    EXPECT_TRUE(unit_table::imperial().is_imperial());
}

TEST(UnitTable, ConvertsToAndFromBaseUnits)
{
    struct conversion {
        bool imperial;
        int unit;
        const char* text;   // the entry's text, checked so that the case names its unit
        double value;
        double base;
    };
    const conversion cases[] = {
        {metric, 2, "kW", 2, 2000},
        {metric, 12, "MWh", 1, 3.6e9},
        {metric, 16, "t/h", 3.6, 1},
        {metric, 26, "m\xB3/h", 3600, 1},
        {metric, 31, "l", 1000, 1},
        {metric, 34, "bar|a", 1, 100000},
        {metric, 37, "MPa|g", 0, 101330},
        {metric, 37, "MPa|g", 1, 1101330},
        {metric, 43, "mbar", 25, 2500},
        {metric, 54, "K", 10, 10},               // a temperature difference has no offset
        {metric, 56, "\xF4" "C", 100, 373.15},
        {metric, 56, "\xF4" "C", -273.15, 0},
        {metric, 61, "g/cm\xB3", 1, 1000},
        {metric, 76, "Nm\xB3/h", 3600, 1},
        {imperial, 1, "Btu/s", 1, 1055.056},
        {imperial, 17, "lb/h", 3600, 0.45359236},
        {imperial, 31, "gal", 1, 0.00378541},
        {imperial, 36, "psi|g", 0, 101330},
        {imperial, 35, "atm|a", 1, 101325},
        {imperial, 47, "\xF4" "F", 9, 5},        // a difference of 9 degrees F is 5 K
        {imperial, 49, "\xF4" "F", 32, 273.15},
        {imperial, 49, "\xF4" "F", 212, 373.15},
        {imperial, 49, "\xF4" "F", -459.67, 0},
        {imperial, 50, "\xF4R", 491.67, 273.15},
        {imperial, 53, "lb/ft\xB3", 1, 16.0184634},
        {imperial, 59, "in", 10, 0.254},
        {imperial, 76, "\xF4" "C", 20, 293.15},  // the base units behind the user entries
    };
    for (const conversion& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.imperial ? "imperial " : "metric ") << c.unit);
        const unit_table& units = table(c.imperial);
        EXPECT_STREQ(units.text(c.unit), c.text);
        const unit_record unit = units.record(c.unit);
        const double tolerance = 1e-6 * std::max(1.0, std::abs(c.base)) + 2e-5;
        EXPECT_NEAR(to_base_units(c.value, unit), c.base, tolerance);
        EXPECT_NEAR(from_base_units(c.base, unit), c.value, 1e-5 * std::max(1.0, std::abs(c.value)));
    }
}

TEST(UnitTable, RecordsOfEntries)
{
    const unit_record none = unit_table::metric().record(0);
    EXPECT_EQ(none, unit_record{});
    EXPECT_EQ(none.reference_kind, no_reference_kind);
    EXPECT_EQ(unit_table::metric().record(-1), none);    // indexes outside the table: no unit
    EXPECT_EQ(unit_table::metric().record(86), none);
    EXPECT_EQ(unit_table::imperial().record(85), none);
    EXPECT_STREQ(unit_table::imperial().text(200), "");

    const unit_record ohm = unit_table::metric().record(66);
    EXPECT_EQ(ohm.exponents, (std::array<float, 5>{-3, 1, 2, 0, -2}));
    EXPECT_EQ(unit_table::metric().record(41).reference_kind, 0);   // kPa difference
    EXPECT_EQ(unit_table::metric().record(32).reference_kind, 1);   // kPa|a
    EXPECT_EQ(unit_table::metric().record(48).reference_kind, no_reference_kind);
    EXPECT_TRUE(unit_table::metric().record(56).text.empty());

    EXPECT_TRUE(unit_table::metric().is_rate(15));
    EXPECT_FALSE(unit_table::metric().is_rate(18));
    EXPECT_TRUE(unit_table::metric().is_gauge(36));
    EXPECT_FALSE(unit_table::metric().is_gauge(32));
    EXPECT_TRUE(unit_table::imperial().is_gauge(37));
}

TEST(UnitTable, FindsUnitsByText)
{
    struct lookup {
        bool imperial;
        const char* text;
        bool include_base_units;
        int expected;
    };
    const lookup cases[] = {
        {metric, "kg/s", false, 14},
        {metric, "kPa", false, 48},       // the last entry of that text wins
        {metric, "kPa|a", false, 32},
        {metric, "\xF4" "C", false, 56},
        {metric, "K", true, 58},
        {metric, "`R", false, 66},
        {metric, "ms", false, 85},
        {metric, "atm", false, 0},
        {metric, "Cm\xB3/kg", false, 0},   // that device text is no table text
        {metric, "", false, 0},
        {metric, "kg/s ", false, 0},
        // Imperial settings replace a metric text by its imperial counterpart ...
        {imperial, "kPa", false, 45},
        {imperial, "kPa|a", false, 35},
        {imperial, "\xF4" "C", false, 49},
        {imperial, "K", false, 51},
        {imperial, "kg/m\xB3", false, 53},
        {imperial, "kJ/kg", false, 52},
        {imperial, "ppm/K", false, 60},
        {imperial, "mm", false, 59},
        {imperial, "kg/s", false, 0},
        {imperial, "lb/h", false, 17},
        // ... unless the base units are included: then the text is taken as it is.
        {imperial, "kg/s", true, 82},
        {imperial, "kPa|a", true, 79},
        {imperial, "\xF4" "C", true, 76},
        {imperial, "kJ/kg", true, 80},
        {imperial, "kg/m\xB3", true, 81},
        {imperial, "kg/h", true, 83},
        {imperial, "kPa", true, 0},
        {imperial, "lb/h", true, 17},
        {imperial, "Nm\xB3/kg", true, 84},
        {imperial, "Nm\xB3/kg", false, 63},
    };
    for (const lookup& c : cases) {
        EXPECT_EQ(table(c.imperial).find_text(c.text, c.include_base_units), c.expected)
            << (c.imperial ? "imperial " : "metric ") << c.text << (c.include_base_units ? " +base" : "");
    }
}

unit_record with_exponents(std::array<float, 5> exponents, float reference_kind)
{
    unit_record unit;
    unit.exponents = exponents;
    unit.reference_kind = reference_kind;
    return unit;
}

TEST(UnitTable, FindsUnitsByExponents)
{
    struct lookup {
        bool imperial;
        std::array<float, 5> exponents;
        float reference_kind;
        int expected;
    };
    const lookup cases[] = {
        {metric, {0, 1, 0, 0, 0}, no_reference_kind, 17},   // the first of a family: g
        {metric, {0, 0, 0, 1, 0}, 0, 54},                   // K, difference
        {metric, {0, 0, 0, 1, 0}, 1, 56},                   // degrees C
        {metric, {0, 0, 0, 1, 0}, no_reference_kind, 58},   // K without kind
        {metric, {0, 0, 0, 1, 0}, 2, 58},                   // a sum of two temperatures
        {metric, {-2, 1, -1, 0, 0}, 1, 32},
        {metric, {0, -1, 3, 0, 5}, no_reference_kind, 71},  // normal volume per mass
        {imperial, {0, -1, 3, 0, 5}, no_reference_kind, 63},
        {imperial, {-1, 1, 0, 0, 0}, no_reference_kind, 16},  // lb/s, never the base kg/s
        {imperial, {0, 0, 0, 1, 0}, 1, 49},
        {metric, {-1, 0.5f, -0.5f, 0, 0}, no_reference_kind, unit_not_found},   // sqrt of a pressure
        {metric, {1, 0, 0, 0, 0}, no_reference_kind, unit_not_found},
    };
    for (const lookup& c : cases) {
        EXPECT_EQ(table(c.imperial).find_record(with_exponents(c.exponents, c.reference_kind)), c.expected)
            << (c.imperial ? "imperial " : "metric ") << c.expected;
    }
}

TEST(UnitTable, DefaultUnitOfEachQuantity)
{
    struct quantity {
        unit_exponents exponents;
        bool difference;
        int metric_unit;
        int imperial_unit;
    };
    const quantity cases[] = {
        {{-3, 1, 2, 0, 0}, false, 2, 1},      // kW, Btu/s
        {{-1, 1, 0, 0, 0}, false, 15, 17},    // kg/h, lb/h
        {{-1, 0, 3, 0, 0}, false, 26, 23},    // m3/h, gal/s
        {{-2, 1, -1, 0, 0}, false, 33, 35},   // MPa|a, atm|a
        {{0, 0, 0, 1, 0}, false, 56, 49},     // degrees C, degrees F
        {{0, 1, -3, 0, 0}, false, 60, 53},    // kg/m3; lb/ft3 carries no mark: the first of them
        {{-2, 0, 2, 0, 0}, false, 59, 52},    // neither kJ/kg nor Btu/lb carries a mark
        {{-2, 1, -1, 0, 0}, true, 41, 39},    // kPa, psi
        {{0, 0, 0, 1, 0}, true, 54, 48},      // K, degrees R
        {{-2, 1, -1, -1, 0}, false, 63, 55},  // MJ/m3K, Btu/ft3R: no mark
        {{-1, 0, 3, 0, 5}, false, 76, 66},    // Nm3/h, scfm
        {{0, 0, 0, 0, 0}, false, 0, 0},
        {{0, 0, 0, 0, 7}, true, 82, 72},      // only entries of no kind: the first of them
        {{5, 0, 0, 0, 0}, false, unit_not_found, unit_not_found},
    };
    for (const quantity& c : cases) {
        EXPECT_EQ(unit_table::metric().find_default(c.exponents, c.difference), c.metric_unit);
        EXPECT_EQ(unit_table::imperial().find_default(c.exponents, c.difference), c.imperial_unit)
            << "metric default " << c.metric_unit;
    }
}

TEST(UnitTable, RangesOfChoosableUnits)
{
    struct range_case {
        bool imperial;
        int unit;
        int first;
        int count;
    };
    const range_case cases[] = {
        {metric, 15, 13, 4},   // g/s, kg/s, kg/h, t/h
        {metric, 0, 0, 1},
        {metric, 32, 32, 8},   // absolute and gauge pressures
        {metric, 41, 40, 7},
        {metric, 55, 54, 2},
        {metric, 58, 58, 1},
        {metric, 85, 85, 1},
        {imperial, 17, 16, 3},
        {imperial, 75, 75, 1},
        {imperial, 76, 76, 1},   // base units never join the user entries
        {imperial, 84, 84, 1},
        {metric, 86, 0, 1},
        {metric, -5, 0, 1},
    };
    for (const range_case& c : cases) {
        const unit_range r = table(c.imperial).range(c.unit);
        EXPECT_EQ(r.first, c.first) << c.unit;
        EXPECT_EQ(r.count, c.count) << c.unit;
    }
    const unit_range mass_flows = unit_table::metric().range(15);
    EXPECT_STREQ(unit_table::metric().text(mass_flows.first + 3), "t/h");
    EXPECT_TRUE(mass_flows.contains(16));
    EXPECT_FALSE(mass_flows.contains(17));
}

TEST(UnitTable, AmountUnitOfARate)
{
    struct amount {
        bool imperial;
        int rate;
        int expected;
    };
    const amount cases[] = {
        {metric, 16, 19},   // t/h: t
        {metric, 15, 18},   // kg/h: kg
        {metric, 13, 17},   // g/s: g
        {metric, 26, 30},   // m3/h: m3
        {metric, 2, 8},     // kW: kJ
        {metric, 6, 9},     // MJ/h: MJ
        {metric, 76, 79},   // Nm3/h: Nm3
        {metric, 64, 0},    // Hz counts pulses of no unit
        {metric, 41, unit_not_found},
        {imperial, 17, 19},   // lb/h: lb
        {imperial, 18, 20},   // ton/h: ton
        {imperial, 5, 10},    // Btu/h: Btu
        {imperial, 8, 13},    // kcal/h: kcal
        {imperial, 27, 31},   // gal/h: gal
        {imperial, 66, 69},   // scfm: scf
    };
    for (const amount& c : cases) {
        EXPECT_EQ(table(c.imperial).amount_unit(c.rate), c.expected)
            << (c.imperial ? "imperial " : "metric ") << c.rate;
    }
}

TEST(UnitTable, ComparesUnits)
{
    const unit_table& m = unit_table::metric();
    unit_record summed = m.record(56);
    summed.reference_kind = 2;
    unit_record negated = m.record(56);
    negated.reference_kind = -1;
    struct comparison {
        unit_record a;
        unit_record b;
        int expected;
    };
    const comparison cases[] = {
        {m.record(32), m.record(36), units_offset_differs},   // kPa|a, kPa|g
        {m.record(41), m.record(54), units_quantity_differs},   // kPa, K
        {m.record(32), m.record(33), units_scale_differs},
        {m.record(41), m.record(32), units_kind_differs},
        {m.record(48), m.record(32), units_kind_differs},
        {m.record(56), m.record(57), units_offset_differs},   // degrees C, K
        {m.record(55), m.record(57), units_kind_differs},     // a difference in degrees C, K
        {m.record(15), m.record(14), units_scale_differs},   // what a mass flow formula may answer
        {m.record(15), m.record(15), 0},
        {summed, negated, 0},                                 // kinds 2 and -1 are one class
        {summed, m.record(56), units_kind_differs},
        {unit_record_from_text("abc/h"), unit_record_from_text("abc/s"), units_scale_differs},
        {unit_record_from_text("abc"), unit_record_from_text("abc/min"), units_scale_differs},
        {unit_record_from_text("abc"), unit_record_from_text("abd"), units_quantity_differs},
        {unit_record_from_text("kg"), m.record(18), units_quantity_differs},
        {unit_record_from_text("x"), m.record(0), units_quantity_differs},
        {unit_record_from_text(""), m.record(0), 0},
    };
    for (const comparison& c : cases) {
        EXPECT_EQ(compare_units(c.a, c.b), c.expected) << c.a.text << " / " << c.b.text;
        EXPECT_EQ(compare_units(c.b, c.a), c.expected);
    }
}

TEST(UnitTable, TypedUnits)
{
    const unit_record typed = unit_record_from_text("barrels/h");
    EXPECT_EQ(typed.text, "barrels");   // cut to 7 characters, which drops the suffix here
    EXPECT_EQ(typed.scale, 1.0f);
    EXPECT_EQ(unit_record_from_text("bbl/h").scale, 1.0f / 3600);
    EXPECT_EQ(unit_record_from_text("bbl/min").scale, 1.0f / 60);
    EXPECT_EQ(unit_record_from_text("bbl/s").scale, 1.0f);
    EXPECT_EQ(unit_record_from_text("/h").scale, 1.0f);   // a suffix alone is no rate
    EXPECT_EQ(typed.offset, 0);
    EXPECT_EQ(typed.reference_kind, no_reference_kind);
    EXPECT_EQ(typed.exponents, (std::array<float, 5>{}));

    EXPECT_EQ(without_rate_suffix("kg/h"), "kg");
    EXPECT_EQ(without_rate_suffix("Nm\xB3/min"), "Nm\xB3");
    EXPECT_EQ(without_rate_suffix("kg/s"), "kg");
    EXPECT_EQ(without_rate_suffix("kW"), "kW");
    EXPECT_EQ(without_rate_suffix("/h"), "/h");
}

}  // namespace
