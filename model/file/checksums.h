// Checksums of the settings file and of the user media records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// CRC-7 (polynomial 0x09, start 0, not reflected) continued from a 7-bit register; returns the 7-bit
// register. A stored check byte carries bit 7 set: drop it before continuing from a stored byte.
std::uint8_t crc7_continue(std::uint8_t crc, std::span<const std::uint8_t> bytes);

// The header check byte as stored: the 7-bit CRC with bit 7 set.
constexpr std::uint8_t crc7_stored(std::uint8_t crc) { return static_cast<std::uint8_t>(crc | 0x80); }

// The file's 16-bit check value S': the CRC-16 register (reflected polynomial 0xA001) started from
// `start` and run over `bytes`, returned with its two bytes exchanged. The start of a whole computation
// is 0xFFFF; a computation in pieces starts each piece from the previous result exactly as returned,
// so the piece boundaries are part of the checksum's definition.
std::uint16_t crc16_piece(std::uint16_t start, std::span<const std::uint8_t> bytes);

constexpr std::uint16_t crc16_start = 0xFFFF;

// S' of `bytes` taken in pieces of `piece` bytes (the last piece may be shorter), from 0xFFFF.
std::uint16_t crc16_in_pieces(std::span<const std::uint8_t> bytes, std::size_t piece);
