// Interim links of the screen engine until the questions, the password pop-ups and the captions of
// process values are in place: questions do nothing, and a value is captioned with its displayed name.
#include "model/document/current_document.h"
#include "model/document/sett_qr7.h"
#include "model/screen/engine_links.h"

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
