#include "model/params/par_liczlis.h"

#include <cstdio>

#include "model/texts/device_texts.h"
#include "model/tree/context.h"

namespace {

constexpr std::uint8_t last_option = 1;

}  // namespace

Par_LiczLis::Par_LiczLis(const char* name, std::uint8_t first, std::uint8_t last, std::uint8_t digits,
                         number_list_style style, const text_ref* options)
    : Par_Liczba(name, options, 0, 0, digits, 0, first, last), first_(first), last_(last), style_(style)
{
}

void Par_LiczLis::fill()
{
    tree_context& doc = *current_document;
    // The list serves whatever control shows the item; a number presentation gets the number's text too.
    if (doc.presentation_kind >= presentation_number) Par_Liczba::fill();
    for (int n = first_; n <= last_; ++n) {
        char text[8];
        std::snprintf(text, sizeof text, style_ == list_one_digit_below_ten ? "%d" : "%02d", n);
        doc.option_list.push_back(text);
    }
    if (has_last_entry()) doc.option_list.push_back(device_text(text_the_last_one));
    // A number read from a file may be anything: one outside the list selects nothing.
    const double place = static_cast<double>(number) - first_ + 0.1;
    if (has_last_entry() && value == last_option)
        doc.chosen_index = static_cast<std::uint8_t>(entries());
    else if (place >= 0 && place < entries())
        doc.chosen_index = static_cast<std::uint8_t>(place);
    else
        doc.chosen_index = 255;
}

std::uint8_t Par_LiczLis::apply()
{
    tree_context& doc = *current_document;
    // A typed number edits the number; a choice from the list picks a number, whatever the presentation.
    if (doc.entered_text && doc.presentation_kind >= presentation_number) return Par_Liczba::apply();
    const int chosen = doc.chosen_index;
    float new_number = number;
    std::uint8_t new_option = 0;
    if (has_last_entry() && chosen == entries())
        new_option = last_option;
    else if (chosen < entries())
        new_number = static_cast<float>(first_ + chosen);
    else
        return answer_nothing;
    if (new_number == number && new_option == value) return answer_nothing;
    number = new_number;
    value = new_option;
    return answer_value_changed;
}
