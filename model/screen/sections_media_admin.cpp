// Section 55, the user media and characteristics, which the engine answers itself, and section 56, the
// administration, whose paths lie in the administration tree.
#include <algorithm>
#include <string>

#include "model/admin/par_madm.h"
#include "model/admin/par_uzyt.h"
#include "model/document/sett_qr7.h"
#include "model/screen/answered_texts.h"
#include "model/screen/engine_links.h"
#include "model/screen/section_table.h"
#include "model/sett.h"
#include "model/sett_fields_media_admin.h"
#include "model/texts/device_text_ids.h"

namespace {

namespace mf = media_field;

// Column I of row C of a media or characteristics list; column 0 is the list's length.
void answer_record_list(const screen_item& item, item_route& route, const std::vector<media_entry>& records,
                        bool with_identifier)
{
    sett_qr7& doc = item.doc;
    // Cell 1 is the first record. Cell 0 and cells past the end leave the pointer null, so an edit
    // there removes nothing and a caption of any column but the length hides the item.
    const media_entry* record = item.cell >= 1 && item.cell <= records.size() ? &records[item.cell - 1] : nullptr;
    if (item.operation == operation_edit) {
        // The flag doubles as the kind of the list: a record without an identifier is a
        // characteristic, and the last argument passes that on. The column plays no part in an
        // edit.
        if (record) engine_ask_remove_record(doc, *record, !with_identifier);
        route.done();
        return;
    }
    if (item.operation != operation_caption) {
        route.done();
        return;
    }
    // Columns: the name, the identifier (media only) and the record length.
    int column = item.instance;
    // Characteristics have no identifier column, so the numbering skips it: instance 2 becomes
    // column 3, the length, and instance 3 becomes 4, which is hidden below. Instances 0 and 1
    // stay as they are.
    if (!with_identifier && column >= 2) ++column;
    if (column == 0) {
        // Assigning drops earlier entries, so the record count is the only byte of the layout.
        doc.grid_layout.assign(1, static_cast<std::uint8_t>(records.size()));
        route.done();
        return;
    }
    if (!record || column > 3) {
        route.hide();
        return;
    }
    switch (column) {
    // The name is taken up to its first zero byte.
    case 1: doc.caption = reinterpret_cast<const char*>(record->name.data()); break;
    case 2: doc.caption = std::string(1, static_cast<char>(record->identifier)); break;
    default: doc.caption = std::to_string(record->length); break;
    }
    route.done();
}

void answer_media(const screen_item& item, item_route& route)
{
    sett_qr7& doc = item.doc;
    const media_chain& chain = doc.media_index;
    if (item.operation == operation_help) {
        route.done();   // the media screen has no descriptions
        return;
    }
    switch (item.field) {
    case mf::media_list: return answer_record_list(item, route, chain.media, true);
    case mf::characteristics_list: return answer_record_list(item, route, chain.characteristics, false);
    case mf::free_bytes:
        // The chain length is capped at the block size before the subtraction, so a longer chain
        // shows 0 instead of wrapping round in unsigned arithmetic.
        if (item.operation == operation_caption)
            doc.caption = std::to_string(media_block_size - std::min<std::uint32_t>(chain.length, media_block_size));
        route.done();
        return;
    case mf::add_medium:
    case mf::add_characteristic: {
        // Both buttons share this branch; the flag picks the caption and the kind of import to
        // request.
        const bool medium = item.field == mf::add_medium;
        if (item.operation == operation_caption)
            answer_device_text(item, medium ? text_add_medium : text_add_characteristic);
        if (item.operation == operation_edit) engine_request_import(medium ? import_medium : import_characteristic);
        route.done();
        return;
    }
    default:
        route.hide();
    }
}

constexpr char admin_password_mode = '>';

}  // namespace

void route_media(const screen_item& item, item_route& route) { answer_media(item, route); }

void route_admin(const screen_item& item, item_route& route)
{
    switch (item.field) {
    case admin_field::command:
        // Instances count from 1 and the children of the path from 0, so instance 1 leads to child
        // 0.
        route.to({admin_commands, item.instance - 1}).as(presentation_check).at_least(answer_items_changed).numbered =
            true;
        return;
    case admin_field::log_out: route.to({admin_log_out}).as(presentation_list); return;
    case admin_field::password_length: route.to({admin_password_length}).as(presentation_list); return;
    // The password gets no path: a caption gives a fixed device text, an edit opens the pop-up,
    // and the route ends answered in either case.
    case admin_field::admin_password:
        if (item.operation == operation_caption) answer_device_text(item, text_admin_password);
        if (item.operation == operation_edit) engine_open_password_popup(admin_password_mode);
        route.done();
        return;
    // A user's right: the instance is the right's column.
    case admin_field::users: route.to({admin_users}).as(item.instance); return;
    case admin_field::new_user: route.to({admin_users}).as(new_user_column); return;
    default: route.hide();
    }
}
