// The chain of user media and characteristic records at the start of the user media block: the record
// format, the index of the records, and writing and removing a record.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/file/file_layout.h"

constexpr int media_name_size = 13;
constexpr int user_entries_per_kind = 16;

// Where a record keeps its fields (integers little-endian, floats 32-bit).
enum media_record_offset : std::size_t {
    media_checksum_at = 0,       // u16
    media_length_at = 2,         // u16: whole pieces of 64
    media_identifier_at = 4,     // a medium's letter, or 128 + n for a characteristic
    media_name_at = 5,           // 13 display characters, NUL-padded
    media_second_table_at = 18,  // u16: the offset of the second table's count; 0 makes a characteristic
    media_first_count_at = 20,   // u16: the first table's points
    media_first_points_at = 22,  // the first table's (x, y) pairs
};
constexpr std::size_t media_point_size = 8;
// The header and the two point counts: a record of p points in all is this + 8 p bytes before padding.
constexpr std::size_t media_record_overhead = 24;
// The most points that a record filling the whole block can hold.
constexpr std::size_t media_point_limit = (media_block_size - media_record_overhead) / media_point_size;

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
// block's end or wrongly checksummed, or that would be a seventeenth entry of its kind. Each kind is
// sorted by name, bytes compared unsigned; equal names keep the device's order.
media_chain scan_media_chain(std::span<const std::uint8_t, media_block_size> block);

struct media_point {
    float x = 0;
    float y = 0;
};

// What a new record holds: a medium has two tables (temperature in kelvin against density, and against
// enthalpy), a characteristic one.
struct media_record_content {
    std::uint8_t identifier = 0;
    std::string name;   // display characters; the first 12 are kept
    bool medium = false;
    std::array<std::vector<media_point>, 2> tables;
};

// The length of a record of `points` points in all: the overhead and the points, in whole pieces.
std::uint32_t media_record_length(std::size_t points);
std::uint32_t media_record_length(const media_record_content& content);

// Writes the record at `offset` in pieces of 64 bytes with its checksum, and 64 zero bytes after it as far
// as the block reaches, which end the chain there. Nothing is written when the record would pass the
// block's end or hold more points than its counts can say; the answer is whether it was written.
bool write_media_record(std::span<std::uint8_t, media_block_size> block, std::uint32_t offset,
                        const media_record_content& content);

// Removes the record of `length` bytes at `offset`: the bytes after it move down to `offset` (the last
// `length` bytes of the block keep what they held). Nothing happens for a record outside the block.
void remove_media_record(std::span<std::uint8_t, media_block_size> block, std::uint32_t offset, std::uint32_t length);

// 64 zero bytes at `offset`, as far as the block reaches: the chain ends there.
void end_media_chain(std::span<std::uint8_t, media_block_size> block, std::uint32_t offset);
