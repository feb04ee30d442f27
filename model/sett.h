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
    // 57 to 63: a pop-up was opened; the code is its popup id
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
    virtual std::string query_item(std::uint32_t item_id, std::uint8_t& flags) = 0;
    virtual string_list get_option_list(std::uint8_t& chosen_index) = 0;
    virtual std::string get_edit_text() = 0;
    virtual std::string get_unit_text(std::string& unit_text) = 0;
    virtual std::string get_edit_selection(int& selection_length, int& selection_start) = 0;
    virtual byte_list get_lcd_picture() = 0;   // 160 x 80 bytes, row by row, non-zero = dark
    virtual byte_list get_grid_layout() = 0;
    virtual std::string get_item_hint(std::uint32_t item_id) = 0;
    virtual int run_command(std::uint8_t command_code) = 0;
    virtual int click_item(std::uint32_t item_id, bool secondary) = 0;
    virtual int press_item(std::uint32_t item_id) = 0;
    virtual int choose_option(std::uint32_t item_id, std::uint8_t index) = 0;
    virtual int set_item_text(std::uint32_t item_id, const std::string& text, int selection_length,
                              int selection_start) = 0;
    virtual int click_picture(std::uint32_t item_id, bool secondary, std::uint8_t x, std::uint8_t y) = 0;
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

// New settings: type 6 metric, 7 imperial; any other type gives none, without a message.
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
