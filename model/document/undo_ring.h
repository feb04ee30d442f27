// The undo ring: snapshots of the stored settings with the screen position they were made at. The entry
// in use holds the present state; the counts say how many steps lie behind and ahead of it.
//
// A snapshot holds the whole stored settings, but an entry pays only for what they hold: it takes its
// memory when a snapshot is first stored in it; the user media block is kept without its trailing zeros
// (most settings have few media or none) and, while it does not change, is shared by the entries that
// hold the same bytes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "model/document/position.h"
#include "model/file/file_layout.h"
#include "model/file/stored_settings.h"
#include "model/file/users_block.h"

constexpr int undo_ring_size = 16;
constexpr std::uint8_t undo_step_limit = undo_ring_size - 1;   // one entry always holds the present state

class undo_ring {
public:
    std::uint8_t ring_position = 0;   // counts on and wraps: the entry in use is this modulo the ring size
    std::uint8_t undo_count = 0;
    std::uint8_t redo_count = 0;

    int entry_in_use() const { return ring_position % undo_ring_size; }

    // Writes the settings (the image without its checksum, the media block, the packed users) and the
    // position into ring entry `entry`. `media_as_stored`: the caller knows that the media block holds
    // what the last store took, which it shares then without looking at it.
    void store(int entry, const stored_settings& settings, position where, bool media_as_stored = false);
    // Whether entry `entry` holds these settings. An entry never stored holds zeros. `media_as_stored`:
    // entry `entry` is the one stored last and the media block holds what it took.
    bool holds(int entry, const stored_settings& settings, bool media_as_stored = false) const;
    // The settings of entry `entry`; the media index is left to the caller, which rebuilds it.
    void load(int entry, stored_settings& settings) const;
    position stored_position(int entry) const;
    // The snapshot of entry `entry` as one block: the image without its checksum, the media block, the
    // packed users and the position (group, system, value).
    std::vector<std::uint8_t> snapshot(int entry) const;

private:
    // The media block's bytes up to its last nonzero one.
    using media_bytes = std::vector<std::uint8_t>;

    struct entry_data {
        // The image without its checksum, the packed users, the position: every byte written by store.
        std::unique_ptr<std::uint8_t[]> fixed;
        std::shared_ptr<const media_bytes> media;   // none: all zeros
    };

    // The users packed as a snapshot holds them. Most changes leave the users alone, and packing them
    // runs a checksum, so the last packing is kept.
    const users_block& packed_users(const users_area& users) const;
    const entry_data& entry_at(int entry) const { return entries_[static_cast<std::size_t>(entry % undo_ring_size)]; }

    std::array<entry_data, undo_ring_size> entries_;
    // The media of the last snapshot stored, which the next one shares while the block stays the same.
    std::shared_ptr<const media_bytes> last_media_;
    // The media block of the last store (none: zeros).
    std::shared_ptr<const media_bytes> stored_last_;
    mutable std::optional<users_area> packed_from_;
    mutable users_block packed_{};
};
