/*
 * Converts between typed text and single-precision numbers. Parsing gathers the digits in an
 * integer, scales it once by a power of ten and reports how many fraction digits were read.
 * Formatting goes through snprintf, and limits are formatted with four decimals and then trimmed.
 */
#include "model/params/number_text.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

constexpr std::array<float, 26> powers_of_ten = {1e0f,  1e1f,  1e2f,  1e3f,  1e4f,  1e5f,  1e6f,  1e7f,  1e8f,
                                                  1e9f,  1e10f, 1e11f, 1e12f, 1e13f, 1e14f, 1e15f, 1e16f, 1e17f,
                                                  1e18f, 1e19f, 1e20f, 1e21f, 1e22f, 1e23f, 1e24f, 1e25f};
// Nine digits reach at most 999999999, which fits the 32-bit accumulator.
constexpr int significant_digit_limit = 9;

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
    bool separator = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c >= '0' && c <= '9') {
            // Digits beyond what the accumulator holds are dropped rather than overflowing it.
            if (significant == significant_digit_limit || (separator && fraction == 25)) continue;
            // Leading zeros are not significant but still count as fraction digits: "0.05" gives
            // integer 5 and fraction 2.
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
    // "-12,5" arrives here as 125 with one fraction digit, giving 12.5 before the sign. The cap of
    // 25 fraction digits keeps the index inside the table.
    result.value = static_cast<float>(integer) / powers_of_ten[static_cast<std::size_t>(fraction)];
    // Zero keeps its plus sign, so "-0" does not later print as a negative zero.
    if (negative && result.value != 0.0f) result.value = -result.value;
    return result;
}

std::string format_number(float value, int decimals)
{
    char buffer[64];
    // The longest finite float needs 51 bytes here: sign, 39 digits, point, nine decimals and the
    // terminator.
    std::snprintf(buffer, sizeof buffer, "%.*f", std::clamp(decimals, 0, 9), static_cast<double>(value));
    return buffer;
}

std::string format_limit(float value)
{
    // Four decimals guarantee a point, which stops the stripping of zeros: 100 goes from
    // "100.0000" to "100." and then "100".
    std::string text = format_number(value, 4);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}
