// The fillers: each shows one model item in one bound control. The control's component name carries
// the item id; the document is that of the frame or dialog holding the control. Every filler asks the
// item's hint, then its caption and flags (which make it the current item), then what the control needs.
#pragma once

#include <string_view>

class QWidget;
class QLabel;

void show_param_text(QWidget* control);        // "aa_": memo, edit box or label
void show_param_link(QLabel* link);            // "bb_"
void show_param_checkbox(QWidget* check_box);  // "cc_"
void show_param_combo(QWidget* combo_box);     // "dd_" with its caption label "dl_"
void show_param_radioset(QWidget* group);      // "dd_" group box of radio buttons group + "01" ...
void show_param_checkset(QWidget* group);      // "dd_" group box of check boxes group + "01" ...
void show_param_edit(QWidget* edit_box);       // "ee_" with "el_" and "eu_"
void show_param_image(QWidget* picture);       // "ff_": the LCD preview
void show_param_button(QWidget* button);       // "gg_"
void show_param_grid(QWidget* grid);           // "hh_": hint and visibility; the frame fills the cells

// Draws a device text into a label as a row of labels: mode 0 removes the extra labels of an earlier
// mode 1; mode 1 puts the plain characters before the first special code into the label itself and
// every character from there on into an extra label of its own (raised squares and cubes, Greek and
// root signs, subscripts and superscripts). Extra labels are named the label's name + the position.
void draw_device_text(int mode, std::string_view text, QLabel* label);
// Mode 0 then mode 1, without the empty caption in between (a caption set twice is measured twice).
void redraw_device_text(std::string_view text, QLabel* label);
