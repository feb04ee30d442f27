#include "model/document/sett_qr7.h"

#include <algorithm>
#include <cstring>

#include "model/document/current_document.h"
#include "model/document/screen_engine.h"
#include "model/file/settings_file.h"
#include "model/file/users_block.h"
#include "model/texts/device_text_convert.h"
#include "model/tree/par.h"
#include "model/units/unit_table.h"

sett_qr7::sett_qr7(int type) : undo_ring(std::make_unique<std::uint8_t[]>(undo_ring_size * snapshot_size))
{
    current_document = this;
    // The unit set comes first: the tree's constructors read the unit table and the range limits.
    set_unit_set(type == settings_type_imperial);
    settings_tree = build_settings_tree();
    admin_tree = build_admin_tree();
}

sett_qr7::~sett_qr7()
{
    current_document = this;
    for (int i = 0; i < popup_count; ++i) delete popups[i];
    popup_count = 0;
    delete question;
    delete import;
    // The groups reach the document while they are taken down; the registry does not own them.
    settings_tree.reset();
    admin_tree.reset();
    if (current_document == this) current_document = nullptr;
}

void sett_qr7::set_unit_set(bool imperial_units)
{
    imperial = imperial_units;
    units = &unit_table::of(imperial);
    if (imperial) {
        unit_count = static_cast<std::uint8_t>(units->count());
        pressure_min = 0.5f;
        pressure_max = 163.0f;
        temperature_min = 32.0f;
        temperature_max = 1472.0f;
    } else {
        unit_count = static_cast<std::uint8_t>(units->count());
        pressure_min = 49.999f;
        pressure_max = 16529.2f;
        temperature_min = 0.0f;
        temperature_max = 800.0f;
    }
}

void sett_qr7::set_defaults()
{
    current_document = this;
    settings_tree->reset();
    image_cursor at = image.data();
    settings_tree->layout(at, transfer_write_defaults);
    tree_end = static_cast<std::uint32_t>(at - image.data());
    users = users_area{};
    users.admin_password = default_admin_password;
    users.service_code = default_service_code;
    std::fill_n(media.begin(), media_piece_size, 0);
    wizard = 1;
    where = position{0, 0, 0};
}

void sett_qr7::read_trees()
{
    current_document = this;
    media_index = scan_media_chain(media);
    image_cursor at = image.data();
    settings_tree->layout(at, transfer_read_file);
    tree_end = static_cast<std::uint32_t>(at - image.data());
    if (groups.input_assignment_group) groups.input_assignment_group->rebuild_tables();
    image_cursor admin = users.admin_settings.data();
    admin_tree->layout(admin, transfer_read_file);
    run_derived_tables();
}

void sett_qr7::run_derived_tables()
{
    current_document = this;
    build_derived_tables({values, groups.totaliser_menu, auxiliary_order, where, users}, derived);
}

void sett_qr7::start_editor()
{
    wizard = 0;
    where = position{1, 0, 0};
    history.index = 0;
    history.back_count = 0;
    history.forward_count = 0;
    history.entries[0] = where;
    run_derived_tables();
}

void sett_qr7::store_snapshot(int entry)
{
    std::uint8_t* at = snapshot(entry);
    at = std::copy_n(image.begin(), image_checksum_offset, at);
    at = std::copy(media.begin(), media.end(), at);
    const users_block packed = pack_users(users);
    at = std::copy(packed.begin(), packed.end(), at);
    *at++ = where.group;
    *at++ = where.system;
    *at = where.value;
}

void sett_qr7::reset_undo()
{
    ring_position = 0;
    undo_count = 0;
    redo_count = 0;
    changes = 0;
    store_snapshot(0);
}

// The toolbar: back, next and finish in the wizard; undo, redo, back, forward and the eleven screen
// groups in the editor (0 up, 1 disabled, 2 down).
byte_list sett_qr7::get_navigation_state(std::uint8_t& mode)
{
    if (wizard) {
        mode = 0;
        return {static_cast<std::uint8_t>(where.group == 0), static_cast<std::uint8_t>(where.group == 10), 0};
    }
    mode = 1;
    byte_list state = {static_cast<std::uint8_t>(undo_count == 0), static_cast<std::uint8_t>(redo_count == 0),
                       static_cast<std::uint8_t>(history.back_count == 0),
                       static_cast<std::uint8_t>(history.forward_count == 0)};
    for (int group = 1; group <= 11; ++group) state.push_back(where.group == group ? 2 : 0);
    auto disable = [&](int group) { state[3 + group] = 1; };
    if (derived.shown_value_count == 0) {
        disable(3);
        disable(6);
        disable(7);
    }
    if (derived.input_value_count == 0) disable(4);
    return state;
}

byte_list sett_qr7::get_screen_sections()
{
    // Groups 2 and 3 are made of the frames of the system and value in view.
    static constexpr std::uint8_t fixed[12] = {20, 22, 0, 0, 0, 50, 52, 53, 54, 49, 55, 56};
    if (where.group == 4) return {41, 42};
    if (where.group < 12 && fixed[where.group]) return {fixed[where.group]};
    return {};
}

std::string sett_qr7::query_item(std::uint32_t item_id, std::uint8_t& flags)
{
    current_document = this;
    item_flags = item_shown | item_enabled | item_editable;
    option_list.clear();
    grid_layout.clear();
    if (popup_count > 0) {
        popups[popup_count - 1]->fill(item_id & 0xFFFFFF);
    } else {
        operation = 1;
        run_screen_engine(item_id);
    }
    convert_device_text(caption, convert_to_windows);
    convert_device_text(value_text, convert_to_windows);
    convert_device_text(unit_text, convert_to_windows);
    for (std::string& option : option_list) convert_device_text(option, convert_to_windows);
    flags = item_flags;
    return caption;
}

string_list sett_qr7::get_option_list(std::uint8_t& chosen)
{
    chosen = chosen_index;
    return option_list;
}

std::string sett_qr7::get_edit_text() { return value_text; }

std::string sett_qr7::get_unit_text(std::string& unit)
{
    unit = unit_text;
    return value_text;
}

std::string sett_qr7::get_edit_selection(int& length, int& start)
{
    length = selection_length;
    start = selection_start;
    return value_text;
}

byte_list sett_qr7::get_lcd_picture() { return byte_list(lcd.begin(), lcd.end()); }

byte_list sett_qr7::get_grid_layout() { return grid_layout; }

std::string sett_qr7::get_item_hint(std::uint32_t item_id)
{
    current_document = this;
    caption.clear();
    if (popup_count > 0) {
        popups[popup_count - 1]->help(item_id & 0xFFFFFF);
    } else {
        operation = 2;
        run_screen_engine(item_id);
    }
    convert_device_text(caption, convert_help);
    return caption;
}

int sett_qr7::run_command(std::uint8_t)
{
    current_document = this;
    return answer_nothing;
}

int sett_qr7::click_item(std::uint32_t, bool)
{
    current_document = this;
    return answer_nothing;
}

int sett_qr7::press_item(std::uint32_t)
{
    current_document = this;
    return answer_nothing;
}

int sett_qr7::choose_option(std::uint32_t, std::uint8_t index)
{
    current_document = this;
    chosen_index = index;
    return answer_nothing;
}

int sett_qr7::set_item_text(std::uint32_t, const std::string&, int length, int start)
{
    current_document = this;
    selection_length = length;
    selection_start = start;
    return answer_nothing;
}

int sett_qr7::click_picture(std::uint32_t, bool, std::uint8_t px, std::uint8_t py)
{
    current_document = this;
    x = px;
    y = py;
    return answer_nothing;
}

int sett_qr7::import_file(const byte_list&)
{
    current_document = this;
    return answer_nothing;
}

string_list sett_qr7::get_answer_list() { return option_list; }

byte_list sett_qr7::save_file()
{
    changes = 0;
    const std::uint8_t addend = written_version().image_addend;
    const std::uint16_t sum = image_checksum(image, addend);
    image[image_checksum_offset] = static_cast<std::uint8_t>(sum);
    image[image_checksum_offset + 1] = static_cast<std::uint8_t>(sum >> 8);
    return write_settings_file(std::span(image).first<image_file_size>(), pack_users(users),
                               std::span(media).first(media_index.length));
}

int sett_qr7::get_model_type() { return model_type; }

// Bit 0: some process value belongs to an application other than A. Bits 1-2 hold one number, not two
// flags: 2 when the second current output carries an active value, else 1 when the first one does,
// else 0 (so the mask is 4, 2 or 0 there, never 6).
int sett_qr7::get_usage_mask()
{
    int mask = 0;
    for (const process_value_entry& entry : values) {
        if (!entry.value) continue;
        const std::uint8_t application = entry.value->application_of();
        if (application != 0 && application != 255) {
            mask |= 1;
            break;
        }
    }
    auto carries_active_value = [&](int output) {
        if (!groups.current_outputs_group) return false;
        const std::uint8_t v = groups.current_outputs_group->output_value(output);
        return v < process_value_count && values[v].value && (values[v].value->value_flags() & 3) != 0;
    };
    const int outputs = carries_active_value(1) ? 2 : carries_active_value(0) ? 1 : 0;
    return mask | (outputs << 1);
}

bool sett_qr7::is_modified() { return changes != 0; }

bool sett_qr7::is_from_older_version() { return converted != 0; }
