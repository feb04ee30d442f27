/*
 * Drives the chain of answers by recursion: elm_zdarzenie either ends with refilled controls or a
 * code for the frame, or gets a new code through ask_question, import_file or show_popup and calls
 * itself with it. The same slots go along at each step, so the control first used is the one
 * refilled at the end.
 */
#include "shell/dispatcher/answer_dispatcher.h"

#include <QCursor>
#include <QLabel>
#include <QString>

#include <memory>

#include "model/sett.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/file_io.h"
#include "platform/text_codes.h"
#include "shell/binding/document_source.h"
#include "shell/dispatcher/answer_window.h"

QWidget* answer_slots::control() const
{
    // The first filled slot wins. The cast gives the braced list a single element type; a QLabel
    // pointer among QWidget pointers would not compile.
    for (QWidget* used : {edit, picture, button, static_cast<QWidget*>(link), grid, check, combo, memo, radioset, checkset})
        if (used)
            return used;
    return nullptr;
}

void refill_shown_controls(const answer_slots& used)
{
    fill_by_holder(used.edit, &document_source::fill_edit);
    fill_by_holder(used.picture, &document_source::fill_picture);
    fill_by_holder(used.button, &document_source::fill_button);
    fill_by_holder(used.link, &document_source::fill_link);
}

// Grid and memo have no filler here or in refill_shown_controls: after a changed value
// elm_zdarzenie returns answer_value_changed for them instead.
void refill_choice_controls(const answer_slots& used)
{
    fill_by_holder(used.check, &document_source::fill_check_box);
    fill_by_holder(used.combo, &document_source::fill_combo);
    fill_by_holder(used.radioset, &document_source::fill_radio_set);
    fill_by_holder(used.checkset, &document_source::fill_check_set);
}

int ask_question(answer_window& child, QWidget* menu_owner)
{
    string_list answers = child.document().get_answer_list();
    int choice = -1;
    auto menu = std::make_unique<platform::popup_menu>(menu_owner ? static_cast<QObject*>(menu_owner) : &child.widget());
    for (std::size_t i = 0; i < answers.size(); ++i)
        menu->add_item("menu" + QString::number(i), platform::from_model_text(answers[i]),
                       [&choice](platform::popup_menu&, int index) { choice = index; });
    menu->popup(QCursor::pos());
    // Messages still waiting are handled before `choice` is read, so a click that is delivered
    // late still counts.
    platform::process_messages();
    // The items go before `choice` does: no click can reach it afterwards.
    menu->clear();
    return choice;
}

int import_file(answer_window& child)
{
    platform::file_dialog& dialog = child.import_dialog();
    // The dialog belongs to the window and is used again, so the name left by an earlier import is
    // cleared first.
    dialog.file_name.clear();
    if (!dialog.execute())
        return -1;
    byte_list bytes;
    std::string error;
    if (!platform::read_whole_file(dialog.file_name.toStdString(), bytes, error)) {
        platform::show_error(QString::fromStdString(error));
        return -1;
    }
    return child.document().import_file(bytes);
}

// Example with an edit box: picking the second item of a question gives choice 1; if run_command
// then returns answer_value_changed, the box is refilled, the toolbars follow and the result is
// answer_nothing. With a memo the same chain ends in answer_value_changed.
int elm_zdarzenie(answer_window& child, int code, const answer_slots& used)
{
    // What is left to the frame after a refill: a grid or memo that it refills itself.
    const int refill_left = used.memo ? answer_value_changed : answer_nothing;
    switch (code) {
    case answer_nothing:
        fill_by_holder(used.edit, &document_source::fill_edit);
        refill_choice_controls(used);
        return refill_left;
    case answer_value_changed:
        refill_shown_controls(used);
        if (used.grid)
            return answer_value_changed;
        refill_choice_controls(used);
        // The frame does nothing more for code 0, but the changed value went into the undo ring: undo
        // must be offered at once, not after the next command.
        if (refill_left == answer_nothing)
            child.show_navigation_state();
        return refill_left;
    case answer_items_changed:
    case answer_structure:
        return code;
    case answer_popup_closed:
    case answer_popup_refresh:
    case answer_popup_rebuild:
        return code;
    case answer_question: {
        int choice = ask_question(child, &child.widget());
        if (choice < 0)
            return answer_nothing;
        return elm_zdarzenie(child, child.document().run_command(answer_command(choice)), used);
    }
    case answer_import: {
        int answer = import_file(child);
        // A negative result is no answer code, so it ends here and is not dispatched as one.
        return answer < 0 ? answer_nothing : elm_zdarzenie(child, answer, used);
    }
    default:
        if (is_popup_answer(code)) {
            return elm_zdarzenie(child, child.show_popup(code), used);
        }
        platform::show_message("obsluga_kontrtolek\nelm_zdarzenie()\nco_dalej = " + QString::number(code));
        return answer_nothing;
    }
}
