// The chain of user media and characteristic records at the start of the user media block.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "model/file/file_layout.h"

constexpr int media_name_size = 13;
constexpr int user_entries_per_kind = 16;

struct media_entry {
    std::uint8_t identifier = 0;                          // a medium's letter, or 128 + n for a characteristic
    std::array<std::uint8_t, media_name_size + 1> name{}; // display characters, NUL-terminated
    std::uint32_t offset = 0;                             // of the record in the block
    std::uint32_t length = 0;
};

struct media_chain {
    std::uint32_t length = 0;                  // bytes of valid records at the start of the block
    std::vector<media_entry> media;            // sorted by name
    std::vector<media_entry> characteristics;  // sorted by name
};

// The checksum a record must hold in its first two bytes: S' over the record's 64-byte pieces from the
// second on, continued over bytes 2 to 63 of the first. `record` is the whole record.
std::uint16_t media_record_checksum(std::span<const std::uint8_t> record);

// Walks the chain from byte 0 and stops at the first record that is empty, badly sized, past the
// block's end or wrongly checksummed, or that would be a seventeenth entry of its kind.
media_chain scan_media_chain(std::span<const std::uint8_t, media_block_size> block);
