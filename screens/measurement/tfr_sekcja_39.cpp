#include "screens/measurement/tfr_sekcja_39.h"

#include "model/sett_fields_values.h"
#include <QAbstractButton>
#include <QGroupBox>

#include <utility>

#include "platform/components.h"
#include "platform/controls.h"
#include "screens/measurement/value_columns.h"
#include "shell/binding/component_names.h"

namespace {

using K = platform::component_kind;
namespace columns = value_columns;

constexpr int frame_height = 267;
constexpr int events_label_width = 97;
constexpr int section = Tfr_sekcja_39::section_number;
constexpr int mode_set_members = 2;

namespace tf = threshold_field;

constexpr item_id threshold_item(int threshold, std::uint8_t field) { return columns::item(section, threshold, field); }
std::string name_of(const char* kind, int threshold, std::uint8_t field, char companion = 0)
{
    return companion ? companion_name(kind[0], companion, threshold_item(threshold, field))
                     : control_name(kind[0], threshold_item(threshold, field));
}

// The row labels, filled from threshold 1's items.
struct row_label {
    const char* kind;
    std::uint8_t field;
    int top;
    const char* design_caption;
};
constexpr row_label row_labels[] = {
    {"dd", tf::mode, 27, "Tryb___"},
    {"ee", tf::level, 61, "Poziom___"},
    {"ee", tf::hysteresis, 85, "Histereza___"},
    {"dd", tf::alarm, 110, "Sygnalizacja___"},
    {"dd", tf::control, 134, "Sterowanie___"},
    {"cc", tf::swap_intervals, 193, "Zmian.częst.arch___"},
    {"cc", tf::send_text, 217, "Wyślij SMS___"},
    {"dd", tf::colour, 241, "Kolor___"},
};

// The controls of a threshold's column, top to bottom: the left offset in the column, top, width, height.
struct column_control {
    K kind;
    const char* kind_letters;
    std::uint8_t field;
    int offset, top, width, height;
    const char* design_caption;
};
constexpr column_control column_controls[] = {
    {K::edit, "ee", tf::level, 0, 58, columns::control_width, 21, ""},
    {K::edit, "ee", tf::hysteresis, 0, 82, columns::control_width, 21, ""},
    {K::combo_box, "dd", tf::alarm, 0, 107, columns::control_width, 21, ""},
    {K::combo_box, "dd", tf::control, 0, 131, columns::control_width, 21, ""},
    // The event boxes take the column's width, so that "Franchissement" fits.
    {K::check_box, "cc", tf::crossing, 0, 155, columns::control_width, 17, "Przekroczenie"},
    {K::check_box, "cc", tf::releasing, 0, 171, columns::control_width, 17, "Ustąpienie"},
    {K::check_box, "cc", tf::swap_intervals, 96, 192, 17, 17, ""},
    {K::check_box, "cc", tf::send_text, 96, 216, 17, 17, ""},
    {K::combo_box, "dd", tf::colour, 0, 238, columns::control_width, 21, ""},
};

// The kind letters of a field's control.
const char* kind_of(std::uint8_t field)
{
    for (const column_control& c : column_controls)
        if (c.field == field) return c.kind_letters;
    return "dd";   // the mode set
}

// The boxes whose captions go to their row labels, in the order they are filled.
constexpr std::pair<int, std::uint8_t> captioned_boxes[] = {
    {1, tf::swap_intervals}, {1, tf::send_text},      {2, tf::swap_intervals}, {3, tf::swap_intervals},
    {4, tf::swap_intervals}, {2, tf::send_text},      {3, tf::send_text},      {4, tf::send_text},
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
            r.add(K::label, "Label" + n, "", x, 0, 0, 0, -1, " PRÓG " + n + " ", columns::title_style);
            // The mode: its two members are High (01, below) and Low (02, above), as designed.
            const std::string mode = name_of("dd", t, tf::mode);
            r.add(K::group_box, mode, "", x, 13, columns::control_width, 43, -1, "", "");
            r.add(K::check_box, names::member(mode, 1), mode, 6, 7, 100, 17, tab++, "Górny", "");
            r.add(K::check_box, names::member(mode, 0), mode, 6, 24, 100, 17, tab++, "Dolny", "");
            for (const column_control& c : column_controls)
                r.add(c.kind, name_of(c.kind_letters, t, c.field), "", x + c.offset, c.top, c.width, c.height, tab++,
                      c.design_caption, "");
        }
        // Its text may take two lines beside the two event boxes ("Événements enregistrés").
        r.add(K::label, "Label5", "", columns::row_label_left, 155, events_label_width, 34, -1,
              "Rejestrowane zdarzenia", "autosize=0");
        for (const row_label& l : row_labels)
            r.add(K::label, name_of(l.kind, 1, l.field, 'l'), "", columns::row_label_left, l.top, 0, 0, -1,
                  l.design_caption, "");
        return r;
    }();
    return rows;
}

}  // namespace

Tfr_sekcja_39::Tfr_sekcja_39(screen_window& child, sett& model)
    : section_frame(child, model, section_number, {frame_rows().rows()}, {.left = 290, .top = 0, .anchor = 33})
{
    resize(columns::width, frame_height);
    if (auto* events = platform::find_component_as<QLabel>(this, "Label5")) {
        events->setWordWrap(true);
        events->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

QWidget* Tfr_sekcja_39::control(int threshold, std::uint8_t field)
{
    return platform::find_component_as<QWidget>(this,
                                                QString::fromStdString(name_of(kind_of(field), threshold, field)));
}

void Tfr_sekcja_39::refresh_frame()
{
    // 1. The mode sets: the first one's caption goes to the row label, and no set keeps one.
    for (int t = 1; t <= columns::columns; ++t) {
        auto* set = qobject_cast<QGroupBox*>(control(t, tf::mode));
        if (!set) continue;
        fill_control(set);
        hide_uncaptioned_members(*set);
        if (t == 1)
            if (auto* label = caption_label(name_of("dd", 1, tf::mode, 'l'))) label->set_caption(set->title());
        set->setTitle(QString());
    }
    // 2. to 4. The edit boxes, the lists and the check boxes, field by field across the thresholds, then
    // the boxes whose captions their row labels show.
    for (std::uint8_t field : {tf::level, tf::hysteresis, tf::alarm, tf::control, tf::colour, tf::crossing,
                               tf::releasing})
        for (int t = 1; t <= columns::columns; ++t) fill_control(control(t, field));
    for (const auto& [t, field] : captioned_boxes) {
        fill_control(control(t, field));
        if (QWidget* box = control(t, field)) caption_rule(*box);
    }
    // 5. The row labels stay enabled whatever the first threshold's items say.
    for (const row_label& l : row_labels)
        if (l.kind[0] != 'c')
            if (QWidget* label = caption_label(name_of(l.kind, 1, l.field, 'l'))) label->setEnabled(true);
}

platform::label* Tfr_sekcja_39::caption_label(const std::string& name)
{
    return platform::find_component_as<platform::label>(this, QString::fromStdString(name));
}

void Tfr_sekcja_39::caption_rule(QWidget& control)
{
    auto* box = qobject_cast<platform::check_box*>(&control);
    if (!box) return;
    const std::uint8_t field = names::item_id_of(box->objectName().toStdString()).field;
    if (field == tf::swap_intervals || field == tf::send_text) columns::caption_to_row_label(*this, *box);
}

void Tfr_sekcja_39::hide_uncaptioned_members(QGroupBox& set)
{
    const std::string set_name = set.objectName().toStdString();
    for (int m = 0; m < mode_set_members; ++m) {
        const QString member_name = QString::fromStdString(names::member(set_name, m));
        if (auto* member = platform::find_component_as<QAbstractButton>(this, member_name))
            if (member->text().isEmpty()) member->setVisible(false);
    }
}

void Tfr_sekcja_39::after_dispatch(QWidget& used)
{
    if (auto* set = qobject_cast<QGroupBox*>(&used)) {
        hide_uncaptioned_members(*set);
        set->setTitle(QString());
    } else {
        caption_rule(used);
    }
}
