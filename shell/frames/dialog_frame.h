// A modal dialog frame (pop-ups 57 ... 63): the form of one of the model's device-style pop-ups. It
// fills its controls like a frame, sends the same operations from its handlers and dispatches the
// answer codes itself; a finished pop-up closes it, keeping its code for the document window.
#pragma once

#include <optional>
#include <span>

#include "platform/forms.h"
#include "platform/layout.h"
#include "shell/frames/bound_host.h"

class dialog_frame : public platform::form, public bound_host {
    Q_OBJECT
public:
    int popup_id() const { return section(); }
    QWidget* components_owner() override { return this; }

    // Shows the dialog modally, centred on the main window; its modal result.
    int run_modal();

    // What a code does to the dialog (see the table in the .cpp); `used` are the controls to refill
    // after 0 and 1.
    virtual void dispatch_answer(int code, const answer_slots& used);

    // The answer code the dialog keeps for the document window once a finished pop-up (4, 6 or 7) has
    // closed it: the code as stored_code turns it.
    std::optional<int> stored_answer() const { return stored_answer_; }

    // Whether the dialog's controls still talk to the document: it has not closed, and no other dialog's
    // modal loop runs above it. The document hands an item of any dialog to its top pop-up by the item's
    // field alone, so an Exit from a dialog that has closed (or from one under a nested dialog) would
    // land in another pop-up's field; no Exit handler of a dialog runs unless this holds.
    bool takes_user_actions() const;

    // A button first applies a text typed into the dialog's focused edit box or memo and not yet sent (a
    // button pressed without taking the focus from it), then sends its press, unless that entry's answer
    // closed the dialog or took the button away.
    void gg_Click(platform::button& button) override;
    // Enter in an edit box sends its text, then presses the dialog's default button (where it has one) as
    // long as the dialog is still open.
    void ee_KeyPress(platform::edit_box& box, int& key) override;

protected:
    dialog_frame(screen_window& child, sett& model, int popup_id, platform::layout_tables layout);

    // Language, standard handlers, the dialog's own handlers (their Exit events guarded by
    // takes_user_actions) and the first refresh (or, for a dialog that refreshes when shown, its refresh
    // at showing).
    void complete_construction() override;
    // The code the dialog leaves in the document window for 4, 6 and 7.
    virtual int stored_code(int code) const { return code; }
    // The highest popup id the dialog opens as a nested dialog.
    virtual int nested_popup_limit() const { return popup_admin_password; }
    // Whether the first refresh waits until the dialog is shown: the dialog then refreshes from its show
    // handler, attached in attach_own_handlers.
    virtual bool refresh_when_shown() const { return false; }
    // The button that Enter presses (the dialog's default button); null: Enter presses none.
    virtual platform::button* default_button() { return nullptr; }
    // Escape closes every dialog as its close box does (Cancel); Enter that reaches the dialog presses its
    // default button.
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

    void answer(int code, const answer_slots& used) override { dispatch_answer(code, used); }

private:
    std::optional<int> stored_answer_;
};
