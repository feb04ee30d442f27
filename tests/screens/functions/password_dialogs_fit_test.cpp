// The user and password dialogs with the model's pop-up open in each of its modes, built with the
// designed fonts in each of the six languages: every text fits its control, each caption label ends
// before its box, and no two controls overlap. With K316_REVIEW_DIR set, each dialog is also written
// there as password_<dialog>_<language>.png for review.
#include <QDir>

#include <cstring>
#include <functional>

#include "model/document/sett_qr7.h"
#include "platform/designed_fonts.h"
#include "screens/functions/tfr_sekcja_6x.h"
#include "tests/screens/text_fit.h"
#include "tests/shell/support/screen_fixture.h"

namespace {

// New settings with a user of a wide nine-letter name, the pop-up of `popup_id` opened as its screen
// opens it.
std::unique_ptr<sett> with_popup(int popup_id)
{
    auto document = new_settings(settings_type_metric);
    auto& d = static_cast<sett_qr7&>(*document);
    std::memcpy(d.users.users[0].name.data(), "Mmmmmmmmm", 9);
    d.read_trees();
    d.reset_undo();
    document->run_command(command_wizard_finish);
    document->run_command(go_to_group_command(11));
    int opened = 0;
    switch (popup_id) {
    case popup_new_user: opened = document->press_item(item_id{56, 0, 0, 8}); break;
    case popup_user_password:
        document->click_item(item_id{56, 1, 0, 7}, false);
        opened = document->run_command(answer_command(1));
        break;
    case popup_admin_password: opened = document->press_item(item_id{56, 0, 0, 6}); break;
    default: opened = document->press_item(item_id{54, 0, 0, 38}); break;
    }
    EXPECT_EQ(opened, popup_id);
    return document;
}

}  // namespace

TEST(PasswordDialogsFit, EveryTextFitsInEveryModeAndLanguage)
{
    test_application();
    ASSERT_TRUE(platform::use_designed_fonts()) << "Tahoma is missing: scripts/setup.sh installs fonts-wine";
    platform::scripted_services::installation ui;
    frame_registry registry;
    registry.add<Tfr_sekcja_60>();
    registry.add<Tfr_sekcja_61>();
    registry.add<Tfr_sekcja_62>();
    registry.add<Tfr_sekcja_63>();
    const QString review = qEnvironmentVariable("K316_REVIEW_DIR");
    set_message_presenter([](const std::string&, int) { return true; });
    std::vector<std::string> faults;
    text_fit::in_every_language([&](int number, const std::string& language) {
        for (int id : registry.popup_ids()) {
            no_main_window host;
            TfrChild child(host, with_popup(id), registry);
            std::unique_ptr<dialog_frame> dialog(registry.make_dialog(id, child, child.document()));
            dialog->show();
            run_event_loop();
            const std::string where = language + ", dialog " + std::to_string(id);
            text_fit::check_frame(*dialog, where, faults);
            text_fit::check_caption_labels(*dialog, where, faults);
            text_fit::check_overlaps(*dialog, where, faults);
            if (!review.isEmpty())
                dialog->grab().save(QDir(review).filePath(QString("password_%1_%2.png").arg(id).arg(number)));
        }
    });
    set_message_presenter({});
    EXPECT_TRUE(faults.empty()) << text_fit::listed(faults);
}
