#include "model/values/par_kan.h"

#include <array>

#include "model/tree/context.h"
#include "model/tree/walk_state.h"
#include "model/values/par_jedn.h"
#include "model/values/par_opis.h"
#include "model/values/value_links.h"
#include "model/values/value_names.h"

namespace {

// Signal kind by the mode option of the input: 4-20mA, 0-20mA, Pt100, Ni100, Frequency, Pulse, State.
constexpr std::array<std::uint8_t, 7> signal_kind_by_mode = {1, 1, 1, 1, 1, 2, 3};

}  // namespace

Par_Kan::Par_Kan(std::uint8_t number, std::uint8_t count, const text_ref* help)
    : Par_Gr("", count, help), number_(number)
{
    if (number_ < process_value_count) current_document->values[number_].value = this;
}

Par_Kan::~Par_Kan()
{
    if (number_ < process_value_count && current_document && current_document->values[number_].value == this)
        current_document->values[number_].value = nullptr;
}

std::uint8_t Par_Kan::signal_kind_of_input()
{
    if (input_category() == 0) return 1;
    value_input_links* inputs = current_document->groups.value_inputs;
    const int m = inputs ? inputs->assigned_input_mode(number_) : -1;
    return m >= 0 && m < int(signal_kind_by_mode.size()) ? signal_kind_by_mode[static_cast<std::size_t>(m)] : 1;
}

std::uint8_t Par_Kan::menu_action(std::uint8_t a, std::uint8_t b, std::uint8_t c)
{
    current_walk.walked_value = number_;
    return Par_Gr::menu_action(a, b, c);
}

std::string Par_Kan::unit_text()
{
    Par_JednL* unit = unit_leaf();
    return unit ? unit->text() : std::string();
}

void Par_Kan::name_text(std::string& buffer)
{
    buffer = application_letter(application_of()) + "." + symbol_text() + " ";
    std::string tag;
    tag_text(tag_leaf(), tag);
    buffer += tag;
}
