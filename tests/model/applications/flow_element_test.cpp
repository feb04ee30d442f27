// The differential-pressure flow element through the panels that edit it: the limits of use of each
// standard type with their messages and the beta correction, the design state of water and steam, what
// each type and medium offers, the expansion materials, the characteristic codes, the full scale of the
// maker's flowmeters, and the element's bytes in the settings image.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "model/applications/flow_element_leaves.h"
#include "model/applications/flow_element_limits.h"
#include "model/applications/par_zwezka.h"
#include "model/params/par_liczba.h"
#include "model/steam/water_steam.h"
#include "model/values/par_jednw.h"
#include "model/values/par_kanu.h"
#include "model/values/quantities.h"
#include "model/values/value_links.h"
#include "model/sett_fields_systems.h"
#include "tests/model/applications/configured_document.h"
#include "tests/model/steam/if97_reference.h"

namespace {

namespace ef = flow_element_field;   // the fields of an element panel


const std::vector<std::uint8_t> water_with_element = {1, 0, 2, 0};   // water, one point, DP, pressure measured
const std::vector<std::uint8_t> steam_with_element = {4, 0, 2};      // superheated steam, DP
const std::vector<std::uint8_t> gas_with_element = {8, 2, 0, 0};     // gas, DP (mass unit), p and T measured

constexpr double kelvin = 273.15;

// Application A with a flow element at point 1, on its screen in the editor.
struct element_document : configured_document {
    explicit element_document(const std::vector<std::uint8_t>& options = water_with_element,
                              int type = settings_type_metric)
        : configured_document(type)
    {
        configure(0, options);
        show_application(0);
    }

    Par_Zwezka& element(int point = 0) { return *application(0).flow_element(point); }
    float number(flow_element_child i) { return element().number(i)->number; }
    void set(flow_element_child i, float value) { element().number(i)->number = value; }

    int type_in(int field, const std::string& text) { return configured_document::type_in(panel_item(28, field), text); }
    int set_type(std::uint8_t type) { return choose(panel_item(28, ef::type), type); }

    std::vector<std::uint8_t> element_bytes() const
    {
        const auto at = doc.image.begin() + static_cast<std::ptrdiff_t>(main_application_at(0) + 70);
        return {at, at + 78};
    }
    std::string last_message() const { return presenter.texts.empty() ? std::string() : presenter.texts.back(); }
};

std::string number_text(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

}  // namespace

TEST(FlowElement, LimitsOfUseOfEachStandardTypeAtBothSidesOfEveryBound)
{
    // The device message as the message box shows it: its lines joined.
    const std::string pipe_message = "ERROR For this type of flowmeter, the diameter D must be in the range of ";
    const std::string orifice_message = "ERROR For this type of flowmeter, the diameter d must not be less than ";
    for (std::uint8_t type = first_standard_type; type <= last_standard_type; ++type) {
        SCOPED_TRACE(int(type));
        const diameter_limits& l = *limits_of(type);
        const double mid = (l.beta_min + l.beta_max) / 2;
        const std::string range = number_text(l.pipe_min).substr(0, number_text(l.pipe_min).size() - 3) + " ... " +
                                  number_text(l.pipe_max).substr(0, number_text(l.pipe_max).size() - 3);
        element_document d;
        ASSERT_EQ(d.set_type(type), answer_structure);

        // D at its bounds (d keeping beta inside its range), then just outside them.
        struct pipe_case {
            double pipe;
            bool accepted;
        };
        for (const pipe_case c : {pipe_case{l.pipe_min, true}, pipe_case{l.pipe_max, true},
                                  pipe_case{l.pipe_min - 0.5, false}, pipe_case{l.pipe_max + 1, false}}) {
            SCOPED_TRACE(c.pipe);
            const double pipe = c.accepted ? c.pipe : c.pipe < l.pipe_min ? l.pipe_min : l.pipe_max;
            const double orifice = std::clamp(pipe * mid, std::max(l.orifice_min, pipe * l.beta_min), pipe * l.beta_max);
            d.set(element_orifice, static_cast<float>(orifice));
            d.set(element_pipe, static_cast<float>(pipe == l.pipe_min ? l.pipe_max : l.pipe_min));
            d.presenter.texts.clear();
            const int answer = d.type_in(ef::pipe, number_text(c.pipe));
            if (c.accepted) {
                EXPECT_EQ(answer, answer_items_changed);
                EXPECT_FLOAT_EQ(d.number(element_pipe), static_cast<float>(c.pipe));
                EXPECT_FLOAT_EQ(d.number(element_orifice), static_cast<float>(orifice));
                EXPECT_TRUE(d.presenter.texts.empty());
            } else {
                EXPECT_EQ(answer, answer_nothing);
                EXPECT_NE(d.number(element_pipe), static_cast<float>(c.pipe));
                ASSERT_EQ(d.presenter.texts.size(), 1u);
                // Where the type's bound is the parameter's own, the number refuses it first.
                if (c.pipe >= 50 && c.pipe <= 1200) {
                    EXPECT_NE(d.last_message().find(pipe_message + range), std::string::npos) << d.last_message();
                }
            }
        }

        // d at its minimum and just below it, where the type has one beyond the parameter's own.
        if (l.orifice_min > 5) {
            d.set(element_pipe, 100);
            d.set(element_orifice, 60);
            d.presenter.texts.clear();
            EXPECT_EQ(d.type_in(ef::orifice, number_text(l.orifice_min)), answer_items_changed);
            EXPECT_TRUE(d.presenter.texts.empty());
            EXPECT_EQ(d.type_in(ef::orifice, number_text(l.orifice_min - 0.1)), answer_nothing);
            EXPECT_FLOAT_EQ(d.number(element_orifice), static_cast<float>(l.orifice_min));
            EXPECT_EQ(d.last_message(), orifice_message + (l.orifice_min == 50 ? "50.0" : "12.5"));
        }

        // beta at its bounds is taken; beyond them the other diameter follows: D after an edit of d, d after
        // an edit of D.
        struct beta_case {
            std::uint8_t field;
            double typed;
            double orifice, pipe;   // expected
        };
        const double pipe = std::max(l.pipe_min, 200.0);
        const beta_case beta_cases[] = {
            {ef::orifice, pipe * l.beta_max, pipe * l.beta_max, pipe},
            {ef::orifice, pipe * l.beta_min, pipe * l.beta_min, pipe},
            {ef::orifice, pipe * l.beta_max + 2, pipe * l.beta_max + 2, (pipe * l.beta_max + 2) / l.beta_max},
            {ef::orifice, pipe * l.beta_min - 2, pipe * l.beta_min - 2, (pipe * l.beta_min - 2) / l.beta_min},
            {ef::pipe, 100 / l.beta_max - 2, (100 / l.beta_max - 2) * l.beta_max, 100 / l.beta_max - 2},
            {ef::pipe, 100 / l.beta_min + 2, (100 / l.beta_min + 2) * l.beta_min, 100 / l.beta_min + 2},
        };
        int expansion = 10;   // an edit of another leaf checks the element again
        for (const beta_case& c : beta_cases) {
            const double typed = std::round(c.typed * 100) / 100;
            // Where the recomputed D leaves its range the correction is refused (tested below).
            if (c.pipe < l.pipe_min || c.pipe > l.pipe_max) continue;
            SCOPED_TRACE(typed);
            d.set(element_pipe, static_cast<float>(pipe));
            d.set(element_orifice, 100);
            d.presenter.texts.clear();
            EXPECT_EQ(d.type_in(c.field, number_text(typed)), answer_items_changed);
            const double scale = typed / c.typed;   // the typed value is rounded to two decimals
            const double orifice = c.field == ef::orifice ? typed : c.orifice * scale;
            const double expected_pipe = c.field == ef::pipe ? typed : c.pipe * scale;
            EXPECT_NEAR(d.number(element_orifice), orifice, orifice * 1e-5);
            EXPECT_NEAR(d.number(element_pipe), expected_pipe, expected_pipe * 1e-5);
            EXPECT_TRUE(d.presenter.texts.empty());
            // The corrected diameters are inside the limits at the next edit.
            EXPECT_EQ(d.type_in(ef::orifice_expansion, std::to_string(++expansion)), answer_items_changed);
            EXPECT_TRUE(d.presenter.texts.empty());
        }
    }
}

TEST(FlowElement, BetaCorrectionAndRefusalsAsTheDeviceMakesThem)
{
    element_document d;
    d.set_type(2);   // orifice with flange taps

    // D = 100: d = 80 (beta 0.8) makes D 80 / 0.75; D = 60 with d = 50 makes d 45.
    EXPECT_EQ(d.type_in(ef::pipe, "100"), answer_items_changed);
    EXPECT_FLOAT_EQ(d.number(element_orifice), 75.0f);
    EXPECT_EQ(d.type_in(ef::orifice, "80"), answer_items_changed);
    EXPECT_NEAR(d.number(element_pipe), 106.6667, 1e-3);
    d.set(element_orifice, 50);
    EXPECT_EQ(d.type_in(ef::pipe, "60"), answer_items_changed);
    EXPECT_FLOAT_EQ(d.number(element_orifice), 45.0f);
    EXPECT_TRUE(d.presenter.texts.empty());

    // A correction that leaves the type's limits is refused as the diameter it moves: D = 1000, d = 800
    // would make D 1066.67.
    d.set(element_pipe, 1000);
    d.set(element_orifice, 500);
    d.type_in(ef::pipe_expansion, "1");
    const std::vector<std::uint8_t> before = d.element_bytes();
    EXPECT_EQ(d.type_in(ef::orifice, "800"), answer_nothing);
    EXPECT_EQ(d.last_message(), "ERROR For this type of flowmeter, the diameter D must be in the range of 50 ... 1000");
    EXPECT_EQ(d.element_bytes(), before);
    EXPECT_FLOAT_EQ(d.number(element_orifice), 500.0f);

    // A Venturi nozzle with D = 1000 is refused and every leaf stays as it was.
    d.set(element_pipe, 200);
    d.set(element_orifice, 100);
    ASSERT_EQ(d.set_type(7), answer_structure);
    d.type_in(ef::pipe_expansion, "2");
    const std::vector<std::uint8_t> nozzle = d.element_bytes();
    EXPECT_EQ(d.type_in(ef::pipe, "1000"), answer_nothing);
    EXPECT_NE(d.last_message().find("range of 65 ... 500"), std::string::npos);
    EXPECT_EQ(d.element_bytes(), nozzle);

    // d = 10 for an orifice.
    d.set_type(3);
    EXPECT_EQ(d.type_in(ef::orifice, "10"), answer_nothing);
    EXPECT_EQ(d.last_message(), "ERROR For this type of flowmeter, the diameter d must not be less than 12.5");
    EXPECT_FLOAT_EQ(d.number(element_orifice), 100.0f);

    // Venturi tube, cast: d = 25 with D = 100 (beta 0.25) would make D 83.3, below its minimum.
    d.set_type(8);
    d.set(element_pipe, 100);
    d.set(element_orifice, 50);
    EXPECT_EQ(d.type_in(ef::orifice, "25"), answer_nothing);
    EXPECT_NE(d.last_message().find("range of 100 ... 800"), std::string::npos);
}

// The square root approximation keeps water below and steam above its saturation temperature, against
// the device's steam tables; the state it sets counts as consistent at the next edit.
TEST(FlowElement, DesignStateOfWaterAndSteamFollowsTheSteamTables)
{
    struct state_case {
        const char* name;
        std::vector<std::uint8_t> installation;
        float pressure, temperature;   // the design state before the edit
        std::uint8_t field;
        const char* typed;
        bool pressure_follows;         // else the temperature follows
        double if97;                   // the followed value by IF97 (Pa or K), within the tables' accuracy
    };
    const state_case cases[] = {
        {"water heated to 200 C", water_with_element, 500, 50, ef::design_temperature, "200", true, 1.5549e6},
        {"water at 150 C down to 200 kPa", water_with_element, 476.2f, 150, ef::design_pressure, "200", false, 393.36},
        {"steam cooled to 100 C", steam_with_element, 500, 350, ef::design_temperature, "100", true, 101418},
        {"steam at 100 C up to 2000 kPa", steam_with_element, 101.42f, 100, ef::design_pressure, "2000", false, 485.53},
    };
    for (const state_case& c : cases) {
        SCOPED_TRACE(c.name);
        element_document d(c.installation);
        ASSERT_EQ(d.set_type(type_square_root), answer_structure);
        d.set(element_design_pressure, c.pressure);
        d.set(element_design_temperature, c.temperature);
        EXPECT_EQ(d.type_in(c.field, c.typed), answer_items_changed);
        const double p = d.number(element_design_pressure) * 1000.0;
        const double t = d.number(element_design_temperature) + kelvin;
        if (c.pressure_follows) {
            EXPECT_NEAR(p, saturation_pressure(t), saturation_pressure(t) * 1e-6);
            EXPECT_NEAR(p, c.if97, c.if97 * 2e-3);
        } else {
            EXPECT_NEAR(t, saturation_temperature(p), 1e-3);
            EXPECT_NEAR(t, c.if97, 0.1);
        }
        // Consistent now: another edit changes nothing else.
        const float kept_p = d.number(element_design_pressure), kept_t = d.number(element_design_temperature);
        EXPECT_EQ(d.type_in(ef::mass_flow, "5"), answer_items_changed);
        EXPECT_EQ(d.number(element_design_pressure), kept_p);
        EXPECT_EQ(d.number(element_design_temperature), kept_t);
        EXPECT_TRUE(d.presenter.texts.empty());
    }

    // A state on the right side of saturation is left as it is.
    element_document water;
    water.set_type(type_square_root);
    EXPECT_EQ(water.type_in(ef::design_temperature, "80"), answer_items_changed);
    EXPECT_FLOAT_EQ(water.number(element_design_pressure), 500.0f);
}

TEST(FlowElement, WhatEachTypeAndMediumOffers)
{
    // Panel fields by type: the design state and factor for the approximation, the diameters for the
    // standard types, size, maximum flow and codes for the maker's flowmeters (size for TERVIN only).
    struct offered_case {
        std::uint8_t type;
        std::vector<int> fields;
    };
    const offered_case by_type[] = {
        {type_tervin, {13, 14, 15, 16, 17, 18, 19}},
        {type_korvex, {14, 15, 16, 17, 18, 19}},
        {4, {9, 10, 11, 12}},
        {type_square_root, {5, 6, 7, 8}},
    };
    element_document d;
    for (const offered_case& c : by_type) {
        SCOPED_TRACE(int(c.type));
        d.set_type(c.type);
        for (int field = ef::design_pressure; field <= 19; ++field) {
            const bool offered = std::find(c.fields.begin(), c.fields.end(), field) != c.fields.end();
            const bool panel_28 = c.type > type_korvex;
            EXPECT_EQ((d.flags(panel_item(panel_28 ? 28 : 45, field)) & item_enabled) != 0, offered) << field;
        }
    }
    // The element itself: its name with its differential pressure's symbol, never enabled.
    EXPECT_EQ(d.caption(panel_item(28, ef::element)), std::string("Diff pres device for \x1A\x1Ep\x1FW"));
    EXPECT_FALSE(d.flags(panel_item(28, ef::element)) & item_enabled);
    EXPECT_EQ(d.owner->click_item(panel_item(28, ef::element), false), answer_nothing);

    // A water point offers all twelve types; a gas point only the approximation, with its design pressure.
    std::uint8_t chosen = 255;
    EXPECT_EQ(d.options(panel_item(28, ef::type), chosen).size(), 12u);
    element_document gas(gas_with_element);
    EXPECT_EQ(gas.element().type(), type_square_root);
    EXPECT_EQ(gas.options(panel_item(28, ef::type), chosen), (string_list{"Square root approx"}));
    EXPECT_TRUE(gas.flags(panel_item(28, ef::design_pressure)) & item_enabled);

    // A user liquid has no design pressure, and keeps its design temperature inside its medium's range.
    configured_document user;
    user.add_medium('M', "Oil", static_cast<float>(kelvin), static_cast<float>(kelvin + 300));
    user.configure(0, {1, 1, 2});
    user.show_application(0);
    Par_Zwezka& element = *user.application(0).flow_element(0);
    EXPECT_EQ(element.type(), type_square_root);
    EXPECT_FLOAT_EQ(element.number(element_design_temperature)->number, 0.0f);   // moved to the range's start
    EXPECT_FALSE(user.flags(panel_item(28, ef::design_pressure)) & item_enabled);
    EXPECT_EQ(user.type_in(panel_item(28, ef::design_temperature), "300"), answer_items_changed);
    EXPECT_EQ(user.type_in(panel_item(28, ef::design_temperature), "301"), answer_nothing);
    EXPECT_EQ(user.presenter.texts.back(),
              "ERROR The design temperature falls outside the range defined for this medium.");
    EXPECT_FLOAT_EQ(element.number(element_design_temperature)->number, 300.0f);
}

TEST(FlowElement, NewInstallationsGiveTheElementWhatTheirMediumAllows)
{
    // Water with a TERVIN, then a gas: the element becomes the approximation with its defaults.
    element_document d;
    d.set_type(type_tervin);
    d.type_in(ef::first_code, "123456");
    EXPECT_EQ(d.configure(0, gas_with_element), answer_popup_rebuild);
    EXPECT_EQ(d.element().type(), type_square_root);
    EXPECT_FLOAT_EQ(d.number(element_design_pressure), 500.0f);

    // Water in a consistent state, then steam: the design state becomes steam's default.
    element_document w;
    w.set_type(type_square_root);
    w.type_in(ef::design_temperature, "60");
    EXPECT_EQ(w.configure(0, steam_with_element), answer_popup_rebuild);
    EXPECT_FLOAT_EQ(w.number(element_design_pressure), 500.0f);
    EXPECT_FLOAT_EQ(w.number(element_design_temperature), 350.0f);
    // Back to water: 350 C at 500 kPa is steam, so water's default follows.
    EXPECT_EQ(w.configure(0, water_with_element), answer_popup_rebuild);
    EXPECT_FLOAT_EQ(w.number(element_design_temperature), 50.0f);

    // Imperial settings use their own defaults: steam at 5 atm and 670 F, then water at 120 F.
    element_document imperial(steam_with_element, settings_type_imperial);
    imperial.set_type(type_square_root);
    EXPECT_FLOAT_EQ(imperial.number(element_design_pressure), 5.0f);
    EXPECT_FLOAT_EQ(imperial.number(element_design_temperature), 670.0f);
    EXPECT_EQ(imperial.configure(0, steam_with_element), answer_popup_closed);   // the same answers
    EXPECT_EQ(imperial.configure(0, water_with_element), answer_popup_rebuild);
    EXPECT_FLOAT_EQ(imperial.number(element_design_pressure), 5.0f);
    EXPECT_FLOAT_EQ(imperial.number(element_design_temperature), 120.0f);
}

TEST(FlowElement, MaterialsGiveTheirExpansionCoefficient)
{
    struct material_case {
        int type;
        std::uint8_t material;   // option of the coefficient
        float coefficient;       // in the document's unit
    };
    const material_case cases[] = {
        {settings_type_metric, 2, 11.2f},                  // carbon steel, ppm/K
        {settings_type_metric, 6, 22.4f},                  // aluminium
        {settings_type_imperial, 2, 11.2f / 1.8f},         // ppm/F
    };
    for (const material_case& c : cases) {
        element_document d(water_with_element, c.type);
        d.set_type(2);
        // Chosen from the coefficient's list (the device menu's way; the panel edits the number only): the
        // number follows at once and the option reads "Other..." again, in the image too.
        current_document = &d.doc;
        d.doc.item_path = {4, 0, 2, 7, path_end, path_end, path_end, path_end, path_end, path_end};
        d.doc.operation = operation_edit;
        d.doc.presentation_kind = 1;
        d.doc.chosen_index = c.material;
        d.doc.settings_tree()->menu_action(0, 0, 0);
        EXPECT_NEAR(d.number(element_pipe_expansion), c.coefficient, 1e-4);
        EXPECT_EQ(d.element().number(element_pipe_expansion)->value, 0);
        const std::size_t at = main_application_at(0) + 70 + 37;   // the pipe expansion's bytes
        float stored = 0;
        std::memcpy(&stored, d.doc.image.data() + at, 4);
        EXPECT_NEAR(stored, c.coefficient, 1e-4);
        EXPECT_EQ(d.doc.image[at + 5], 0);
        EXPECT_EQ(d.edit_text(panel_item(28, ef::pipe_expansion)),
                  c.type == settings_type_metric ? (c.material == 2 ? "11.20" : "22.40") : "6.22");
    }
}

TEST(FlowElement, CharacteristicCodesAreSixDigits)
{
    element_document d;
    d.set_type(type_korvex);
    EXPECT_EQ(d.caption(panel_item(45, ef::first_code)), "A");
    EXPECT_EQ(d.caption(panel_item(45, ef::first_code + 4)), "E");
    EXPECT_EQ(d.edit_text(panel_item(45, ef::first_code)), "000000");
    EXPECT_EQ(d.configured_document::type_in(panel_item(45, ef::first_code), "012345"), answer_items_changed);
    for (const char* refused : {"12345", "1234567", "12a456", "", "-12345"}) {
        EXPECT_EQ(d.configured_document::type_in(panel_item(45, ef::first_code), refused), answer_nothing) << refused;
        EXPECT_EQ(d.edit_text(panel_item(45, ef::first_code)), "012345");
    }
    EXPECT_TRUE(d.presenter.texts.empty());
    d.set_type(type_tervin);
    EXPECT_EQ(d.caption(panel_item(45, ef::first_code)), "V");
    EXPECT_EQ(d.caption(panel_item(45, ef::first_code + 4)), "Z");
    const std::string report = d.owner->export_text();
    EXPECT_NE(report.find("Type -> TERVIN\r\n"), std::string::npos) << report;
    EXPECT_NE(report.find("V -> 012345\r\n"), std::string::npos);
    EXPECT_NE(report.find("Size -> DN50 - 2in\r\n"), std::string::npos);
}

namespace {

// The input assignment of a test: the differential pressure value of application A has an input, and
// every scale given to it is recorded.
struct recording_inputs final : value_input_links {
    struct scale {
        int value;
        float end;
        int decimals;
    };
    std::vector<scale> scales;
    int assigned = 8;
    int assigned_input_mode(int v) override { return v == assigned ? 0 : -1; }
    bool protocol_input(int) override { return false; }
    void unit_changed(int) override {}
    void share_unit(int) override {}
    void set_input_scale(int v, float start, int start_decimals, float end, int end_decimals) override
    {
        EXPECT_EQ(start, 0.0f);
        EXPECT_EQ(start_decimals, 0);
        scales.push_back({v, end, end_decimals});
    }
};

}  // namespace

TEST(FlowElement, MakersFlowmetersGiveTheirInputTheFullScale)
{
    element_document d;
    recording_inputs inputs;
    d.doc.groups.value_inputs = &inputs;

    // A TERVIN in kPa: 0 .. 49.818 with 3 decimals; a KORVEX: 34.8726 with 3.
    d.set_type(2);
    EXPECT_TRUE(inputs.scales.empty());
    EXPECT_EQ(d.set_type(type_tervin), answer_structure);
    ASSERT_EQ(inputs.scales.size(), 1u);
    EXPECT_EQ(inputs.scales[0].value, 8);
    EXPECT_FLOAT_EQ(inputs.scales[0].end, 49.818f);
    EXPECT_EQ(inputs.scales[0].decimals, 3);
    d.set_type(type_korvex);
    EXPECT_FLOAT_EQ(inputs.scales.back().end, 34.8726f);

    // The unit of the differential pressure changes: Pa (0 decimals), MPa (4 decimals), through the
    // value's own unit in "Units and tags".
    struct unit_case {
        std::uint8_t unit;   // in the range of differential pressures: Pa, kPa, MPa, mbar ...
        float end;
        int decimals;
    };
    for (const unit_case c : {unit_case{0, 34872.6f, 0}, unit_case{2, 0.0348726f, 4}, unit_case{3, 348.726f, 2}}) {
        current_document = &d.doc;
        d.doc.item_path = {4, 0, 14, 8, 0, path_end, path_end, path_end, path_end, path_end};
        d.doc.operation = operation_edit;
        d.doc.presentation_kind = 1;
        d.doc.chosen_index = c.unit;
        ASSERT_EQ(d.doc.settings_tree()->menu_action(0, 0, 0), answer_value_changed);
        EXPECT_NEAR(inputs.scales.back().end, c.end, c.end * 1e-6);
        EXPECT_EQ(inputs.scales.back().decimals, c.decimals);
    }
    // So does the unit given to the value where another screen shows it.
    current_document = &d.doc;
    Par_JednW mirror("Unit", 8);
    ASSERT_EQ(mirror.set_unit_by_text("kPa"), answer_value_changed);
    EXPECT_FLOAT_EQ(inputs.scales.back().end, 34.8726f);

    // Nothing for another value, for a value without an input, or for another type.
    const std::size_t given = inputs.scales.size();
    d.element().push_full_scale(2);
    inputs.assigned = -1;
    d.element().push_full_scale(255);
    inputs.assigned = 8;
    d.set_type(type_square_root);
    d.element().push_full_scale(8);
    EXPECT_EQ(inputs.scales.size(), given);
    d.doc.groups.value_inputs = nullptr;
}

TEST(FlowElement, ElementsWriteTheirDefaultsAndKeepEveryByte)
{
    for (int type : {settings_type_metric, settings_type_imperial}) {
        SCOPED_TRACE(type);
        const bool imperial = type == settings_type_imperial;
        auto s = new_settings(type);
        const sett_qr7& doc = static_cast<const sett_qr7&>(*s);
        for (int a = 0; a < 3; ++a) {
            for (std::size_t at : {main_application_at(a) + 70, main_application_at(a) + 148}) {
                auto number = [&](std::size_t offset) {
                    float v;
                    std::memcpy(&v, doc.image.data() + at + offset, 4);
                    return v;
                };
                EXPECT_EQ(doc.image[at], 0);   // TERVIN
                EXPECT_EQ(number(1), imperial ? 5.0f : 500.0f);
                EXPECT_EQ(doc.image[at + 5], 2);
                EXPECT_EQ(number(6), imperial ? 670.0f : 350.0f);
                EXPECT_EQ(number(11), 0.0f);
                EXPECT_EQ(number(16), 1.0f);   // the factor's differential pressure
                EXPECT_EQ(number(21), imperial ? 4.0f : 100.0f);
                EXPECT_EQ(number(32), imperial ? 8.0f : 200.0f);
                EXPECT_EQ(doc.image[at + 43], 0);   // size
                EXPECT_EQ(number(44), 0.0f);        // maximum flow
                EXPECT_EQ(std::string(reinterpret_cast<const char*>(doc.image.data() + at + 48), 30),
                          std::string(30, '0'));
            }
        }
    }

    // Every byte of an element survives a file, and the element reads them back.
    element_document d;
    d.set_type(5);
    d.type_in(ef::pipe, "123.4");
    d.type_in(ef::orifice_expansion, "7.25");
    const byte_list file = d.owner->save_file();
    auto again = read_settings_file(file);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->save_file(), file);
    auto& read = static_cast<sett_qr7&>(*again);
    current_document = &read;
    Par_Zwezka& element = *static_cast<Par_UklP*>(read.groups.applications[0])->flow_element(0);
    EXPECT_EQ(element.type(), 5);
    EXPECT_FLOAT_EQ(element.number(element_pipe)->number, 123.4f);
    EXPECT_FLOAT_EQ(element.number(element_orifice_expansion)->number, 7.25f);
}

// A gas whose factor is given in a corrected volume unit: the factor takes the unit of the corrected
// volume flow (value 1) rather than the mass flow's, in the report of a document just read too.
TEST(FlowElement, FactorInCorrectedVolumeUnitsTakesThatValuesUnit)
{
    configured_document d;
    ASSERT_EQ(d.configure(0, {8, 3, 0, 0}), answer_popup_rebuild);
    auto again = read_settings_file(d.owner->save_file());
    ASSERT_NE(again, nullptr);
    // The gas configuration gave value 1 the preferred corrected volume flow unit.
    const std::string report = again->export_text();
    EXPECT_NE(report.find("        1 kPa = 0.00 Nm3/h\r\n"), std::string::npos) << report;

    element_document mass(gas_with_element);
    EXPECT_EQ(mass.caption(panel_item(28, ef::mass_flow)), std::string("q\x1Em"));
    EXPECT_NE(mass.owner->export_text().find("1 kPa = 0.00 kg/h\r\n"), std::string::npos);
}
