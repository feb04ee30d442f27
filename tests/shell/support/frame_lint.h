// The lint of the frames: every registered frame and dialog is built on new metric and imperial settings,
// in the set-up wizard and in the editor, and its components are checked against the name grammar that
// binds them to the model. A fault is a line of text naming the document, the frame and the component.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <cctype>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/sett.h"
#include "platform/cell_grid.h"
#include "platform/check_list_box.h"
#include "platform/components.h"
#include "platform/controls.h"
#include "platform/lcd_picture.h"
#include "shell/child/registries.h"
#include "shell/child/tfr_child.h"
#include "shell/binding/component_names.h"
#include "shell/frames/sub_frames.h"
#include "shell/texts/language_tables.h"

namespace frame_lint {

// What a bound prefix may name, and its kind letter.
struct bound_kind {
    std::string_view prefix;
    char letter;   // the twelfth character; 0 for a title, which has none
    bool (*fits)(const QObject*);
};

template <class... T>
bool is_one_of(const QObject* component)
{
    return ((qobject_cast<const T*>(component) != nullptr) || ...);
}

inline const bound_kind bound_kinds[] = {
    {"aa_", 'a', is_one_of<platform::memo, platform::edit_box, QLabel>},
    {"bb_", 'b', is_one_of<QLabel, platform::cell_grid>},   // a link, or a row grid made at run time
    // A check box, or a user's check list of rights that frame 56 makes at run time.
    {"cc_", 'c', is_one_of<platform::check_box, platform::check_list_box>},
    {"dd_", 'd', is_one_of<platform::combo_box, platform::group_box, platform::radio_group>},
    {"ee_", 'e', is_one_of<platform::edit_box, platform::memo>},
    {"ff_", 'f', is_one_of<platform::lcd_picture>},
    {"gg_", 'g', is_one_of<platform::button>},
    {"hh_", 'h', is_one_of<platform::cell_grid, platform::scroll_box>},
    {"lb_", 0, is_one_of<QLabel>},
    // Companion labels: caption ("l") and unit ("u") labels of the control their name gives.
    {"al_", 'a', is_one_of<QLabel>},
    // A caption label, or frame 56's header strip, the right numbers over its users' check lists.
    {"cl_", 'c', is_one_of<QLabel, platform::check_list_box>},
    // A caption label, or frame 41's header strip, the input numbers over its rows' check lists.
    {"dl_", 'd', is_one_of<QLabel, platform::check_list_box>},
    {"el_", 'e', is_one_of<QLabel>},
    {"hl_", 'h', is_one_of<QLabel>},
    {"eu_", 'e', is_one_of<QLabel>},
};

inline const bound_kind* kind_of_prefix(const std::string& name)
{
    if (name.size() < 3)
        return nullptr;
    for (const bound_kind& kind : bound_kinds)
        if (name.compare(0, 3, kind.prefix) == 0)
            return &kind;
    return nullptr;
}

// Whether section `section` has field `field`; the lint of the screens' frames asks the model's field
// families, the framework's own test frames bind any field.
using field_rule = bool (*)(int section, int field);

inline bool is_companion(const bound_kind& kind)
{
    return kind.prefix[1] == 'l' || kind.prefix[1] == 'u';
}

// The faults of the components `holder` owns (a frame, sub-frame or dialog of section `section`), its
// sub-frames' included; `where` opens every fault's text. With `has_field`, every bound field must be
// one of the section's.
inline void lint_components(QObject& holder, int section, const std::string& where, std::vector<std::string>& faults,
                            field_rule has_field = nullptr)
{
    auto fault = [&](const std::string& name, const std::string& what) { faults.push_back(where + ": " + name + ": " + what); };
    const std::vector<QObject*> owned = platform::owned_components(&holder);
    std::map<std::string, int> seen;   // names in lower case
    for (QObject* component : owned) {
        const std::string name = component->objectName().toStdString();
        if (name.empty())
            continue;
        std::string lower = name;
        for (char& c : lower)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        if (++seen[lower] == 2)
            fault(name, "the name is used twice");
        if (auto* sub = qobject_cast<sub_frame*>(component))
            lint_components(*sub, section, where + ", " + name, faults, has_field);
        const bound_kind* kind = kind_of_prefix(name);
        if (!kind)
            continue;   // decoration: plain labels, shapes, panels, timers
        // An extra label of a device text: a bound label's name and the position of its character.
        if (qobject_cast<QLabel*>(component) && name.size() > 12 &&
            platform::find_component_as<QLabel>(&holder, QString::fromStdString(name.substr(0, 12))) &&
            name.find_first_not_of("0123456789", 12) == std::string::npos)
            continue;
        if (name.size() < 11 || name.find_first_not_of("0123456789abcdefABCDEF", 3) < 11) {
            fault(name, "no item id in characters 4 to 11");
            continue;
        }
        if (names::item_id_of(name).section != section)
            fault(name, "its section byte is not the frame's " + names::hex2(unsigned(section)));
        else if (has_field && !has_field(section, names::item_id_of(name).field))
            fault(name, "field " + names::hex2(names::item_id_of(name).field) + " is not one of section " +
                            names::hex2(unsigned(section)) + "'s");
        const bool member = kind->prefix == "dd_" && name.size() == 14;
        if (kind->letter == 0) {
            if (name.size() != 11)
                fault(name, "a title has no kind letter");
        } else if (name.size() < 12 || name[11] != kind->letter) {
            fault(name, std::string("the kind letter is not '") + kind->letter + "'");
        } else if (member) {
            if (!std::isdigit(static_cast<unsigned char>(name[12])) || !std::isdigit(static_cast<unsigned char>(name[13])))
                fault(name, "a set member ends in two decimal digits");
        } else if (name.size() != 12) {
            fault(name, "characters after the kind letter");
        }
        const bool fits = member ? is_one_of<platform::radio_button, platform::check_box>(component) : kind->fits(component);
        if (!fits)
            fault(name, "its prefix does not fit a " + std::string(component->metaObject()->className()));
        // The control of a companion whose item is a grid cell is a row the frame makes at run time.
        if (is_companion(*kind) && names::item_id_of(name).cell == 0) {
            const std::string control = names::companion(name, name[0]);
            if (!platform::find_component(&holder, QString::fromStdString(control)))
                fault(name, "a companion label without its control " + control);
        }
        if (kind->prefix == "dd_" && qobject_cast<platform::group_box*>(component) &&
            !platform::find_component(&holder, QString::fromStdString(names::member(name, 0))))
            fault(name, "a set without its first member " + names::member(name, 0));
    }
}

// The faults of one built frame or dialog, its language rows included.
inline std::vector<std::string> lint_frame(QObject& frame, int section, const std::string& language_form,
                                           const std::string& where, field_rule has_field = nullptr)
{
    std::vector<std::string> faults;
    if (names::frame_section(frame.objectName().toStdString()) != section)
        faults.push_back(where + ": the frame's name " + frame.objectName().toStdString() + " does not give its number");
    lint_components(frame, section, where, faults, has_field);
    for (const text_row& row : language_rows(language_form))
        for (const char* target : {row.place == text_place::form_caption ? nullptr : row.target, row.reference, row.reference2})
            if (target && !platform::find_component(&frame, QString::fromUtf8(target)))
                faults.push_back(where + ": the language row of text " + std::to_string(row.text) + " names " +
                                 target + ", which the frame lacks");
    return faults;
}

// New settings of `type`, in the editor when `editor` (the wizard finished, its question answered Yes).
inline std::unique_ptr<sett> new_document(settings_type type, bool editor)
{
    std::unique_ptr<sett> document = new_settings(type);
    if (editor) {
        set_message_presenter([](const std::string&, int) { return true; });
        document->run_command(command_wizard_finish);
    }
    return document;
}

// The four documents every frame is built on: new metric and imperial settings, in the wizard and in
// the editor.
struct document_kind {
    const char* what;
    settings_type type;
    bool editor;
};
inline constexpr document_kind document_kinds[] = {
    {"metric wizard", settings_type_metric, false},
    {"imperial wizard", settings_type_imperial, false},
    {"metric editor", settings_type_metric, true},
    {"imperial editor", settings_type_imperial, true},
};

// Builds every frame and dialog of `registry` on each of the four documents and lints it. A model
// message shown while a frame is built is a fault too: a refresh shows none.
inline std::vector<std::string> lint_registry(const frame_registry& registry, field_rule has_field = nullptr)
{
    std::vector<std::string> faults;
    for (const document_kind& kind : document_kinds) {
        no_main_window host;
        frame_registry none;
        TfrChild child(host, new_document(kind.type, kind.editor), none);
        std::uint8_t mode = toolbar_wizard;
        child.document().get_navigation_state(mode);
        if (mode != (kind.editor ? toolbar_editor : toolbar_wizard))
            faults.push_back(std::string(kind.what) + ": the document is not in that mode");
        std::vector<std::string> messages;
        set_message_presenter([&](const std::string& text, int) {
            messages.push_back(text);
            return false;
        });
        auto lint = [&](const std::string& where, auto make) {
            messages.clear();
            try {
                std::unique_ptr<bound_host> made(make());
                if (!made)
                    return;
                made->refresh_frame();
                auto* frame = dynamic_cast<QObject*>(made.get());
                for (auto& f : lint_frame(*frame, made->section(), made->language_form(), where, has_field))
                    faults.push_back(std::move(f));
            } catch (const std::exception& error) {
                faults.push_back(where + ": the layout does not build: " + error.what());
            }
            for (const std::string& message : messages)
                faults.push_back(where + ": a message while it is built: " + message);
        };
        for (int section : registry.sections())
            lint(std::string(kind.what) + ", frame " + std::to_string(section),
                 [&] { return registry.make_frame(section, child, child.document()); });
        for (int id : registry.popup_ids())
            lint(std::string(kind.what) + ", dialog " + std::to_string(id),
                 [&] { return registry.make_dialog(id, child, child.document()); });
        set_message_presenter({});
    }
    return faults;
}

}  // namespace frame_lint
