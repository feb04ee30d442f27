// Every screen of the program on every kind of settings: new metric and imperial settings in the set-up
// wizard and in the editor, and each typical settings file in the editor (a settings file opens there).
// A screen group is reached as the review tool reaches it: in the editor with its "Go to" command, in the
// wizard with that many steps forward. A dialog is opened by the item that opens it on its screen.
#pragma once

#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "model/applications/par_kand.h"
#include "model/applications/popup58.h"
#include "model/document/sett_qr7.h"
#include "model/sett.h"
#include "model/sett_fields.h"
#include "app/typical_settings.h"
#include "screens/screen_frames.h"

// Every frame and dialog the program registers.
inline frame_registry& every_frame()
{
    static frame_registry frames = [] {
        frame_registry made;
        register_screen_frames(made);
        return made;
    }();
    return frames;
}

struct settings_source {
    const char* name;
    int typical;   // the typical settings file, or -1 for new settings
    int type;      // the unit set of new settings
};

inline constexpr settings_source every_settings_source[] = {
    {"new_metric", -1, settings_type_metric},
    {"new_imperial", -1, settings_type_imperial},
    {"typical_0_tervin_metric", 0, 0},
    {"typical_1_tervin_imperial", 1, 0},
    {"typical_2_korvex_b_metric", 2, 0},
    {"typical_3_korvex_b_imperial", 3, 0},
    {"typical_4_orifice_metric", 4, 0},
    {"typical_5_orifice_imperial", 5, 0},
};

// A source's settings in the wizard or in the editor.
struct settings_place {
    const settings_source* source;
    bool editor;
    std::string name() const { return std::string(source->name) + (editor ? "_editor" : "_wizard"); }
};

// The place's name in a test's name.
inline void PrintTo(const settings_place& place, std::ostream* out) { *out << place.name(); }

inline std::vector<settings_place> every_settings_place()
{
    std::vector<settings_place> places;
    for (const settings_source& source : every_settings_source)
        for (bool editor : {false, true})
            if (editor || source.typical < 0) places.push_back({&source, editor});
    return places;
}

// The document of a place.
inline std::unique_ptr<sett> open_settings(const settings_place& place)
{
    if (place.source->typical >= 0) {
        const std::span<const std::uint8_t> file = typical_settings_file(place.source->typical);
        return read_settings_file(byte_list(file.begin(), file.end()));
    }
    std::unique_ptr<sett> document = new_settings(place.source->type);
    if (place.editor) document->run_command(command_wizard_finish);
    return document;
}

struct screen_ref {
    bool dialog;
    int number;   // screen group, or popup id
    std::string name() const { return (dialog ? "dialog:" : "group:") + std::to_string(number); }
};

// The screen groups of the wizard or of the editor, then every dialog.
inline std::vector<screen_ref> every_screen(bool editor)
{
    std::vector<screen_ref> screens;
    for (int group = editor ? 1 : 0; group <= (editor ? 11 : 10); ++group) screens.push_back({false, group});
    for (int popup_id = popup_first; popup_id <= popup_last; ++popup_id) screens.push_back({true, popup_id});
    return screens;
}

// Opens pop-up `popup_id` as its screen opens it; whether it opened.
inline bool open_popup(sett& document, int popup_id)
{
    switch (popup_id) {
    case popup_configurator: return document.press_item(item_id{20, 0, 1, systems_screen_field::installation}) == popup_id;
    case popup_new_value: return document.press_item(item_id{22, 0, 1, systems_results_field::add_to_main}) == popup_id;
    case popup_formula:
        // Over a new value made a computed one: its button that edits the formula.
        if (!open_popup(document, popup_new_value)) return false;
        document.choose_option(item_id{popup_new_value, 0, 0, new_value_field::type}, type_computed);
        return document.press_item(item_id{popup_new_value, 0, 0, new_value_field::edit_formula}) == popup_id;
    case popup_new_user: return document.press_item(item_id{56, 0, 0, admin_field::new_user}) == popup_id;
    case popup_user_password: {
        // A user to ask the name and password of, as a settings file would hold one.
        auto& doc = static_cast<sett_qr7&>(document);
        std::memcpy(doc.users.users[0].name.data(), "Engineer", 8);
        doc.read_trees();
        doc.reset_undo();
        document.click_item(item_id{56, 1, 0, admin_field::users}, false);
        return document.run_command(answer_command(1)) == popup_id;
    }
    case popup_admin_password: return document.press_item(item_id{56, 0, 0, admin_field::admin_password}) == popup_id;
    case popup_website_password: return document.press_item(item_id{54, 0, 0, other_settings_field::website_password}) == popup_id;
    default: return false;
    }
}

// Takes the document to a screen group, or opens a dialog's pop-up; whether the dialog's pop-up opened.
inline bool reach_screen(sett& document, bool editor, screen_ref screen)
{
    if (screen.dialog) return open_popup(document, screen.number);
    if (editor)
        document.run_command(go_to_group_command(screen.number));
    else
        for (int step = 0; step < screen.number; ++step) document.run_command(command_wizard_next);
    return true;
}
