// The administration screen (screen group 11, the editor only): which commands are password-protected,
// the automatic log-out time, the minimum password length, the administrator password button, and the
// users as a matrix of one row per user (a link with the user's name and a check list of the nine
// rights) under a header strip of the right numbers. The rows are built anew at every refresh.
#pragma once

#include "shell/frames/section_frame.h"

namespace platform {
class check_list_box;
}

class Tfr_sekcja_56 : public section_frame {
public:
    static constexpr int section_number = 56;
    Tfr_sekcja_56(screen_window& child, sett& model);

    // The intro memo, the protected commands, the two lists and the two buttons, then the users' rows.
    void refresh_frame() override;
    // Deletes the rows of the previous refresh and, when the host's item is shown, makes a check list of
    // rights and a link for each user of the model's layout.
    void build_rows(QWidget& host) override;
    // One user's check list from the model: each right enabled and checked as its item says; user 1's
    // also numbers the header strip.
    void fill_row(platform::check_list_box& row);
    // A click in a user's check list: the right goes to the model (nothing for a disabled right), and the
    // answer to the frame once the click has been handled.
    void cc_clb_Click(platform::check_list_box& row);

protected:
    void attach_own_handlers() override;
    // A link's answer (the question about its user) may rebuild the rows: the reaction waits until the
    // link's handler has returned. The other controls react at once.
    void answer(int code, const answer_slots& used) override;
};
