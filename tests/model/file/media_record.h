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
