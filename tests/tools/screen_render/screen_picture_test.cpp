// The review tool's drawing on the real model: the listing holds every component the window holds at
// the moment of the picture (rows and sub-frames made at run time too), a dialog is drawn as the window
// shows it, and the user's actions before the picture reach every state, dialogs included.
#include <QApplication>

#include <functional>

#include "platform/component_listing.h"
#include "platform/file_io.h"
#include "platform/scripted_services.h"
#include "screens/screen_frames.h"
#include "tools/screen_render/screen_picture.h"
#include "app/device_messages.h"
#include "tests/shell/support/frame_lint.h"
#include "tests/shell/support/screen_fixture.h"

namespace {

std::unique_ptr<sett> new_metric() { return frame_lint::new_document(settings_type_metric, true); }

std::unique_ptr<sett> typical()
{
    byte_list bytes;
    std::string error;
    platform::read_whole_file(K316_SOURCE_DIR "/resources/typical/typical_0_tervin_metric.set", bytes, error);
    return read_settings_file(bytes);
}

std::vector<screen_action> actions(const std::vector<const char*>& texts)
{
    std::vector<screen_action> parsed;
    for (const char* text : texts) {
        QString error;
        const std::optional<screen_action> action = parse_screen_action(QString::fromUtf8(text), error);
        EXPECT_TRUE(action) << error.toStdString();
        if (action)
            parsed.push_back(*action);
    }
    return parsed;
}

// Adds the user "Olga" through dialog 60, as on the administration screen.
const std::vector<const char*> add_olga = {"press:gg_38000008g", "type:ee_3C000003e:olga", "type:ee_3C000004e:1234",
                                           "type:ee_3C000005e:1234", "press:gg_3C000007g"};

std::vector<const char*> operator+(std::vector<const char*> a, const std::vector<const char*>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class ScreenPicture : public ::testing::Test {
protected:
    ScreenPicture()
    {
        platform::set_application_title("K316 v1.00");
        register_screen_frames(registry);
        install_device_message_presenter();
    }
    ~ScreenPicture() override { set_message_presenter({}); }

    // Draws the screen and keeps its listing; the picture's size.
    QSize draw(std::unique_ptr<sett> document, const screen_choice& choice)
    {
        listing.clear();
        error.clear();
        const QImage picture = screen_picture(std::move(document), choice, registry, error,
                                              [&](const std::vector<QWidget*>& shown) {
                                                  for (QWidget* frame : shown)
                                                      listing << platform::list_components(frame, frame->objectName());
                                              });
        return picture.size();
    }

    // The listing's line of `name` owned by `owner`, or nothing.
    QString line(const QString& owner, const QString& name) const
    {
        for (const QString& l : listing)
            if (l.startsWith(owner + u'\t' + name + u'\t'))
                return l;
        return {};
    }

    QApplication& app = test_application();
    platform::scripted_services::installation ui;
    frame_registry registry;
    QStringList listing;
    QString error;
};

}  // namespace

TEST_F(ScreenPicture, TheListingHoldsTheRowsAndSubFramesMadeAtRunTime)
{
    struct listed {
        const char* what;
        std::function<std::unique_ptr<sett>()> document;
        int group;
        std::vector<const char*> actions;
        const char* owner;
        const char* name;
        const char* text;   // the fields from the text on
    };
    const listed cases[] = {
        {"assignment rows", typical, 4, {}, "hh_29000003h", "bb_29010103b", "A.p"},
        {"sub-frame of input 10", typical, 4, {}, "fr_sekcja_42we0A", "dd_2A000A03d", "Frequency"},
        {"archive row grid", typical, 6, {}, "hh_34000005h", "bb_34000105b", "\tA.PD|A.qmD|A.qvD|A.pD|A.TD|A.ρD|A.hD|A.ΔpD"},
        {"display screens row grid", typical, 7, {}, "hh_35000005h", "bb_35000105b", "\tPD|qmD|qvD|pD|TD|ρD|hD|ΔpD"},
        {"current output row grid", typical, 8, {}, "hh_36000043h", "bb_36000143b", nullptr},
        {"text message row grid", typical, 9, {}, "hh_31000009h", "bb_31000109b", nullptr},
        {"user's link", new_metric, 11, add_olga, "hh_38000007h", "bb_38010007b", "Olga"},
        {"user's rights", new_metric, 11, add_olga, "hh_38000007h", "cc_38010007c", nullptr},
    };
    for (const listed& c : cases) {
        ASSERT_FALSE(draw(c.document(), {false, c.group, actions(c.actions)}).isEmpty()) << c.what << ": " << error.toStdString();
        const QString found = line(c.owner, c.name);
        ASSERT_FALSE(found.isEmpty()) << c.what;
        if (c.text) {
            EXPECT_EQ(found.section(u'\t', 9), QString::fromUtf8(c.text)) << c.what;
        }
    }
}

TEST_F(ScreenPicture, ADialogIsDrawnAsTheWindowShowsItFilledWhenShown)
{
    // The formula pop-up of a new computed value is open in the document; its dialog fills itself when it
    // is shown: its digits grid holds the digits.
    std::unique_ptr<sett> document = new_metric();
    document->run_command(go_to_group_command(2));
    ASSERT_EQ(document->press_item(0x20000005), popup_new_value);   // ADD A VALUE
    document->choose_option(0x3A000005, 3);                          // computed
    ASSERT_EQ(document->press_item(0x3A000008), popup_formula);      // its formula
    const QSize size = draw(std::move(document), {true, popup_formula});
    EXPECT_EQ(size, QSize(998, 527));
    EXPECT_EQ(line("fr_sekcja_59", "bb_3B000008b").section(u'\t', 10), "7|8|9\t4|5|6\t1|2|3\t0|.|e");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ScreenPicture, TheActionsBeforeThePictureReachTheStateAUserReaches)
{
    struct reached {
        const char* what;
        int group;
        std::vector<const char*> actions;
        const char* owner;
        const char* name;
        const char* text;
    };
    const reached cases[] = {
        {"a chosen relay mode", 5, {"choose:dd_32000103d:1"}, "fr_sekcja_50", "dd_32000103d", "Latched"},
        {"a user added through dialog 60", 11, add_olga, "hh_38000007h", "bb_38010007b", "Olga"},
        {"dialog 61 after its question", 11, add_olga + std::vector<const char*>{"press:bb_38010007b", "answer:1"},
         "fr_sekcja_61", "ee_3D000003e", "Olga"},
        {"dialog 59 over dialog 58", 2, {"press:gg_20000005g", "choose:dd_3A000005d:3", "press:gg_3A000008g"},
         "fr_sekcja_59", "gg_3B000005g", "OK"},
    };
    for (const reached& c : cases) {
        ASSERT_FALSE(draw(new_metric(), {false, c.group, actions(c.actions)}).isEmpty()) << c.what << ": " << error.toStdString();
        EXPECT_EQ(line(c.owner, c.name).section(u'\t', 9, 9), QString::fromUtf8(c.text)) << c.what;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.what << ": a dialog is left open";
    }
    EXPECT_EQ(ui->menu_log.back().items.size(), 2);   // dialog 61's question: Remove, Name and password
}

TEST_F(ScreenPicture, AnActionAUserCannotTakeIsRefusedAndNothingIsDrawn)
{
    struct refused {
        const char* action;
        const char* error;
    };
    const refused cases[] = {
        {"press:gg_99000001g", "no control is named gg_99000001g"},
        {"choose:dd_32000104d:0", "dd_32000104d is disabled"},   // "Active" of a relay that is off
        {"press:dd_32000103d", "dd_32000103d takes a choice or a text, not a press"},
        {"choose:dd_32000103d:9", "dd_32000103d has 4 entries"},
        {"type:dd_32000103d:1", "dd_32000103d is no box to type into"},
        {"choose:aa_32000001a:0", "aa_32000001a is no list to choose from"},
    };
    for (const refused& c : cases) {
        EXPECT_TRUE(draw(new_metric(), {false, 5, actions({c.action})}).isEmpty()) << c.action;
        EXPECT_EQ(error, c.error);
    }
}

TEST(ScreenActions, AreReadAsTheReviewToolTakesThem)
{
    using kind = screen_action::kind;
    struct read {
        const char* text;
        kind what;
        const char* control;
        const char* where;
        int number;
        const char* typed;
    };
    const read cases[] = {
        {"press:gg_38000008g", kind::press, "gg_38000008g", "", 0, ""},
        {"press:hh_21000022h:1,0", kind::press, "hh_21000022h", "1,0", 0, ""},
        {"press-right:bb_38010007b", kind::press_secondary, "bb_38010007b", "", 0, ""},
        {"choose:dd_32000103d:2", kind::choose, "dd_32000103d", "", 2, ""},
        {"type:ee_3B000003e:A.T1*2:3", kind::type, "ee_3B000003e", "", 0, "A.T1*2:3"},
        {"type:ee_3C000003e:", kind::type, "ee_3C000003e", "", 0, ""},
        {"answer:1", kind::answer_menu, "", "", 1, ""},
        {"answer:yes", kind::answer_message, "", "", platform::modal_yes, ""},
        {"answer:no", kind::answer_message, "", "", platform::modal_no, ""},
        {"file:/tmp/medium.txt", kind::answer_file, "", "", 0, "/tmp/medium.txt"},
        {"goto:9", kind::go_to, "", "", 9, ""},
    };
    for (const read& c : cases) {
        QString error;
        const std::optional<screen_action> action = parse_screen_action(c.text, error);
        ASSERT_TRUE(action) << c.text;
        EXPECT_EQ(action->what, c.what) << c.text;
        EXPECT_EQ(action->control, c.control) << c.text;
        EXPECT_EQ(action->where, c.where) << c.text;
        EXPECT_EQ(action->number, c.number) << c.text;
        EXPECT_EQ(action->text, c.typed) << c.text;
    }
    for (const char* wrong : {"", "press", "press:", "press:gg_1:", "choose:dd_1", "choose:dd_1:-1", "choose:dd_1:x",
                              "type:ee_1", "answer:", "answer:maybe", "click:gg_1", "file:", "goto:", "goto:x"}) {
        QString error;
        EXPECT_FALSE(parse_screen_action(wrong, error)) << wrong;
        EXPECT_FALSE(error.isEmpty()) << wrong;
    }
}

// An action that changes the screen is drawn and listed with the new screen alone, also where the frame
// that changed it stays behind hidden until the next change; a grid cell wider than its grid shows is
// pressed in the part the grid shows.
TEST_F(ScreenPicture, AnActionThatChangesTheScreenListsTheNewScreenAlone)
{
    struct changed {
        const char* what;
        int group;
        const char* action;
        const char* left;
    };
    const changed cases[] = {
        {"a value of frame 22's grid", 1, "press:hh_16000105h:1,0", "fr_sekcja_22"},
        {"a value of frame 32's grid, 325 pixels wide in 161", 2, "press:hh_20000003h:0,1", "fr_sekcja_32"},
    };
    for (const changed& c : cases) {
        ASSERT_FALSE(draw(typical(), {false, c.group, actions({c.action})}).isEmpty()) << c.what << ": " << error.toStdString();
        const QStringList owners = [&] {
            QStringList all;
            for (const QString& l : listing)
                all << l.section(u'\t', 0, 0);
            all.removeDuplicates();
            return all;
        }();
        EXPECT_FALSE(owners.contains(c.left)) << c.what;
        EXPECT_TRUE(owners.contains("fr_sekcja_33")) << c.what;   // the value's screen
    }
}

// goto:N goes to another group before the picture, in the editor and in the set-up wizard, so that a
// state set up on one group is drawn on another.
TEST_F(ScreenPicture, GotoReachesAStateSetUpOnAnotherGroup)
{
    // GSM chosen on group 8 opens the PIN of group 9's text messages.
    ASSERT_FALSE(draw(typical(), {false, 8, actions({"press:dd_36000010d03", "goto:9", "press:cc_31000003c"})}).isEmpty())
        << error.toStdString();
    EXPECT_EQ(line("fr_sekcja_49", "ee_31000004e").section(u'\t', 8, 8), "1");   // enabled
    // An application configured on the wizard's first step has its own step 2; the wizard goes back too.
    const std::vector<const char*> steam = {"press:gg_14000105g", "choose:dd_39000003d:4", "press:gg_39000006g",
                                            "press:gg_39000006g", "press:gg_39000006g"};
    ASSERT_FALSE(draw(frame_lint::new_document(settings_type_metric, false),
                      {false, 0, actions(steam + std::vector<const char*>{"goto:5", "goto:2"})})
                     .isEmpty())
        << error.toStdString();
    EXPECT_FALSE(line("fr_sekcja_24", "cc_18000007c").isEmpty());
    // Not from inside a dialog, and only to a group the editor goes to.
    for (const auto& [action, refusal] : {std::pair{"goto:0", "group 0 has no \"Go to\" command in the editor"},
                                          std::pair{"goto:12", "group 12 has no \"Go to\" command in the editor"}}) {
        EXPECT_TRUE(draw(typical(), {false, 2, actions({action})}).isEmpty()) << action;
        EXPECT_EQ(error, refusal);
    }
    EXPECT_TRUE(draw(typical(), {false, 2, actions({"press:gg_20000005g", "goto:3"})}).isEmpty());
    EXPECT_EQ(error, "goto:3 while dialog fr_sekcja_58 is open");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The listing tells a ticked check box, a picked radio button and a radio group's pick: a press shows.
TEST_F(ScreenPicture, TheListingMarksTicksAndPicks)
{
    struct marked {
        const char* what;
        int group;
        std::vector<const char*> actions;
        const char* owner;
        const char* name;
        const char* marks;   // the fields from the text on
    };
    const marked cases[] = {
        {"a check box", 2, {}, "fr_sekcja_24", "cc_18000007c", "Detect\t[ ]"},
        {"the check box pressed", 2, {"press:cc_18000007c"}, "fr_sekcja_24", "cc_18000007c", "Detect\t[x]"},
        {"a radio button picked", 8, {"press:dd_36000010d03"}, "fr_sekcja_54", "dd_36000010d03", "GSM\t(x)"},
        {"the configurator's question", 2, {"press:gg_18000005g", "choose:dd_39000003d:1"}, "fr_sekcja_57",
         "dd_39000003d", nullptr},
    };
    for (const marked& c : cases) {
        ASSERT_FALSE(draw(typical(), {false, c.group, actions(c.actions)}).isEmpty()) << c.what << ": " << error.toStdString();
        const QString found = line(c.owner, c.name);
        if (c.marks) {
            EXPECT_EQ(found.section(u'\t', 9), QString::fromUtf8(c.marks)) << c.what;
        } else {
            const QStringList items = found.section(u'\t', 10).split(u'\t');
            ASSERT_GT(items.size(), 2) << c.what;
            EXPECT_TRUE(items[0].startsWith("( ) ")) << c.what;
            EXPECT_TRUE(items[1].startsWith("(x) ")) << c.what;
        }
    }
}
