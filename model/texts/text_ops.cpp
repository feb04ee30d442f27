#include "model/texts/text_ops.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "model/texts/device_texts.h"

std::string join_hyphenated_lines(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != '\n')
            out += c;
        else if (!out.empty() && out.back() == '-')
            out.pop_back();
        else
            out += ' ';
    }
    return out;
}

unsigned parse_unsigned(std::string_view text)
{
    constexpr unsigned long long largest = std::numeric_limits<unsigned>::max();
    unsigned long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        value = std::min(largest, value * 10 + static_cast<unsigned>(c - '0'));
    }
    return static_cast<unsigned>(value);
}

std::string format_decimals(double value, int decimals)
{
    // Room for the largest double: 309 integer digits, a sign, a point and nine decimals.
    char buffer[352];
    const int n = std::snprintf(buffer, sizeof buffer, "%.*f", std::clamp(decimals, 0, 9), value);
    if (n <= 0) return {};
    return std::string(buffer, std::min(static_cast<std::size_t>(n), sizeof buffer - 1));
}

namespace {

constexpr std::array<float, 26> powers_of_ten = {1e0f,  1e1f,  1e2f,  1e3f,  1e4f,  1e5f,  1e6f,  1e7f,  1e8f,
                                                  1e9f,  1e10f, 1e11f, 1e12f, 1e13f, 1e14f, 1e15f, 1e16f, 1e17f,
                                                  1e18f, 1e19f, 1e20f, 1e21f, 1e22f, 1e23f, 1e24f, 1e25f};
constexpr int significant_digit_limit = 9;   // what a 32-bit accumulator holds
constexpr int fraction_digit_limit = 25;     // the last power of ten of the table

}  // namespace

parsed_number parse_number(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    std::uint32_t integer = 0;
    int significant = 0;
    int fraction = 0;
    int dropped_places = 0;   // integer digits beyond the significant ones
    bool separator = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c >= '0' && c <= '9') {
            if (significant == significant_digit_limit || (separator && fraction == fraction_digit_limit)) {
                if (!separator) ++dropped_places;
                continue;
            }
            if (integer != 0 || c != '0') ++significant;
            integer = integer * 10 + static_cast<std::uint32_t>(c - '0');
            if (separator) ++fraction;
        } else if ((c == ',' || c == '.') && !separator) {
            separator = true;
        } else {
            break;
        }
    }
    parsed_number result;
    result.fraction_digits = fraction;
    result.value = static_cast<float>(integer) / powers_of_ten[static_cast<std::size_t>(fraction)];
    if (dropped_places > 0)
        result.value *= powers_of_ten[static_cast<std::size_t>(std::min(dropped_places, fraction_digit_limit))];
    if (negative && result.value != 0.0f) result.value = -result.value;
    return result;
}

std::string format_limit(float value)
{
    // A limit is a float: 16529.2 is stored as 16529.19921875. The user knows it by the shortest text that
    // the edit field reads back as that very float; four decimals when no shorter text does.
    constexpr int limit_decimals = 4;
    for (int decimals = 0; decimals < limit_decimals; ++decimals) {
        std::string text = format_decimals(value, decimals);
        if (parse_number(text).value == value) return text;
    }
    std::string text = format_decimals(value, limit_decimals);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

std::string numbered_name(std::string_view name, int n)
{
    char number[16];
    std::snprintf(number, sizeof number, "%02d", n + 1);
    const std::size_t dollar = name.find('$');
    std::string out(name.substr(0, dollar));
    out += device_text(text_input_prefix);
    out += number;
    if (dollar != std::string_view::npos) out += name.substr(dollar + 1);
    return out;
}

std::size_t clear_bit7(std::string& text)
{
    for (char& c : text) c = static_cast<char>(static_cast<unsigned char>(c) & 0x7F);
    return text.size();
}
