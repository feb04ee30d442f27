// What the thresholds frame (39) and the totalisers frame (40) share: four columns, one per threshold or
// totaliser of the current value, in a grey box with rules between them, and a row label on the left of
// each row filled from the first column's item.
#pragma once

#include <initializer_list>

#include "platform/controls.h"
#include "screens/generated_rows.h"

namespace value_columns {

constexpr int columns = 4;
constexpr int width = 616;
constexpr int row_label_left = 10;
constexpr int control_width = 113;
constexpr const char* title_style = "bold;color=clGray";

// Column I (1 to 4) starts at 109 + 128 x (I - 1).
constexpr int left(int column) { return 109 + 128 * (column - 1); }

// The box (Shape1) and the rules between the columns (Shape2 to Shape4), `height` high below the titles.
void add_box(generated_rows& rows, int height);

// The item of field `field` of column `column` of a frame.
constexpr item_id item(int section, int column, int field)
{
    return {static_cast<std::uint8_t>(section), 0, static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(field)};
}

// A check box whose row is captioned on the left: the first column's caption goes to the row label (its
// "cl_" companion) and no box keeps one.
void caption_to_row_label(QObject& frame, platform::check_box& box);

}  // namespace value_columns
