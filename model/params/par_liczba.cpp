/*
 * Keeps, shows and edits numbers that have a unit, limits and a digit count, and that may be in
 * force only under one option. The presentation kind in current_document decides whether fill and
 * apply work on the option, the number or the second number, so that document must be set first.
 * Typed text is checked against the limits, formatted to the permitted decimals and parsed back
 * before it is stored. A second number reuses the same editing code by temporarily taking the
 * place of the first.
 */
#include "model/params/par_liczba.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "model/params/unit_names.h"
#include "model/texts/device_texts.h"
#include "model/texts/text_ops.h"
#include "model/tree/context.h"
#include "model/tree/copy_fields.h"

namespace {

// Lets a typed value exceed the upper limit by about two parts in ten million, so that float
// rounding does not reject the limit itself.
constexpr float upper_bound_margin = 0.9999998f;
// Unit codes from 128 stand for the unit of a measuring input, after the inputs for that of a process value.
constexpr int input_unit_codes = 128;

float ten_to(int n)
{
    float p = 1.0f;
    for (int i = 0; i < n; ++i) p *= 10.0f;
    return p;
}

}  // namespace

std::uint8_t input_unit_code(int k) { return static_cast<std::uint8_t>(input_unit_codes + k); }

// The code depends on the document's input count: with 12 inputs, process value 0 gets 128 + 12 =
// 140. A current document must exist when this is called.
std::uint8_t process_value_unit_code(int v)
{
    return static_cast<std::uint8_t>(input_unit_codes + current_document->input_count + v);
}

Par_Liczba::Par_Liczba(const char* name, std::uint8_t unit, std::uint8_t digits, std::uint8_t decimals,
                       float minimum, float maximum)
    : Par_Liczba(name, nullptr, 0, unit, digits, decimals, minimum, maximum)
{
}

Par_Liczba::Par_Liczba(const char* name, const text_ref* options, std::uint8_t number_option, std::uint8_t unit,
                       std::uint8_t digits, std::uint8_t decimals, float minimum, float maximum)
    : Par_Opcja(name, options),
      minimum(minimum),
      maximum(maximum),
      digits(digits),
      decimals(decimals == selectable_decimals ? 2 : decimals),
      decimals_selectable(decimals == selectable_decimals),
      number_option(number_option),
      unit(unit)
{
}

void Par_Liczba::reset()
{
    number = 0.0f;
    value = 0;
    if (decimals_selectable) decimals = 2;
}

std::uint8_t Par_Liczba::transfer(image_cursor& cursor, transfer_mode mode)
{
    // The order number, decimals, option is the image layout. The two optional bytes take part
    // only under these conditions, so a change to either condition shifts everything that follows
    // in the image.
    transfer_float(cursor, mode, number);
    if (decimals_selectable) transfer_byte(cursor, mode, decimals);
    if (count) transfer_byte(cursor, mode, value);
    return 0;
}

void Par_Liczba::list_copy_fields(copy_fields& fields)
{
    fields.add(number);
    if (decimals_selectable) fields.add(decimals);
    if (count) fields.add(value);
}

std::uint8_t Par_Liczba::option_available() { return in_force() ? 3 : 1; }

// The leading space is appended even when no unit is found, for example for a process value that
// has no object. Overrides must keep it, because fill_number cuts off the first character.
void Par_Liczba::unit_text(std::string& buffer, std::uint8_t code)
{
    buffer += ' ';
    const tree_context& doc = *current_document;
    if (code < input_unit_codes) {
        // With 12 inputs, codes 128 to 139 are inputs and codes from 140 on are process values.
        // The process value test has to come before the input branch, since both ranges lie above
        // 127.
        buffer += unit_name(code);
    } else if (const int first_value_code = input_unit_codes + doc.input_count; code >= first_value_code) {
        const int v = code - first_value_code;
        process_value* value_object = v < process_value_count ? doc.values[v].value : nullptr;
        if (value_object) buffer += value_object->unit_text();
    } else if (input_assignment* inputs = doc.groups.input_assignment_group) {
        // An input's unit, while a value is read from it.
        buffer += inputs->input_unit_text(code - input_unit_codes);
    }
}

std::uint8_t Par_Liczba::value_text(std::string& buffer, std::uint8_t mode)
{
    if (!in_force()) {
        Par_Opcja::value_text(buffer, mode == 5 ? 2 : mode);
    } else {
        buffer = format_decimals(number, decimals);
        if (unit) unit_text(buffer, unit);
    }
    // The answer is the room the number needs in characters: the digits, a sign if negatives are
    // allowed, and a separator if decimals can occur. Five digits with minimum 0 and selectable
    // decimals give 6.
    return static_cast<std::uint8_t>(digits + (minimum < 0 ? 1 : 0) + (decimals > 0 || decimals_selectable ? 1 : 0));
}

void Par_Liczba::fill_number()
{
    tree_context& doc = *current_document;
    // A number that is not in force is still filled in, but its item is disabled.
    if (!in_force()) doc.item_flags &= static_cast<std::uint8_t>(~item_enabled);
    doc.value_text = format_decimals(number, decimals);
    std::string u;
    unit_text(u, unit);
    doc.unit_text = u.substr(1);
}

void Par_Liczba::fill()
{
    if (current_document->presentation_kind < presentation_number)
        fill_options();
    else
        fill_number();
}

std::uint8_t Par_Liczba::apply_number()
{
    tree_context& doc = *current_document;
    // The digit count limits the range as well as minimum and maximum do. Five digits with two
    // fixed decimals give 99999 / 100 = 999.99; with selectable decimals the bound stays 99999,
    // since the user may type a whole number.
    float limit = ten_to(digits) - 1.0f;
    if (!decimals_selectable && decimals != 0) limit /= ten_to(decimals);
    const float lo = std::max(minimum, -limit);
    const float hi = std::min(maximum, limit);

    parsed_number typed = parse_number(doc.entered_text ? doc.entered_text : "");
    // At least one digit is kept for the integer part, so five digits allow at most four decimals.
    typed.fraction_digits = std::min(typed.fraction_digits, std::max(digits - 1, 0));
    if (typed.value < lo || typed.value * upper_bound_margin > hi) {
        const std::string message = std::string(device_text(text_out_of_range)) + format_limit(lo) +
                                    device_text(text_range_to) + format_limit(hi) + ".";
        device_message_box(message.c_str(), message_ok);
        // A rejected entry leaves the stored number and its decimals untouched.
        return answer_nothing;
    }

    int shown = decimals_selectable ? typed.fraction_digits : decimals;
    std::string text = format_decimals(typed.value, shown);
    if (decimals_selectable) {
        auto width = [&] {
            return static_cast<int>(text.size()) - (text[0] == '-' ? 1 : 0) - (decimals > 0 ? 1 : 0);
        };
        while (shown > 0 && width() > digits) text = format_decimals(typed.value, --shown);
    }
    // Parsing the formatted text back makes the stored number the rounded one that is displayed,
    // not the one typed.
    const parsed_number again = parse_number(text);
    // The decimals are compared too: with selectable decimals, going from 2.5 to 2.50 is a change
    // although the value is equal.
    if (again.value == number && again.fraction_digits == decimals) return answer_nothing;
    number = again.value;
    if (decimals_selectable) decimals = static_cast<std::uint8_t>(again.fraction_digits);
    return answer_value_changed;
}

std::uint8_t Par_Liczba::apply()
{
    if (current_document->presentation_kind >= presentation_number) return apply_number();
    // Must be read before apply_option, which can change the option. When the change brings the
    // number into or out of force, the answer reports changed items instead of the option's own
    // answer.
    const bool was = in_force();
    const std::uint8_t answer = apply_option();
    if (answer != answer_nothing && was != in_force()) return answer_items_changed;
    return answer;
}

// Compares exact types on purpose: a derived class may add effects to apply, so it does not
// inherit a yes.
bool Par_Liczba::applies_number_alone() const
{
    return typeid(*this) == typeid(Par_Liczba) || typeid(*this) == typeid(Par_Liczba2);
}

bool Par_Liczba::edit_stays_in_leaf()
{
    return current_document->presentation_kind >= presentation_number && applies_number_alone();
}

bool Par_Liczba::report_line(std::string& buffer)
{
    std::string text;
    value_text(text, 5);
    buffer = std::string(name()) + (in_force() ? " = " : " -> ") + text;
    return true;
}

Par_Liczba2::Par_Liczba2(std::uint8_t unit, float minimum, std::uint8_t second_unit)
    : Par_Liczba("", unit, 5, selectable_decimals, minimum, no_limit), second_unit(second_unit)
{
}

void Par_Liczba2::reset()
{
    Par_Liczba::reset();
    second = 1.0f;
    second_decimals = 0;
}

// The second number follows the complete first one in the image, and its decimals are stored
// unconditionally.
std::uint8_t Par_Liczba2::transfer(image_cursor& cursor, transfer_mode mode)
{
    Par_Liczba::transfer(cursor, mode);
    transfer_float(cursor, mode, second);
    transfer_byte(cursor, mode, second_decimals);
    return 0;
}

// Exchanges number, decimals and unit, runs op, then exchanges them back. Digits, maximum and the
// decimals rule are shared and stay put. Op has to return a value, because the result is held
// while the fields are restored.
template <class Op>
auto Par_Liczba2::on_second(Op op)
{
    std::swap(number, second);
    std::swap(decimals, second_decimals);
    std::swap(unit, second_unit);
    const float first_minimum = minimum;
    // The second number may not be negative, whatever minimum the first one has.
    minimum = 0.0f;
    auto result = op();
    minimum = first_minimum;
    std::swap(number, second);
    std::swap(decimals, second_decimals);
    std::swap(unit, second_unit);
    return result;
}

void Par_Liczba2::fill()
{
    if (current_document->presentation_kind == presentation_second_number)
        on_second([this] {
            // Calls fill_number directly, as the second number has no option of its own; the 0
            // only satisfies on_second.
            fill_number();
            return 0;
        });
    else
        Par_Liczba::fill();
}

std::uint8_t Par_Liczba2::apply()
{
    if (current_document->presentation_kind == presentation_second_number)
        return on_second([this] { return apply_number(); });
    return Par_Liczba::apply();
}

bool Par_Liczba2::report_line(std::string& buffer)
{
    std::string first;
    Par_Liczba::report_line(first);
    // The second number comes first in the line. As the name is empty, the first number's line
    // begins with " = ", so after a reset the report reads 1 in the second unit = 0 in the first
    // unit.
    buffer = format_decimals(second, second_decimals);
    unit_text(buffer, second_unit);
    buffer += first;
    return true;
}
