// Whether the texts of a built frame fit their controls: a check box, radio button, button or group box
// title no wider than its control, a label not past its frame's right edge and showing all the ink of
// its text (no accent cut at its top), the components of sub-frames checked against the sub-frame; no two
// shown controls on top of each other; a caption label ending before the control it names; every entry
// of a list inside the list's text field.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <functional>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "model/sett.h"
#include "platform/components.h"
#include "platform/controls.h"
#include "shell/binding/component_names.h"
#include "shell/frames/sub_frames.h"
#include "shell/texts/ui_texts.h"
#include "tests/support/ink_rows.h"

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

// A shown label of one line shows every row of its text's ink: a text cut at the label's top or bottom
// (the accents of capitals, "GŁÓWNE" read "GŁOWNE") shows fewer rows than the same text drawn freely.
inline void check_label_ink(QWidget& control, const std::string& where, std::vector<std::string>& faults)
{
    auto* label = qobject_cast<QLabel*>(&control);
    if (!label || label->text().isEmpty() || label->text().contains(u'\n') || label->wordWrap())
        return;
    const int needed = ink::rows_of_text(label->text(), label->font());
    const int shown = ink::rows_shown(*label);
    if (shown < needed)
        faults.push_back(where + ": " + label->objectName().toStdString() + " shows " + std::to_string(shown) +
                         " of the " + std::to_string(needed) + " rows of \"" + label->text().toStdString() + "\"");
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
        check_label_ink(*control, where, faults);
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

// A shown caption label ("dl_", "el_", "cl_", and the row labels that `row_labels` names with their
// controls) must end left of its control, with a little room between, when the control stands to its
// right on the same line: a text that touches the box's border reads as run into it.
inline constexpr int caption_gap = 2;
inline void check_caption_labels(QWidget& holder, const std::string& where, std::vector<std::string>& faults,
                                 const std::map<std::string, std::string>& row_labels = {})
{
    auto control_of = [&](const std::string& label) -> QWidget* {
        const auto row = row_labels.find(label);
        const std::string control = row != row_labels.end()                        ? row->second
                                    : label.size() == 12 && label[1] == 'l' ? names::companion(label, label[0])
                                                                           : std::string();
        return control.empty() ? nullptr
                               : platform::find_component_as<QWidget>(&holder, QString::fromStdString(control));
    };
    for (QObject* component : platform::owned_components(&holder)) {
        auto* widget = qobject_cast<QWidget*>(component);
        if (!widget || !widget->isVisibleTo(&holder))
            continue;
        if (qobject_cast<sub_frame*>(widget)) {
            check_caption_labels(*widget, where + ", " + widget->objectName().toStdString(), faults, row_labels);
            continue;
        }
        const std::string name = widget->objectName().toStdString();
        auto* label = qobject_cast<QLabel*>(widget);
        if (!label || label->text().isEmpty())
            continue;
        QWidget* control = control_of(name);
        if (!control || control->x() <= label->x() || control->y() > label->y() + label->height() ||
            control->y() + control->height() < label->y())
            continue;
        if (label->x() + label->width() + caption_gap > control->x())
            faults.push_back(where + ": " + name + " ends at " + std::to_string(label->x() + label->width()) +
                             ", its control starts at " + std::to_string(control->x()));
    }
}

// Every entry of a shown combo box must fit the box's text field, unless `excused` says the list cannot
// show that entry whole (it does when it opens).
using excuse = std::function<bool(const QComboBox&, int entry)>;
inline void check_combo_texts(QWidget& holder, const std::string& where, std::vector<std::string>& faults,
                              const excuse& excused = {})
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
        if (!combo)
            continue;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        for (int entry = 0; entry < combo->count(); ++entry) {
            const QString text = combo->itemText(entry);
            if (text.isEmpty() || (excused && excused(*combo, entry)))
                continue;
            const int needed = combo->fontMetrics().horizontalAdvance(text);
            if (needed > field.width())
                faults.push_back(where + ": " + combo->objectName().toStdString() + " shows \"" + text.toStdString() +
                                 "\" in " + std::to_string(field.width()) + " pixels, it needs " + std::to_string(needed));
        }
    }
}

// Shown edit boxes and lists never overlap: where two stand at one place (a unit as a list or as a text)
// the model shows one of them.
inline void check_fields_apart(QWidget& holder, const std::string& where, std::vector<std::string>& faults)
{
    check_overlaps(holder, where, faults, [](QWidget& control) {
        return qobject_cast<QComboBox*>(&control) || qobject_cast<QLineEdit*>(&control);
    });
    for (QObject* component : platform::owned_components(&holder))
        if (auto* inner = qobject_cast<sub_frame*>(component); inner && inner->isVisibleTo(&holder))
            check_fields_apart(*inner, where + ", " + inner->objectName().toStdString(), faults);
}

}  // namespace text_fit
