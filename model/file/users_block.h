// The packed form of the users area: the file's users block and the users part of an undo snapshot.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "model/file/file_layout.h"
#include "model/file/users_area.h"

using users_block = std::array<std::uint8_t, users_block_size>;

constexpr std::uint16_t users_checksum_addend = 1;

// The 394 bytes of the block, its checksum included.
users_block pack_users(const users_area& users);

// The users area held by a block; the checksum is not looked at (the reader checks it first).
users_area unpack_users(std::span<const std::uint8_t, users_block_size> block);

// The checksum a block must hold over its first 392 bytes.
std::uint16_t users_checksum(std::span<const std::uint8_t, users_block_size> block);
