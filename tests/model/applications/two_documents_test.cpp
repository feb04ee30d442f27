// Two documents open at once: the groups that one document's trees register answer for that document
// only, and every operation gives the current document back as it found it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/values/par_kanu.h"
#include "model/values/value_links.h"
#include "tests/model/applications/application_fixture.h"

namespace {

// The input assignment of a document in which every value's input takes its unit from a protocol.
struct protocol_inputs final : value_input_links {
    int asked = 0;
    int assigned_input_mode(int) override { return ++asked, 5; }   // Pulse
    bool protocol_input(int) override { return ++asked, true; }
    void unit_changed(int) override { ++asked; }
    void share_unit(int) override { ++asked; }
};

}  // namespace

TEST(TwoDocuments, EachDocumentsGroupsAnswerForItAlone)
{
    application_fixture with_groups;   // its document gets a configurator, derived values and inputs
    auto plain = new_settings(settings_type_metric);
    sett_qr7& other = *static_cast<sett_qr7*>(plain.get());
    // The document served when the operations below begin; each must give it back.
    tree_context* const served = &with_groups.doc;

    with_groups.register_installation();
    const installation_record gas{11, 14, 4, 0, 0, 1};
    with_groups.installation.replay = [&](const installation_answers&) { return gas; };
    with_groups.installation.derive = [](Par_UklP& app) {
        for (int q = 0; q < 18; ++q) app.values()->value(q)->set_derived(state_measured, 'G');
    };
    with_groups.installation.walked = [](const installation_answers&) {
        return fake_installation::steps{{"Question of the first document", "its answer"}};
    };
    protocol_inputs inputs;
    with_groups.doc.groups.value_inputs = &inputs;

    // Reading the trees of both: only the first takes its configurator's description and values.
    current_document = served;
    with_groups.doc.read_trees();
    other.read_trees();
    EXPECT_EQ(current_document, served);
    EXPECT_EQ(main_application(with_groups.doc, 0).description, gas);
    EXPECT_EQ(main_application(other, 0).description, installation_record{});
    EXPECT_EQ(main_application(other, 0).values()->value(2)->application_of(), no_application);

    // A value of each: the unit of the first one's is fixed by its protocol input, the other's is free.
    Par_KanU& fed = *main_application(with_groups.doc, 0).values()->value(2);
    EXPECT_EQ(fed.signal_kind(), 2);
    EXPECT_FALSE(fed.child_available(0));
    const int asked = inputs.asked;
    Par_KanU& free = *main_application(other, 0).values()->value(2);
    free.set_derived(state_measured, 0);
    EXPECT_EQ(free.signal_kind(), 1);
    EXPECT_TRUE(free.child_available(0));
    EXPECT_EQ(inputs.asked, asked);

    // The reports: the configurator's steps belong to the first document only.
    current_document = served;
    const std::string first = with_groups.owner->export_text();
    const std::string second = plain->export_text();
    EXPECT_NE(first.find("Question of the first document"), std::string::npos);
    EXPECT_EQ(second.find("Question of the first document"), std::string::npos);
    EXPECT_EQ(current_document, served);

    // Making, reading and closing documents give the current document back too.
    auto third = read_settings_file(plain->save_file());
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(current_document, served);
    third.reset();
    EXPECT_EQ(current_document, served);
}
