// Where the document stands: the toolbar and go-to commands, the set-up wizard's steps, and the editor's
// position history for back and forward.
#include <algorithm>
#include <array>
#include <span>

#include "model/document/operation_scope.h"
#include "model/document/sett_qr7.h"
#include "model/functions/relay_outputs.h"
#include "model/tree/par.h"

namespace {

constexpr std::uint8_t last_wizard_step = 10;
// The highest system that each wizard step goes through: steps 2, 3 and 7 visit the systems one by one.
constexpr std::array<std::uint8_t, last_wizard_step + 1> last_system_of_step = {0, 0, 2, 5, 0, 0, 0, 5, 0, 0, 0};
// The steps that the wizard may skip are those of the screen groups of the same number.
constexpr std::uint8_t values_step = group_value;   // also goes through the values of each system
constexpr std::uint8_t inputs_step = group_inputs;
constexpr std::uint8_t relays_step = group_relays;
constexpr std::uint8_t archives_step = group_archives;
constexpr std::uint8_t text_messages_step = group_text_messages;   // never shown in the wizard

}  // namespace

int sett_qr7::run_command(std::uint8_t code)
{
    operation_scope scope(*this);
    if (scope.refused()) return answer_nothing;
    if (code == command_close_popup) return close_popup();
    if (code >= command_first_answer) return answer_pending_question(static_cast<std::uint8_t>(code - command_first_answer));
    return wizard ? wizard_command(code) : editor_command(code);
}

void sett_qr7::start_editor()
{
    wizard = 0;
    where_ = position{group_systems_and_results, 0, 0};
    history.index = 0;
    history.back_count = 0;
    history.forward_count = 0;
    history.entries[0] = where_;
    run_derived_tables();
}

int sett_qr7::wizard_command(std::uint8_t code)
{
    if (code == command_wizard_finish) {
        start_editor();
        return answer_structure;
    }
    const bool forward = code != command_wizard_back;
    const position from = where_;
    do {
        if (!wizard_move(forward)) {
            // Nothing to move to in that direction: the position stays.
            where_ = from;
            run_derived_tables();
            return answer_nothing;
        }
    } while (wizard_skips());
    return answer_structure;
}

// One step of the wizard forwards or backwards; false when there is none.
bool sett_qr7::wizard_move(bool forward)
{
    auto row_of = [this](int system) {
        return std::span<const std::uint8_t>(derived_.value_rows[system].data(), derived_.row_length[system]);
    };
    if (where_.group == values_step && !row_of(where_.system).empty()) {
        const auto row = row_of(where_.system);
        const auto at = std::find(row.begin(), row.end(), where_.value);
        // A value no longer in the row counts as its last (forwards) or first (backwards).
        if (forward && at != row.end() && at + 1 != row.end()) {
            where_.value = *(at + 1);
            run_derived_tables();
            return true;
        }
        if (!forward && at != row.end() && at != row.begin()) {
            where_.value = *(at - 1);
            run_derived_tables();
            return true;
        }
    }
    if (forward) {
        if (where_.system < last_system_of_step[where_.group]) {
            ++where_.system;
        } else {
            if (where_.group >= last_wizard_step) return false;
            ++where_.group;
            where_.system = 0;
        }
    } else {
        if (where_.system > 0) {
            --where_.system;
        } else {
            if (where_.group == 0) return false;
            --where_.group;
            where_.system = last_system_of_step[where_.group];
        }
    }
    // The rows depend on the step; the main screen codes on the system.
    run_derived_tables();
    if (where_.group == values_step && derived_.row_length[where_.system] > 0)
        where_.value = derived_.value_rows[where_.system][forward ? 0 : derived_.row_length[where_.system] - 1];
    return true;
}

bool sett_qr7::wizard_skips() const
{
    if (last_system_of_step[where_.group] != 0 && derived_.row_length[where_.system] == 0) return true;
    switch (where_.group) {
    case inputs_step: return derived_.input_value_count == 0;
    case relays_step:
        // Until a relay is switched on (a threshold or the steam saturation chose one) there is nothing to
        // set up there.
        for (int relay = 0; relay < relay_count; ++relay)
            if (groups.relay_outputs && groups.relay_outputs->mode_of(relay) != relay_off) return false;
        return true;
    case archives_step: return derived_.shown_value_count == 0;
    case text_messages_step: return true;
    default: return false;
    }
}

int sett_qr7::editor_command(std::uint8_t code)
{
    switch (code) {
    case command_undo: return undo_step();
    case command_redo: return redo_step();
    case command_back:
    case command_forward: {
        const bool back = code == command_back;
        if ((back ? history.back_count : history.forward_count) == 0) return answer_nothing;
        history.index = static_cast<std::uint8_t>(history.index + (back ? -1 : 1));
        if (back) {
            --history.back_count;
            ++history.forward_count;
        } else {
            ++history.back_count;
            --history.forward_count;
        }
        where_ = history.entries[history.index];
        normalise_position();
        run_derived_tables();
        return answer_structure;
    }
    default:
        if (code >= command_first_group && code <= command_last_group)
            return go_to_position(static_cast<std::uint8_t>(code - command_first_group + 1), keep_position, keep_position);
        return answer_nothing;
    }
}

std::uint8_t sett_qr7::go_to_position(std::uint8_t group, std::uint8_t system, std::uint8_t value)
{
    if (group != keep_position) where_.group = group;
    if (system != keep_position) where_.system = system;
    if (value != keep_position) where_.value = value;
    normalise_position();
    if (where_ == history.entries[history.index]) return answer_nothing;
    ++history.index;   // wraps: the history keeps the last 256 positions
    history.entries[history.index] = where_;
    if (history.back_count != 255) ++history.back_count;
    history.forward_count = 0;
    run_derived_tables();
    return answer_structure;
}

void sett_qr7::normalise_position()
{
    if (where_.value >= process_value_count) where_.value = 0;
    if (where_.system >= application_count) where_.system = 0;
    if (where_.group == group_application && where_.system >= main_application_count) where_.system = 0;
    if (where_.group != group_value && where_.group != group_main_screen) return;

    // The rows depend on the group: settle the system on the rows of the group being entered.
    run_derived_tables();
    for (int tried = 0; tried < application_count && derived_.row_length[where_.system] == 0; ++tried)
        where_.system = static_cast<std::uint8_t>((where_.system + 1) % application_count);
    if (where_.group == group_value && derived_.row_length[where_.system] > 0) {
        process_value* v = values[where_.value].value;
        if (!v || v->application_of() != where_.system) where_.value = derived_.value_rows[where_.system][0];
    }
}
