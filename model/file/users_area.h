// The users area of a document: the users with their passwords and rights, and the administration data.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

constexpr int user_slot_count = 25;
constexpr int user_name_size = 10;
constexpr int admin_settings_size = 11;

struct user_slot {
    std::array<std::uint8_t, user_name_size> name{};   // display characters, NUL-padded; 0 first = no user
    std::uint32_t password = 0;                        // a 3-byte password number
    std::uint32_t rights = 0;                          // bit r - 1 = right r; a file keeps the low 16 bits
    bool operator==(const user_slot&) const = default;
};

struct users_area {
    std::array<user_slot, user_slot_count> users{};
    std::uint32_t admin_password = 0;                  // 3-byte password number
    std::uint32_t service_code = 0;                    // 3-byte number, carried through unchanged
    std::array<std::uint8_t, admin_settings_size> admin_settings{};   // the administration tree's image
    bool operator==(const users_area&) const = default;
};

// A user's name: its bytes before the first NUL, at most the whole field (a file may fill it without one).
inline std::size_t name_length(const user_slot& user)
{
    return static_cast<std::size_t>(std::find(user.name.begin(), user.name.end(), 0) - user.name.begin());
}
inline std::string name_of(const user_slot& user)
{
    return std::string(user.name.begin(), user.name.begin() + static_cast<std::ptrdiff_t>(name_length(user)));
}
