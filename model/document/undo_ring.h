// The undo ring: whole snapshots of the stored settings with the screen position they were made at. The
// entry in use holds the present state; the counts say how many steps lie behind and ahead of it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "model/document/position.h"
#include "model/file/file_layout.h"
#include "model/file/stored_settings.h"

constexpr int undo_ring_size = 16;
constexpr std::uint8_t undo_step_limit = undo_ring_size - 1;   // one entry always holds the present state

class undo_ring {
public:
    undo_ring();

    std::uint8_t ring_position = 0;   // counts on and wraps: the entry in use is this modulo the ring size
    std::uint8_t undo_count = 0;
    std::uint8_t redo_count = 0;

    int entry_in_use() const { return ring_position % undo_ring_size; }

    // Writes the settings (the image without its checksum, the media block, the packed users) and the
    // position into ring entry `entry`.
    void store(int entry, const stored_settings& settings, position where);
    // Whether entry `entry` holds these settings.
    bool holds(int entry, const stored_settings& settings) const;
    // The settings of entry `entry`; the media index is left to the caller, which rebuilds it.
    void load(int entry, stored_settings& settings) const;
    position stored_position(int entry) const;
    // The bytes of entry `entry`.
    std::span<const std::uint8_t, snapshot_size> snapshot(int entry) const;

private:
    std::uint8_t* entry_at(int entry) const;

    std::unique_ptr<std::uint8_t[]> buffer_;   // undo_ring_size snapshots of snapshot_size bytes
};
