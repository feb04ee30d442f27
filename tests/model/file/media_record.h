// Builds user media records for the tests.
#pragma once

#include <cstring>
#include <span>
#include <string>

#include "model/file/media_chain.h"

// Writes a record of `length` bytes at `at`: a medium when `medium`, else a characteristic.
inline void put_media_record(std::span<std::uint8_t> block, std::size_t at, std::uint8_t identifier,
                             const std::string& name, std::uint16_t length, bool medium)
{
    std::uint8_t* rec = block.data() + at;
    std::memset(rec, 0, length);
    rec[2] = static_cast<std::uint8_t>(length);
    rec[3] = static_cast<std::uint8_t>(length >> 8);
    rec[4] = identifier;
    std::memcpy(rec + 5, name.data(), std::min<std::size_t>(name.size(), 13));
    if (medium) rec[18] = 40;
    rec[20] = 2;
    for (std::size_t i = 22; i < length; ++i) rec[i] = static_cast<std::uint8_t>(i * 13 + identifier);
    const std::uint16_t sum = media_record_checksum(block.subspan(at, length));
    rec[0] = static_cast<std::uint8_t>(sum);
    rec[1] = static_cast<std::uint8_t>(sum >> 8);
}

// Writes a medium record of 64 bytes at `at` whose density and enthalpy tables each hold two points, at
// `low` and `high` kelvin.
inline void put_medium_record(std::span<std::uint8_t> block, std::size_t at, std::uint8_t letter, const std::string& name,
                              float low, float high)
{
    std::uint8_t* rec = block.data() + at;
    std::memset(rec, 0, media_piece_size);
    rec[2] = media_piece_size;
    rec[4] = letter;
    std::memcpy(rec + 5, name.data(), std::min<std::size_t>(name.size(), media_name_size));
    rec[18] = 38;   // the enthalpy table's offset
    rec[20] = 2;
    const float density_table[] = {low, 1000.0f, high, 900.0f};
    std::memcpy(rec + 22, density_table, sizeof density_table);
    rec[38] = 2;
    const float enthalpy_table[] = {low, 10.0f, high, 500.0f};
    std::memcpy(rec + 40, enthalpy_table, sizeof enthalpy_table);
    const std::uint16_t sum = media_record_checksum(block.subspan(at, media_piece_size));
    rec[0] = static_cast<std::uint8_t>(sum);
    rec[1] = static_cast<std::uint8_t>(sum >> 8);
}
