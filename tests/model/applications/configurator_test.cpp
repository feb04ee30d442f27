// The application configurator through `sett`, as its dialog drives it: the questions of real
// installations give their descriptions and stored answers, the stored answers replay into the same
// description, BACK and NEXT walk the answers, and the medium step offers the user media and an import.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/applications/configurator_steps.h"
#include "model/applications/par_wybukl.h"
#include "model/applications/popup57.h"
#include "tests/model/applications/configured_document.h"

namespace {

struct installation_case {
    const char* name;
    std::vector<std::uint8_t> options;   // chosen on each step
    installation_record description;
    int steps;                           // the number of questions asked
};

// Real installations, each with the options a user chooses and the description they lead to.
const installation_case installations[] = {
    {"none", {0}, {14, 14, 0, 0, 0, 3}, 1},
    {"water, one point, differential pressure, pressure measured", {1, 0, 2, 0}, {3, 14, 4, 0, 0, 3}, 4},
    {"water, flow by formula, nominal pressure", {1, 0, 3, 1}, {4, 14, 1, 0, 0, 3}, 4},
    {"closed loop, heating, differential pressure on the return line", {2, 0, 0, 4, 0}, {3, 3, 0, 4, 1, 1}, 5},
    {"two flows, water, heating, volumetric supply, DP return", {3, 0, 0, 1, 2, 0}, {3, 3, 3, 4, 2, 1}, 6},
    {"two flows, cooling, mass flowmeters, nominal pressure", {3, 0, 1, 0, 0, 1}, {4, 4, 2, 2, 2, 0}, 6},
    {"superheated steam, differential pressure", {4, 0, 2}, {0, 14, 4, 0, 0, 1}, 3},
    {"closed steam-condensate, saturated by pressure, mass, boiling", {5, 1, 0, 1}, {1, 5, 2, 0, 1, 1}, 4},
    {"steam and condensate apart, by temperature, condensate DP, nominal",
     {6, 2, 1, 2, 1}, {2, 4, 3, 4, 2, 1}, 5},
    {"steam-generating, saturated by pressure, water DP, pressures equal",
     {7, 1, 2, 0}, {1, 3, 0, 4, 1, 2}, 4},
    {"gas, DP in corrected volume units, pressure measured, temperature not", {8, 3, 0, 1}, {11, 14, 4, 0, 0, 1}, 4},
    {"gas, volumetric, nominal pressure, temperature measured", {8, 1, 1, 0}, {12, 14, 3, 0, 0, 0}, 4},
};

installation_answers stored_answers(const sett_qr7& doc, int a)
{
    installation_answers answers{};
    std::copy_n(doc.image.begin() + static_cast<std::ptrdiff_t>(main_application_at(a)), answers.size(), answers.begin());
    return answers;
}

}  // namespace

TEST(Configurator, AnswersOfRealInstallationsGiveTheirDescriptionsAndAreStored)
{
    for (const installation_case& c : installations) {
        SCOPED_TRACE(c.name);
        configured_document d;
        const int answer = d.configure(1, c.options);
        // "None" on new settings leaves the answers as they were: nothing to take.
        EXPECT_EQ(answer, c.description == installation_record{} ? answer_popup_closed : answer_popup_rebuild);
        EXPECT_EQ(d.application(1).description, c.description);
        EXPECT_TRUE(d.doc.popups.empty());

        // The options are stored at bytes 0 to 9 of the application; water is stored as 0.
        const installation_answers stored = stored_answers(d.doc, 1);
        for (std::size_t i = 0; i < c.options.size(); ++i) EXPECT_EQ(stored[i], c.options[i]) << i;
        installation_record walked;
        EXPECT_EQ(walk_answers(stored, walked).size(), static_cast<std::size_t>(c.steps));
        // Replaying them gives the same description, also after the file is read again.
        EXPECT_EQ(replay(stored), c.description);
        auto again = read_settings_file(d.owner->save_file());
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(static_cast<Par_UklP*>(static_cast<sett_qr7&>(*again).groups.applications[1])->description,
                  c.description);
        EXPECT_TRUE(d.presenter.texts.empty());
    }
}

TEST(Configurator, DamagedAnswersReplayIntoAValidDescription)
{
    struct damaged {
        installation_answers answers;
        installation_record description;
    };
    const damaged cases[] = {
        {{200, 3, 9, 9, 9, 9, 9, 9, 9, 9}, {10, 14, 4, 0, 0, 1}},    // past the options: the last option
        {{2, 7, 0, 5, 0, 0, 0, 0, 0, 0}, {3, 3, 1, 0, 1, 1}},         // a medium byte that is no letter: water
        {{1, 'Q', 0, 0, 0, 0, 0, 0, 0, 0}, {'Q', 14, 2, 0, 0, 3}},   // a user medium's letter
    };
    for (const damaged& c : cases) EXPECT_EQ(replay(c.answers), c.description);
}

TEST(Configurator, TheDialogsFieldsFollowTheWalk)
{
    configured_document d;
    sett& s = *d.owner;
    ASSERT_EQ(s.press_item(installation_button(0)), popup_configurator);
    EXPECT_EQ(d.caption(configurator_item(0)), "MAIN APPLICATION A");

    // The first question: nine options, "None" stored; BACK disabled; COMPLETE at once.
    std::uint8_t chosen = 255;
    EXPECT_EQ(d.caption(configurator_item(3)), "Choose the type of measurement and installation.");
    string_list options = d.options(configurator_item(3), chosen);
    ASSERT_EQ(options.size(), 9u);
    EXPECT_EQ(options[1], "The flow and heat of a liquid");
    EXPECT_EQ(options[6], "The flows and delta heat in a steam-condensate installation with different steam and "
                          "condensate flowrates");
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(d.caption(configurator_item(5)), "BACK");
    EXPECT_FALSE(d.flags(configurator_item(5)) & item_enabled);
    EXPECT_EQ(d.caption(configurator_item(6)), "COMPLETE");
    d.caption(configurator_item(4));
    EXPECT_EQ(std::count(d.doc.lcd.begin(), d.doc.lcd.end(), 0), lcd_width * lcd_height);

    // BACK on the first question and an option past the list change nothing.
    EXPECT_EQ(s.press_item(configurator_item(5)), answer_nothing);
    EXPECT_EQ(s.choose_option(configurator_item(3), 9), answer_nothing);
    EXPECT_EQ(d.caption(configurator_item(6)), "COMPLETE");
    EXPECT_EQ(d.flags(configurator_item(9)), 0);   // no such field

    // Steam: NEXT, and the picture shows the steam pipe.
    EXPECT_EQ(s.choose_option(configurator_item(3), 4), answer_items_changed);
    EXPECT_EQ(d.caption(configurator_item(6)), "NEXT");
    d.caption(configurator_item(4));
    EXPECT_LT(std::count(d.doc.lcd.begin(), d.doc.lcd.end(), 0), lcd_width * lcd_height);
    EXPECT_EQ(s.press_item(configurator_item(6)), answer_items_changed);
    EXPECT_TRUE(d.flags(configurator_item(5)) & item_enabled);
    EXPECT_EQ(d.caption(configurator_item(3)), "Is the steam superheated or saturated?");
    EXPECT_EQ(s.choose_option(configurator_item(3), 1), answer_items_changed);
    EXPECT_EQ(s.press_item(configurator_item(6)), answer_items_changed);
    EXPECT_EQ(d.caption(configurator_item(3)), "How the steam flowrate is measured?");
    EXPECT_EQ(s.choose_option(configurator_item(3), 2), answer_items_changed);
    EXPECT_EQ(d.caption(configurator_item(6)), "COMPLETE");

    // BACK after three answers replays two and shows the third question with its answer selected.
    EXPECT_EQ(s.press_item(configurator_item(5)), answer_items_changed);
    EXPECT_EQ(d.caption(configurator_item(3)), "Is the steam superheated or saturated?");
    d.options(configurator_item(3), chosen);
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(s.press_item(configurator_item(6)), answer_items_changed);
    d.options(configurator_item(3), chosen);
    EXPECT_EQ(chosen, 2);

    // Closing the pop-up leaves the application as it was; nothing is recorded while it was open.
    EXPECT_EQ(s.run_command(command_close_popup), answer_popup_closed);
    EXPECT_EQ(d.application(0).description, installation_record{});
    EXPECT_FALSE(s.is_modified());
}

TEST(Configurator, ReopenedItWalksTheStoredAnswersUntilOneChanges)
{
    configured_document d;
    sett& s = *d.owner;
    ASSERT_EQ(d.configure(0, {3, 0, 1, 3, 2, 1}), answer_popup_rebuild);   // two flows, cooling, ...
    ASSERT_EQ(s.press_item(installation_button(0)), popup_configurator);
    std::uint8_t chosen = 255;
    const std::uint8_t stored[] = {3, 0, 1, 3, 2, 1};
    for (std::uint8_t answer : stored) {
        d.options(configurator_item(3), chosen);
        EXPECT_EQ(chosen, answer);
        s.press_item(configurator_item(6));
    }
    EXPECT_TRUE(d.doc.popups.empty());   // the last NEXT was COMPLETE with the same answers
    EXPECT_EQ(d.application(0).description, (installation_record{4, 4, 1, 4, 2, 0}));

    // A change on the third question (heating): the later questions start at their first option.
    ASSERT_EQ(s.press_item(installation_button(0)), popup_configurator);
    s.press_item(configurator_item(6));
    s.press_item(configurator_item(6));
    EXPECT_EQ(s.choose_option(configurator_item(3), 0), answer_items_changed);
    s.press_item(configurator_item(6));
    d.options(configurator_item(3), chosen);
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(s.press_item(configurator_item(6)), answer_items_changed);
    EXPECT_EQ(s.press_item(configurator_item(6)), answer_items_changed);
    EXPECT_EQ(s.press_item(configurator_item(6)), answer_popup_rebuild);
    EXPECT_EQ(d.application(0).description, (installation_record{3, 3, 2, 2, 2, 1}));
    EXPECT_TRUE(s.is_modified());
}

TEST(Configurator, MediumStepOffersTheUserMediaAndAnImport)
{
    configured_document d;
    d.add_medium('M', "Oil", 273.15f, 573.15f);
    d.add_medium('B', "Brine", 250.0f, 300.0f);
    sett& s = *d.owner;
    ASSERT_EQ(s.press_item(installation_button(2)), popup_configurator);
    s.choose_option(configurator_item(3), 2);   // a closed loop of a liquid
    s.press_item(configurator_item(6));
    std::uint8_t chosen = 255;
    const string_list media = d.options(configurator_item(3), chosen);
    EXPECT_EQ(media, (string_list{"Water", "Brine", "Oil", "Add on a new medium from a file."}));
    EXPECT_EQ(chosen, 0);

    // Oil: its letter is the answer, and the picture names it.
    EXPECT_EQ(s.choose_option(configurator_item(3), 2), answer_items_changed);
    d.options(configurator_item(3), chosen);
    EXPECT_EQ(chosen, 2);

    // The import entry: ADD ON, no picture; pressing it asks for a medium file.
    EXPECT_EQ(s.choose_option(configurator_item(3), 3), answer_items_changed);
    EXPECT_EQ(d.caption(configurator_item(6)), "ADD ON");
    d.options(configurator_item(3), chosen);
    EXPECT_EQ(chosen, 3);
    d.caption(configurator_item(4));
    EXPECT_EQ(std::count(d.doc.lcd.begin(), d.doc.lcd.end(), 0), lcd_width * lcd_height);
    EXPECT_EQ(s.press_item(configurator_item(6)), answer_import);
    ASSERT_NE(d.doc.import, nullptr);
    EXPECT_EQ(d.doc.import->kind, import_medium);
    auto* configurator = dynamic_cast<popup57*>(d.doc.import->configurator);
    ASSERT_EQ(configurator, d.doc.popups.top());

    // A medium that the import hands back is chosen.
    current_document = &d.doc;
    EXPECT_EQ(configurator->take_imported_medium('B'), answer_items_changed);
    d.options(configurator_item(3), chosen);
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(d.caption(configurator_item(6)), "NEXT");
    s.press_item(configurator_item(6));   // heating
    s.press_item(configurator_item(6));   // the loop's flow: a mass flowmeter
    EXPECT_EQ(s.press_item(configurator_item(6)), answer_popup_rebuild);
    EXPECT_EQ(d.application(2).description, (installation_record{'B', 'B', 2, 0, 1, 1}));
    EXPECT_EQ(stored_answers(d.doc, 2)[1], 'B');
}

TEST(Configurator, ReportWalksTheStoredAnswers)
{
    configured_document d;
    d.add_medium('M', "Oil", 273.15f, 573.15f);
    ASSERT_EQ(d.configure(0, {5, 1, 0, 1}), answer_popup_rebuild);
    ASSERT_EQ(d.configure(1, {1, 1, 3}), answer_popup_rebuild);
    const std::string report = d.owner->export_text();
    // Each walked step on a line of its own, below the installation's line.
    const char* expected[] = {
        "Installation\r\n          Choose the type of measurement and installation. -> The flow and delta heat in a "
        "closed steam-condensate installation\r\n"
        "          Is the steam superheated or saturated? -> SATURATED, its properties computed based on the PRESSURE\r\n"
        "          How the steam flowrate is measured? -> With a MASS flowmeter\r\n"
        "          Is the condensate temperature measured? -> No. The condensate keeps the BOILING temperature at "
        "the pressure equal to that of the steam.\r\n",
        "The flow and heat of a liquid\r\n          Choose a medium. -> Oil\r\n"
        "          How the flowrate is measured? -> COMPUTED from the flowrates in other installations (by a formula)\r\n",
    };
    for (const char* part : expected) EXPECT_NE(report.find(part), std::string::npos) << part << "\n---\n" << report;
}
