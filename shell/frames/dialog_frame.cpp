#include "shell/frames/dialog_frame.h"

#include <algorithm>
#include <QKeyEvent>
#include <QPointer>
#include <vector>

#include "platform/cell_grid.h"
#include "platform/components.h"
#include "platform/controls.h"
#include "shell/binding/fillers.h"
#include "shell/binding/component_names.h"

namespace {

// The dialogs whose modal loops are running, the innermost last (one thread).
std::vector<const dialog_frame*> running_dialogs;

// Lets an Exit handler run only while its dialog takes the user's actions.
template <class Control>
void guard_exit(const dialog_frame& dialog, platform::event_handler<Control>& on_exit)
{
    if (!on_exit)
        return;
    on_exit = [&dialog, handler = on_exit](Control& sender) {
        if (dialog.takes_user_actions())
            handler(sender);
    };
}

}  // namespace

dialog_frame::dialog_frame(screen_window& child, sett& model, int popup_id, platform::layout_tables layout)
    : platform::form(&child.widget()), bound_host(child, model, popup_id)
{
    setObjectName(QString::fromStdString(names::frame(popup_id)));
    platform::build_layout(this, layout);
}

void dialog_frame::complete_construction()
{
    apply_language();
    attach_standard_handlers();
    attach_own_handlers();
    for (QObject* component : platform::owned_components(this)) {
        if (auto* box = qobject_cast<platform::edit_box*>(component))
            guard_exit(*this, box->on_exit);
        else if (auto* memo = qobject_cast<platform::memo*>(component))
            guard_exit(*this, memo->on_exit);
    }
    // A dialog that fills itself when shown does so from its own show handler (FormShow).
    if (!refresh_when_shown())
        refresh_frame();
}

int dialog_frame::run_modal()
{
    if (QWidget* main = child.widget().window(); main && main != this)
        move(main->geometry().center() - rect().center());
    running_dialogs.push_back(this);
    const int result = show_modal();
    running_dialogs.erase(std::find(running_dialogs.begin(), running_dialogs.end(), this));
    return result;
}

bool dialog_frame::takes_user_actions() const
{
    // A dialog shown without a modal loop (a test's) takes actions while no loop of another dialog runs.
    return modal_result() == platform::modal_none && (running_dialogs.empty() || running_dialogs.back() == this);
}

// 0, 1: refill the used controls; 2, 3: refresh; 4, 6, 7: keep the code for the document window and
// close with OK; 8: the question menu; 9: the import; 57 ... 62 (63): a nested dialog; anything else
// closes the dialog.
void dialog_frame::dispatch_answer(int code, const answer_slots& used)
{
    switch (code) {
    case answer_nothing:
    case answer_value_changed: {
        const platform::exit_events_pause refilling;   // a refilled box may lose the focus
        refill_shown_controls(used);
        refill_choice_controls(used);
        if (used.memo)
            show_param_memo(*used.memo);
        if (used.grid)
            if (auto* grid = qobject_cast<platform::cell_grid*>(used.grid))
                refill_grid(*grid);
        return;
    }
    case answer_items_changed:
    case answer_structure: {
        const platform::exit_events_pause refreshing;
        refresh_frame();
        return;
    }
    case answer_popup_closed:
    case answer_popup_refresh:
    case answer_popup_rebuild:
        stored_answer_ = stored_code(code);
        set_modal_result(platform::modal_ok);
        return;
    case answer_question: {
        int choice = ask_question(child, this);
        if (choice >= 0)
            dispatch_answer(model.run_command(answer_command(choice)), used);
        return;
    }
    case answer_import: {
        int answer = import_file(child);
        if (answer >= 0)
            dispatch_answer(answer, used);
        return;
    }
    default:
        if (code >= popup_first && code <= nested_popup_limit()) {
            dispatch_answer(child.show_popup(code), used);
            return;
        }
        set_modal_result(platform::modal_ok);
    }
}

void dialog_frame::gg_Click(platform::button& button)
{
    const QPointer<platform::button> pressed = &button;
    // Only a text the user changed since the box was filled: a button pressed by the mouse has taken the
    // focus, and the box has sent its text already.
    QWidget* focused = focusWidget();
    const auto* box = qobject_cast<platform::edit_box*>(focused);
    const auto* memo = qobject_cast<platform::memo*>(focused);
    if ((box && box->isModified()) || (memo && memo->document()->isModified()))
        send_typed_entry(focused);
    if (pressed && takes_user_actions() && pressed->isVisibleTo(this) && pressed->isEnabled())
        bound_host::gg_Click(*pressed);
}

void dialog_frame::ee_KeyPress(platform::edit_box& box, int& key)
{
    if (key != platform::key_enter)
        return;
    ee_Exit(box);
    // The entry was just sent: the default button's press sends nothing more of it.
    platform::button* confirm = default_button();
    if (confirm && takes_user_actions() && confirm->isVisibleTo(this) && confirm->isEnabled())
        bound_host::gg_Click(*confirm);
}

void dialog_frame::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Escape) {
            event->accept();
            set_modal_result(platform::modal_cancel);
            return;
        }
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->accept();
            if (platform::button* confirm = default_button(); confirm && confirm->isVisibleTo(this) && confirm->isEnabled())
                confirm->click();
            return;
        }
    }
    platform::form::keyPressEvent(event);
}

void dialog_frame::showEvent(QShowEvent* event)
{
    platform::form::showEvent(event);
    // Drawn as the default button (showing the form takes every button's default mark first).
    if (platform::button* confirm = default_button())
        confirm->setDefault(true);
}
