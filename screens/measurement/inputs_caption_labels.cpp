#include "screens/measurement/inputs_caption_labels.h"

#include <QLabel>

#include <charconv>
#include <string>

#include "platform/components.h"
#include "shell/binding/component_names.h"

QLabel* inputs_block_caption_label(QWidget& control)
{
    std::string label = names::companion(control.objectName().toStdString(), 'l');
    if (label.size() >= 9) {
        // The instance digits (characters 8 and 9) read as a decimal number.
        int input = 0;
        std::from_chars(label.data() + 7, label.data() + 9, input);
        label[8] = input > 6 ? '7' : '1';
    }
    return platform::find_component_as<QLabel>(platform::owner_of(&control), QString::fromStdString(label));
}
