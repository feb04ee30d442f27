#include "screens/measurement/tfr_sekcja_40.h"

#include "model/sett_fields_values.h"
#include "platform/components.h"
#include "screens/measurement/value_columns.h"
#include "shell/binding/component_names.h"

namespace {

using K = platform::component_kind;
namespace columns = value_columns;

constexpr int frame_height = 182;
constexpr int section = Tfr_sekcja_40::section_number;
constexpr int first_limited = 3;   // H and L have limits
constexpr char variant_names[columns::columns][3] = {"1 ", "2 ", "H ", "L "};
// A title starts a little left of its column: the longest (" TOTALISATEUR " with its sigma and variant)
// then ends before the next column's rule and before the box's edge.
constexpr int title_indent = 6;

namespace tf = totaliser_field;

constexpr item_id totaliser_item(int totaliser, std::uint8_t field) { return columns::item(section, totaliser, field); }

const char* kind_of(std::uint8_t field)
{
    switch (field) {
    case tf::limit: return "ee";
    case tf::hourly_archive: return "cc";
    default: return "dd";
    }
}

std::string name_of(int totaliser, std::uint8_t field, char companion = 0)
{
    const char kind = kind_of(field)[0];
    return companion ? companion_name(kind, companion, totaliser_item(totaliser, field))
                     : control_name(kind, totaliser_item(totaliser, field));
}

// The rows of a column, top to bottom.
struct column_control {
    K kind;
    std::uint8_t field;
    int top, height;
};
constexpr column_control column_controls[] = {
    {K::combo_box, tf::mode, 20, 21},
    {K::edit, tf::limit, 76, 21},
    {K::combo_box, tf::unit, 105, 21},
    {K::combo_box, tf::format, 129, 21},
    {K::check_box, tf::hourly_archive, 159, 17},
};

// The row labels, filled from totaliser 1's items.
struct row_label {
    std::uint8_t field;
    int top;
    const char* design_caption;
};
constexpr row_label row_labels[] = {
    {tf::mode, 23, "Tryb___"},
    {tf::unit, 108, "Jednostka___"},
    {tf::format, 132, "Rozdz.____"},
    {tf::hourly_archive, 160, "cl_28000107c"},
};

const generated_rows& frame_rows()
{
    static const generated_rows rows = [] {
        generated_rows r;
        columns::add_box(r, frame_height - 5);
        int tab = 0;
        for (int t = 1; t <= columns::columns; ++t) {
            const int x = columns::left(t);
            const std::string n = std::to_string(t);
            // The title and, placed after it once built, the sigma with the variant set lower.
            r.add(K::label, "Label" + n + "1", "", x - title_indent, 0, 0, 0, -1, " SUMATOR ", columns::title_style);
            r.add(K::label, "Label" + n + "2", "", x, 0, 0, 0, -1, "Σ", columns::title_style);
            r.add(K::label, "Label" + n + "3", "", x, 3, 0, 0, -1, variant_names[t - 1], columns::title_style);
            for (const column_control& c : column_controls) {
                if (c.field == tf::limit && t < first_limited) continue;
                r.add(c.kind, name_of(t, c.field), "", x, c.top, columns::control_width, c.height, tab++, "", "");
            }
        }
        r.add(K::label, "Label1", "", columns::row_label_left, 79, 0, 0, -1, "Limit", "");
        for (const row_label& l : row_labels)
            r.add(K::label, name_of(1, l.field, 'l'), "", columns::row_label_left, l.top, 0, 0, -1, l.design_caption,
                  "");
        return r;
    }();
    return rows;
}

}  // namespace

Tfr_sekcja_40::Tfr_sekcja_40(screen_window& child, sett& model)
    : section_frame(child, model, section_number, {frame_rows().rows()}, {.left = 290, .top = 272, .anchor = 33})
{
    resize(columns::width, frame_height);
    // The sigma and the variant follow their title as its design text makes it; the language step then
    // moves them by the change of the first title's width.
    for (int t = 1; t <= columns::columns; ++t) {
        const QString n = QString::number(t);
        auto* title = platform::find_component_as<QWidget>(this, "Label" + n + "1");
        auto* sigma = platform::find_component_as<QWidget>(this, "Label" + n + "2");
        auto* variant = platform::find_component_as<QWidget>(this, "Label" + n + "3");
        if (!title || !sigma || !variant) continue;
        sigma->move(title->x() + title->width(), sigma->y());
        variant->move(sigma->x() + sigma->width(), variant->y());
    }
}

QWidget* Tfr_sekcja_40::control(int totaliser, std::uint8_t field)
{
    return platform::find_component_as<QWidget>(this, QString::fromStdString(name_of(totaliser, field)));
}

void Tfr_sekcja_40::refresh_frame()
{
    for (std::uint8_t field : {tf::mode, tf::unit, tf::format})
        for (int t = 1; t <= value_columns::columns; ++t) fill_control(control(t, field));
    for (int t = first_limited; t <= value_columns::columns; ++t) fill_control(control(t, tf::limit));
    for (int t = 1; t <= value_columns::columns; ++t) {
        fill_control(control(t, tf::hourly_archive));
        if (QWidget* box = control(t, tf::hourly_archive)) caption_rule(*box);
    }
    // The row labels stand for every column, not for totaliser 1 alone: they stay enabled while any
    // totaliser's mode can be chosen, and grey out with the lists when none can (a value that its
    // application leaves out).
    bool any_mode = false;
    for (int t = 1; t <= value_columns::columns; ++t)
        if (QWidget* mode = control(t, tf::mode)) any_mode = any_mode || (mode->isEnabled() && !mode->isHidden());
    for (const row_label& l : row_labels)
        if (auto* label = platform::find_component_as<QWidget>(this, QString::fromStdString(name_of(1, l.field, 'l'))))
            label->setEnabled(any_mode);
    if (auto* limit = platform::find_component_as<QWidget>(this, "Label1")) limit->setEnabled(any_mode);
}

void Tfr_sekcja_40::caption_rule(QWidget& control)
{
    auto* box = qobject_cast<platform::check_box*>(&control);
    if (!box) return;
    if (names::item_id_of(box->objectName().toStdString()).field == tf::hourly_archive)
        columns::caption_to_row_label(*this, *box);
}

void Tfr_sekcja_40::after_dispatch(QWidget& used) { caption_rule(used); }
