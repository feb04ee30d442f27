// The settings document as the screens see it: the only way from the windows into the model.
// Every text crossing this boundary is 8-bit Windows text (code page 1250 for Polish and English,
// 1252 for the other languages); the model converts from and to the display character set.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using byte_list = std::vector<std::uint8_t>;
using string_list = std::vector<std::string>;

// Answer codes of the edit operations (co_dalej).
enum answer_code : int {
    answer_nothing = 0,         // nothing changed
    answer_value_changed = 1,   // refresh the control
    answer_items_changed = 2,   // refresh the frame
    answer_structure = 3,       // rebuild the screen
    answer_popup_closed = 4,    // a pop-up closed, nothing else to do
    answer_popup_refresh = 6,   // a pop-up closed, refresh the frame
    answer_popup_rebuild = 7,   // a pop-up closed, rebuild the screen
    answer_question = 8,        // a question is pending: ask get_answer_list, answer with 128 + n
    answer_import = 9,          // a file import is requested: pass its bytes to import_file
    // 57 to 63: a pop-up was opened; the code is its popup id (see popup_id)
};

// The pop-ups of the model, each with its modal dialog; an answer code in this range opened one.
enum popup_id : int {
    popup_configurator = 57,      // measurement-system wizard
    popup_new_value = 58,         // new auxiliary value
    popup_formula = 59,
    popup_new_user = 60,
    popup_user_password = 61,     // user name and password
    popup_admin_password = 62,
    popup_website_password = 63,
    popup_first = popup_configurator,
    popup_last = popup_website_password,
};

constexpr bool is_popup_answer(int code) { return code >= popup_first && code <= popup_last; }

// Command codes of run_command. The wizard and the editor read the low codes differently.
enum command_code : std::uint8_t {
    command_wizard_back = 0,
    command_wizard_next = 1,
    command_wizard_finish = 2,

    command_undo = 0,
    command_redo = 1,
    command_back = 2,
    command_forward = 3,
    command_first_group = 4,     // 4 to 14: go to screen group n - 3
    command_last_group = 14,

    command_first_answer = 128,  // 128 + n: answer n of the pending question
    command_close_popup = 255,   // closes the top pop-up
};

constexpr std::uint8_t go_to_group_command(int group) { return static_cast<std::uint8_t>(command_first_group - 1 + group); }
constexpr std::uint8_t answer_command(int answer) { return static_cast<std::uint8_t>(command_first_answer + answer); }

// Toolbar mode of get_navigation_state and the state byte of each button.
enum toolbar_mode : std::uint8_t { toolbar_wizard = 0, toolbar_editor = 1 };
enum button_state : std::uint8_t { button_up = 0, button_disabled = 1, button_down = 2 };

// The types of new settings.
enum settings_type : int { settings_type_metric = 6, settings_type_imperial = 7 };

// An item of a screen: byte 3 the section (the frame, 20 to 63), byte 2 the 1-based grid cell (0 for a
// plain control), byte 1 the 1-based instance (system, threshold, input ...), byte 0 the field.
struct item_id {
    std::uint8_t section = 0;
    std::uint8_t cell = 0;
    std::uint8_t instance = 0;
    std::uint8_t field = 0;

    constexpr std::uint32_t packed() const
    {
        return std::uint32_t{section} << 24 | std::uint32_t{cell} << 16 | std::uint32_t{instance} << 8 | field;
    }
    static constexpr item_id unpack(std::uint32_t id)
    {
        return {static_cast<std::uint8_t>(id >> 24), static_cast<std::uint8_t>(id >> 16),
                static_cast<std::uint8_t>(id >> 8), static_cast<std::uint8_t>(id)};
    }
    constexpr item_id in_cell(std::uint8_t grid_cell) const { return {section, grid_cell, instance, field}; }
    // The id as a pop-up receives it: without its section byte.
    constexpr item_id without_section() const { return {0, cell, instance, field}; }
    constexpr operator std::uint32_t() const { return packed(); }
    friend constexpr bool operator==(const item_id&, const item_id&) = default;
};

// Item flags of query_item.
enum item_flag : std::uint8_t {
    item_shown = 0x01,
    item_enabled = 0x02,
    item_highlighted = 0x04,
    item_checked = 0x08,
    item_editable = 0x10,
    item_secondary = 0x80,   // on the way in: a click with the secondary mouse button
};

class sett {
public:
    // Operations in slot order.
    virtual byte_list get_navigation_state(std::uint8_t& mode) = 0;
    virtual byte_list get_screen_sections() = 0;
    virtual std::string query_item(std::uint32_t id, std::uint8_t& flags) = 0;
    virtual string_list get_option_list(std::uint8_t& chosen_index) = 0;
    virtual std::string get_edit_text() = 0;
    virtual std::string get_unit_text(std::string& unit_text) = 0;
    virtual std::string get_edit_selection(int& selection_length, int& selection_start) = 0;
    virtual byte_list get_lcd_picture() = 0;   // 160 x 80 bytes, row by row, non-zero = dark
    virtual byte_list get_grid_layout() = 0;
    virtual std::string get_item_hint(std::uint32_t id) = 0;
    virtual int run_command(std::uint8_t command_code) = 0;
    virtual int click_item(std::uint32_t id, bool secondary) = 0;
    virtual int press_item(std::uint32_t id) = 0;
    virtual int choose_option(std::uint32_t id, std::uint8_t index) = 0;
    virtual int set_item_text(std::uint32_t id, const std::string& text, int selection_length,
                              int selection_start) = 0;
    virtual int click_picture(std::uint32_t id, bool secondary, std::uint8_t x, std::uint8_t y) = 0;
    virtual int import_file(const byte_list& file) = 0;
    virtual string_list get_answer_list() = 0;
    virtual byte_list save_file() = 0;
    virtual std::string export_text() = 0;
    virtual int get_model_type() = 0;
    virtual int get_usage_mask() = 0;
    virtual bool is_modified() = 0;
    virtual bool is_from_older_version() = 0;
    virtual ~sett() = default;
};

// New settings of a settings_type; any other type gives none, without a message.
std::unique_ptr<sett> new_settings(int type);

// A document from the bytes of a settings file, or none after a device message.
std::unique_ptr<sett> read_settings_file(const byte_list& file);

// The device message box. The model shows every message through this one presenter: it receives the
// converted Windows text and the kind (1: OK; 3: Yes and No) and answers true for OK or Yes.
enum message_kind : int { message_ok = 1, message_yes_no = 3 };
using message_presenter = std::function<bool(const std::string& text, int kind)>;

// Installs the presenter; an empty one restores the default, which writes the text to standard
// error and answers OK to a plain message and No to a question.
void set_message_presenter(message_presenter presenter);

// Chooses the language of the device texts (0 Polish, 1 English, 2 French, 3 German, 4 Spanish,
// 5 Portuguese). Called before any document exists; it cannot change under an open document.
void select_device_language(int language);

// What every control that shows an item asks first: the item's hint, then its caption and flags. The
// item is the document's current item afterwards.
struct item_query {
    std::string hint;
    std::string caption;
    std::uint8_t flags = 0;
};
inline item_query ask_item(sett& document, std::uint32_t id)
{
    item_query item;
    item.hint = document.get_item_hint(id);
    item.caption = document.query_item(id, item.flags);
    return item;
}
