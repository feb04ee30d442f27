#include "tools/fuzz_settings/repaired_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>

#include "model/file/checksums.h"
#include "model/file/media_chain.h"
#include "model/file/settings_file.h"
#include "model/file/users_block.h"

namespace {

std::uint16_t get16(const std::uint8_t* at) { return static_cast<std::uint16_t>(at[0] | (at[1] << 8)); }

void put16(std::uint8_t* at, std::uint16_t value)
{
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

}  // namespace

byte_list repaired_settings_file(std::span<const std::uint8_t> bytes)
{
    const std::size_t window = std::min(bytes.size(), version_window);
    const std::size_t l = static_cast<std::size_t>(std::find(bytes.begin(), bytes.begin() + window, 0) - bytes.begin());
    if (l > version_max_length) return {};
    byte_list f(bytes.begin(), bytes.end());
    if (f.size() < l + 4) f.resize(l + 4, 0);
    f[l] = 0;
    const std::size_t n = std::min<std::size_t>(get16(&f[l + 2]) / media_piece_size * media_piece_size, media_block_size);
    put16(&f[l + 2], static_cast<std::uint16_t>(n));
    f.resize(l + n + file_fixed_size, 0);

    const auto media = std::span(f).subspan(l + 4, n);
    for (std::size_t at = 0; at + media_piece_size <= n;) {
        const std::size_t length = get16(&media[at + media_length_at]);
        if (length == 0 || length % media_piece_size != 0 || at + length > n) break;
        put16(&media[at + media_checksum_at], media_record_checksum(media.subspan(at, length)));
        at += length;
    }
    put16(&f[l + 4 + n], crc16_in_pieces(media, media_piece_size));
    const auto users = std::span(f).subspan(l + 6 + n).first<users_block_size>();
    put16(&users[users_checksum_offset], users_checksum(users));
    const auto image = std::span(f).last(image_file_size);
    std::string version(f.begin(), f.begin() + static_cast<std::ptrdiff_t>(l));
    const version_row* row = find_version(version);
    if (!row && version.size() >= 4) row = find_version(version.replace(version.size() - 4, 4, "0.08"));
    put16(&image[image_checksum_offset], image_checksum(image, row ? row->image_addend : written_version().image_addend));
    f[l + 1] = crc7_stored(crc7_continue(crc7_continue(0, std::span(f).first(l)), std::span(f).last(2)));
    return f;
}


namespace {

struct checked_file_counts {
    long read = 0;
    long refused = 0;
    ~checked_file_counts()
    {
        if (read + refused > 0)
            std::fprintf(stderr, "settings files with right checksums: %ld read, %ld refused\n", read, refused);
    }
};
checked_file_counts checked_files;

}  // namespace

void count_checked_file(bool refused) { ++(refused ? checked_files.refused : checked_files.read); }
