// The edit engine: every user action of a screen goes to the top pop-up or through the screen engine to
// the addressed parameter, and comes back as an answer code for the shell's dispatcher. Also the pop-up
// stack, the pending question with its answers, and the pending import request.
#include <algorithm>
#include <string>

#include "model/document/current_document.h"
#include "model/document/operation_scope.h"
#include "model/document/screen_engine.h"
#include "model/document/sett_qr7.h"
#include "model/texts/device_text_convert.h"

namespace {

constexpr std::uint32_t without_section = 0xFFFFFF;
constexpr std::uint8_t operation_edit = 3;
constexpr std::uint8_t operation_popup_done = 4;
constexpr std::uint8_t popup_finished = 4;
constexpr std::size_t entered_text_limit = 4999;   // the work buffer holds 5,000 bytes with the NUL

}  // namespace

int sett_qr7::click_item(std::uint32_t item_id, bool secondary)
{
    operation_scope scope(*this);
    if (scope.refused()) return answer_nothing;
    item_flags = secondary ? item_secondary : 0;
    return run_edit_engine(item_id);
}

int sett_qr7::press_item(std::uint32_t item_id)
{
    operation_scope scope(*this);
    if (scope.refused()) return answer_nothing;
    item_flags = 0;
    return run_edit_engine(item_id);
}

int sett_qr7::choose_option(std::uint32_t item_id, std::uint8_t index)
{
    operation_scope scope(*this);
    if (scope.refused()) return answer_nothing;
    chosen_index = index;
    item_flags = 0;
    return run_edit_engine(item_id);
}

int sett_qr7::set_item_text(std::uint32_t item_id, const std::string& text, int length, int start)
{
    operation_scope scope(*this);
    if (scope.refused()) return answer_nothing;
    selection_length = length;
    selection_start = start;
    std::string entered = text;
    convert_device_text(entered, convert_to_lcd);
    if (entered.size() > entered_text_limit) entered.resize(entered_text_limit);
    entered_text = entered.c_str();
    item_flags = 0;
    const int answer = run_edit_engine(item_id);
    entered_text = nullptr;   // the text lives only during this edit
    return answer;
}

int sett_qr7::click_picture(std::uint32_t item_id, bool secondary, std::uint8_t px, std::uint8_t py)
{
    operation_scope scope(*this);
    if (scope.refused()) return answer_nothing;
    x = px;
    y = py;
    item_flags = secondary ? item_secondary : 0;
    return run_edit_engine(item_id);
}

int sett_qr7::run_edit_engine(std::uint32_t item_id)
{
    item_flags &= item_secondary;
    first_opened_ = nullptr;
    // A question or an import request lives only until the next action.
    free_question();
    free_import_request();

    if (popup_count > 0) {
        const bool only_popup = popup_count == 1;
        popup* top = popups[popup_count - 1];
        operation = top->edit(item_id & without_section);
        if (operation == popup_finished) {
            if (only_popup) {
                // The item that opened the pop-up takes its result (popup_done) and answers for it.
                operation = operation_popup_done;
                run_screen_engine(top->opening_item);
            } else {
                operation = answer_popup_refresh;
            }
            remove_popup(top);
        }
    } else {
        operation = operation_edit;
        run_screen_engine(item_id);
    }
    delete_refused_popups();

    if (popup* opened = opened_popup()) {
        opened->opening_item = item_id;
        return opened->popup_id();
    }
    if (question) {
        question->item_id = item_id;
        for (std::string& answer : option_list) convert_device_text(answer, convert_to_windows);
        return answer_question;
    }
    if (import) return answer_import;
    take_snapshot();
    return operation;
}

int sett_qr7::answer_pending_question(std::uint8_t index)
{
    if (!question) return answer_nothing;
    first_opened_ = nullptr;
    context* asked = question;
    const std::uint32_t asking_item = asked->item_id;
    answering_ = asked;
    const std::uint8_t result = asked->answer(index);
    answering_ = nullptr;
    // An answer that raised a question of its own has replaced this one.
    if (question != asked) delete asked;
    delete_refused_popups();

    if (popup* opened = opened_popup()) {
        opened->opening_item = asking_item;
        return opened->popup_id();
    }
    if (import) return answer_import;
    take_snapshot();
    return result;
}

int sett_qr7::close_popup()
{
    if (popup_count == 0) return answer_nothing;
    // Off the stack first: the pop-up's destructor may undo its own work and takes a snapshot then.
    --popup_count;
    popup* closed = popups[popup_count];
    popups[popup_count] = nullptr;
    delete closed;
    return answer_popup_closed;
}

void sett_qr7::push_popup(popup* opened)
{
    if (popup_count >= popup_stack_size) {
        refused_popups_.push_back(opened);
        return;
    }
    popups[popup_count++] = opened;
    if (!first_opened_) first_opened_ = opened;
}

popup* sett_qr7::opened_popup() const
{
    if (!first_opened_) return nullptr;
    const auto open = popups.begin() + popup_count;
    return std::find(popups.begin(), open, first_opened_) != open ? first_opened_ : nullptr;
}

void sett_qr7::remove_popup(popup* finished)
{
    const auto open = popups.begin() + popup_count;
    const auto at = std::find(popups.begin(), open, finished);
    if (at == open) return;
    std::copy(at + 1, open, at);
    --popup_count;
    popups[popup_count] = nullptr;
    if (first_opened_ == finished) first_opened_ = nullptr;
    delete finished;
}

void sett_qr7::delete_refused_popups()
{
    std::vector<popup*> refused;
    refused.swap(refused_popups_);
    for (popup* p : refused) delete p;
}

void sett_qr7::raise_question(context* asked)
{
    // The question whose answer is running is deleted by the answering code once the answer returns.
    if (question && question != answering_ && question != asked) delete question;
    question = asked;
}

void sett_qr7::free_question()
{
    delete question;
    question = nullptr;
}

void sett_qr7::request_import(import_request* request)
{
    if (import != request) delete import;
    import = request;
}

void sett_qr7::free_import_request()
{
    delete import;
    import = nullptr;
}

string_list sett_qr7::get_answer_list() { return option_list; }

// Only the request is kept here: the request is consumed whether or not the file could be used.
int sett_qr7::import_file(const byte_list&)
{
    operation_scope scope(*this);
    if (scope.refused() || !import) return answer_nothing;
    free_import_request();
    return answer_nothing;
}
