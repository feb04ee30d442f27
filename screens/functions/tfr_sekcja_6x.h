// The user and password dialogs (pop-ups 60 to 63): a new user, a user's name and password, the
// administrator's password and the device website's password. They show the one name and password
// pop-up of the model in its four modes and differ only in their design (which boxes, the note of
// dialog 61, the button's place), so one class builds all four from its design row.
#pragma once

#include "shell/frames/dialog_frame.h"

// What tells the four dialogs apart.
struct password_dialog_design {
    int popup_id;
    int client_width, client_height;
    bool name;             // the name box (dialogs 60 and 61)
    bool note;             // the note that empty password boxes keep the password (dialog 61)
    int label_left, box_left, box_width;
    int button_top;
    const char* button_caption;   // as designed; the model gives the caption shown
};

class password_dialog : public dialog_frame {
    Q_OBJECT
public:
    // The boxes in field order, then the button, then the note.
    void refresh_frame() override;

protected:
    password_dialog(screen_window& child, sett& model, const password_dialog_design& design);

    // Dialog 63, opened from the communication screen, may itself lead to every pop-up up to 63.
    int nested_popup_limit() const override;
    // The confirm button: Enter in a box sends its text and then confirms.
    platform::button* default_button() override;

private:
    const password_dialog_design& design_;
};

const password_dialog_design& password_design(int popup_id);

template <int PopupId>
class password_dialog_of final : public password_dialog {
public:
    static constexpr int section_number = PopupId;
    password_dialog_of(screen_window& child, sett& model) : password_dialog(child, model, password_design(PopupId)) {}
};

using Tfr_sekcja_60 = password_dialog_of<popup_new_user>;
using Tfr_sekcja_61 = password_dialog_of<popup_user_password>;
using Tfr_sekcja_62 = password_dialog_of<popup_admin_password>;
using Tfr_sekcja_63 = password_dialog_of<popup_website_password>;
