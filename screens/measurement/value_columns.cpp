#include "screens/measurement/value_columns.h"

#include <string>

#include "platform/components.h"
#include "shell/binding/component_names.h"

namespace value_columns {

void add_box(generated_rows& rows, int height)
{
    using K = platform::component_kind;
    rows.add(K::shape, "Shape1", "", 0, 5, width, height, -1, "", "pen=clGray/5;brush=clear");
    for (int column = 2; column <= columns; ++column)
        rows.add(K::shape, "Shape" + std::to_string(column), "", left(column) - 8, 5, 2, height, -1, "",
                 "pen=clGray;brush=clear");
}

void caption_to_row_label(QObject& frame, platform::check_box& box)
{
    const std::string name = box.objectName().toStdString();
    if (names::item_id_of(name).instance == 1)
        if (auto* label = platform::find_component_as<platform::label>(
                &frame, QString::fromStdString(names::companion(name, 'l'))))
            label->set_caption(box.text());
    box.setText(QString());
}

}  // namespace value_columns
