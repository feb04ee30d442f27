// What the parameter tree sees of its document: the current-item exchange area that one operation fills
// and reads, the unit set, the counts fixed by the device model, the groups and values that register
// themselves while the tree is built, the pop-ups and requests that an action raises, and moving the
// screen position. The document inherits it; every parameter reaches its document through
// current_document, so the fields read the same from parameter code and from the document.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "model/file/users_area.h"
#include "model/formula/formula_book.h"
#include "model/lcd/lcd.h"
#include "model/sett.h"
#include "model/tree/group_registry.h"
#include "model/tree/popups.h"
#include "model/units/unit_set.h"

class Par_OpKan;

// An item path: the child indexes from a tree's root to the addressed item, ended by path_end. While the
// walk goes down, it marks each level it has entered with path_entered.
constexpr int path_size = 10;
constexpr std::uint8_t path_end = 255;
constexpr std::uint8_t path_entered = 0x80;
constexpr std::uint8_t path_index = 0x7F;
using item_path_bytes = std::array<std::uint8_t, path_size>;

// The operation asked of the screen engine and of the walk (the operation byte on the way in).
enum screen_operation : std::uint8_t {
    operation_caption = 1,      // caption, flags, value, unit and options of the item
    operation_help = 2,         // the item's help text, into the caption
    operation_edit = 3,         // the edit in the exchange area
    operation_popup_done = 4,   // the pop-up that the item opened has finished
};

// The exchange area of the current item: written by the screen engine, a pop-up or the edit engine during
// one operation, and read by the document's getters.
struct exchange_area {
    item_path_bytes item_path{};
    std::uint8_t operation = 0;   // a screen_operation on the way in; after an edit, its answer code
    std::uint8_t presentation_kind = 0;
    std::uint8_t item_cell = 0;   // the grid cell of the item id, for the rows of the administration screen
    std::uint8_t item_flags = 0;  // item_flag bits; on the way in item_secondary marks the secondary button
    std::uint8_t chosen_index = 255;   // the option given to choose_option; the selected one of fill
    std::uint8_t picture_x = 0, picture_y = 0;   // the point given to click_picture
    string_list option_list;     // also the answers of the pending question
    std::string caption;         // get_item_hint leaves the help text here
    std::string value_text;
    std::string unit_text;
    const char* entered_text = nullptr;   // valid only during set_item_text
    int selection_length = 0;
    int selection_start = 0;
    lcd_buffer lcd{};
    byte_list grid_layout;
};

constexpr int model_type_k316 = 1;

// The screen groups of the editor; in the set-up wizard the group byte of a position is the step.
enum screen_group : std::uint8_t {
    group_systems = 0,               // frame 20
    group_systems_and_results = 1,   // frame 22
    group_application = 2,           // one main application and its flow panels
    group_value = 3,                 // one process value and its panels
    group_inputs = 4,                // frames 41 and 42
    group_relays = 5,
    group_archives = 6,
    group_main_screen = 7,           // the display screens
    group_other_settings = 8,        // current outputs, communication and other settings
    group_text_messages = 9,
    group_media = 10,
    group_administration = 11,
    last_screen_group = group_administration,
};

constexpr std::uint8_t keep_position = 255;   // go_to_position: keep this part
constexpr int no_main_screen_choice = -1;      // take_main_screen_choice: no cell is selected

class tree_context : public exchange_area, public unit_set, public pending_requests {
public:
    tree_context(const tree_context&) = delete;
    tree_context& operator=(const tree_context&) = delete;

    // Identity, and the dimension counts of the device model.
    int model_type = model_type_k316;
    std::uint8_t input_count = 12;
    std::uint8_t rtd_input_count = 3;
    std::uint8_t state_input_count = 3;
    std::uint8_t analog_input_count = 9;
    std::uint8_t current_output_count = 2;

    // Filled by the trees while they are built.
    group_registry groups;
    process_value_table values;
    std::vector<Par_OpKan*> selectable_groups;
    // The auxiliary values: the auxiliary index at each display position, and how many belong to no
    // application; rebuilt by their group after every read and change.
    std::array<std::uint8_t, auxiliary_value_count> auxiliary_order{0, 1, 2, 3, 4, 5, 6, 7};
    std::uint8_t free_auxiliary_values = auxiliary_value_count;

    // The set-up wizard is running (1) or the editor (0).
    std::uint8_t wizard = 0;

    popup_stack popups;

    // The formula leaves of the trees, their pool in the image and the formula data derived from them.
    formula_book formulas;

    // Moves the editor to a screen position (keep_position keeps that part) and records it in the history;
    // answers answer_structure when the position changed, else answer_nothing.
    virtual std::uint8_t go_to_position(std::uint8_t group, std::uint8_t system, std::uint8_t value) = 0;
    // The process value of the screen position becomes `value`, without a move in the history: a pop-up
    // about one value shows it.
    virtual void set_position_value(std::uint8_t value) = 0;
    // The settings of the undo ring's entry in use (the state after the last recorded change) and the
    // position's value stored with it: what a cancelled pop-up leaves, since no entry is made while a
    // pop-up is open.
    virtual void restore_snapshot() = 0;

    // The lists the document derives after every change that groups offer as choices: the totalisers that
    // are on as (value, variant) pairs ended by (255, 0); the active values, in rows of at most 8 (a new
    // row for each application) whose lengths end with 0.
    virtual std::span<const std::pair<std::uint8_t, std::uint8_t>> totaliser_pair_list() const = 0;
    virtual std::span<const std::uint8_t> active_value_list() const = 0;
    virtual std::span<const std::uint8_t> active_row_length_list() const = 0;
    // The totaliser codes 4 x base + variant of the totalisers that are on, in rows of at most 7 (a new
    // row for each application) whose lengths end with 0.
    virtual std::span<const std::uint8_t> totaliser_code_list() const = 0;
    virtual std::span<const std::uint8_t> totaliser_row_length_list() const = 0;
    // The process value of the screen position, and the values that need a measuring input (at most 23,
    // in number order): the input assignment shows the inputs of one of them.
    virtual std::uint8_t position_value() const = 0;
    virtual std::span<const std::uint8_t> input_value_list() const = 0;
    // The users area of the stored settings, which the administration tree works on directly, and its
    // users in ascending order of their names: their slot numbers + 1, one per user.
    virtual users_area& stored_users() = 0;
    virtual std::span<const std::uint8_t> users_by_name() const = 0;

    // The item of the main screen grid's selected cell as a main screen row code (model/display), and the
    // selection forgotten: no_main_screen_choice without a selected cell, 255 (an empty row) for a cell
    // that stands for nothing now.
    virtual int take_main_screen_choice() = 0;
    // Brings the settings image up to date with the tree after a change that no edit walk made (the
    // answer of a question).
    virtual void refresh_tree() = 0;

protected:
    tree_context() = default;
    ~tree_context() = default;
};

// The document that the model is serving. Every operation that reaches parameter code names its
// document here first and puts the previous one back when it ends; null when none is being served.
extern tree_context* current_document;

// Names a document as the one being served for the length of a scope.
class serving_scope {
public:
    explicit serving_scope(tree_context& document) : previous_(current_document) { current_document = &document; }
    ~serving_scope() { current_document = previous_; }
    serving_scope(const serving_scope&) = delete;
    serving_scope& operator=(const serving_scope&) = delete;

private:
    tree_context* previous_;
};
