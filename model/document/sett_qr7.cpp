#include "model/document/sett_qr7.h"

#include <algorithm>
#include <utility>

#include "model/document/operation_scope.h"
#include "model/file/settings_file.h"
#include "model/file/users_block.h"
#include "model/root/param.h"
#include "model/texts/device_text_convert.h"
#include "model/tree/par.h"

sett_qr7::sett_qr7(int type, screen_engine engine) : engine_(engine)
{
    const serving_scope serving(*this);
    // The unit set comes first: the tree's constructors read the unit table and the range limits. The
    // formula leaves register in the formula book while they are built.
    select_units(type == settings_type_imperial);
    formulas.bind(formula_side, std::span(image).first<image_checksum_offset>());
    groups.formulas = &formula_side;
    settings_tree_ = build_settings_tree(tree_memory);
    admin_tree_ = build_admin_tree(tree_memory);
}

sett_qr7::~sett_qr7()
{
    // The pop-ups and groups reach the document while they are taken down; the registry owns none of them.
    tree_context* const previous = current_document;
    current_document = this;
    popups.close_all();
    question.reset();
    import.reset();
    settings_tree_.reset();
    admin_tree_.reset();
    current_document = previous == this ? nullptr : previous;
}

void sett_qr7::set_defaults()
{
    const serving_scope serving(*this);
    formulas.prepare_pool();
    settings_tree_->reset();
    image_cursor at = image.data();
    settings_tree_->layout(at, transfer_write_tree);
    tree_end_ = static_cast<std::uint32_t>(at - image.data());
    // The formula pool follows the tree's values, holding every formula leaf's default.
    formulas.place_pool(tree_end_);
    set_default_stored_state();
}

void sett_qr7::take_defaults(const std::array<std::uint8_t, image_reserved_size>& defaults)
{
    image = defaults;
    set_default_stored_state();
}

void sett_qr7::set_default_stored_state()
{
    users = users_area{};
    users.admin_password = default_admin_password;
    users.service_code = default_service_code;
    std::fill_n(media.begin(), media_piece_size, 0);
    known_ = {};
    wizard = 1;
    where_ = position{0, 0, 0};
}

void sett_qr7::read_trees()
{
    const serving_scope serving(*this);
    known_ = {};
    media_index = scan_media_chain(media);
    image_cursor at = image.data();
    settings_tree_->layout(at, transfer_read_tree);
    tree_end_ = static_cast<std::uint32_t>(at - image.data());
    if (groups.input_assignment_group) groups.input_assignment_group->rebuild_tables();
    // The formulas in force read the values' states and kinds, which the layout and the input assignment
    // have just given them.
    formulas.read_pool(tree_end_);
    formulas.rebuild_data();
    image_cursor admin = users.admin_settings.data();
    admin_tree_->layout(admin, transfer_read_tree);
    run_derived_tables();
}

void sett_qr7::run_derived_tables()
{
    const serving_scope serving(*this);
    build_derived_tables({values, groups.totaliser_menu, auxiliary_order, where_, users}, derived_);
}

void sett_qr7::describe_item(std::uint32_t packed_id, screen_operation asked)
{
    if (popup* top = popups.top()) {
        const std::uint32_t in_popup = item_id::unpack(packed_id).without_section();
        if (asked == operation_caption)
            top->fill(in_popup);
        else
            top->help(in_popup);
        return;
    }
    operation = asked;
    engine_(*this, packed_id, false);
}

std::uint8_t sett_qr7::flags_of(std::uint32_t item_id)
{
    item_flags = item_shown | item_enabled | item_editable;
    option_list.clear();
    grid_layout.clear();
    describe_item(item_id, operation_caption);
    return item_flags;
}

std::string sett_qr7::query_item(std::uint32_t item_id, std::uint8_t& flags)
{
    operation_scope scope(*this, operation_scope::query);
    if (scope.refused()) {
        flags = 0;
        return {};
    }
    flags = flags_of(item_id);
    convert_device_text(caption, convert_to_windows);
    convert_device_text(value_text, convert_to_windows);
    convert_device_text(unit_text, convert_to_windows);
    for (std::string& option : option_list) convert_device_text(option, convert_to_windows);
    return caption;
}

std::string sett_qr7::get_item_hint(std::uint32_t item_id)
{
    operation_scope scope(*this, operation_scope::query);
    if (scope.refused()) return {};
    caption.clear();
    describe_item(item_id, operation_help);
    convert_device_text(caption, convert_help);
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

byte_list sett_qr7::save_file()
{
    // The checksum it writes lies past the trees' bytes, which the ring does not keep either.
    operation_scope scope(*this, operation_scope::query);
    if (scope.refused()) return {};
    changes_ = 0;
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
        if (application != 0 && application != no_application) {
            mask |= 1;
            break;
        }
    }
    auto carries_active_value = [&](int output) {
        if (!groups.current_outputs_group) return false;
        const std::uint8_t v = groups.current_outputs_group->output_value(output);
        return v < process_value_count && values[v].value && is_active(values[v].value->value_flags());
    };
    const int outputs = carries_active_value(1) ? 2 : carries_active_value(0) ? 1 : 0;
    return mask | (outputs << 1);
}

bool sett_qr7::is_modified() { return changes_ != 0; }

bool sett_qr7::is_from_older_version() { return from_older_version != 0; }

std::unique_ptr<Par_Gr> sett_qr7::exchange_settings_tree(std::unique_ptr<Par_Gr> tree)
{
    return std::exchange(settings_tree_, std::move(tree));
}

std::unique_ptr<Par_Gr> sett_qr7::exchange_admin_tree(std::unique_ptr<Par_Gr> tree)
{
    return std::exchange(admin_tree_, std::move(tree));
}
