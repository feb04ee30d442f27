// Frame 42, the measurement inputs (screen group 4, right of frame 41): the six current inputs in the
// upper block and the three resistance-thermometer inputs below it, one column each under row labels
// that the columns share, and the three digital inputs in boxes that each hold the sub-frame of the
// input's mode, made when the input's mode changes and refreshed in place while it stays.
#pragma once

#include <QString>

#include <array>
#include <map>
#include <string>
#include <utility>

#include "screens/measurement/inputs_layout.h"
#include "shell/frames/sub_frames.h"

class Tfr_sekcja_42 : public sub_frame_host {
public:
    static constexpr int section_number = inputs::inputs_section;
    static constexpr int first_digital_input = 10;
    static constexpr int digital_input_count = 3;

    Tfr_sekcja_42(screen_window& child, sett& model);

    // The upper block's columns, the thermometer columns, then per input the items they share, the
    // block activity on the row labels, and the digital inputs' sub-frames by their modes.
    void refresh_frame() override;

    // A row label serves the whole block: inputs 1 to 6 write it in column 1, inputs 7 to 9 in column 7.
    QLabel* caption_label_of(QWidget& control) override;

    // The sub-frames of inputs 10, 11 and 12 as the last refresh made them (null: none, or not yet).
    std::array<sub_frame*, digital_input_count> input_frames{};

    // A row of an input's column: its control, its place, and how its row label and the refresh treat
    // it. One table of them builds the columns, fills them and names the row labels.
    struct input_row;

protected:
    void complete_construction() override;
    // After a control's refill: a check box's caption moves to its row labels and no such box shows one;
    // a low end's caption joins those of the other columns in its row label.
    void after_dispatch(QWidget& used) override;

private:
    // Fills the control of row `c` in input n's column.
    void fill(int input, const input_row& c);
    // The column's own rows or those both blocks have, by kinds: edit boxes, lists, check boxes.
    void fill_column(int input, bool both_blocks);
    // A check box's caption goes to the row labels of the blocks that have its row, and the box shows none.
    void move_caption(int input, const input_row& c);
    // A row whose columns show different captions keeps each column's, and its label names them all.
    void take_column_caption(int input, const input_row& c);
    void name_every_column(int first_input, const input_row& c);
    void make_input_frame(int input);

    std::map<std::pair<int, std::uint8_t>, QString> column_captions_;   // by input and field; empty: hidden
};
