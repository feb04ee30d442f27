// Undo and redo: a snapshot of the stored settings after every change, and the changes counter behind
// is_modified.
#include "model/document/sett_qr7.h"

void sett_qr7::reset_undo()
{
    undo_.ring_position = 0;
    undo_.undo_count = 0;
    undo_.redo_count = 0;
    changes_ = 0;
    undo_.store(0, *this, where_);
    known_.media_as_stored = true;
}

void sett_qr7::take_snapshot(bool media_as_stored)
{
    // A pop-up's work is recorded as one change when the pop-up has finished.
    if (!popups.empty()) return;
    if (undo_.holds(undo_.entry_in_use(), *this, media_as_stored)) {
        known_.media_as_stored = media_as_stored;
        return;
    }
    const std::int32_t before = changes_;
    ++changes_;
    if (!wizard) {
        const bool discards_redo = undo_.redo_count > 0;
        ++undo_.ring_position;
        if (undo_.undo_count < undo_step_limit) ++undo_.undo_count;
        undo_.redo_count = 0;
        // Below zero, the saved state lay among the redo steps just discarded: no undo may bring the
        // counter back to zero now. Undo goes back at most undo_count steps, and no later action lowers
        // the counter further than that, so one more than undo_count keeps it away from zero.
        if (discards_redo && before < 0) changes_ = undo_.undo_count + 1;
    }
    // In the wizard the entry in use is overwritten: its changes count, but leave no undo steps.
    undo_.store(undo_.entry_in_use(), *this, where_, media_as_stored);
    known_.media_as_stored = true;
    run_derived_tables();
}

void sett_qr7::restore(int entry)
{
    undo_.load(entry, *this);
    read_trees();
}

void sett_qr7::restore_snapshot()
{
    where_.value = undo_.stored_position(undo_.entry_in_use()).value;
    restore(undo_.entry_in_use());
}

int sett_qr7::undo_step()
{
    if (undo_.undo_count == 0) return answer_nothing;
    // The screen where the undone change was made: the position stored with it.
    const position left = undo_.stored_position(undo_.entry_in_use());
    --undo_.ring_position;
    --undo_.undo_count;
    ++undo_.redo_count;
    --changes_;
    restore(undo_.entry_in_use());
    go_to_position(left.group, left.system, left.value);
    return answer_structure;
}

int sett_qr7::redo_step()
{
    if (undo_.redo_count == 0) return answer_nothing;
    ++undo_.ring_position;
    ++undo_.undo_count;
    --undo_.redo_count;
    ++changes_;
    restore(undo_.entry_in_use());
    const position reached = undo_.stored_position(undo_.entry_in_use());
    go_to_position(reached.group, reached.system, reached.value);
    return answer_structure;
}
