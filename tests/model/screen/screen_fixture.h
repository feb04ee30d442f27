// A document to drive the screen engine in: the exchange area is set as query_item, get_item_hint and
// the edit engine set it, and the trees can be swapped for trees that tell where a walk arrived.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "model/screen/screen_engine.h"
#include "model/document/sett_qr7.h"
#include "model/sett.h"
#include "model/tree/context.h"
#include "model/tree/par.h"
#include "tests/model/document/fake_values.h"

// The id of field `field` of block `instance` of a section's frame, in grid cell `cell`.
constexpr std::uint32_t frame_item(int section, int instance, int field, int cell = 0)
{
    return item_id{static_cast<std::uint8_t>(section), static_cast<std::uint8_t>(cell),
                   static_cast<std::uint8_t>(instance), static_cast<std::uint8_t>(field)};
}

// A root that answers every walk itself: its caption is the path it was given ("4.0.17"), its help
// text "help " and the path, and an edit answers `edit_answer`.
struct echo_root final : Par_Gr {
    std::uint8_t edit_answer = answer_value_changed;
    std::uint8_t kind_seen = 0;
    int walks = 0;
    echo_root() : Par_Gr("", 0) {}
    std::uint8_t menu_action(std::uint8_t, std::uint8_t, std::uint8_t) override
    {
        tree_context& doc = *current_document;
        ++walks;
        kind_seen = doc.presentation_kind;
        std::string path;
        for (std::uint8_t b : doc.item_path) {
            if (b == path_end) break;
            path += (path.empty() ? "" : ".") + std::to_string(b);
        }
        switch (doc.operation) {
        case operation_caption: doc.caption = path; return answer_nothing;
        case operation_help: doc.caption = "help " + path; return answer_nothing;
        case operation_edit: return edit_answer;
        default: return answer_popup_rebuild;
        }
    }
};

struct screen_fixture {
    std::unique_ptr<sett> owner;
    sett_qr7& doc;
    fake_values values;
    std::unique_ptr<Par_Gr> kept_settings, kept_admin;

    explicit screen_fixture(int type = settings_type_metric)
        : owner(new_settings(type)), doc(*static_cast<sett_qr7*>(owner.get()))
    {
    }
    ~screen_fixture()
    {
        if (kept_settings) doc.exchange_settings_tree(std::move(kept_settings));
        if (kept_admin) doc.exchange_admin_tree(std::move(kept_admin));
        for (auto& entry : doc.values) entry.value = nullptr;
        doc.groups.totaliser_menu = nullptr;
    }

    // Both trees answer with the paths they are given.
    std::pair<echo_root*, echo_root*> echo_trees()
    {
        auto settings = std::make_unique<echo_root>();
        auto admin = std::make_unique<echo_root>();
        std::pair<echo_root*, echo_root*> roots{settings.get(), admin.get()};
        kept_settings = doc.exchange_settings_tree(std::move(settings));
        kept_admin = doc.exchange_admin_tree(std::move(admin));
        return roots;
    }

    // The fake process values and totaliser masks take the place of the document's.
    void use_fake_values()
    {
        for (int v = 0; v < process_value_count; ++v) doc.values[v].value = values.table[v].value;
        doc.groups.totaliser_menu = &values.masks;
    }

    // The position, in the editor or in the wizard, with the derived tables that go with it.
    void at(int group, int system = 0, int value = 0, bool wizard = false)
    {
        doc.wizard = wizard ? 1 : 0;
        doc.place_at(position{static_cast<std::uint8_t>(group), static_cast<std::uint8_t>(system),
                              static_cast<std::uint8_t>(value)});
        doc.run_derived_tables();
    }

    // One operation of the engine, with the exchange area as the document's operations leave it.
    std::uint8_t run(std::uint32_t id, screen_operation operation, bool secondary = false)
    {
        current_document = &doc;
        doc.operation = operation;
        if (operation == operation_caption) {
            doc.item_flags = item_shown | item_enabled | item_editable;
            doc.option_list.clear();
            doc.grid_layout.clear();
        } else {
            doc.item_flags = secondary ? item_secondary : 0;
            if (operation == operation_help) doc.caption.clear();
        }
        run_screen_engine(doc, id);
        return doc.operation;
    }
    std::string caption(std::uint32_t id)
    {
        run(id, operation_caption);
        return doc.caption;
    }
};
