// A new document driven through `sett` as the screens drive it: the configurator of a main application
// answered step by step, the application's screen in the editor and its flow element panels, and user
// media written into the media block.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/applications/par_uklp.h"
#include "model/document/sett_qr7.h"
#include "model/file/media_chain.h"
#include "model/sett.h"
#include "tests/model/capturing_presenter.h"
#include "tests/model/file/media_record.h"

constexpr std::uint32_t configurator_item(int field) { return item_id{57, 0, 0, static_cast<std::uint8_t>(field)}; }
constexpr std::uint32_t installation_button(int application)
{
    return item_id{20, 0, static_cast<std::uint8_t>(application + 1), 5};
}
// A field of the upper (28, 45) or lower (30, 46) flow element panel of the current application.
constexpr std::uint32_t panel_item(int section, int field) { return item_id{static_cast<std::uint8_t>(section), 0, 0, static_cast<std::uint8_t>(field)}; }

// Opens the configurator of main application a, chooses the options one step after another and goes on
// after each, as its dialog does; the answer of the last press (7 when the installation was taken).
inline int configure_application(sett& document, int a, const std::vector<std::uint8_t>& options)
{
    int answer = document.press_item(installation_button(a));
    for (std::uint8_t option : options) {
        document.choose_option(configurator_item(3), option);
        answer = document.press_item(configurator_item(6));
    }
    return answer;
}

constexpr std::size_t main_application_at(int a) { return 1781 + 722 * static_cast<std::size_t>(a); }

struct configured_document {
    std::unique_ptr<sett> owner;
    sett_qr7& doc;
    capturing_presenter presenter;

    explicit configured_document(int type = settings_type_metric)
        : owner(new_settings(type)), doc(*static_cast<sett_qr7*>(owner.get()))
    {
    }

    Par_UklP& application(int a)
    {
        current_document = &doc;
        return *static_cast<Par_UklP*>(doc.groups.applications[static_cast<std::size_t>(a)]);
    }

    int configure(int a, const std::vector<std::uint8_t>& options) { return configure_application(*owner, a, options); }

    // The editor showing application a's screen.
    void show_application(int a)
    {
        doc.start_editor();
        current_document = &doc;
        doc.go_to_position(group_application, static_cast<std::uint8_t>(a), keep_position);
    }

    std::string caption(std::uint32_t item)
    {
        std::uint8_t flags = 0;
        return owner->query_item(item, flags);
    }
    std::uint8_t flags(std::uint32_t item)
    {
        std::uint8_t f = 0;
        owner->query_item(item, f);
        return f;
    }
    std::string edit_text(std::uint32_t item)
    {
        caption(item);
        return owner->get_edit_text();
    }
    string_list options(std::uint32_t item, std::uint8_t& chosen)
    {
        caption(item);
        return owner->get_option_list(chosen);
    }
    int type_in(std::uint32_t item, const std::string& text) { return owner->set_item_text(item, text, 0, 0); }
    int choose(std::uint32_t item, std::uint8_t index) { return owner->choose_option(item, index); }

    // Writes a user medium into the media block after those already there and reads the trees again: its
    // density table covers `low` to `high` kelvin.
    void add_medium(char letter, const std::string& name, float low, float high)
    {
        put_medium_record(doc.media, doc.media_index.length, static_cast<std::uint8_t>(letter), name, low, high);
        doc.read_trees();
    }
};
