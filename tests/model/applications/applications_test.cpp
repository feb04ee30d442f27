/*
 * Checks how the applications of a settings document take their values, decide which children
 * count, and show themselves in menu walks, the report and the saved file. Most tests put an
 * application into a state directly, by its description record, its image bytes or a fake
 * configurator, then ask the tree for a caption, an edit or a report line and compare the document
 * fields that the walk filled. The walks depend on shared state: current_document, which
 * main_application sets, and current_walk, whose report pointer has to be set before report_line
 * and cleared after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "model/applications/application_quantity.h"
#include "model/applications/par_gaz.h"
#include "model/applications/par_np.h"
#include "model/applications/par_ukl.h"
#include "model/applications/par_wybukl.h"
#include "model/functions/relay_selector.h"
#include "model/applications/reference_conditions.h"
#include "model/root/param.h"
#include "model/tree/walk_state.h"
#include "model/units/unit_table.h"
#include "model/values/par_kanu.h"
#include "model/values/par_opis.h"
#include "tests/model/applications/application_fixture.h"

TEST(Applications, NewSettingsHoldTheDefaultsOfTheirUnitSystem)
{
    struct defaults_case {
        int type;
        float pressure;
        float temperature;
        float gas_density;
    };
    // Pressure and temperature are stored in the unit of the settings, so the two rows give nearly
    // the same physical state in different numbers: 101.33 kPa against 1 atm, and 0 degrees C
    // against 32 degrees F.
    for (const defaults_case c : {defaults_case{settings_type_metric, 101.33f, 0.0f, 1.0f},
                                  defaults_case{settings_type_imperial, 1.0f, 32.0f, 0.1f}}) {
        auto s = new_settings(c.type);
        sett_qr7& d = *static_cast<sett_qr7*>(s.get());
        for (int a = 0; a < main_application_count; ++a) {
            // The main applications lie in the image as consecutive blocks of 722 bytes, so
            // application 2 starts at 1781 + 2 * 722 = 3225. The offsets below count from the
            // start of a block, which opens with the installation answers.
            const std::size_t at = application_offset(a);
            for (int i = 0; i < installation_answer_count; ++i) EXPECT_EQ(d.image[at + i], 0);
            EXPECT_EQ(float_at(d, at + 10), c.pressure);    // nominal water pressure
            EXPECT_EQ(d.image[at + 14], 2);                 // its decimals
            EXPECT_EQ(float_at(d, at + 15), c.pressure);    // reference pressure
            EXPECT_EQ(float_at(d, at + 20), c.temperature); // reference temperature
            EXPECT_EQ(float_at(d, at + 25), c.gas_density);
            EXPECT_EQ(d.image[at + 29], 0);                 // the gas: air
            EXPECT_EQ(float_at(d, at + 30), c.pressure);    // nominal gas pressure
            EXPECT_EQ(float_at(d, at + 35), c.temperature); // nominal gas temperature
            EXPECT_EQ(float_at(d, at + 40), 100.0f);        // steam dryness
            EXPECT_EQ(d.image[at + 226], 0);                // steam saturation not detected

            Par_UklP& app = main_application(d, a);
            // The default record has to be one that means "not in use". The next test ties that to
            // code 14, so a default with another code would turn on applications that nobody has
            // configured.
            EXPECT_EQ(app.description, installation_record{});
            EXPECT_FALSE(app.in_use());
            EXPECT_FALSE(app.child_available(app_units_and_tags));
            for (int q = 0; q < 18; ++q) EXPECT_EQ(app.values()->value(q)->value_flags(), 0x28);
        }
        for (int a = main_application_count; a < application_count; ++a) {
            // The array also holds applications of the main kind, so the cast proves the type, and
            // the ASSERT stops the test before a null pointer is used.
            auto* aux = dynamic_cast<Par_Ukl*>(d.groups.applications[static_cast<std::size_t>(a)]);
            ASSERT_NE(aux, nullptr);
            EXPECT_FALSE(aux->in_use());
            EXPECT_EQ(aux->count(), 3);
        }
    }
}

TEST(Applications, ChildrenInUseFollowTheInstallation)
{
    struct installation_case {
        installation_record d;
        std::vector<int> available;   // of the children that depend on the installation
    };
    // Each row pairs a description, whose first number is its code, with the dependent children it
    // makes available. A dependent child missing from the list must be unavailable, so a new child
    // has to be added to each row where it counts and to the array below.
    const installation_case cases[] = {
        {{14, 14, 0, 0, 0, 3}, {}},
        {{1, 5, 2, 0, 1, 1}, {7, 8, 9, 13, 14}},              // saturated steam by pressure, condensate
        {{11, 14, 4, 0, 0, 1}, {7, 8, 10, 12, 14}},           // gas, pressure measured
        {{10, 14, 3, 0, 0, 0}, {7, 8, 10, 11, 12, 14}},
        {{12, 14, 2, 0, 0, 0}, {7, 8, 10, 11, 14}},
        {{0, 14, 2, 0, 0, 1}, {5, 7, 8, 9, 14}},              // superheated steam
        {{4, 14, 1, 0, 0, 1}, {1, 6, 7, 8, 9, 14}},           // water at nominal pressure, flow by formula
        {{3, 4, 3, 1, 2, 1}, {3, 6, 7, 8, 9, 14}},
        {{'M', 'M', 2, 0, 1, 1}, {14}},                        // a user medium
    };
    const int dependent[] = {1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    application_fixture f;
    Par_UklP& app = f.main(0);
    for (const installation_case& c : cases) {
        // One application takes the records in turn, so availability has to be worked out from the
        // present description; an answer kept from the row before would fail here.
        app.description = c.d;
        for (int i : dependent) {
            const bool expected = std::find(c.available.begin(), c.available.end(), i) != c.available.end();
            EXPECT_EQ(app.child_available(i), expected) << int(c.d.code) << " child " << i;
        }
        for (int i : {0, 2, 4, 15, 16, 17}) EXPECT_TRUE(app.child_available(i));
        EXPECT_EQ(app.in_use(), c.d.code != 14);
    }
}

TEST(Applications, SteamSaturationSelectorsCountOnlyWhileDetecting)
{
    application_fixture f;
    // Code 0 is steam, for which the previous test finds child 5 available. That is the child the
    // path {4, 0, 5, 0} goes through below: main applications, application 0, child 5, its first
    // setting.
    f.main(0).description.code = 0;
    Par_NP& np = *f.main(0).steam_saturation();
    EXPECT_FALSE(np.selector(0)->active());
    EXPECT_FALSE(np.child_available(1));

    EXPECT_EQ(f.choose(f.root(), {4, 0, 5, 0}, 1, presentation_list), answer_value_changed);
    EXPECT_TRUE(np.detecting());
    EXPECT_TRUE(np.selector(0)->active());
    EXPECT_TRUE(np.selector(1)->active());
    EXPECT_TRUE(np.child_available(4));
    // The choice goes into the image during the edit itself, without a save: byte 1781 + 226 =
    // 2007, which new settings hold as 0.
    EXPECT_EQ(f.doc.image[application_offset(0) + 226], 1);

    // While detecting, the group reports its settings; "Both" events read in full.
    EXPECT_EQ(f.choose(f.root(), {4, 0, 5, 4}, 1, presentation_list), answer_value_changed);
    std::string report;
    current_walk.report_text = &report;
    std::string buffer;
    np.report_line(buffer);
    // current_walk outlives this test, so the pointer to the local string has to be withdrawn
    // before the string is destroyed.
    current_walk.report_text = nullptr;
    EXPECT_EQ(report, "Steam saturation\r\n  Detect -> Yes\r\n  Margin = 0.00 K\r\n  Alarm -> None\r\n"
                      "  Control -> None\r\n  Event -> Both saturation and superheating\r\n  Send a text -> No");

    // Reading an image follows the stored choice.
    f.doc.image[application_offset(0) + 226] = 0;
    // The byte was written past the tree, and this call is what takes it into the objects. The
    // selectors must then stop counting although no edit was made.
    f.doc.read_trees();
    EXPECT_FALSE(np.selector(0)->active());
    EXPECT_FALSE(np.selector(1)->active());
}

TEST(Applications, ReferencePropertiesOfWaterAndSteam)
{
    struct reference_case {
        int type;
        float temperature;   // reference temperature in the settings' unit
        const char* state;
        const char* enthalpy_unit;
        const char* density_unit;
        double density;      // in the density unit
    };
    // The first and third rows are the same water: (68 - 32) * 5 / 9 = 20 degrees C, and 998.2
    // kg/m3 is 62.32 lb/ft3. The second is above the boiling point at the default reference
    // pressure, so the state turns to steam.
    const reference_case cases[] = {
        {settings_type_metric, 20.0f, "WATER", "kJ/kg", "kg/m\xB3", 998.2},
        {settings_type_metric, 150.0f, "STEAM", "kJ/kg", "kg/m\xB3", 0.5232},
        {settings_type_imperial, 68.0f, "WATER", "Btu/lb", "lb/ft\xB3", 62.32},
    };
    for (const reference_case& c : cases) {
        auto s = new_settings(c.type);
        sett_qr7& d = *static_cast<sett_qr7*>(s.get());
        Par_UklP& app = main_application(d, 0);
        app.description.code = 3;
        app.number_child(app_reference_temperature)->number = c.temperature;
        // Makes the request by hand, because the document here comes from new_settings in either
        // unit system and not from the fixture. The kind picks the property: 1 the state, 2 the
        // enthalpy, 3 the density.
        auto fill = [&](std::uint8_t kind) {
            // The rest of the path has to read as its end; an index left from an earlier request
            // would lead the walk deeper than the three steps set here.
            d.item_path.fill(path_end);
            d.item_path[0] = root_main_applications;
            d.item_path[1] = 0;
            d.item_path[2] = app_reference_properties;
            d.operation = operation_caption;
            d.presentation_kind = kind;
            // The editable flag is set beforehand on purpose: the check after the first fill then
            // proves that the walk takes it away from a computed property.
            d.item_flags = item_shown | item_enabled | item_editable;
            d.settings_tree()->menu_action(0, 0, 0);
        };
        fill(1);
        EXPECT_EQ(d.caption, "State of matter");
        EXPECT_EQ(d.value_text, c.state);
        EXPECT_FALSE(d.item_flags & item_editable);
        fill(2);
        EXPECT_EQ(d.caption, "Abs enthalpy");
        EXPECT_EQ(d.unit_text, c.enthalpy_unit);
        fill(3);
        EXPECT_EQ(d.caption, "Density");
        EXPECT_EQ(d.unit_text, c.density_unit);
        // The shown text is rounded, so the number read from it may differ by 0.3 percent, about 3
        // for 998.2. A text without a number reads as 0 and fails too.
        EXPECT_NEAR(std::atof(d.value_text.c_str()), c.density, c.density * 0.003) << c.temperature;
    }
}

TEST(Applications, NamedGasDensityFollowsTheReferenceConditions)
{
    application_fixture f;
    Par_UklP& app = f.main(2);
    app.description.code = 13;
    // Air at 101.33 kPa and 0 degrees C.
    f.walk(f.root(), {4, 2, app_gas}, operation_caption, presentation_number);
    EXPECT_EQ(f.doc.caption, "Gas density");
    EXPECT_EQ(f.doc.value_text, "1.29300");
    EXPECT_EQ(f.doc.unit_text, "kg/m\xB3");
    EXPECT_FALSE(f.doc.item_flags & item_editable);
    // The constant is density * temperature / pressure in kelvins and pascals: 1.293 * 273.15 /
    // 101330 = 0.00348547. It ties the density shown above to the reference conditions.
    EXPECT_DOUBLE_EQ(gas_constant(app, true), 0.00348547);

    // "Other ...": the density entered is in force.
    app.gas()->value = 9;
    // Index 9 is the last of the ten options. The density is now the stored default of 1.0 and can
    // be edited, and the constant becomes 1.0 * 273.15 / 101330, about 0.0026957.
    f.walk(f.root(), {4, 2, app_gas}, operation_caption, presentation_number);
    EXPECT_EQ(f.doc.value_text, "1.00000");
    EXPECT_TRUE(f.doc.item_flags & item_editable);
    EXPECT_NEAR(gas_constant(app, true), 273.15 / 101330.0, 1e-9);
    EXPECT_NEAR(gas_constant(app, false), 1.0, 1e-9);

    f.walk(f.root(), {4, 2, app_gas}, operation_caption, presentation_list);
    EXPECT_EQ(f.doc.option_list.size(), 10u);
    EXPECT_EQ(f.doc.option_list.back(), "Other ...");
}

TEST(Applications, ApplicationQuantitiesCarryTheirUnits)
{
    for (int type : {settings_type_metric, settings_type_imperial}) {
        auto s = new_settings(type);
        sett_qr7& d = *static_cast<sett_qr7*>(s.get());
        Par_UklP& app = main_application(d, 0);
        const bool metric = type == settings_type_metric;
        struct quantity_case {
            int i;
            const char* unit;
            double value;
        };
        // The expected density is built from the same constant at the default reference
        // conditions: 1.2930 for 101.33 kPa and 1.2929 for 1 atm. Quantity 3 is its inverse, about
        // 0.773.
        const double air_density = 0.00348547 * (metric ? 101330.0 : 101325.0) / 273.15;
        const quantity_case cases[] = {
            {0, metric ? "kPa|a" : "atm|a", metric ? 101.33 : 1.0},
            {1, "kJ/kg", std::nan("")},
            {2, metric ? "\xF4" "C" : "\xF4" "F", metric ? 0.0 : 32.0},
            {3, "Nm\xB3/kg", 1.0 / air_density},
            {4, "Kss/mm", 0.00348547},
            {5, metric ? "kPa|a" : "atm|a", metric ? 101.33 : 1.0},
            {6, "", 1.0},
            {7, "", 0.0},
        };
        for (const quantity_case& c : cases) {
            const application_constant k = application_quantity(app, c.i);
            EXPECT_EQ(std::string(d.units->text(k.unit)), c.unit) << type << " " << c.i;
            // NaN marks a quantity whose unit alone is checked. The fixed 1e-6 is needed where the
            // expected value is 0, since the relative part of the tolerance vanishes there.
            if (!std::isnan(c.value)) {
                EXPECT_NEAR(k.value, c.value, std::abs(c.value) * 1e-4 + 1e-6) << c.i;
            }
        }
        // One index past the table of quantities must give unit 0.
        EXPECT_EQ(application_quantity(app, 8).unit, 0);
    }
}

TEST(Applications, InstallationFollowsTheConfiguratorThroughItsLinks)
{
    application_fixture f;
    f.register_installation();
    fake_installation& links = f.installation;
    const installation_record gas{11, 14, 4, 0, 0, 1};
    // Only a first answer of 8 leads to the gas record; other answers give the default record,
    // which is what the last popup_done below relies on.
    links.replay = [&](const installation_answers& a) {
        return a[0] == 8 ? gas : installation_record{};
    };
    links.derive = [](Par_UklP& app) {
        for (int q = 0; q < 18; ++q)
            app.values()->value(q)->set_derived(app.description.code == 14 ? state_absent : state_computed, 'G');
    };
    // Answers read from an image give the description and the values' states.
    f.doc.image[application_offset(1)] = 8;
    // Reading takes the stored 8 through replay into the gas record, then calls derive for the 18
    // values. Derive looks at app.description, so it needs the record to be stored first.
    f.doc.read_trees();
    Par_UklP& b = f.main(1);
    EXPECT_EQ(b.description, gas);
    EXPECT_EQ(b.values()->value(1)->symbol_text(), "qG");
    EXPECT_TRUE(b.child_available(app_nominal_gas_temperature));
    // The record is the one with the gas pressure measured, so a nominal pressure has no use while
    // the nominal temperature still does.
    EXPECT_FALSE(b.child_available(app_nominal_gas_pressure));

    // The finished configurator: unchanged answers and refused configurations change nothing.
    installation_answers offered{};
    bool accept = false;
    links.answers = [&](popup*, installation_answers& out) {
        out = offered;
        return true;
    };
    // Stands for a configuration that can be refused: the description changes only when accept is
    // set, and the result tells popup_done which way it went.
    links.apply = [&](Par_UklP& app, const installation_record& d) {
        if (accept) app.description = d;
        return accept;
    };
    Par_WybUkl& installation = *b.installation();
    // Three rounds against the stored 8. Offering 8 again closes the pop-up. Offering 1 while
    // refused closes it too and keeps 8. Offering 1 while accepted stores it, asks for a rebuild
    // and leaves the default record.
    offered[0] = 8;
    EXPECT_EQ(installation.popup_done(nullptr), answer_popup_closed);
    offered[0] = 1;
    EXPECT_EQ(installation.popup_done(nullptr), answer_popup_closed);
    EXPECT_EQ(installation.answers[0], 8);
    accept = true;
    EXPECT_EQ(installation.popup_done(nullptr), answer_popup_rebuild);
    EXPECT_EQ(installation.answers[0], 1);
    EXPECT_EQ(b.description, installation_record{});

    // The application as an item: its picture and name; its screen in the editor, nothing in the wizard.
    f.doc.groups.configurator = nullptr;   // no configurator to draw the picture
    // Filled with ones first, so that counting zeros over the whole display proves that the walk
    // cleared it.
    f.doc.lcd.fill(1);
    f.walk(f.root(), {4, 1}, operation_caption);
    EXPECT_EQ(std::count(f.doc.lcd.begin(), f.doc.lcd.end(), 0), lcd_width * lcd_height);   // no picture yet
    f.doc.wizard = 1;
    EXPECT_EQ(f.walk(f.root(), {4, 1}, operation_edit), answer_nothing);
    f.walk(f.root(), {4, 1}, operation_caption);
    EXPECT_EQ(f.doc.caption, "B. [No tag]");
    EXPECT_FALSE(f.doc.item_flags & item_enabled);
    f.doc.start_editor();
    EXPECT_EQ(f.walk(f.root(), {4, 1}, operation_edit), answer_structure);
    EXPECT_EQ(f.doc.where(), (position{2, 1, 0}));
    EXPECT_EQ(f.walk(f.root(), {4, 1}, operation_edit), answer_nothing);   // already there
}

TEST(Applications, ReportOfAnApplication)
{
    application_fixture f;
    f.register_installation();
    // The texts carry line breaks made for a screen. The report has to join them: "mea-" and
    // "surement" become one word without the hyphen, while a plain break, as in "of" and "steam",
    // becomes a space.
    f.installation.walked = [](const installation_answers&) {
        return std::vector<std::pair<std::string, std::string>>{
            {"Choose the type of mea-\nsurement and installation.", "The flow and heat of\nsteam"}};
    };
    Par_UklP& a = f.main(0);
    // Superheated steam: its steam saturation child is available and its gas children are not,
    // which the missing word "Gas" confirms at the end.
    a.description = {0, 14, 2, 0, 0, 1};
    a.values()->value(4)->set_derived(state_measured, 'D');
    std::string report;
    current_walk.report_text = &report;
    // The children of the application stand two deeper than this start, at 4 spaces, and the
    // installation steps at 8. The indent is put back to 0 afterwards because later reports share
    // it.
    current_walk.report_indent = 2;
    std::string buffer;
    a.report_line(buffer);
    current_walk.report_text = nullptr;
    current_walk.report_indent = 0;
    const char* expected[] = {
        "A.[No tag]\r\n    Installation\r\n        Choose the type of measurement and installation. -> "
        "The flow and heat of steam\r\n",
        "\r\n    Steam saturation\r\n      Detect -> No\r\n",
        "\r\n    Ref pres = 101.33 kPa|a\r\n    Ref temp = 0.00 \xF4" "C\r\n    Reference properties\r\n"
        "        Abs enthalpy = ",
        "\r\n    Units and tags\r\n      A.pD [No tag]\r\n        Unit -> MPa|a",
    };
    // The parts are searched for one by one, because the lines between them, such as the computed
    // enthalpy, are not fixed here.
    for (const char* part : expected) EXPECT_NE(report.find(part), std::string::npos) << part << "\n---\n" << report;
    EXPECT_EQ(report.find("Gas"), std::string::npos);
    EXPECT_EQ(current_walk.walked_application, 255);
}

TEST(Applications, FileRoundTripKeepsEveryByte)
{
    for (int type : {settings_type_metric, settings_type_imperial}) {
        auto s = new_settings(type);
        sett_qr7& d = *static_cast<sett_qr7*>(s.get());
        tree_fixture f;   // for its message presenter
        Par_UklP& c = main_application(d, 2);
        // Code 0 makes the steam saturation child available, so that the list edit below has an
        // item to reach.
        c.description.code = 0;
        // Serves three sorts of edit: texts and numbers pass their entry in text, while a list
        // choice passes nullptr and takes option 1 from chosen_index.
        auto edit = [&](std::vector<std::uint8_t> path, const char* text, std::uint8_t kind) {
            // The fixture above has a document of its own, so each edit first names d as the
            // document in work.
            current_document = &d;
            d.item_path.fill(path_end);
            std::copy(path.begin(), path.end(), d.item_path.begin());
            d.operation = operation_edit;
            d.presentation_kind = kind;
            d.entered_text = text;
            d.chosen_index = 1;
            const std::uint8_t answer = d.settings_tree()->menu_action(0, 0, 0);
            d.entered_text = nullptr;
            return answer;
        };
        EXPECT_EQ(edit({4, 2, app_tag}, "Steam line", 0), 1);
        EXPECT_EQ(edit({4, 2, app_reference_pressure}, "150.5", 8), 1);
        EXPECT_EQ(edit({4, 2, app_steam_saturation, 0}, nullptr, 1), 1);
        EXPECT_EQ(edit({4, 2, app_units_and_tags, 5, 1}, "Outlet", 0), 1);
        // Root child 5 holds the applications after the main ones: its entry 1 is
        // groups.applications[4], which is read back below.
        EXPECT_EQ(edit({5, 1, 2}, "Spare", 0), 1);
        const byte_list file = s->save_file();

        auto back = read_settings_file(file);
        ASSERT_NE(back, nullptr);
        // Equal files alone would not show an edit that never reached the first one, so the edited
        // values are also checked one by one in the document read back. 150.5 is exact in a float
        // and can be compared directly.
        EXPECT_EQ(back->save_file(), file);
        sett_qr7& r = *static_cast<sett_qr7*>(back.get());
        Par_UklP& rc = main_application(r, 2);
        EXPECT_EQ(rc.number_child(app_reference_pressure)->number, 150.5f);
        EXPECT_TRUE(rc.steam_saturation()->detecting());
        EXPECT_EQ(rc.tag()->current(), "Steam line");
        EXPECT_EQ(static_cast<Par_Ukl*>(r.groups.applications[4])->tag()->current(), "Spare");
        std::string name;
        tag_text(rc.values()->value(5)->tag_leaf(), name);
        EXPECT_EQ(name, "Outlet");
    }
}

TEST(Applications, ScreensReachTheApplicationsAndTheDeviceTag)
{
    auto s = new_settings(settings_type_metric);
    auto id = [](std::uint8_t section, std::uint8_t instance, std::uint8_t field) {
        return item_id{section, 0, instance, field}.packed();
    };
    std::uint8_t flags = 0;
    // Instances count from 1, so 2 means application B, at index 1 in the array.
    EXPECT_EQ(s->query_item(id(20, 2, 3), flags), "B.");   // the tag of application B
    EXPECT_TRUE(flags & item_shown);
    // The edit text belongs to the item queried last, so the query has to come first. It leaves
    // out the "B." prefix, which is shown but is not part of the tag.
    EXPECT_EQ(s->get_edit_text(), "");
    EXPECT_EQ(s->set_item_text(id(20, 2, 3), "Boilers", 0, 0), answer_value_changed);
    EXPECT_EQ(s->query_item(id(20, 2, 4), flags), "B. Boilers");   // application B itself
    EXPECT_EQ(s->query_item(id(54, 0, 49), flags), "Device tag");
    EXPECT_EQ(s->get_edit_text(), "Flow processor");
}
