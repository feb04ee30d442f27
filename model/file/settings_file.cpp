/*
 * Checks the bytes of a settings file and slices them into views, and builds such bytes again. The
 * order is version string, NUL, header check byte, two-byte N, N media bytes with their checksum,
 * users block, image. The reader locates each part from the version's length and N, so it settles
 * both before slicing. The writer follows the same order and expects users and image to carry
 * their own checksums already.
 */
#include "model/file/settings_file.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "model/file/checksums.h"
#include "model/texts/device_text_ids.h"

namespace {

// Low byte first: 0x34, 0x12 gives 0x1234. It also reads at + 1, so the caller must have checked
// the size.
std::uint16_t get16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

void put16(std::vector<std::uint8_t>& out, std::uint16_t value)
{
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

std::uint8_t header_check(std::span<const std::uint8_t> version, std::span<const std::uint8_t> image_sum)
{
    return crc7_stored(crc7_continue(crc7_continue(0, version), image_sum));
}

checked_settings_file refuse(int text) { return {nullptr, text, {}, {}, {}}; }

}  // namespace

// The addend is added after the CRC and the sum wraps at 16 bits: 0xFFF0 with addend 82 gives
// 0x0042.
std::uint16_t image_checksum(std::span<const std::uint8_t> image, std::uint8_t addend)
{
    return static_cast<std::uint16_t>(crc16_in_pieces(image.first(image_checksum_offset), image_piece_size) + addend);
}

checked_settings_file check_settings_file(std::span<const std::uint8_t> file)
{
    int failure = text_bad_file;

    // The version string ends at the first NUL of the first 29 bytes.
    if (file.size() < version_window) return refuse(failure);
    const auto window = file.first(version_window);
    const std::size_t length = static_cast<std::size_t>(std::find(window.begin(), window.end(), 0) - window.begin());
    if (length > version_max_length) return refuse(failure);
    const auto version = file.first(length);

    // Header check byte over the version string and the image checksum (the file's last two bytes).
    if (header_check(version, file.last(2)) != file[length + 1]) return refuse(failure);

    std::string name(version.begin(), version.end());
    const version_row* row = find_version(name);
    if (!row) {
        // An unlisted version gets a second lookup with its last four characters replaced: "K316
        // v0.07" is tried as "K316 v0.08". If that row fits, the file can still be accepted;
        // otherwise the later size and checksum refusals report the unknown version instead of a
        // bad file.
        if (name.size() >= 4) name.replace(name.size() - 4, 4, "0.08");
        failure = text_unknown_version;
        row = find_version(name);
        if (!row) return refuse(failure);
    }

    // Sizes: N is a whole number of records and the rest of the file is exactly the users and the image.
    if (file.size() < length + 4) return refuse(failure);
    const std::size_t n = get16(file, length + 2);
    if (n % media_piece_size != 0 || n > media_block_size) return refuse(failure);
    if (file.size() < length + 2 + users_block_size + n + 4) return refuse(failure);
    // The check above keeps this unsigned subtraction from wrapping below zero.
    if (file.size() - (length + 2) - users_block_size - (n + 4) != row->image_size) return refuse(failure);
    if (row->image_size != image_file_size) return refuse(failure);

    const auto media = file.subspan(length + 4, n);
    // The 6 is NUL, header check byte, two bytes of N and two bytes of media checksum.
    const auto users = file.subspan(length + 6 + n, users_block_size);
    const auto image = file.subspan(length + 6 + n + users_block_size, image_file_size);

    if (crc16_in_pieces(media, media_piece_size) != get16(file, length + 4 + n)) return refuse(failure);
    if (image_checksum(image, row->image_addend) != get16(image, image_checksum_offset)) return refuse(failure);
    if (users_checksum(users.first<users_block_size>()) != get16(users, users_checksum_offset)) return refuse(failure);

    if (row->format_type != format_type_settings) return refuse(0);
    return {row, 0, media, users, image};
}

std::vector<std::uint8_t> write_settings_file(std::span<const std::uint8_t, image_file_size> image,
                                              const users_block& users, std::span<const std::uint8_t> media)
{
    const std::string_view version = written_version().version;
    const auto version_bytes = std::span(reinterpret_cast<const std::uint8_t*>(version.data()), version.size());

    std::vector<std::uint8_t> out;
    out.reserve(version.size() + media.size() + file_fixed_size);
    out.insert(out.end(), version_bytes.begin(), version_bytes.end());
    out.push_back(0);
    // The header check covers the image's last two bytes, so an image checksum changed after this
    // point would make the reader refuse the file.
    out.push_back(header_check(version_bytes, image.last<2>()));
    // The reader accepts only a multiple of media_piece_size up to media_block_size, so the caller
    // must keep media to that.
    put16(out, static_cast<std::uint16_t>(media.size()));
    out.insert(out.end(), media.begin(), media.end());
    put16(out, crc16_in_pieces(media, media_piece_size));
    out.insert(out.end(), users.begin(), users.end());
    out.insert(out.end(), image.begin(), image.end());
    return out;
}
