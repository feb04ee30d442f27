// Frame 41, the left-hand part of the inputs screen (screen group 4): one row per process value that
// needs a measuring input, each a link to the value and a strip of twelve check boxes, one per input,
// of which the checked one is the input the value is read from. The rows are built at each refresh in
// the scroll box, under a header strip of the input numbers.
#pragma once

#include "screens/measurement/inputs_layout.h"
#include "shell/frames/section_frame.h"

namespace platform {
class check_list_box;
}

class Tfr_sekcja_41 : public section_frame {
public:
    static constexpr int section_number = inputs::assignment_section;
    Tfr_sekcja_41(screen_window& child, sett& model);

    // The header strip hidden, the rows built anew, the intro text, then the header strip shown with its
    // numbers as header items.
    void refresh_frame() override;
    // Deletes the rows of the previous refresh and, when the host's item is shown, makes a check list
    // and a link for each value of the model's list.
    void build_rows(QWidget& host) override;
    // One row's check list from its item: the enabled inputs, the checked one; row 1's also numbers the
    // header strip.
    void fill_row(platform::check_list_box& row);
    // A click in a row's check list: the input chosen goes to the model (nothing for a disabled input),
    // and the answer to the frame once the click has been handled.
    void dd_clb_Click(platform::check_list_box& row);

protected:
    // Every handler of this frame serves a row (a check list or a link), which the reaction rebuilds: the
    // reaction waits until the handler has returned.
    void answer(int code, const answer_slots& used) override { answer_from_row(code, used); }
};
