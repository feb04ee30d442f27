#include "model/document/undo_ring.h"

#include <algorithm>

#include "model/file/users_block.h"

namespace {

constexpr std::size_t media_at = image_checksum_offset;
constexpr std::size_t users_at = media_at + media_block_size;
constexpr std::size_t position_at = users_at + users_block_size;

}  // namespace

undo_ring::undo_ring() : buffer_(std::make_unique<std::uint8_t[]>(undo_ring_size * snapshot_size)) {}

std::uint8_t* undo_ring::entry_at(int entry) const
{
    return buffer_.get() + static_cast<std::size_t>(entry % undo_ring_size) * snapshot_size;
}

void undo_ring::store(int entry, const stored_settings& settings, position where)
{
    std::uint8_t* at = entry_at(entry);
    std::copy_n(settings.image.begin(), image_checksum_offset, at);
    std::copy(settings.media.begin(), settings.media.end(), at + media_at);
    const users_block packed = pack_users(settings.users);
    std::copy(packed.begin(), packed.end(), at + users_at);
    at[position_at] = where.group;
    at[position_at + 1] = where.system;
    at[position_at + 2] = where.value;
}

bool undo_ring::holds(int entry, const stored_settings& settings) const
{
    const std::uint8_t* at = entry_at(entry);
    const users_block packed = pack_users(settings.users);
    return std::equal(settings.image.begin(), settings.image.begin() + image_checksum_offset, at) &&
           std::equal(settings.media.begin(), settings.media.end(), at + media_at) &&
           std::equal(packed.begin(), packed.end(), at + users_at);
}

void undo_ring::load(int entry, stored_settings& settings) const
{
    const std::uint8_t* at = entry_at(entry);
    std::copy_n(at, image_checksum_offset, settings.image.begin());
    std::copy_n(at + media_at, media_block_size, settings.media.begin());
    settings.users = unpack_users(std::span<const std::uint8_t, users_block_size>(at + users_at, users_block_size));
}

position undo_ring::stored_position(int entry) const
{
    const std::uint8_t* at = entry_at(entry) + position_at;
    return position{at[0], at[1], at[2]};
}

std::span<const std::uint8_t, snapshot_size> undo_ring::snapshot(int entry) const
{
    return std::span<const std::uint8_t, snapshot_size>(entry_at(entry), snapshot_size);
}
