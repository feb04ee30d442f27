// The name and password pop-up on new settings of the real model in the editor with 24 users: opening it
// from its screen and confirming typed passwords through the document's interface (the administrator's
// password into the users area, the website password into the Ethernet port's image bytes), and building
// and refreshing its largest dialog (61, a user's name and password) with the pop-up open, offscreen,
// with the designed fonts.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

#include "bench/measurement_frames.h"
#include "bench/offscreen_application.h"
#include "model/document/sett_qr7.h"
#include "screens/functions/tfr_sekcja_6x.h"
#include "shell/child/registries.h"
#include "shell/child/tfr_child.h"

namespace {

constexpr item_id admin_password_button{56, 0, 0, 6};
constexpr item_id website_password_button{54, 0, 0, 38};
constexpr item_id first_user{56, 1, 0, 7};

std::unique_ptr<sett> users_document()
{
    set_message_presenter([](const std::string&, int) { return true; });
    std::unique_ptr<sett> document = new_settings(settings_type_metric);
    auto& d = static_cast<sett_qr7&>(*document);
    for (int slot = 0; slot + 1 < user_slot_count; ++slot) {
        const std::string name = "User" + std::string(1, char('a' + slot));
        std::memcpy(d.users.users[std::size_t(slot)].name.data(), name.data(), name.size());
    }
    d.read_trees();
    d.reset_undo();
    document->run_command(command_wizard_finish);
    document->run_command(go_to_group_command(11));
    return document;
}

// Opens the pop-up with `opener`, types a password and its repeat, and confirms.
void confirm_password(benchmark::State& state, item_id opener, int popup)
{
    std::unique_ptr<sett> document = users_document();
    const std::string passwords[] = {"13579", "24682"};
    int turn = 0;
    for (auto _ : state) {
        const std::string& typed = passwords[turn ^= 1];
        if (document->press_item(opener) != popup ||
            document->set_item_text(item_id{std::uint8_t(popup), 0, 0, 4}, typed, 0, 0) != answer_value_changed ||
            document->set_item_text(item_id{std::uint8_t(popup), 0, 0, 5}, typed, 0, 0) != answer_value_changed ||
            document->press_item(item_id{std::uint8_t(popup), 0, 0, 7}) != answer_popup_closed)
            state.SkipWithError("the password was not stored");
    }
}

void BM_open_and_cancel_password_popup(benchmark::State& state)
{
    std::unique_ptr<sett> document = users_document();
    for (auto _ : state)
        if (document->press_item(admin_password_button) != popup_admin_password ||
            document->run_command(command_close_popup) != answer_popup_closed)
            state.SkipWithError("the pop-up did not open and close");
}
BENCHMARK(BM_open_and_cancel_password_popup)->Unit(benchmark::kMicrosecond);

void BM_confirm_admin_password(benchmark::State& state)
{
    confirm_password(state, admin_password_button, popup_admin_password);
}
BENCHMARK(BM_confirm_admin_password)->Unit(benchmark::kMicrosecond);

void BM_confirm_website_password(benchmark::State& state)
{
    confirm_password(state, website_password_button, popup_website_password);
}
BENCHMARK(BM_confirm_website_password)->Unit(benchmark::kMicrosecond);

// A document window that builds no frame itself, on the users document with pop-up 61 open.
struct user_dialog_window {
    no_main_window host;
    frame_registry none;
    TfrChild child{host, users_document(), none};
    frame_registry dialogs;

    user_dialog_window()
    {
        dialogs.add<Tfr_sekcja_61>();
        child.document().click_item(first_user, false);
        child.document().run_command(answer_command(1));
    }
    std::unique_ptr<dialog_frame> make_dialog()
    {
        return std::unique_ptr<dialog_frame>(dialogs.make_dialog(popup_user_password, child, child.document()));
    }
};

void BM_build_dialog_61(benchmark::State& state)
{
    offscreen_application();
    user_dialog_window window;
    for (auto _ : state) {
        std::unique_ptr<dialog_frame> dialog = window.make_dialog();
        benchmark::DoNotOptimize(dialog.get());
        state.PauseTiming();
        dialog.reset();
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_build_dialog_61)->Unit(benchmark::kMillisecond);

void BM_refresh_dialog_61(benchmark::State& state)
{
    offscreen_application();
    user_dialog_window window;
    std::unique_ptr<dialog_frame> dialog = window.make_dialog();
    for (auto _ : state) {
        dialog->refresh_frame();
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_refresh_dialog_61)->Unit(benchmark::kMillisecond);

}  // namespace
