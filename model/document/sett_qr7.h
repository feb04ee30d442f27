// The settings document: the stored settings with the parameter trees that give them meaning, the
// exchange area and services that the trees reach through their context, the screen position, the undo
// ring and the tables derived from them all.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/document/derived_tables.h"
#include "model/document/document_formulas.h"
#include "model/document/operation_scope.h"
#include "model/document/position.h"
#include "model/document/screen_engine.h"
#include "model/document/undo_ring.h"
#include "model/file/stored_settings.h"
#include "model/sett.h"
#include "model/tree/context.h"
#include "model/tree/node_arena.h"

class Par_Gr;

constexpr std::uint32_t default_service_code = 4082635;
constexpr std::uint32_t default_admin_password = 1;   // a one-digit password

class sett_qr7 final : public sett, public tree_context, public stored_settings {
public:
    // A document of a settings_type with its trees built; its stored settings are zero until new_settings
    // or the file reader fill them; `engine` answers the items of the section frames. About 1.3 MB:
    // allocate it on the heap.
    sett_qr7(int type, screen_engine engine);
    ~sett_qr7() override;

    byte_list get_navigation_state(std::uint8_t& mode) override;
    byte_list get_screen_sections() override;
    std::string query_item(std::uint32_t item_id, std::uint8_t& flags) override;
    string_list get_option_list(std::uint8_t& chosen) override;
    std::string get_edit_text() override;
    std::string get_unit_text(std::string& unit) override;
    std::string get_edit_selection(int& selection_length, int& selection_start) override;
    byte_list get_lcd_picture() override;
    byte_list get_grid_layout() override;
    std::string get_item_hint(std::uint32_t item_id) override;
    int run_command(std::uint8_t command_code) override;
    int click_item(std::uint32_t item_id, bool secondary) override;
    int press_item(std::uint32_t item_id) override;
    int choose_option(std::uint32_t item_id, std::uint8_t index) override;
    int set_item_text(std::uint32_t item_id, const std::string& text, int selection_length,
                      int selection_start) override;
    int click_picture(std::uint32_t item_id, bool secondary, std::uint8_t x, std::uint8_t y) override;
    int import_file(const byte_list& file) override;
    string_list get_answer_list() override;
    byte_list save_file() override;
    std::string export_text() override;
    int get_model_type() override;
    int get_usage_mask() override;
    bool is_modified() override;
    bool is_from_older_version() override;

    // Every parameter's default into the image, the default users area, an empty media block and the
    // wizard at step 0.
    void set_defaults();
    // The same from an image that set_defaults wrote for another document of the same unit set and
    // device language: the trees keep the values they were built with until read_trees reads them.
    void take_defaults(const std::array<std::uint8_t, image_reserved_size>& defaults);
    // The trees, the media index and the derived tables from the stored settings.
    void read_trees();
    void run_derived_tables();
    // Editor mode at screen group 1 with a fresh position history.
    void start_editor();
    // Empties the undo ring and keeps the present state as its only snapshot; no changes.
    void reset_undo();

    std::uint8_t go_to_position(std::uint8_t group, std::uint8_t system, std::uint8_t value) override;
    void set_position_value(std::uint8_t value) override { where_.value = value; }
    void restore_snapshot() override;
    std::span<const std::pair<std::uint8_t, std::uint8_t>> totaliser_pair_list() const override
    {
        return derived_.totaliser_pairs;
    }
    std::span<const std::uint8_t> active_value_list() const override { return derived_.active_values; }
    std::span<const std::uint8_t> active_row_length_list() const override { return derived_.active_row_lengths; }
    std::span<const std::uint8_t> totaliser_code_list() const override { return derived_.totaliser_codes; }
    std::span<const std::uint8_t> totaliser_row_length_list() const override { return derived_.totaliser_row_lengths; }
    std::uint8_t position_value() const override { return where_.value; }
    std::span<const std::uint8_t> input_value_list() const override
    {
        return std::span(derived_.input_values).first(derived_.input_value_count);
    }
    int take_main_screen_choice() override;
    void refresh_tree() override;
    users_area& stored_users() override { return users; }
    std::span<const std::uint8_t> users_by_name() const override
    {
        return std::span(derived_.user_order).first(derived_.user_count);
    }
    // Records the present state in the undo ring when the settings differ from the entry in use; nothing
    // while a pop-up is open. `media_as_stored`: the caller knows that the media block holds what the
    // ring stored last (an edit hands on what its action knew as it began); else the block is compared.
    void take_snapshot(bool media_as_stored = false);
    // The stored settings from ring entry `entry`, then the trees from them; the position stays.
    void restore(int entry);

    // What the document knows of its stored settings now (the tests read it).
    const known_state& known() const { return known_; }

    // The trees; the arena that holds their parameters belongs to the document.
    Par_Gr* settings_tree() const { return settings_tree_.get(); }   // Param
    Par_Gr* admin_tree() const { return admin_tree_.get(); }         // Par_MAdm
    // A test plants a tree of its own in place of one; each answers the tree it replaced.
    std::unique_ptr<Par_Gr> exchange_settings_tree(std::unique_ptr<Par_Gr> tree);
    std::unique_ptr<Par_Gr> exchange_admin_tree(std::unique_ptr<Par_Gr> tree);
    // Where the tree's fixed layout ends in the image and the formula pool begins.
    std::uint32_t tree_end() const { return tree_end_; }

    // The file reader marks settings read through a version-table row converted from an older layout.
    void set_from_older_version(std::uint8_t converted) { from_older_version = converted; }

    const derived_tables& derived() const { return derived_; }
    // The main screen's cell chosen with a click, and its system.
    void select_main_screen_cell(std::uint32_t cell, std::uint8_t system)
    {
        derived_.selected_cell = cell;
        derived_.selected_system = system;
    }

    const position& where() const { return where_; }
    // Puts the document at `where` as it stands, without the checks and the history of go_to_position
    // (tests and the fuzzer place it so).
    void place_at(const position& where) { where_ = where; }

    const undo_ring& undo() const { return undo_; }

    // Changes since the last save (below zero when undoing past it); a look at the saved bytes that is no
    // save puts the count back.
    std::int32_t changes() const { return changes_; }
    void set_changes(std::int32_t count) { changes_ = count; }

private:
    // The trees, their parameters in the arena, which goes after them.
    node_arena tree_memory;
    std::unique_ptr<Par_Gr> settings_tree_;   // Param
    std::unique_ptr<Par_Gr> admin_tree_;      // Par_MAdm
    std::uint32_t tree_end_ = 0;              // where the tree's fixed layout ends and the formula pool begins

    // Read through a version-table row marked as converted from an older layout.
    std::uint8_t from_older_version = 0;

    derived_tables derived_;
    // What the formulas see of the document (their environment), and what they offer other groups.
    document_formulas formula_side{*this};

    // Position.
    position where_;
    position_history history;

    undo_ring undo_;
    std::int32_t changes_ = 0;   // may go below zero when undoing past a save

    // Every action takes it as it begins (operation_scope); reading or replacing the settings as a whole
    // forgets it.
    known_state known_;
    friend class operation_scope;

    // What new settings hold besides the image: the default users area, an empty media block, the wizard
    // at step 0.
    void set_default_stored_state();
    // The caption (operation_caption) or the help text (operation_help) of an item into the exchange area:
    // from the top pop-up when one is open, else from the screen engine.
    void describe_item(std::uint32_t item_id, screen_operation asked);
    // The item flags that query_item would answer for the item now.
    std::uint8_t flags_of(std::uint32_t item_id);
    // An edit sent to an item that does not take it (hidden, disabled, or not editable for a typed text):
    // like every action it ends the pending question and import request, and it changes nothing.
    int refuse_edit();

    // The edit engine behind the five edit operations, with the item flags' secondary mark set; `known`
    // is what the action knew as it began.
    int run_edit_engine(std::uint32_t item_id, const known_state& known);
    int answer_pending_question(std::uint8_t index);
    int close_popup();

    screen_engine engine_;

    int wizard_command(std::uint8_t code);
    int editor_command(std::uint8_t code);
    bool wizard_move(bool forward);
    bool wizard_skips() const;
    void normalise_position();
    int undo_step();
    int redo_step();
};
