// Interim device texts: the slots the settings file needs, until the full table is in place.
#include <string>

#include "model/message_presenter.h"
#include "model/sett.h"
#include "model/texts/device_texts.h"

namespace {
int language = 1;
}

const char* device_text(int slot)
{
    switch (slot) {
    case 627: return "\bSSettings saved by an unknown software version.";
    case 628: return "\bSBad file format";
    default: return "";
    }
}

const char* const* device_text_slot(int slot)
{
    static const char* slots[device_text_count] = {};
    if (slot < 0 || slot >= device_text_count) slot = 0;
    slots[slot] = device_text(slot);
    return &slots[slot];
}

bool device_message_box(const char* text, int kind)
{
    std::string s = text ? text : "";
    if (s.size() >= 2 && s[0] == '\b') s.erase(0, 2);
    return present_message(s, kind);
}

void select_device_language(int lang)
{
    if (lang >= 0 && lang <= 5) language = lang;
}
