/*
 * Computes a CRC-7 bit by bit and a CRC-16 by table, the latter also in chained pieces.
 */
#include "model/file/checksums.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::uint16_t, 256> make_crc16_table()
{
    std::array<std::uint16_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        unsigned r = i;
        for (int b = 0; b < 8; ++b) r = (r & 1) ? (r >> 1) ^ 0xA001u : r >> 1;
        table[i] = static_cast<std::uint16_t>(r);
    }
    return table;
}

constexpr std::array<std::uint16_t, 256> crc16_table = make_crc16_table();

}  // namespace

std::uint8_t crc7_continue(std::uint8_t crc, std::span<const std::uint8_t> bytes)
{
    // The mask drops bit 7, so a stored check byte may also be passed as it is.
    unsigned r = crc & 0x7Fu;
    for (std::uint8_t byte : bytes) {
        for (int bit = 7; bit >= 0; --bit) {
            // The register's top bit and the next message bit, highest first, decide whether the
            // polynomial goes in after the shift.
            const unsigned top = ((r >> 6) ^ (static_cast<unsigned>(byte) >> bit)) & 1u;
            r = (r << 1) & 0x7Fu;
            if (top) r ^= 0x09u;
        }
    }
    return static_cast<std::uint8_t>(r);
}

std::uint16_t crc16_piece(std::uint16_t start, std::span<const std::uint8_t> bytes)
{
    unsigned r = start;
    for (std::uint8_t byte : bytes) r = (r >> 8) ^ crc16_table[(r ^ byte) & 0xFFu];
    // A register of 0x1234 is returned as 0x3412.
    return static_cast<std::uint16_t>(((r & 0xFFu) << 8) | (r >> 8));
}

std::uint16_t crc16_in_pieces(std::span<const std::uint8_t> bytes, std::size_t piece)
{
    std::uint16_t s = crc16_start;
    // Empty input gives 0xFFFF; a piece size of 0 would never advance.
    for (std::size_t at = 0; at < bytes.size(); at += piece)
        s = crc16_piece(s, bytes.subspan(at, std::min(piece, bytes.size() - at)));
    return s;
}
