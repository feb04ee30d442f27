#include "screens/measurement/value_columns.h"

#include <string>

namespace value_columns {

void add_box(generated_rows& rows, int height)
{
    using K = platform::component_kind;
    rows.add(K::shape, "Shape1", "", 0, 5, width, height, -1, "", "pen=clGray/5;brush=clear");
    for (int column = 2; column <= columns; ++column)
        rows.add(K::shape, "Shape" + std::to_string(column), "", left(column) - 8, 5, 2, height, -1, "",
                 "pen=clGray;brush=clear");
}

}  // namespace value_columns
