// The settings file: version string, header check byte, user media block, users block and settings image,
// each protected by a checksum.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/file/file_layout.h"
#include "model/file/users_block.h"
#include "model/file/version_table.h"

// A file that passed every check, as views into the file's bytes.
struct checked_settings_file {
    const version_row* row = nullptr;   // null: refused
    int failure_text = 0;               // for a refused file: the device text to show, 0 for none
    std::span<const std::uint8_t> media;
    std::span<const std::uint8_t> users;
    std::span<const std::uint8_t> image;
};

// Checks a whole file in the order that decides which message a damaged file gets: version string,
// header check byte, version, sizes, media checksum, image and users checksums, format type. Every size
// is checked before the bytes it covers are read.
checked_settings_file check_settings_file(std::span<const std::uint8_t> file);

// The image checksum of `image` (its first 11,262 bytes) with the version's addend.
std::uint16_t image_checksum(std::span<const std::uint8_t> image, std::uint8_t addend);

// The file bytes of a settings set, written with the current version. `image` is the file's 11,264
// bytes with its checksum already in place; `media` the N bytes of user media in use.
std::vector<std::uint8_t> write_settings_file(std::span<const std::uint8_t, image_file_size> image,
                                              const users_block& users, std::span<const std::uint8_t> media);
