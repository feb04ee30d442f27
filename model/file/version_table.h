// The settings file versions this editor reads, and the one it writes.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

struct version_row {
    std::string_view version;      // the file's version string, compared byte for byte
    std::uint8_t converted;        // files of this version were converted from an older layout
    std::uint8_t image_addend;     // added to the image checksum
    std::uint32_t image_size;      // bytes of the settings image in the file
    std::uint32_t format_type;     // 6: the settings of this device model
};

// Every known version, in lookup order.
std::span<const version_row> version_table();

// The row of `version`, or null.
const version_row* find_version(std::string_view version);

// The row whose string every file is written with.
const version_row& written_version();

constexpr std::uint32_t format_type_settings = 6;
