// Undo and redo: a snapshot of the stored settings after every change, and the changes counter behind
// is_modified.
#include "model/document/sett_qr7.h"

void sett_qr7::reset_undo()
{
    undo.ring_position = 0;
    undo.undo_count = 0;
    undo.redo_count = 0;
    changes = 0;
    undo.store(0, *this, where);
    known_.media_as_stored = true;
}

void sett_qr7::take_snapshot(bool media_as_stored)
{
    // A pop-up's work is recorded as one change when the pop-up has finished.
    if (!popups.empty()) return;
    if (undo.holds(undo.entry_in_use(), *this, media_as_stored)) {
        known_.media_as_stored = media_as_stored;
        return;
    }
    const std::int32_t before = changes;
    ++changes;
    if (!wizard) {
        const bool discards_redo = undo.redo_count > 0;
        ++undo.ring_position;
        if (undo.undo_count < undo_step_limit) ++undo.undo_count;
        undo.redo_count = 0;
        // Below zero, the saved state lay among the redo steps just discarded: no undo may bring the
        // counter back to zero now. Undo goes back at most undo_count steps, and no later action lowers
        // the counter further than that, so one more than undo_count keeps it away from zero.
        if (discards_redo && before < 0) changes = undo.undo_count + 1;
    }
    // In the wizard the entry in use is overwritten: its changes count, but leave no undo steps.
    undo.store(undo.entry_in_use(), *this, where, media_as_stored);
    known_.media_as_stored = true;
    run_derived_tables();
}

void sett_qr7::restore(int entry)
{
    undo.load(entry, *this);
    read_trees();
}

void sett_qr7::restore_snapshot()
{
    where.value = undo.stored_position(undo.entry_in_use()).value;
    restore(undo.entry_in_use());
}

int sett_qr7::undo_step()
{
    if (undo.undo_count == 0) return answer_nothing;
    // The screen where the undone change was made: the position stored with it.
    const position left = undo.stored_position(undo.entry_in_use());
    --undo.ring_position;
    --undo.undo_count;
    ++undo.redo_count;
    --changes;
    restore(undo.entry_in_use());
    go_to_position(left.group, left.system, left.value);
    return answer_structure;
}

int sett_qr7::redo_step()
{
    if (undo.redo_count == 0) return answer_nothing;
    ++undo.ring_position;
    ++undo.undo_count;
    --undo.redo_count;
    ++changes;
    restore(undo.entry_in_use());
    const position reached = undo.stored_position(undo.entry_in_use());
    go_to_position(reached.group, reached.system, reached.value);
    return answer_structure;
}
