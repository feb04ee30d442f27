// Every registered frame and dialog, built with the designed fonts in each of the six languages on new
// metric and imperial settings, in the wizard and in the editor, shows every text inside its control
// (text_fit.h).
#include <numeric>

#include "platform/components.h"
#include "platform/designed_fonts.h"
#include "screens/screen_frames.h"
#include "shell/texts/ui_texts.h"
#include "tests/shell/support/frame_lint.h"
#include "tests/screens/text_fit.h"
#include "tests/shell/support/screen_fixture.h"

namespace {

const char* const language_names[] = {"Polish", "English", "French", "German", "Spanish", "Portuguese"};

}  // namespace

TEST(TextFit, EveryTextOfEveryFrameFitsItsControlInEveryLanguage)
{
    test_application();
    ASSERT_TRUE(platform::use_designed_fonts()) << "Tahoma is missing: scripts/setup.sh installs fonts-wine";
    platform::scripted_services::installation ui;
    frame_registry registry;
    register_screen_frames(registry);
    std::vector<std::string> faults;
    for (int language = 0; language < 6; ++language) {
        set_current_language(language);
        select_device_language(language);
        for (const frame_lint::document_kind& kind : frame_lint::document_kinds) {
            no_main_window host;
            frame_registry none;
            TfrChild child(host, frame_lint::new_document(kind.type, kind.editor), none);
            set_message_presenter([](const std::string&, int) { return false; });
            const std::string where = std::string(language_names[language]) + ", " + kind.what;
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
    }
    set_current_language(1);
    select_device_language(1);
    EXPECT_TRUE(faults.empty()) << faults.size() << " texts do not fit:\n"
                                << std::accumulate(faults.begin(), faults.end(), std::string(),
                                                   [](std::string all, const std::string& f) { return all + f + "\n"; });
}
