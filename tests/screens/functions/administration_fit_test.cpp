// The administration screen on the real model with 25 users of wide nine-letter names, every command
// protected and the widest options chosen, built with the designed fonts in each of the six languages:
// every text fits its control, no two controls overlap (a name runs into its row's rights), and the
// lists show their entries whole. With K316_REVIEW_DIR set, each language's screen is also written there
// as administration_<language>.png for review.
#include <QDir>

#include <cstring>

#include "model/document/sett_qr7.h"
#include "platform/designed_fonts.h"
#include "screens/functions/tfr_sekcja_56.h"
#include "tests/screens/text_fit.h"
#include "tests/shell/support/screen_fixture.h"

namespace {

std::unique_ptr<sett> crowded_administration()
{
    auto document = new_settings(settings_type_metric);
    auto& d = static_cast<sett_qr7&>(*document);
    for (int slot = 0; slot < user_slot_count; ++slot) {
        // Nine letters, the widest of the display font's: "Mmmmmmmmm", "Wwwwwwwww", ...
        const std::string name = std::string(1, "MW"[slot % 2]) + std::string(8, "mw"[slot % 2]);
        std::memcpy(d.users.users[std::size_t(slot)].name.data(), name.data(), name.size());
        d.users.users[std::size_t(slot)].rights = 0x1FFu >> (slot % 9);
    }
    d.users.admin_settings = {2, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    d.read_trees();
    d.reset_undo();
    document->run_command(command_wizard_finish);
    document->run_command(go_to_group_command(11));
    return document;
}

}  // namespace

TEST(AdministrationFit, EveryTextFitsWithTwentyFiveUsersInEveryLanguage)
{
    test_application();
    ASSERT_TRUE(platform::use_designed_fonts()) << "Tahoma is missing: scripts/setup.sh installs fonts-wine";
    platform::scripted_services::installation ui;
    frame_registry registry;
    registry.add<Tfr_sekcja_56>();
    const QString review = qEnvironmentVariable("K316_REVIEW_DIR");
    set_message_presenter([](const std::string&, int) { return true; });
    std::vector<std::string> faults;
    text_fit::in_every_language([&](int number, const std::string& language) {
        for (std::uint8_t length : {0, 1, 2}) {
            no_main_window host;
            auto document = crowded_administration();
            document->choose_option(item_id{56, 0, 0, 5}, length);
            TfrChild child(host, std::move(document), registry);
            child.show();
            run_event_loop();
            ASSERT_EQ(child.frames().size(), 1u);
            section_frame& frame = *child.frames().front();
            const std::string where = language + ", password length " + std::to_string(length);
            text_fit::check_frame(frame, where, faults);
            text_fit::check_overlaps(frame, where, faults);
            text_fit::check_combo_texts(frame, where, faults);
            auto* rows = platform::find_component_as<QWidget>(&frame, "hh_38000007h");
            ASSERT_NE(rows, nullptr);
            text_fit::check_frame(*rows, where + ", users", faults);
            text_fit::check_overlaps(*rows, where + ", users", faults);
            if (!review.isEmpty() && length == 0)
                child.client()->grab().save(QDir(review).filePath(QString("administration_%1.png").arg(number)));
        }
    });
    set_message_presenter({});
    EXPECT_TRUE(faults.empty()) << text_fit::listed(faults);
}
