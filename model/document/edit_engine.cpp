// The edit engine: every user action of a screen goes to the top pop-up or through the screen engine to
// the addressed parameter, and comes back as an answer code for the shell's dispatcher. Also the
// pending question with its answers, and the pending import request.
#include <string>

#include "model/document/operation_scope.h"
#include "model/document/sett_qr7.h"
#include "model/texts/device_text_convert.h"

namespace {

constexpr std::size_t entered_text_limit = 4999;   // the work buffer holds 5,000 bytes with the NUL

// What an item must show to take a press, a click or a chosen option, and a typed text. A section's
// route may answer for fields and instances that the screen never shows (every field of a formula
// section reaches its formula), so the engine alone does not refuse them.
constexpr std::uint8_t takes_action = item_shown | item_enabled;
constexpr std::uint8_t takes_text = item_shown | item_enabled | item_editable;

bool has_all(std::uint8_t flags, std::uint8_t needed) { return (flags & needed) == needed; }

}  // namespace

int sett_qr7::click_item(std::uint32_t item_id, bool secondary)
{
    operation_scope scope(*this);
    if (scope.refused()) return answer_nothing;
    if (!has_all(flags_of(item_id), takes_action)) return refuse_edit();
    item_flags = secondary ? item_secondary : 0;
    return run_edit_engine(item_id, scope.known());
}

int sett_qr7::press_item(std::uint32_t item_id)
{
    operation_scope scope(*this);
    if (scope.refused()) return answer_nothing;
    if (!has_all(flags_of(item_id), takes_action)) return refuse_edit();
    item_flags = 0;
    return run_edit_engine(item_id, scope.known());
}

int sett_qr7::choose_option(std::uint32_t item_id, std::uint8_t index)
{
    operation_scope scope(*this);
    if (scope.refused()) return answer_nothing;
    if (!has_all(flags_of(item_id), takes_action)) return refuse_edit();
    chosen_index = index;
    item_flags = 0;
    return run_edit_engine(item_id, scope.known());
}

int sett_qr7::set_item_text(std::uint32_t item_id, const std::string& text, int length, int start)
{
    operation_scope scope(*this);
    if (scope.refused()) return answer_nothing;
    if (!has_all(flags_of(item_id), takes_text)) return refuse_edit();
    selection_length = length;
    selection_start = start;
    std::string entered = text;
    convert_device_text(entered, convert_to_lcd);
    if (entered.size() > entered_text_limit) entered.resize(entered_text_limit);
    entered_text = entered.c_str();
    item_flags = 0;
    const int answer = run_edit_engine(item_id, scope.known());
    entered_text = nullptr;   // the text lives only during this edit
    return answer;
}

int sett_qr7::click_picture(std::uint32_t item_id, bool secondary, std::uint8_t x, std::uint8_t y)
{
    operation_scope scope(*this);
    if (scope.refused()) return answer_nothing;
    if (!has_all(flags_of(item_id), takes_action)) return refuse_edit();
    picture_x = x;
    picture_y = y;
    item_flags = secondary ? item_secondary : 0;
    return run_edit_engine(item_id, scope.known());
}

int sett_qr7::refuse_edit()
{
    question.reset();
    import.reset();
    return answer_nothing;
}

int sett_qr7::run_edit_engine(std::uint32_t packed_id, const known_state& known)
{
    item_flags &= item_secondary;
    popups.begin_action();
    // A question or an import request lives only until the next action.
    question.reset();
    import.reset();

    if (popup* top = popups.top()) {
        const bool only_popup = popups.count() == 1;
        operation = top->edit(item_id::unpack(packed_id).without_section());
        if (operation == popup_finished) {
            if (only_popup) {
                // The item that opened the pop-up takes its result (popup_done) and answers for it.
                operation = operation_popup_done;
                known_.image_follows_tree = engine_(*this, top->opening_item, false);
            } else {
                operation = answer_popup_refresh;
            }
            popups.remove(top);
        }
    } else {
        operation = operation_edit;
        known_.image_follows_tree = engine_(*this, packed_id, known.image_follows_tree);
    }
    popups.drop_refused();

    if (popup* opened = popups.opened()) {
        opened->opening_item = packed_id;
        return opened->popup_id();
    }
    if (question) {
        question->item_id = packed_id;
        for (std::string& answer : option_list) convert_device_text(answer, convert_to_windows);
        return answer_question;
    }
    if (import) return answer_import;
    take_snapshot(known.media_as_stored);
    return operation;
}

int sett_qr7::answer_pending_question(std::uint8_t index)
{
    if (!question) return answer_nothing;
    popups.begin_action();
    const std::uint32_t asking_item = question->item_id;
    const std::uint8_t result = run_answer(index);
    popups.drop_refused();

    if (popup* opened = popups.opened()) {
        opened->opening_item = asking_item;
        return opened->popup_id();
    }
    if (import) return answer_import;
    take_snapshot();
    return result;
}

int sett_qr7::close_popup()
{
    // Off the stack first: a cancelled pop-up may undo its own work, reading the trees again.
    std::unique_ptr<popup> closed = popups.pop();
    if (!closed) return answer_nothing;
    closed->cancel();
    closed.reset();
    // What stays after a cancelled pop-up is a change of its own: a medium imported inside the configurator
    // is kept, so the document counts it once no pop-up is open any more.
    take_snapshot();
    return answer_popup_closed;
}

string_list sett_qr7::get_answer_list() { return option_list; }

