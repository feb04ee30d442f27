/*
 * Keeps the ring's entries compact while they read like whole snapshots. An entry holds a fixed
 * part, copied byte for byte, and a pointer to the media bytes without their trailing zeros, which
 * entries with the same media share. Storing fills both parts; comparing and loading put the
 * missing zeros back, and an entry never stored reads as all zeros. Two pointers carry the media
 * from one store to the next, and the last packing of the users is kept, so a small change costs
 * little beyond the image.
 */
#include "model/document/undo_ring.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace {

// An entry's fixed part: the image without its checksum, the packed users, the position.
constexpr std::size_t users_at = image_checksum_offset;
constexpr std::size_t position_at = users_at + users_block_size;
constexpr std::size_t fixed_size = position_at + 3;

// What an entry holds before its first snapshot.
constexpr std::array<std::uint8_t, fixed_size> never_stored{};

// Lets the readers do without a case for an entry that has no memory yet: they get the shared
// zeros, which are as long as a real fixed part.
const std::uint8_t* fixed_of(const std::unique_ptr<std::uint8_t[]>& fixed)
{
    return fixed ? fixed.get() : never_stored.data();
}

// Zeros to compare with: the library's comparison takes the widest words the processor has.
constexpr std::size_t zero_stretch = 4096;
constexpr std::array<std::uint8_t, zero_stretch> zeros{};

// Whether n bytes are all zero.
bool all_zero(const std::uint8_t* bytes, std::size_t n)
{
    // The last stretch may be shorter than 4096 bytes, and n = 0 counts as all zero.
    for (std::size_t at = 0; at < n; at += zero_stretch)
        if (std::memcmp(bytes + at, zeros.data(), std::min(zero_stretch, n - at)) != 0) return false;
    return true;
}

// The length of the media block up to its last nonzero byte, looked for from the end: stretches, then
// media pieces, then bytes.
std::size_t used_length(std::span<const std::uint8_t, media_block_size> media)
{
    // Whole pieces must divide both sizes, so that end stays a multiple of 64 after the stretches
    // and the piece loop never reaches below the start of the block.
    static_assert(media_block_size % media_piece_size == 0 && zero_stretch % media_piece_size == 0);
    std::size_t end = media_block_size;
    while (end > 0) {
        // With the last nonzero byte at 100, fifteen full stretches bring end from 65472 to 4032,
        // the pieces bring it to 128 and the bytes to 101.
        const std::size_t stretch = std::min(zero_stretch, end);
        if (!all_zero(media.data() + end - stretch, stretch)) break;
        end -= stretch;
    }
    while (end > 0 && all_zero(media.data() + end - media_piece_size, media_piece_size)) end -= media_piece_size;
    while (end > 0 && media[end - 1] == 0) --end;
    return end;
}

// Whether the media block holds `kept` (none: zeros) followed by zeros.
bool media_equal(std::span<const std::uint8_t, media_block_size> media, const std::vector<std::uint8_t>* kept)
{
    const std::size_t n = kept ? kept->size() : 0;
    // Zeros after the kept bytes must be checked too: a block that has only grown still begins
    // with them.
    return (n == 0 || std::memcmp(media.data(), kept->data(), n) == 0) && all_zero(media.data() + n, media_block_size - n);
}

}  // namespace

const users_block& undo_ring::packed_users(const users_area& users) const
{
    // The returned reference is to the one kept packing, so it holds only until a call with other
    // users.
    if (!packed_from_ || !(*packed_from_ == users)) {
        packed_ = pack_users(users);
        packed_from_ = users;
    }
    return packed_;
}

void undo_ring::store(int entry, const stored_settings& settings, position where, bool media_as_stored)
{
    entry_data& e = entries_[static_cast<std::size_t>(entry % undo_ring_size)];
    // Every byte of the fixed part is written below.
    if (!e.fixed) e.fixed = std::make_unique_for_overwrite<std::uint8_t[]>(fixed_size);
    std::uint8_t* at = e.fixed.get();
    std::copy_n(settings.image.begin(), image_checksum_offset, at);
    const users_block& packed = packed_users(settings.users);
    std::copy(packed.begin(), packed.end(), at + users_at);
    at[position_at] = where.group;
    at[position_at + 1] = where.system;
    at[position_at + 2] = where.value;

    if (media_as_stored) {
        // Skips both the search for the used length and the comparison; right only if the block is
        // unchanged since the last store.
        e.media = stored_last_;
        return;
    }
    const std::size_t used = used_length(settings.media);
    if (used == 0) {
        e.media.reset();
        // last_media_ stays, so media that come back after an empty block can still share the old
        // bytes.
        stored_last_.reset();
        return;
    }
    // A change makes a new vector and leaves the old one alone, since earlier entries may still
    // point to it.
    if (!last_media_ || last_media_->size() != used || std::memcmp(last_media_->data(), settings.media.data(), used) != 0)
        last_media_ = std::make_shared<const media_bytes>(settings.media.begin(), settings.media.begin() + used);
    e.media = last_media_;
    stored_last_ = last_media_;
}

bool undo_ring::holds(int entry, const stored_settings& settings, bool media_as_stored) const
{
    const entry_data& e = entry_at(entry);
    const std::uint8_t* at = fixed_of(e.fixed);
    if (std::memcmp(settings.image.data(), at, image_checksum_offset) != 0) return false;
    const users_block& packed = packed_users(settings.users);
    return std::memcmp(packed.data(), at + users_at, users_block_size) == 0 &&
           (media_as_stored || media_equal(settings.media, e.media.get()));
}

void undo_ring::load(int entry, stored_settings& settings) const
{
    const entry_data& e = entry_at(entry);
    const std::uint8_t* at = fixed_of(e.fixed);
    std::copy_n(at, image_checksum_offset, settings.image.begin());
    const std::size_t n = e.media ? e.media->size() : 0;
    if (n) std::copy_n(e.media->data(), n, settings.media.begin());
    // The block may still hold longer media from the present state, so the rest has to be cleared.
    std::fill(settings.media.begin() + static_cast<std::ptrdiff_t>(n), settings.media.end(), 0);
    settings.users = unpack_users(std::span<const std::uint8_t, users_block_size>(at + users_at, users_block_size));
}

position undo_ring::stored_position(int entry) const
{
    const std::uint8_t* at = fixed_of(entry_at(entry).fixed) + position_at;
    return position{at[0], at[1], at[2]};
}

std::vector<std::uint8_t> undo_ring::snapshot(int entry) const
{
    const entry_data& e = entry_at(entry);
    const std::uint8_t* at = fixed_of(e.fixed);
    std::vector<std::uint8_t> whole(snapshot_size, 0);
    std::copy_n(at, image_checksum_offset, whole.begin());
    if (e.media) std::copy(e.media->begin(), e.media->end(), whole.begin() + image_checksum_offset);
    // Users and position lie side by side in the fixed part, so one copy takes both; the media go
    // in before them.
    std::copy_n(at + users_at, users_block_size + 3, whole.begin() + image_checksum_offset + media_block_size);
    return whole;
}
