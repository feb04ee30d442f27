// The undo ring: snapshots of the settings image, the user media block, the users and the position after
// every change, and the changes counter behind is_modified.
#include <algorithm>
#include <cstring>

#include "model/document/sett_qr7.h"
#include "model/file/users_block.h"

namespace {

constexpr std::size_t media_at = image_checksum_offset;
constexpr std::size_t users_at = media_at + media_block_size;
constexpr std::size_t position_at = users_at + users_block_size;

}  // namespace

void sett_qr7::store_snapshot(int entry)
{
    std::uint8_t* at = snapshot(entry);
    std::copy_n(image.begin(), image_checksum_offset, at);
    std::copy(media.begin(), media.end(), at + media_at);
    const users_block packed = pack_users(users);
    std::copy(packed.begin(), packed.end(), at + users_at);
    at[position_at] = where.group;
    at[position_at + 1] = where.system;
    at[position_at + 2] = where.value;
}

position sett_qr7::stored_position(int entry)
{
    const std::uint8_t* at = snapshot(entry) + position_at;
    return position{at[0], at[1], at[2]};
}

void sett_qr7::reset_undo()
{
    ring_position = 0;
    undo_count = 0;
    redo_count = 0;
    changes = 0;
    store_snapshot(0);
}

void sett_qr7::take_snapshot()
{
    // A pop-up's work is recorded as one change when the pop-up has finished.
    if (popup_count > 0) return;
    const std::uint8_t* in_use = snapshot(entry_in_use());
    const users_block packed = pack_users(users);
    if (std::equal(image.begin(), image.begin() + image_checksum_offset, in_use) &&
        std::equal(media.begin(), media.end(), in_use + media_at) &&
        std::equal(packed.begin(), packed.end(), in_use + users_at))
        return;

    const std::int32_t before = changes;
    ++changes;
    if (!wizard) {
        const bool discards_redo = redo_count > 0;
        ++ring_position;
        if (undo_count < undo_step_limit) ++undo_count;
        redo_count = 0;
        // Below zero, the saved state lay among the redo steps just discarded: no undo may bring the
        // counter back to zero now. Undo goes back at most undo_count steps, and no later action lowers
        // the counter further than that, so one more than undo_count keeps it away from zero.
        if (discards_redo && before < 0) changes = undo_count + 1;
    }
    // In the wizard the entry in use is overwritten: its changes count, but leave no undo steps.
    store_snapshot(entry_in_use());
    run_derived_tables();
}

void sett_qr7::restore(int entry)
{
    const std::uint8_t* at = snapshot(entry);
    std::copy_n(at, image_checksum_offset, image.begin());
    std::copy_n(at + media_at, media_block_size, media.begin());
    users = unpack_users(std::span<const std::uint8_t, users_block_size>(at + users_at, users_block_size));
    read_trees();
}

int sett_qr7::undo()
{
    if (undo_count == 0) return answer_nothing;
    // The screen where the undone change was made: the position stored with it.
    const position left = stored_position(entry_in_use());
    --ring_position;
    --undo_count;
    ++redo_count;
    --changes;
    restore(entry_in_use());
    go_to_position(left.group, left.system, left.value);
    return answer_structure;
}

int sett_qr7::redo()
{
    if (redo_count == 0) return answer_nothing;
    ++ring_position;
    ++undo_count;
    --redo_count;
    ++changes;
    restore(entry_in_use());
    const position reached = stored_position(entry_in_use());
    go_to_position(reached.group, reached.system, reached.value);
    return answer_structure;
}
