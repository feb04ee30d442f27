#include "model/texts/text_ops.h"

#include <algorithm>
#include <cmath>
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
    char format[] = "%.0f";
    format[2] = static_cast<char>('0' + std::clamp(decimals, 0, 9));
    const int n = std::snprintf(nullptr, 0, format, value);
    if (n <= 0) return {};
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), format, value);
    out.resize(static_cast<std::size_t>(n));
    return out;
}

parsed_decimal parse_decimal(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    // The digits accumulate in a double, which holds every number the device's fields can show exactly
    // and cannot overflow on a long text.
    double digits = 0;
    int decimals = 0;
    bool separator = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = digits * 10 + (c - '0');
            if (separator) ++decimals;
        } else if ((c == ',' || c == '.') && !separator) {
            separator = true;
        } else {
            break;
        }
    }
    double value = digits / std::pow(10.0, decimals);
    if (negative && value != 0) value = -value;
    return {static_cast<float>(value), decimals};
}

std::string numbered_name(std::string_view name, int n)
{
    char number[16];
    std::snprintf(number, sizeof number, "%02d", n + 1);
    const std::size_t dollar = name.find('$');
    std::string out(name.substr(0, dollar));
    out += device_text(723);
    out += number;
    if (dollar != std::string_view::npos) out += name.substr(dollar + 1);
    return out;
}

std::size_t clear_bit7(std::string& text)
{
    for (char& c : text) c = static_cast<char>(static_cast<unsigned char>(c) & 0x7F);
    return text.size();
}
