/*
 * Checks the numbered process values of the main applications: their symbols, names, units, state
 * flags and lookup by symbol. Tests that need a state set it directly with set_derived, a state
 * plus a mark character, and then compare the texts or flags the value gives back, so no
 * installation has to be configured. A value's number is its application times 18 plus its
 * quantity, which is why the cases write 18 + 4 or 36 + 8. The current document, the device
 * language and the walked application are shared state, so the order of the setting calls matters.
 */
#include <gtest/gtest.h>

#include "model/applications/par_uklp.h"
#include "model/tree/walk_state.h"
#include "model/values/par_jedn.h"
#include "model/values/par_kanu.h"
#include "model/values/quantities.h"
#include "model/values/value_names.h"
#include "tests/model/tree/tree_fixture.h"

namespace {

// The lookup takes only a number, so the document must be made current first; this counts where a
// test builds several settings in turn. The cast is unchecked: v must be the number of a main
// application's value, below first_auxiliary_value.
Par_KanU& value_of(sett_qr7& doc, int v)
{
    current_document = &doc;
    return *static_cast<Par_KanU*>(process_value_object(v));
}

Par_UklP& application_of(sett_qr7& doc, int a)
{
    return *static_cast<Par_UklP*>(doc.groups.applications[static_cast<std::size_t>(a)]);
}

// Restores English device texts after a test that switches the language.
struct language_guard {
    // Being a destructor, this also runs when a test ends early, so later tests that compare
    // English symbols do not inherit another language.
    ~language_guard() { select_device_language(1); }
};

}  // namespace

TEST(ProcessValues, EveryValueOfTheMainApplicationsIsRegisteredUnderItsNumber)
{
    tree_fixture f;
    for (int v = 0; v < first_auxiliary_value; ++v) {
        auto* value = dynamic_cast<Par_KanU*>(f.doc.values[static_cast<std::size_t>(v)].value);
        ASSERT_NE(value, nullptr) << v;
        EXPECT_EQ(value->number(), v);
        // For example, value 41 must report application 2 and quantity 5, since 2 * 18 + 5 = 41.
        EXPECT_EQ(value->application() * quantity_count + value->quantity(), v);
    }
}

TEST(ProcessValues, SymbolsNamesAndCaptionsInEnglish)
{
    struct symbol_case {
        int v;
        value_state state;
        char mark;
        const char* symbol;        // symbol_text
        const char* device;        // device_symbol
        const char* name;          // name_text
    };
    // The computed "c" stands before the mark, as in "TcW", but density, dT and k stay without it
    // even when computed. In the device form 0x1E precedes the subscript and 0x1F the mark.
    // Literals are split where the next character is a hex digit, such as "c" or "D", which the
    // escape would otherwise take in.
    const symbol_case cases[] = {
        {4, state_measured, 0, "p", "p", "A.p [No tag]"},
        {4, state_computed, 0, "pc", "p\x1E" "c", "A.pc [No tag]"},
        {18 + 5, state_measured, 'D', "TD", "T\x1F" "D", "B.TD [No tag]"},
        {18 + 12, state_computed, 'W', "TcW", "T\x1E" "c\x1F" "W", "B.TcW [No tag]"},
        {2, state_measured, 'D', "qmD", "q\x1Em\x1F" "D", "A.qmD [No tag]"},
        {6, state_computed, 'D', "roD", "\xE4\x1F" "D", "A.roD [No tag]"},
        {36 + 8, state_measured, 0, "dp", "\xC4\x1Ep", "C.dp [No tag]"},
        {16, state_computed, 0, "dT", "\xC4\x1ET", "A.dT [No tag]"},
        {17, state_computed, 0, "k", "k", "A.k [No tag]"},
        {0, state_absent, 0, "P", "P", ".P [No tag]"},   // no application: no letter
    };
    tree_fixture f;
    for (const symbol_case& c : cases) {
        Par_KanU& value = value_of(f.doc, c.v);
        value.set_derived(c.state, c.mark);
        EXPECT_EQ(value.symbol_text(), c.symbol) << c.v;
        std::string device;
        value.device_symbol(device);
        EXPECT_EQ(device, c.device) << c.v;
        std::string name;
        value.name_text(name);
        EXPECT_EQ(name, c.name) << c.v;
        EXPECT_TRUE(value.has_symbol(c.symbol));
    }

    // Captions: letter, totaliser Sigma with its variant letter, symbol, tag.
    value_of(f.doc, 2).set_derived(state_measured, 'D');
    // The second argument chooses the extras: 3 gives the letter and the tag, 0 neither. The third
    // is the totaliser variant, and no_variant leaves Sigma out.
    value_caption(2, 3, 1);
    EXPECT_EQ(f.doc.caption, "A.\x1B\x1E" "2q\x1Em\x1F" "D [No tag]");
    value_caption(2, 0, no_variant);
    EXPECT_EQ(f.doc.caption, "q\x1Em\x1F" "D");

    // The bar shows where writing stops: "A.TotL:qmD" replaces exactly the ten dots and leaves the
    // eleventh character. Without a variant the name is padded to five characters, "A.p  ".
    std::string name = "..........|";
    short_value_name(2, name, 3);
    EXPECT_EQ(name, "A.TotL:qmD|");
    name.clear();
    value_of(f.doc, 4).set_derived(state_measured, 0);
    short_value_name(4, name, no_variant);
    EXPECT_EQ(name, "A.p  ");
}

TEST(ProcessValues, GasApplicationNamesItsSecondValueQ)
{
    tree_fixture f;
    Par_KanU& value = value_of(f.doc, 18 + 1);
    value.set_derived(state_computed, 'G');
    EXPECT_EQ(value.symbol_text(), "PG");
    // The state is not derived again after this change, so the symbol must follow the
    // application's code at the time it is asked for.
    application_of(f.doc, 1).description.code = 11;
    EXPECT_EQ(value.symbol_text(), "qG");
}

TEST(ProcessValues, ComputedSubscriptFollowsTheLanguage)
{
    language_guard guard;
    struct language_case {
        int language;
        const char* measured;
        const char* computed;
    };
    tree_fixture f;
    Par_KanU& pressure = value_of(f.doc, 4);
    // The language can change the base letter as well as the subscript: language 3 gives "D" and
    // "Ds".
    for (const language_case c : {language_case{0, "p", "pn"}, language_case{2, "p", "ps"}, language_case{3, "D", "Ds"},
                                 language_case{1, "p", "pc"}}) {
        select_device_language(c.language);
        pressure.set_derived(state_measured, 0);
        EXPECT_EQ(pressure.symbol_text(), c.measured) << c.language;
        pressure.set_derived(state_computed, 0);
        EXPECT_EQ(pressure.symbol_text(), c.computed) << c.language;
    }
}

TEST(ProcessValues, FlagsApplicationAndInputCategoryFollowTheState)
{
    struct flags_case {
        int v;
        value_state state;
        std::uint8_t flags;
        std::uint8_t application;
        std::uint8_t category;
        std::uint8_t available;
    };
    // In these rows the low two bits of the flags equal the availability: 0x29 gives 1, 0x2A gives
    // 2, 0x28 and 0x2C give 0. The input category is nonzero only for measured values: 1 for mass
    // flow and differential pressure, 2 for temperatures, 3 for pressure.
    const flags_case cases[] = {
        {2, state_absent, 0x28, 255, 0, 0},
        {2, state_measured, 0x29, 0, 1, 1},
        {2, state_computed, 0x29, 0, 0, 1},
        {18 + 4, state_measured, 0x29, 1, 3, 1},
        {18 + 4, state_computed, 0x29, 1, 0, 1},
        {36 + 5, state_measured, 0x29, 2, 2, 1},
        {36 + 12, state_measured, 0x29, 2, 2, 1},
        {6, state_computed, 0x2A, 0, 0, 2},      // density: not a primary display value
        {8, state_measured, 0x2A, 0, 1, 2},      // differential pressure
        {16, state_saturation_distance, 0x2C, 0, 0, 0},
    };
    tree_fixture f;
    for (const flags_case& c : cases) {
        Par_KanU& value = value_of(f.doc, c.v);
        value.set_derived(c.state, 0);
        EXPECT_EQ(value.value_flags(), c.flags) << c.v;
        EXPECT_EQ(value.application_of(), c.application) << c.v;
        EXPECT_EQ(value.input_category(), c.category) << c.v;
        EXPECT_EQ(value.available(), c.available) << c.v;
        EXPECT_EQ(value.signal_kind(), c.state == state_absent ? 0 : 1) << c.v;
    }
    // Temperatures, pressures and mass flows may come from any transmitter.
    for (int q = 0; q < quantity_count; ++q) {
        const bool free = q == 2 || q == 4 || q == 5 || q == 10 || q == 12;
        EXPECT_EQ(value_of(f.doc, q).transmitter_restricted(), free ? 0 : 1) << q;
    }
}

TEST(ProcessValues, DefaultUnitsOfNewSettings)
{
    // Both tables are indexed by quantity number, and the three applications must start with the
    // same units.
    const char* metric[quantity_count] = {"kW",    "kW",    "kg/h",  "m\xB3/h", "MPa|a", "\xF4" "C", "kg/m\xB3",
                                          "kJ/kg", "kPa",   "kW",    "kg/h",    "m\xB3/h", "\xF4" "C", "kg/m\xB3",
                                          "kJ/kg", "kPa",   "K",     "MJ/m\xB3K"};
    const char* imperial[quantity_count] = {"Btu/s",  "Btu/s", "lb/h",   "gal/s", "atm|a",    "\xF4" "F",
                                            "lb/ft\xB3", "Btu/lb", "psi",  "Btu/s", "lb/h",    "gal/s",
                                            "\xF4" "F", "lb/ft\xB3", "Btu/lb", "psi", "\xF4R", "Btu/ft\xB3R"};
    for (int type : {settings_type_metric, settings_type_imperial}) {
        auto s = new_settings(type);
        sett_qr7& d = *static_cast<sett_qr7*>(s.get());
        for (int a = 0; a < main_application_count; ++a) {
            for (int q = 0; q < quantity_count; ++q) {
                const int v = a * quantity_count + q;
                Par_KanU& value = value_of(d, v);
                EXPECT_EQ(value.unit_leaf()->text(), type == settings_type_metric ? metric[q] : imperial[q]) << v;
                // The unit code is the first byte of the value's 27 in the image.
                const std::size_t at = 1781 + 722 * static_cast<std::size_t>(a) + 236 + 27 * static_cast<std::size_t>(q);
                // Value 20 (application 1, quantity 2) has its unit at 1781 + 722 + 236 + 54 =
                // 2793. The 18 values of 27 bytes fill an application's 722 bytes to the end, as
                // 236 + 486 = 722.
                EXPECT_EQ(d.image[at], value.unit_leaf()->unit) << v;
            }
        }
    }
}

TEST(ProcessValues, UnitTextsThatFollowTheValue)
{
    tree_fixture f;
    Par_KanU& flow = value_of(f.doc, 2);
    std::string text;
    // An index within the unit table wins over the value's own unit, so a mass flow yields "kPa"
    // here. The text is replaced, not appended to.
    value_unit_text(2, text, 41);
    EXPECT_EQ(text, "kPa");
    value_unit_text(2, text, f.doc.unit_count);   // beyond the table: the value's unit without its time
    EXPECT_EQ(text, "kg");
    flow.unit_leaf()->unit = 16;
    value_unit_text(2, text, 255);
    EXPECT_EQ(text, "t");
    EXPECT_EQ(process_value_unit(2), "t/h");
}

TEST(ProcessValues, SymbolInUseLooksAtTheWalkedApplication)
{
    tree_fixture f;
    value_of(f.doc, 18 + 4).set_derived(state_measured, 0);
    // The lookup gets no application as an argument, so this index must be set before each group
    // of checks.
    current_walk.walked_application = 1;
    EXPECT_TRUE(symbol_in_use("p", false));
    EXPECT_TRUE(symbol_in_use("qm", true));   // absent values keep their fixed symbols
    EXPECT_FALSE(symbol_in_use("x", true));
    current_walk.walked_application = 0;
    EXPECT_FALSE(symbol_in_use("p", false));   // A's pressure is absent: "pc"
    EXPECT_TRUE(symbol_in_use("pc", false));
    current_walk.walked_application = 3;   // an auxiliary application has no values of its own
    EXPECT_FALSE(symbol_in_use("P", true));
    // The walk state outlives the test, so the index is set to 255 lest a later test start with
    // application 3. A failed EXPECT does not leave the test, so this line is still reached.
    current_walk.walked_application = 255;
}
