#include "model/admin/protected_commands.h"

#include "model/texts/device_texts.h"

namespace {

// Command r's name and help text at index r - 1; command 4 has no help text.
constexpr int command_name_texts[protected_command_count] = {
    text_command_archiving, text_command_copy_files, text_command_reset_min_max, text_command_adjust_clock,
    text_command_reset_totalisers, text_command_main_settings, text_command_threshold_settings,
    text_command_screen_settings, text_command_archiving_settings};
constexpr int command_help_texts[protected_command_count] = {
    text_help_command_archiving, text_help_command_copy_files, text_help_command_reset_min_max, -1,
    text_help_command_reset_totalisers, text_help_command_main_settings, text_help_command_threshold_settings,
    text_help_command_screen_settings, text_help_command_archiving_settings};

const text_ref* command_help()
{
    static const auto help = [] {
        std::array<text_ref, protected_command_count> h{};
        for (int i = 0; i < protected_command_count; ++i)
            h[i] = command_help_texts[i] >= 0 ? device_ref(command_help_texts[i]) : end_ref();
        return h;
    }();
    return help.data();
}

const char* command_name(int r) { return device_text(command_name_texts[r - 1]); }

}  // namespace

Par_Czynn1::Par_Czynn1() : Par_Opcja(command_name(main_settings_right), no_yes_options()) {}

void Par_Czynn1::on_change(std::uint8_t)
{
    for (Par_Opcja* command : within)
        if (command) command->value = value;
}

Par_Czynn2::Par_Czynn2(int command, Par_Opcja& main_settings)
    : Par_Opcja(command_name(command), no_yes_options()), main_settings_(main_settings)
{
}

void Par_Czynn2::on_change(std::uint8_t)
{
    if (value != 0) main_settings_.value = 1;
}

Par_Czynn::Par_Czynn() : Par_Gr(device_text(text_commands_name), protected_command_count, command_help())
{
    for (int r = 1; r < main_settings_right; ++r) add(r - 1, new Par_Opcja(command_name(r), no_yes_options()));
    auto* main_settings = add(main_settings_right - 1, new Par_Czynn1());
    for (int r = main_settings_right + 1; r <= protected_command_count; ++r)
        main_settings->within[r - main_settings_right - 1] = add(r - 1, new Par_Czynn2(r, *main_settings));
}

void Par_Czynn::layout(image_cursor& cursor, transfer_mode mode)
{
    Par_Gr::layout(cursor, mode);
    if (writes_image(mode)) return;
    for (int r = 1; r <= protected_command_count; ++r)
        if (command(r).value > 1) command(r).value = 1;
}

bool Par_Czynn::is_protected(int r) const
{
    return r >= 1 && r <= protected_command_count && command(r).value != 0;
}
