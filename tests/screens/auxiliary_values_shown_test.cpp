// Frames 22 and 32 and the new value dialog (58) drawn from the real model with auxiliary values in
// each of the six languages: a measured value with an input and a tag and a computed one in A, a value
// in X, and the dialog open for a measured and for a computed value. Every text fits its control and no
// two controls overlap. With K316_REVIEW_DIR set, the pictures are written there for review
// ("auxiliary_<screen>_<language>.png").
#include <QDir>

#include <numeric>

#include "model/sett.h"
#include "platform/designed_fonts.h"
#include "screens/screen_frames.h"
#include "tools/screen_render/screen_picture.h"
#include "shell/texts/ui_texts.h"
#include "tests/model/applications/configured_document.h"
#include "tests/screens/text_fit.h"
#include "tests/shell/support/screen_fixture.h"

namespace {

constexpr std::uint32_t new_value_field(std::uint8_t field) { return item_id{popup_new_value, 0, 0, field}; }
constexpr std::uint32_t add_to_a = item_id{22, 0, 1, 7}, add_to_x = item_id{22, 0, 1, 10};

enum class dialog_state { closed, measured, computed };

// New metric settings in the editor: A measures superheated steam with a differential pressure flow
// element, "T2" (on IN7) and "T3" = T2 + 1 are added to A and "x1" to X; with `state` other than closed,
// ADD A VALUE of A has opened the dialog again.
std::unique_ptr<sett> document_with_values(dialog_state state)
{
    std::unique_ptr<sett> document = new_settings(settings_type_metric);
    configure_application(*document, 0, {4, 0, 2});
    document->run_command(command_wizard_finish);
    document->run_command(go_to_group_command(1));
    auto add = [&](std::uint32_t button, const char* symbol, std::uint8_t type, const char* tag, const char* formula) {
        document->press_item(button);
        document->choose_option(new_value_field(5), type);
        document->set_item_text(new_value_field(4), symbol, 0, 0);
        document->set_item_text(new_value_field(3), tag, 0, 0);
        if (formula) document->set_item_text(new_value_field(7), formula, 0, 0);
        if (type == 0) document->choose_option(new_value_field(10), 6);
        document->press_item(new_value_field(11));
    };
    add(add_to_a, "T2", 0, "Boiler outlet", nullptr);
    add(add_to_a, "T3", 3, "Efficiency", "A.T2 + 1");
    add(add_to_x, "x1", 1, "Header pressure", nullptr);
    if (state != dialog_state::closed) document->press_item(add_to_a);
    if (state == dialog_state::computed) {
        document->choose_option(new_value_field(5), 3);
        document->set_item_text(new_value_field(7), "A.T2 * 2 + 1", 0, 0);
        document->set_item_text(new_value_field(4), "E", 0, 0);
    }
    return document;
}

struct review_case {
    const char* name;
    screen_choice screen;
    dialog_state state;
};

}  // namespace

TEST(AuxiliaryValuesShown, FramesAndTheNewValueDialogFitInEveryLanguage)
{
    test_application();
    ASSERT_TRUE(platform::use_designed_fonts());
    platform::scripted_services::installation ui;
    set_message_presenter([](const std::string&, int) { return true; });
    frame_registry registry;
    register_screen_frames(registry);
    const QString review_dir = qEnvironmentVariable("K316_REVIEW_DIR");
    const review_case cases[] = {
        {"frame22", {false, 1}, dialog_state::closed},
        {"frame32", {false, 2}, dialog_state::closed},
        {"dialog58_measured", {true, popup_new_value}, dialog_state::measured},
        {"dialog58_computed", {true, popup_new_value}, dialog_state::computed},
    };
    std::vector<std::string> faults;
    text_fit::in_every_language([&](int language, const std::string& language_name) {
        for (const review_case& c : cases) {
            const std::string where = language_name + ", " + c.name;
            QString error;
            const QImage picture =
                screen_picture(document_with_values(c.state), c.screen, registry, error, [&](const std::vector<QWidget*>& shown) {
                    for (QWidget* frame : shown) {
                        text_fit::check_frame(*frame, where, faults);
                        text_fit::check_overlaps(*frame, where, faults);
                    }
                });
            ASSERT_FALSE(picture.isNull()) << where << ": " << error.toStdString();
            if (!review_dir.isEmpty())
                picture.save(QDir(review_dir).filePath(QString("auxiliary_%1_%2.png").arg(c.name).arg(language)));
        }
    });
    set_message_presenter({});
    EXPECT_TRUE(faults.empty()) << std::accumulate(faults.begin(), faults.end(), std::string(),
                                                   [](std::string all, const std::string& f) { return all + f + "\n"; });
}
