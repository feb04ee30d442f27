/*
 * Converts the users area to and from a fixed block of bytes. Both directions walk the user
 * records in slot order and then use the same offsets for the administration data, so a layout
 * change must be made in both. Packing ends with the checksum, while unpacking leaves it to the
 * caller.
 */
#include "model/file/users_block.h"

#include <algorithm>

#include "model/file/checksums.h"

namespace {

constexpr std::size_t user_record_size = 15;   // name 10, password 3, rights 2
// The offsets follow from the sizes: 25 records of 15 bytes end at 375, two 3-byte numbers at 381,
// and 11 settings bytes at 392, where the checksum stands.
constexpr std::size_t admin_password_offset = 375;
constexpr std::size_t service_code_offset = 378;
constexpr std::size_t admin_settings_offset = 381;

// Low byte first, and bits from 24 up are dropped: 0x012345 is stored as 45 23 01.
void put3(std::uint8_t* at, std::uint32_t value)
{
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
    at[2] = static_cast<std::uint8_t>(value >> 16);
}

std::uint32_t get3(const std::uint8_t* at)
{
    return at[0] | (static_cast<std::uint32_t>(at[1]) << 8) | (static_cast<std::uint32_t>(at[2]) << 16);
}

}  // namespace

std::uint16_t users_checksum(std::span<const std::uint8_t, users_block_size> block)
{
    return static_cast<std::uint16_t>(crc16_piece(crc16_start, block.first(users_checksum_offset)) +
                                      users_checksum_addend);
}

users_block pack_users(const users_area& users)
{
    users_block block{};
    std::uint8_t* at = block.data();
    for (const user_slot& user : users.users) {
        std::copy(user.name.begin(), user.name.end(), at);
        put3(at + user_name_size, user.password);
        at[13] = static_cast<std::uint8_t>(user.rights);
        // Right 9 is bit 8, so it becomes bit 0 of this byte.
        at[14] = static_cast<std::uint8_t>(user.rights >> 8);
        at += user_record_size;
    }
    put3(block.data() + admin_password_offset, users.admin_password);
    put3(block.data() + service_code_offset, users.service_code);
    std::copy(users.admin_settings.begin(), users.admin_settings.end(), block.data() + admin_settings_offset);
    // Taken last, because it covers every byte written above.
    const std::uint16_t sum = users_checksum(block);
    block[users_checksum_offset] = static_cast<std::uint8_t>(sum);
    block[users_checksum_offset + 1] = static_cast<std::uint8_t>(sum >> 8);
    return block;
}

users_area unpack_users(std::span<const std::uint8_t, users_block_size> block)
{
    users_area users;
    const std::uint8_t* at = block.data();
    for (user_slot& user : users.users) {
        std::copy(at, at + user_name_size, user.name.begin());
        user.password = get3(at + user_name_size);
        user.rights = at[13] | (static_cast<std::uint32_t>(at[14]) << 8);
        at += user_record_size;
    }
    users.admin_password = get3(block.data() + admin_password_offset);
    users.service_code = get3(block.data() + service_code_offset);
    std::copy(block.data() + admin_settings_offset, block.data() + admin_settings_offset + admin_settings_size,
              users.admin_settings.begin());
    return users;
}
