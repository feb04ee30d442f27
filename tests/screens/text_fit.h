// Whether the texts of a built frame fit their controls: a check box, radio button, button or group box
// title no wider than its control, a label not past its frame's right edge. The components of its
// sub-frames are checked against the sub-frame.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <string>
#include <vector>

#include "platform/components.h"
#include "shell/frames/sub_frames.h"

namespace text_fit {

// Room a button's bevel and a group box's title indent take beside their text.
inline constexpr int button_margin = 8;
inline constexpr int group_title_margin = 16;

// The text a control needs and the width it has, or nothing to check.
struct need {
    int text = 0;
    int room = 0;
    const char* what = nullptr;
};

inline need needed_width(QWidget& control, const QWidget& frame)
{
    if (auto* box = qobject_cast<QCheckBox*>(&control); box && !box->text().isEmpty())
        return {box->sizeHint().width(), box->width(), "check box"};
    if (auto* radio = qobject_cast<QRadioButton*>(&control); radio && !radio->text().isEmpty())
        return {radio->sizeHint().width(), radio->width(), "radio button"};
    if (auto* button = qobject_cast<QPushButton*>(&control); button && !button->text().isEmpty())
        return {button->fontMetrics().horizontalAdvance(button->text()) + button_margin, button->width(), "button"};
    if (auto* group = qobject_cast<QGroupBox*>(&control); group && !group->title().isEmpty())
        return {group->fontMetrics().horizontalAdvance(group->title()) + group_title_margin, group->width(),
                "group box title"};
    if (auto* label = qobject_cast<QLabel*>(&control); label && !label->text().isEmpty()) {
        const int right = label->mapTo(&frame, QPoint(label->width(), 0)).x();
        return {right, frame.width(), "label's right edge"};
    }
    return {};
}

// The texts of `frame` (and of its sub-frames) that do not fit, each naming where.
inline void check_frame(QWidget& frame, const std::string& where, std::vector<std::string>& faults)
{
    for (QObject* component : platform::owned_components(&frame)) {
        auto* control = qobject_cast<QWidget*>(component);
        if (!control || !control->isVisibleTo(&frame))
            continue;
        if (qobject_cast<sub_frame*>(control)) {
            check_frame(*control, where + ", " + control->objectName().toStdString(), faults);
            continue;
        }
        const need n = needed_width(*control, frame);
        if (n.what && n.text > n.room)
            faults.push_back(where + ": " + control->objectName().toStdString() + ": the " + n.what + " needs " +
                             std::to_string(n.text) + " pixels, the control has " + std::to_string(n.room));
    }
}

}  // namespace text_fit
