// Checks of a typed unit: its length, and its width on the display in the large font that shows
// values and their units.
#include "model/texts/device_text_ids.h"
#include "model/units/typed_unit.h"

#include "model/lcd/lcd.h"

int typed_unit_refusal(std::string_view text)
{
    if (text.size() > typed_unit_max_length) return text_unit_too_long;
    return lcd_text_width_in_font(1, text) > typed_unit_max_width ? text_unit_too_wide : 0;
}

std::string typed_unit_text(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}
