// What a control of the screens shows of an item, asked of a document as the control asks it.
#pragma once

#include <cstdint>
#include <string>

#include "model/sett.h"

struct shown_item {
    std::string caption;
    std::uint8_t flags = 0;
    string_list options;
    std::uint8_t chosen = 255;
    std::string text;
    std::string unit;
};

inline shown_item show_item(sett& document, std::uint32_t item)
{
    shown_item shown;
    shown.caption = document.query_item(item, shown.flags);
    shown.options = document.get_option_list(shown.chosen);
    shown.text = document.get_unit_text(shown.unit);
    return shown;
}
