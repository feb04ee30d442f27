// Whether the texts of a built frame fit their controls: a check box, radio button, button or group box
// title no wider than its control, a label not past its frame's right edge (the components of its
// sub-frames checked against the sub-frame); no two shown controls on top of each other; and a list's
// chosen entry within its text field.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "model/sett.h"
#include "platform/components.h"
#include "platform/controls.h"
#include "shell/frames/sub_frames.h"
#include "shell/texts/ui_texts.h"

namespace text_fit {

inline const char* const language_names[] = {"Polish", "English", "French", "German", "Spanish", "Portuguese"};

// Runs `check(language, its name)` with each of the six languages as the interface's and the device's
// language; English again afterwards.
template <class Check>
void in_every_language(Check&& check)
{
    for (int language = 0; language < 6; ++language) {
        set_current_language(language);
        select_device_language(language);
        check(language, std::string(language_names[language]));
    }
    set_current_language(1);
    select_device_language(1);
}

// The faults as a message, one a line.
inline std::string listed(const std::vector<std::string>& faults)
{
    return std::to_string(faults.size()) + " texts do not fit:\n" +
           std::accumulate(faults.begin(), faults.end(), std::string(),
                           [](std::string all, const std::string& f) { return all + f + "\n"; });
}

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

// Shown controls of `frame` that overlap a sibling (the same parent), each pair naming where; only the
// controls `compared` picks (by default all but shapes: borders drawn around controls, and group boxes hold
// theirs).
inline void check_overlaps(QWidget& frame, const std::string& where, std::vector<std::string>& faults,
                           const std::function<bool(QWidget&)>& compared = {})
{
    std::vector<QWidget*> shown;
    for (QObject* component : platform::owned_components(&frame))
        if (auto* control = qobject_cast<QWidget*>(component);
            control && control->isVisibleTo(&frame) &&
            (compared ? compared(*control) : !qobject_cast<platform::shape*>(control)))
            shown.push_back(control);
    for (std::size_t a = 0; a < shown.size(); ++a)
        for (std::size_t b = a + 1; b < shown.size(); ++b)
            if (shown[a]->parentWidget() == shown[b]->parentWidget() &&
                shown[a]->geometry().intersects(shown[b]->geometry()))
                faults.push_back(where + ": " + shown[a]->objectName().toStdString() + " overlaps " +
                                 shown[b]->objectName().toStdString());
}

// Every shown combo box of `holder` (and of its sub-frames) whose chosen entry does not fit its text
// field, except where `excused` says the list shows it whole only when it opens.
inline void check_combo_texts(QWidget& holder, const std::string& where, std::vector<std::string>& faults,
                              const std::function<bool(const QComboBox&)>& excused = {})
{
    for (QObject* component : platform::owned_components(&holder)) {
        auto* widget = qobject_cast<QWidget*>(component);
        if (!widget || !widget->isVisibleTo(&holder))
            continue;
        if (qobject_cast<sub_frame*>(widget)) {
            check_combo_texts(*widget, where + ", " + widget->objectName().toStdString(), faults, excused);
            continue;
        }
        auto* combo = qobject_cast<QComboBox*>(widget);
        if (!combo || combo->currentText().isEmpty() || (excused && excused(*combo)))
            continue;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.currentText = combo->currentText();
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        const int needed = combo->fontMetrics().horizontalAdvance(combo->currentText());
        if (needed > field.width())
            faults.push_back(where + ": " + combo->objectName().toStdString() + " shows \"" +
                             combo->currentText().toStdString() + "\" in " + std::to_string(field.width()) +
                             " pixels, it needs " + std::to_string(needed));
    }
}

}  // namespace text_fit
