// Which fields each section has, read from the enums that name them.
#include "model/sett_fields.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace {

// Every field lies below this.
constexpr std::size_t field_limit = 128;

// Which of `values` the enum E names. The compiler spells the template's arguments in its signature, a
// value that an enumerator names by that name and any other as a cast, "(E)7": so the enum is the one
// list of its fields. One signature spells them all, which keeps the compiler's work to one instance per
// enum.
template <class E, E... values>
consteval std::array<bool, sizeof...(values)> named_values()
{
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    std::array<bool, sizeof...(values)> named{};
    std::size_t at = signature.find("values = ") + std::string_view("values = {").size();
    for (bool& n : named) {
        n = signature[at] != '(';
        at = signature.find(", ", at) + 2;
    }
    return named;
}

template <class E, std::size_t... v>
consteval std::array<bool, field_limit> named_below_limit(std::index_sequence<v...>)
{
    return named_values<E, static_cast<E>(v)...>();
}

template <class E>
constexpr std::array<bool, field_limit> named = named_below_limit<E>(std::make_index_sequence<field_limit>());

template <class E>
bool named_field(int f)
{
    return f >= 0 && f < static_cast<int>(field_limit) && named<E>[static_cast<std::size_t>(f)];
}

// Whether `f` lies in [first, first + count), a block of numbered fields.
constexpr bool field_in_block(int f, int first, int count) { return f >= first && f < first + count; }

static_assert(named<decltype(common_field::title)>[common_field::system_selector] &&
              !named<decltype(common_field::title)>[3]);

}  // namespace

bool common_field::exists(int f) { return named_field<decltype(title)>(f); }
bool systems_screen_field::exists(int f) { return named_field<decltype(name)>(f); }
bool systems_results_field::exists(int f) { return named_field<decltype(system_link)>(f); }
bool system_field::exists(int f) { return named_field<decltype(name)>(f); }
bool flow_element_field::exists(int f)
{
    return named_field<decltype(element)>(f) || field_in_block(f, first_code, code_count);
}
bool flow_formula_field::exists(int f) { return named_field<decltype(formula)>(f); }
bool results_field::exists(int f) { return named_field<decltype(own_values)>(f); }

bool value_screens_field::exists(int f)
{
    return named_field<decltype(format)>(f) || field_in_block(f, first_variant, last_variant - first_variant + 1);
}
bool value_field::exists(int f) { return named_field<decltype(tag)>(f); }
bool threshold_field::exists(int f) { return named_field<decltype(mode)>(f); }
bool totaliser_field::exists(int f) { return named_field<decltype(mode)>(f); }

bool assignment_field::exists(int f) { return named_field<decltype(rows)>(f); }
bool input_field::exists(int f)
{
    return named_field<decltype(mode)>(f) || field_in_block(f, closed_reaction, reaction_count) ||
           field_in_block(f, open_reaction, reaction_count);
}

bool text_message_field::exists(int f) { return named_field<decltype(pin_check)>(f); }
bool relay_field::exists(int f) { return named_field<decltype(mode)>(f); }
bool archive_field::exists(int f) { return named_field<decltype(interval_1)>(f); }
bool other_settings_field::exists(int f)
{
    const bool output_field = field_in_block(f, first_output, output_count * output_block) &&
                              named_field<decltype(output_values)>((f - first_output) % output_block);
    return named_field<decltype(protocol)>(f) || output_field;
}

bool main_screen_field::exists(int f) { return named_field<decltype(print)>(f); }
bool media_field::exists(int f) { return named_field<decltype(media_list)>(f); }
bool admin_field::exists(int f) { return named_field<decltype(command)>(f); }

bool configurator_field::exists(int f) { return named_field<decltype(question)>(f); }
bool new_value_field::exists(int f) { return named_field<decltype(tag)>(f); }
bool formula_field::exists(int f) { return named_field<decltype(text)>(f); }
bool password_field::exists(int f) { return named_field<decltype(name)>(f); }

bool section_has_field(int section, int f)
{
    if (common_field::exists(f)) return true;
    switch (section) {
    case 20: return systems_screen_field::exists(f);
    case 22: return systems_results_field::exists(f);
    case 24: case 25: case 26: case 27: return system_field::exists(f);
    case 28: case 30: case 45: case 46: return flow_element_field::exists(f);
    case 29: case 31: return flow_formula_field::exists(f);
    case 32: return results_field::exists(f);
    case 33: return value_screens_field::exists(f);
    case 34: case 35: case 36: case 37: case 38: return value_field::exists(f);
    case 39: return threshold_field::exists(f);
    case 40: return totaliser_field::exists(f);
    case 41: return assignment_field::exists(f);
    case 42: return input_field::exists(f);
    case 49: return text_message_field::exists(f);
    case 50: return relay_field::exists(f);
    case 52: return archive_field::exists(f);
    case 53: return main_screen_field::exists(f);
    case 54: return other_settings_field::exists(f);
    case 55: return media_field::exists(f);
    case 56: return admin_field::exists(f);
    case 57: return configurator_field::exists(f);
    case 58: return new_value_field::exists(f);
    case 59: return formula_field::exists(f);
    case 60: case 61: case 62: case 63: return password_field::exists(f);
    default: return false;
    }
}
