// The screen engine's calls into the document. Removing an auxiliary value, removing a user medium or
// characteristic and the name and password pop-ups come with the groups that own them; until then those
// items raise nothing, and a value is captioned with its displayed name.
#include "model/screen/engine_links.h"

#include "model/document/current_document.h"
#include "model/document/sett_qr7.h"

std::uint8_t engine_go_to_position(std::uint8_t group, std::uint8_t system, std::uint8_t value)
{
    return current_document->go_to_position(group, system, value);
}

void engine_request_import(std::uint8_t kind) { new import_request(kind); }   // the document takes it

void engine_ask_remove_value(std::uint8_t) {}

void engine_ask_remove_record(std::uint8_t) {}

void engine_open_password_popup(char) {}

void engine_value_caption(std::uint8_t value, std::uint8_t, std::uint8_t variant)
{
    sett_qr7& doc = *current_document;
    doc.caption.clear();
    if (value >= process_value_count || !doc.values[value].value) return;
    if (variant < 4) doc.caption = {'\x1B', '\x1E', "12HL"[variant]};
    std::string name;
    doc.values[value].value->name_text(name);
    doc.caption += name;
}
