// The screen groups: which section frames make up the screen of the present position, and how the
// toolbar's buttons stand.
#include <array>

#include "model/document/sett_qr7.h"
#include "model/params/par_opcja.h"
#include "model/root/param.h"
#include "model/tree/par.h"

namespace {

// Frames of the groups that show one frame each; groups 2, 3 and 4 are made of several.
constexpr std::array<std::uint8_t, last_screen_group + 1> single_section = {
    20, 22, 0, 0, 0, 50, 52, 53, 54, 49, 55, 56};

// The frame of an application's screen by its installation code: steam, other media, gas, none.
std::uint8_t system_section(std::uint8_t installation_code)
{
    if (installation_code == 0) return 24;
    if (installation_code <= 9) return 25;
    if (is_gas(installation_code)) return 26;
    return 27;
}

// The type option of a flow element group; below 2 the element has a frame of its own kind.
bool simple_flow_element(Par* element)
{
    Par_Gr* group = element ? element->as_group() : nullptr;
    auto* type = group ? dynamic_cast<Par_Opcja*>(group->child(0)) : nullptr;
    return type && type->value < 2;
}

}  // namespace

byte_list sett_qr7::get_screen_sections()
{
    const serving_scope serving(*this);
    switch (where_.group) {
    case group_application: {
        Par_Gr* application = where_.system < main_application_count ? groups.applications[where_.system] : nullptr;
        byte_list sections = {system_section(installation_code_of(where_.system))};
        if (application) {
            // Flow formula and flow element panels: child 1 and 2 at the upper place, 3 and 4 at the lower.
            static constexpr std::array<std::uint8_t, 5> child_section = {0, 29, 28, 31, 30};
            for (int i = 1; i <= 4; ++i) {
                Linia* line = application->line(i);
                if (!application->child_available(i) || !line || line->available() == line_inactive) continue;
                std::uint8_t section = child_section[i];
                if ((i == 2 || i == 4) && simple_flow_element(application->child(i))) section = i == 2 ? 45 : 46;
                sections.push_back(section);
            }
        }
        if (!wizard) sections.push_back(32);
        return sections;
    }
    case group_value: {
        const std::uint8_t v = where_.value;
        process_value* value = values[v].value;
        const std::uint8_t flags = value ? value->value_flags() : 0;
        const std::uint8_t category = value ? value->input_category() : 0;
        const bool auxiliary = v >= first_auxiliary_value;
        byte_list sections = {33};
        if (flags & value_saturation_distance)
            sections.push_back(36);
        else if (category != 0)
            sections.push_back(auxiliary ? 37 : 34);
        else
            sections.push_back(auxiliary ? 38 : 35);
        // The threshold and totaliser menus answer per value whether it can have them.
        auto menu_allows = [&](bool registered, root_child menu_child) {
            Par* menu = registered ? settings_tree_->child(menu_child) : nullptr;
            return menu && menu->as_group() && menu->as_group()->child_available(v);
        };
        if (menu_allows(groups.threshold_menu != nullptr, root_thresholds)) sections.push_back(39);
        if (menu_allows(groups.totaliser_menu != nullptr, root_totalisers)) sections.push_back(40);
        return sections;
    }
    case group_inputs: return {41, 42};
    default:
        if (where_.group < single_section.size()) return {single_section[where_.group]};
        return {};
    }
}

// The toolbar: back, next and finish in the wizard; undo, redo, back, forward and the eleven screen
// groups in the editor. A disabled group stays disabled even when shown.
byte_list sett_qr7::get_navigation_state(std::uint8_t& mode)
{
    const serving_scope serving(*this);
    constexpr std::uint8_t last_wizard_step = 10;
    auto state_of = [](bool off) { return off ? button_disabled : button_up; };
    if (wizard) {
        mode = toolbar_wizard;
        return {state_of(where_.group == 0), state_of(where_.group == last_wizard_step), button_up};
    }
    mode = toolbar_editor;
    byte_list state = {state_of(undo_.undo_count == 0), state_of(undo_.redo_count == 0),
                       state_of(history.back_count == 0), state_of(history.forward_count == 0)};
    for (int group = 1; group <= last_screen_group; ++group)
        state.push_back(where_.group == group ? button_down : button_up);
    // The buttons stand in the order of their command codes.
    auto disable = [&](screen_group group) { state[go_to_group_command(group)] = button_disabled; };
    if (derived_.shown_value_count == 0) {
        disable(group_value);
        disable(group_archives);
        disable(group_main_screen);
    }
    if (derived_.input_value_count == 0) disable(group_inputs);
    // The text messages need the RS-485 port in its text-message mode, as their menu line does.
    if (!settings_tree_->child_available(root_text_messages)) disable(group_text_messages);
    return state;
}
