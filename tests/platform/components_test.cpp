#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

#include "platform/application.h"
#include "platform/check_list_box.h"
#include "platform/component_listing.h"
#include "platform/components.h"
#include "platform/controls.h"
#include "qt_test_app.h"

using namespace platform;

namespace {

struct ComponentsTest : ::testing::Test {
    void SetUp() override { test_app(); }
};

TEST_F(ComponentsTest, FindsOnlyWhatTheOwnerOwnsByNameWithoutRegardToCase)
{
    QWidget window;
    auto* frame = create_component<panel>(&window, &window, "fr_sekcja_42");
    auto* host = create_component<panel>(frame, frame, "P1");
    // Owned by the frame but placed on its panel: found in the frame.
    auto* edit = create_component<edit_box>(frame, host, "ee_2A000105e");
    // A sub-frame owns its own components: not found in the frame.
    auto* sub = create_component<panel>(frame, frame, "fr_sekcja_42we0A");
    auto* inner = create_component<combo_box>(sub, sub, "dd_2A000A03d");

    struct lookup {
        QObject* owner;
        const char* name;
        QObject* expected;
    };
    const lookup cases[] = {
        {frame, "ee_2A000105e", edit},
        {frame, "EE_2a000105E", edit},
        {frame, "dd_2A000A03d", nullptr},
        {sub, "dd_2a000a03d", inner},
        {&window, "fr_sekcja_42", frame},
        {&window, "ee_2A000105e", nullptr},
        {host, "ee_2A000105e", nullptr},
        {frame, "", nullptr},
    };
    for (const lookup& c : cases) EXPECT_EQ(find_component(c.owner, c.name), c.expected) << c.name;
    EXPECT_EQ(owner_of(edit), frame);
    EXPECT_EQ(owned_components(frame), (std::vector<QObject*>{host, edit, sub}));

    rename_component(sub, "fr_sekcja_42we0B");
    EXPECT_EQ(find_component(frame, "fr_sekcja_42WE0b"), sub);
    EXPECT_EQ(find_component(frame, "fr_sekcja_42we0A"), nullptr);

    set_owner(edit, sub);
    EXPECT_EQ(find_component(frame, "ee_2A000105e"), nullptr);
    EXPECT_EQ(find_component(sub, "ee_2A000105e"), edit);
}

// Lookups between changes of the owner's list and of the names: every lookup answers as a search through
// the list in registration order would, whatever was looked up before.
TEST_F(ComponentsTest, LookupsFollowEveryChangeOfTheListAndOfTheNames)
{
    QWidget window;
    auto* frame = create_component<panel>(&window, &window, "fr_sekcja_41");
    auto* first = create_component<label>(frame, frame, "Twice");
    auto* second = create_component<label>(frame, frame, "TWICE");
    EXPECT_EQ(find_component(frame, "twice"), first);   // the first of two with one name
    EXPECT_EQ(find_component(frame, "Later"), nullptr);

    auto* later = create_component<label>(frame, frame, "Later");
    EXPECT_EQ(find_component(frame, "later"), later);

    // Renamed by Qt itself, not through the platform.
    first->setObjectName("Other");
    EXPECT_EQ(find_component(frame, "twice"), second);
    EXPECT_EQ(find_component(frame, "other"), first);
    later->setObjectName("Twice");
    EXPECT_EQ(find_component(frame, "twice"), second);   // still the first in registration order
    second->setObjectName(QString());
    EXPECT_EQ(find_component(frame, "twice"), later);

    delete later;
    EXPECT_EQ(find_component(frame, "twice"), nullptr);
    release_component(first);
    EXPECT_EQ(find_component(frame, "other"), nullptr);

    // Longer names that hold a name, wherever in them and in any case.
    auto* base = create_component<label>(frame, frame, "el_2900010Ae");
    auto* extra = create_component<label>(frame, frame, "el_2900010Ae12");
    auto* inside = create_component<label>(frame, frame, "xEL_2900010AEy");
    create_component<label>(frame, frame, "el_2900010Bf3");
    const std::vector<QObject*> holding{extra, inside};
    EXPECT_EQ(components_holding(frame, "el_2900010ae"), holding);
    EXPECT_EQ(find_component(frame, "EL_2900010AE"), base);

    // A name beyond ASCII, with letters that differ in case: the same answers.
    auto* wide = create_component<label>(frame, frame, QString::fromUtf8("Z\u00c4hler"));
    EXPECT_EQ(find_component(frame, QString::fromUtf8("z\u00e4HLER")), wide);
    EXPECT_EQ(find_component(frame, "fr_sekcja_41"), nullptr);
    EXPECT_EQ(components_holding(frame, "el_2900010ae"), holding);
}

TEST_F(ComponentsTest, AnOwnerTakesItsComponentsWithItAndADeletedOneLeavesTheList)
{
    QWidget window;
    auto* owner = create_component<panel>(&window, &window, "owner");
    // Owned, but a widget child of the window, not of its owner.
    QPointer<label> elsewhere = create_component<label>(owner, &window, "Label1");
    QPointer<label> gone = create_component<label>(owner, &window, "Label2");
    delete gone.data();
    EXPECT_EQ(owned_components(owner), (std::vector<QObject*>{elsewhere.data()}));
    delete owner;
    EXPECT_TRUE(elsewhere.isNull());
    EXPECT_EQ(find_component(&window, "owner"), nullptr);
}

TEST_F(ComponentsTest, AHandlerReleasesItsOwnFrameAndTheFrameGoesAfterTheEvent)
{
    QWidget window;
    window.resize(400, 300);
    auto* frame = create_component<panel>(&window, &window, "fr_sekcja_22");
    frame->setGeometry(0, 0, 400, 300);
    auto* link = create_component<label>(frame, frame, "bb_16000103b");
    auto* press = create_component<button>(frame, frame, "gg_16000107g");
    press->setGeometry(10, 50, 100, 25);
    link->set_caption("A. link");
    window.show();

    QPointer<panel> watch = frame;
    int calls = 0;
    // Both handlers delete the frame (and so themselves) while their event is being handled.
    link->on_mouse_down = [&](label& sender, const mouse_press&) {
        ++calls;
        release_component(owner_of(&sender));
        process_messages();   // a question's menu lets pending messages run inside the handler
        EXPECT_FALSE(watch.isNull());
        EXPECT_EQ(sender.objectName(), "bb_16000103b");   // still usable inside its event
    };
    press->on_click = [&](button& sender) {
        ++calls;
        release_component(owner_of(&sender));
    };

    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(calls, 1);
    ASSERT_FALSE(watch.isNull());
    EXPECT_TRUE(watch->objectName().isEmpty());
    EXPECT_TRUE(watch->isHidden());
    EXPECT_EQ(find_component(&window, "fr_sekcja_22"), nullptr);
    settle();
    EXPECT_TRUE(watch.isNull());

    auto* frame2 = create_component<panel>(&window, &window, "fr_sekcja_20");
    auto* press2 = create_component<button>(frame2, frame2, "gg_14000105g");
    press2->on_click = [&](button& sender) {
        ++calls;
        release_component(owner_of(&sender));
    };
    frame2->show();
    QPointer<panel> watch2 = frame2;
    QTest::mouseClick(press2, Qt::LeftButton);
    settle();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(watch2.isNull());
}

TEST_F(ComponentsTest, ReleaseOwnedComponentsEmptiesAHost)
{
    QWidget window;
    auto* host = create_component<scroll_box>(&window, &window, "hh_29000003h");
    for (const char* name : {"dd_29010203d", "bb_29010103b"}) create_component<label>(host, client_area(host), name);
    EXPECT_EQ(owned_components(host).size(), 2u);
    release_owned_components(host);
    EXPECT_TRUE(owned_components(host).empty());
    settle();
    EXPECT_TRUE(client_area(host)->findChildren<label*>().isEmpty());
}

TEST_F(ComponentsTest, DetachedHandlerComesBack)
{
    check_box box;
    int clicks = 0;
    box.on_click = [&](check_box&) { ++clicks; };
    {
        const detached_handler pause(box.on_click);
        EXPECT_FALSE(box.on_click);
        box.click();
    }
    box.click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ComponentsTest, TheListingFollowsEachComponentWithWhatItOwns)
{
    // A frame with a scroll box of rows made at run time, a sub-frame with its own controls, then a
    // button: each owner's components stand right after it, the owner named in their first field.
    QWidget window;
    auto* frame = create_component<panel>(&window, &window, "fr_sekcja_56");
    auto* host = create_component<scroll_box>(frame, frame, "hh_38000007h");
    auto* rights = create_component<check_list_box>(host, client_area(host), "cc_38010007c");
    rights->set_items({"Header", "Archiving", "Clock", "Totalisers"});
    rights->set_header(0, true);
    rights->set_checked(1, true);
    rights->set_item_enabled(3, false);
    rights->set_checked(3, true);
    auto* sub = create_component<panel>(frame, frame, "fr_sekcja_42we0A");
    create_component<label>(sub, sub, "dl_2A000A03d")->set_caption("Mode");
    create_component<button>(frame, frame, "gg_38000008g");

    QStringList owners_and_names;
    const QStringList lines = list_components(frame, "fr_sekcja_56");
    for (const QString& line : lines)
        owners_and_names << line.section(u'\t', 0, 1);
    EXPECT_EQ(owners_and_names, (QStringList{"fr_sekcja_56\thh_38000007h", "hh_38000007h\tcc_38010007c",
                                             "fr_sekcja_56\tfr_sekcja_42we0A", "fr_sekcja_42we0A\tdl_2A000A03d",
                                             "fr_sekcja_56\tgg_38000008g"}));
    // A check list's items follow its text, each with its mark.
    EXPECT_EQ(lines[1].section(u'\t', 10), "Header\t[x] Archiving\t[ ] Clock\t{x} Totalisers");
    EXPECT_EQ(lines[3].section(u'\t', 9), "Mode");
}

}  // namespace
