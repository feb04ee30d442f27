/*
 * Writes a device text to the document's caption, either whole or with its last character replaced
 * by a system's letter.
 */
#include "model/screen/answered_texts.h"

#include "model/document/sett_qr7.h"
#include "model/texts/device_texts.h"

void answer_system_title(const screen_item& item, int slot)
{
    std::string& caption = item.doc.caption;
    caption = device_text(slot);
    // An empty text has no last character to replace, and a system outside the letters leaves the
    // text as it is.
    if (!caption.empty() && item.system() < application_count) caption.back() = application_letters[item.system()];
}

void answer_device_text(const screen_item& item, int slot) { item.doc.caption = device_text(slot); }
