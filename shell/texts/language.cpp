/*
 * Walks the rows of a form kind in table order and puts each row's text on the component it names,
 * as a caption, a hint or a grid cell, or on the form as its window title. Titles are centred
 * after their text is set, since centring needs the new width. Old widths are remembered during
 * the walk, so a row that shifts a neighbour has to come after the row that set its reference's
 * text.
 */
#include "shell/texts/language.h"

#include "platform/cell_grid.h"
#include "platform/components.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "shell/texts/language_tables.h"
#include "shell/texts/ui_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>

#include <map>

namespace {

QString qtext(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

void set_caption(QObject* target, const QString& text)
{
    if (auto* action = qobject_cast<QAction*>(target)) action->setText(text);
    else if (auto* l = qobject_cast<platform::label*>(target)) l->set_caption(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(target)) b->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(target)) g->setTitle(text);
    else if (auto* q = qobject_cast<QLabel*>(target)) {
        // A plain QLabel does not resize itself to a new text, so it is resized here for the
        // centring and shifting that read its width.
        q->setText(text);
        q->adjustSize();
    }
}

void set_hint(QObject* target, const QString& text)
{
    if (auto* action = qobject_cast<QAction*>(target)) {
        action->setToolTip(text);
        action->setStatusTip(text);
    } else if (auto* w = qobject_cast<QWidget*>(target)) {
        platform::set_hint(w, text);
    }
}

}

// For left 100, width 80 and a title 33 wide, 100 + 23.5 gives 123. A title wider than the extent
// sticks out on both sides.
void centre_title(QWidget* title, int left, int width)
{
    // The product is a double; the conversion truncates toward zero.
    title->move(static_cast<int>(left + (width - title->width()) * 0.5), title->y());
}

void apply_language(QWidget* form, std::string_view form_kind)
{
    const std::string* block = ui_text_block(current_language());
    std::map<QObject*, int> width_before;   // of the labels whose text was set, for the labels that follow them
    auto find = [form](const char* name) { return name ? platform::find_component(form, QString::fromUtf8(name)) : nullptr; };
    for (const text_row& row : language_rows(form_kind)) {
        // Handled before the lookup, because the form itself is the target.
        if (row.place == text_place::form_caption) {
            form->setWindowTitle(qtext(block[row.text]));
            continue;
        }
        QObject* target = find(row.target);
        if (!target) continue;
        auto* widget = qobject_cast<QWidget*>(target);
        switch (row.place) {
        case text_place::caption:
        case text_place::title_over:
        case text_place::title_between:
            // Taken before set_caption, which may change the width.
            if (widget) width_before[target] = widget->width();
            set_caption(target, qtext(block[row.text]));
            break;
        case text_place::hint: set_hint(target, qtext(block[row.text])); break;
        case text_place::shift_with: {
            auto* reference = qobject_cast<QWidget*>(find(row.reference));
            auto before = width_before.find(reference);
            // If the reference grew from 60 to 72, the widget moves 12 to the right; a narrower
            // text moves it left. Nothing moves when the reference's text was not set earlier in
            // this walk.
            if (widget && reference && before != width_before.end())
                widget->move(widget->x() + reference->width() - before->second, widget->y());
            break;
        }
        case text_place::grid_header:
            if (auto* grid = qobject_cast<platform::cell_grid*>(target)) grid->set_cell(row.column, row.row, qtext(block[row.text]));
            break;
        case text_place::form_caption: break;
        }
        if (!widget) continue;
        if (row.place == text_place::title_over) {
            if (auto* reference = qobject_cast<QWidget*>(find(row.reference)))
                centre_title(widget, reference->x(), reference->width());
        } else if (row.place == text_place::title_between) {
            auto* a = qobject_cast<QWidget*>(find(row.reference));
            auto* b = qobject_cast<QWidget*>(find(row.reference2));
            // The extent runs between the two left edges: with 100 and 180 it is 80 wide.
            if (a && b) centre_title(widget, a->x(), b->x() - a->x());
        }
    }
}
