// Sizes of the settings file's blocks and of the document areas they come from.
#pragma once

#include <cstddef>

constexpr std::size_t image_reserved_size = 13000;   // the document's settings image buffer
constexpr std::size_t image_file_size = 11264;       // bytes of the image kept in a file
constexpr std::size_t image_checksum_offset = 11262; // the image checksum ends the file's image
constexpr std::size_t image_piece_size = 64;         // image checksum: 175 pieces of 64, one of 62
constexpr std::size_t media_block_size = 65472;      // the user media block
constexpr std::size_t media_piece_size = 64;         // media records and their checksum pieces
constexpr std::size_t users_block_size = 394;        // the packed users area, checksum included
constexpr std::size_t users_checksum_offset = 392;
constexpr std::size_t unit_set_offset = 106;         // image byte: 0 metric, other values imperial
constexpr std::size_t version_max_length = 27;       // a longer version string makes a bad file
constexpr std::size_t version_window = 29;           // bytes taken to find the version string's end
constexpr std::size_t file_fixed_size = 11664;       // a file is L + N + this many bytes

constexpr std::size_t snapshot_size = image_checksum_offset + media_block_size + users_block_size + 3;
static_assert(snapshot_size == 77131);
static_assert(image_checksum_offset + 2 == image_file_size);
static_assert(file_fixed_size == 4 + 2 + users_block_size + image_file_size);
