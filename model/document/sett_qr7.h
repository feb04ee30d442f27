// The settings document: the settings image, users area and user media block with the parameter trees
// that give them meaning, the screen position, the undo ring and the tables derived from them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/document/derived_tables.h"
#include "model/document/group_registry.h"
#include "model/document/popups.h"
#include "model/document/position.h"
#include "model/document/tree_interfaces.h"
#include "model/document/users_area.h"
#include "model/file/file_layout.h"
#include "model/file/media_chain.h"
#include "model/lcd/lcd.h"
#include "model/sett.h"

class unit_table;

constexpr int model_type_k316 = 1;
constexpr int undo_ring_size = 16;
constexpr std::uint8_t undo_step_limit = undo_ring_size - 1;   // one entry always holds the present state
constexpr std::uint8_t keep_position = 255;                    // go_to_position: keep this part
constexpr std::uint32_t default_service_code = 4082635;
constexpr std::uint32_t default_admin_password = 1;   // a one-digit password

class sett_qr7 final : public sett {
public:
    // A document of `type` (6 metric, 7 imperial) with its trees built; its image, users area and media
    // block are zero until new_settings or the file reader fill them. About 1.3 MB: allocate it on the heap.
    explicit sett_qr7(int type);
    ~sett_qr7() override;
    sett_qr7(const sett_qr7&) = delete;
    sett_qr7& operator=(const sett_qr7&) = delete;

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
    // The trees, the media index and the derived tables from the image, users area and media block.
    void read_trees();
    void run_derived_tables();
    // Editor mode at screen group 1 with a fresh position history.
    void start_editor();
    // Empties the undo ring and keeps the present state as its only snapshot; no changes.
    void reset_undo();

    // Moves the editor to a position (keep_position keeps that part) and records it in the history;
    // answers 3 when the position changed, else 0.
    std::uint8_t go_to_position(std::uint8_t group, std::uint8_t system, std::uint8_t value);
    // Records the present state in the undo ring when the settings differ from the entry in use; nothing
    // while a pop-up is open.
    void take_snapshot();
    // Settings image, media block and users area from ring entry `entry`, then the trees from them; the
    // position stays.
    void restore(int entry);
    int entry_in_use() const { return ring_position % undo_ring_size; }

    // Registration of the pop-ups, questions and import requests made during an action.
    void push_popup(popup* opened);
    void raise_question(context* asked);
    void request_import(import_request* request);

    // Current-item exchange area, written by the screen engine, the pop-ups and the edit engine.
    std::array<std::uint8_t, 10> item_path{};
    std::uint8_t operation = 0;
    std::uint8_t presentation_kind = 0;
    std::uint8_t cell = 0;
    std::uint8_t item_flags = 0;
    std::uint8_t chosen_index = 255;
    std::uint8_t x = 0, y = 0;
    string_list option_list;
    std::string caption;
    std::string value_text;
    std::string unit_text;
    const char* entered_text = nullptr;   // valid only during set_item_text
    int selection_length = 0;
    int selection_start = 0;
    lcd_buffer lcd{};
    byte_list grid_layout;

    // Identity and trees.
    int model_type = model_type_k316;
    std::uint8_t converted = 0;
    std::uint8_t input_count = 12;
    std::uint8_t rtd_input_count = 3;
    std::uint8_t state_input_count = 3;
    std::uint8_t analog_input_count = 9;
    std::uint8_t current_output_count = 2;
    std::unique_ptr<Par_Gr> settings_tree;   // Param
    std::unique_ptr<Par_Gr> admin_tree;      // Par_MAdm

    // Filled by the trees while they are built.
    group_registry groups;
    process_value_table values;
    std::vector<Par_OpKan*> selectable_groups;
    std::array<std::uint8_t, auxiliary_value_count> auxiliary_order{0, 1, 2, 3, 4, 5, 6, 7};

    // Formula pool: it begins where the tree's fixed layout ends.
    std::uint32_t tree_end = 0;

    // Stored data.
    media_chain media_index;   // rebuilt from the media block; media_index.length is the media length
    std::array<std::uint8_t, image_reserved_size> image{};
    std::array<std::uint8_t, media_block_size> media{};
    users_area users;

    // Pop-ups and questions.
    std::array<popup*, popup_stack_size> popups{};   // owned; the top is popups[popup_count - 1]
    std::uint8_t popup_count = 0;
    context* question = nullptr;        // owned
    import_request* import = nullptr;   // owned

    derived_tables derived;

    // Units.
    const unit_table* units = nullptr;   // the table in force
    bool imperial = false;
    std::uint8_t unit_count = 86;
    float pressure_min = 0, pressure_max = 0, temperature_min = 0, temperature_max = 0;

    // Position.
    std::uint8_t wizard = 0;
    position where;
    position_history history;

    // Undo ring.
    std::unique_ptr<std::uint8_t[]> undo_ring;   // undo_ring_size snapshots of snapshot_size bytes
    std::uint8_t ring_position = 0;
    std::uint8_t undo_count = 0;
    std::uint8_t redo_count = 0;
    std::int32_t changes = 0;   // may go below zero when undoing past a save

    // Writes the snapshot of the present state into ring entry `entry`.
    void store_snapshot(int entry);
    std::uint8_t* snapshot(int entry) { return undo_ring.get() + static_cast<std::size_t>(entry) * snapshot_size; }

private:
    void set_unit_set(bool imperial_units);

    // The edit engine behind the five edit operations, with the item flags' secondary mark set.
    int run_edit_engine(std::uint32_t item_id);
    int answer_pending_question(std::uint8_t index);
    int close_popup();
    // Deletes `finished` wherever it stands on the stack.
    void remove_popup(popup* finished);
    void delete_refused_popups();
    // The pop-up that the action opened, if it is still open.
    popup* opened_popup() const;
    void free_question();
    void free_import_request();

    int wizard_command(std::uint8_t code);
    int editor_command(std::uint8_t code);
    bool wizard_move(bool forward);
    bool wizard_skips() const;
    void normalise_position();
    position stored_position(int entry);
    int undo();
    int redo();

    std::vector<popup*> refused_popups_;   // made while the stack was full; deleted after the action
    popup* first_opened_ = nullptr;        // the first pop-up pushed during the running action
    context* answering_ = nullptr;         // the question whose answer is running
};
