#include "model/screen/engine_links.h"

#include "model/admin/popup6x.h"
#include "model/applications/par_mkand.h"
#include "model/document/media_import.h"
#include "model/document/sett_qr7.h"
#include "model/values/value_names.h"

void engine_request_import(std::uint8_t kind) { request_import(kind); }

void engine_ask_remove_value(std::uint8_t value) { raise_question<cont_value>(value); }

void engine_ask_remove_record(sett_qr7& doc, const media_entry& record, bool characteristic)
{
    ask_remove_user_record(doc, record, characteristic);
}

void engine_open_password_popup(char mode) { open_popup<popup6X>(mode, 0); }

void engine_value_caption(sett_qr7& doc, std::uint8_t value, std::uint8_t style, std::uint8_t variant)
{
    doc.caption.clear();
    if (value >= process_value_count || !doc.values[value].value) return;
    if (process_value_object(value)) {
        value_caption(value, style, variant);   // any variant from 4 up names the value itself
        return;
    }
    // A value that is not a parameter of the tree has no symbol or tag of its own: its displayed name.
    if (variant < no_variant) doc.caption = {sigma_character, '\x1E', variant_letters[variant]};
    std::string name;
    doc.values[value].value->name_text(name);
    doc.caption += name;
}
