// The inputs frame's row labels stand once per block of inputs, beside the block's first input: the
// caption of a control of inputs 1 to 6 goes to the label of input 1, that of inputs 7 to 9 to the label
// of input 7, so the column filled last decides the row's text.
#pragma once

class QLabel;
class QWidget;

// Tfr_sekcja_42 returns it from its caption_label_of.
QLabel* inputs_block_caption_label(QWidget& control);
