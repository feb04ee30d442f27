// Every registered frame and dialog, built with the designed fonts in each of the six languages on new
// metric and imperial settings, in the wizard and in the editor, shows every text inside its control
// (text_fit.h).
#include "platform/components.h"
#include "platform/designed_fonts.h"
#include "screens/screen_frames.h"
#include "tests/shell/support/frame_lint.h"
#include "tests/screens/text_fit.h"
#include "tests/shell/support/screen_fixture.h"

TEST(TextFit, EveryTextOfEveryFrameFitsItsControlInEveryLanguage)
{
    test_application();
    ASSERT_TRUE(platform::use_designed_fonts()) << "Tahoma is missing: scripts/setup.sh installs fonts-wine";
    platform::scripted_services::installation ui;
    frame_registry registry;
    register_screen_frames(registry);
    std::vector<std::string> faults;
    text_fit::in_every_language([&](int, const std::string& language) {
        for (const frame_lint::document_kind& kind : frame_lint::document_kinds) {
            no_main_window host;
            frame_registry none;
            TfrChild child(host, frame_lint::new_document(kind.type, kind.editor), none);
            set_message_presenter([](const std::string&, int) { return false; });
            const std::string where = language + ", " + kind.what;
            for (int section : registry.sections()) {
                std::unique_ptr<section_frame> frame(registry.make_frame(section, child, child.document()));
                text_fit::check_frame(*frame, where + ", " + frame->objectName().toStdString(), faults);
            }
            for (int id : registry.popup_ids()) {
                std::unique_ptr<dialog_frame> dialog(registry.make_dialog(id, child, child.document()));
                text_fit::check_frame(*dialog, where + ", dialog " + std::to_string(id), faults);
            }
            set_message_presenter({});
        }
    });
    EXPECT_TRUE(faults.empty()) << text_fit::listed(faults);
}
