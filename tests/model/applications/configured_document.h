// A new document driven through `sett` as the screens drive it: the configurator of a main application
// answered step by step, the application's screen in the editor and its flow element panels, and user
// media written into the media block.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/applications/par_uklp.h"
#include "model/document/sett_qr7.h"
#include "model/file/media_chain.h"
#include "model/sett.h"
#include "tests/model/capturing_presenter.h"

constexpr std::uint32_t configurator_item(int field) { return item_id{57, 0, 0, static_cast<std::uint8_t>(field)}; }
constexpr std::uint32_t installation_button(int application)
{
    return item_id{20, 0, static_cast<std::uint8_t>(application + 1), 5};
}
// A field of the upper (28, 45) or lower (30, 46) flow element panel of the current application.
constexpr std::uint32_t panel_item(int section, int field) { return item_id{static_cast<std::uint8_t>(section), 0, 0, static_cast<std::uint8_t>(field)}; }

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

    // Opens the configurator of application a, chooses the options one step after another and goes on
    // after each; the answer of the last press (7 when the installation was taken).
    int configure(int a, const std::vector<std::uint8_t>& options)
    {
        EXPECT_EQ(owner->press_item(installation_button(a)), popup_configurator);
        int answer = answer_nothing;
        for (std::uint8_t option : options) {
            EXPECT_EQ(owner->choose_option(configurator_item(3), option), answer_items_changed);
            answer = owner->press_item(configurator_item(6));
        }
        return answer;
    }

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
        std::uint8_t* rec = doc.media.data() + doc.media_index.length;
        std::memset(rec, 0, media_piece_size);
        rec[2] = media_piece_size;
        rec[4] = static_cast<std::uint8_t>(letter);
        std::memcpy(rec + 5, name.data(), std::min<std::size_t>(name.size(), media_name_size));
        rec[18] = 38;   // the enthalpy table's offset
        rec[20] = 2;
        const float density_table[] = {low, 1000.0f, high, 900.0f};
        std::memcpy(rec + 22, density_table, sizeof density_table);
        rec[38] = 2;
        const float enthalpy_table[] = {low, 10.0f, high, 500.0f};
        std::memcpy(rec + 40, enthalpy_table, sizeof enthalpy_table);
        const std::uint16_t sum = media_record_checksum(std::span(doc.media).subspan(doc.media_index.length, media_piece_size));
        rec[0] = static_cast<std::uint8_t>(sum);
        rec[1] = static_cast<std::uint8_t>(sum >> 8);
        doc.read_trees();
    }
};
