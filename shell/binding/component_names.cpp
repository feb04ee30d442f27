#include "shell/binding/component_names.h"

#include <charconv>
#include <cstdio>

namespace names {

namespace {

bool parse_hex(std::string_view text, std::uint32_t& value)
{
    if (text.empty())
        return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

::item_id item_id_of(std::string_view name)
{
    std::uint32_t value = 0;
    if (name.size() < 11 || !parse_hex(name.substr(3, 8), value))
        return {};
    return ::item_id::unpack(value);
}

std::string companion(std::string_view name, char letter)
{
    std::string result(name);
    if (result.size() >= 2)
        result[1] = letter;
    return result;
}

std::string member(std::string_view group_name, int index)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", index + 1);
    return std::string(group_name) + digits;
}

int member_number(std::string_view member_name)
{
    if (member_name.size() < 2)
        return 0;
    int value = 0;
    auto tail = member_name.substr(member_name.size() - 2);
    auto [end, error] = std::from_chars(tail.data(), tail.data() + tail.size(), value);
    return error == std::errc() && end == tail.data() + tail.size() ? value : 0;
}

::item_id cell_id(std::string_view grid_name, int cell)
{
    return item_id_of(grid_name).in_cell(static_cast<std::uint8_t>(cell));
}

std::string hex2(unsigned value)
{
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02X", value & 0xFFu);
    return digits;
}

std::string row_grid(std::string_view host_name, int row)
{
    std::string section = host_name.size() >= 5 ? std::string(host_name.substr(3, 2)) : "00";
    std::string field = host_name.size() >= 11 ? std::string(host_name.substr(9, 2)) : "00";
    return "bb_" + section + "00" + hex2(unsigned(row + 1)) + field + "b";
}

std::string frame(int section)
{
    return "fr_sekcja_" + std::to_string(section);
}

int frame_section(std::string_view frame_name)
{
    if (frame_name.size() < 12)
        return -1;
    int value = 0;
    auto digits = frame_name.substr(10, 2);
    auto [end, error] = std::from_chars(digits.data(), digits.data() + 2, value);
    return error == std::errc() && end == digits.data() + 2 ? value : -1;
}

std::string title(int section)
{
    return "lb_" + hex2(unsigned(section)) + "000000";
}

}  // namespace names
