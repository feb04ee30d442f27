#include "screens/measurement/tfr_sekcja_42.h"

#include <QFontMetrics>

#include <span>

#include "platform/components.h"
#include "platform/controls.h"
#include "screens/measurement/digital_input_frames.h"
#include "screens/generated_rows.h"
#include "screens/measurement/inputs_caption_labels.h"
#include "screens/measurement/inputs_layout.h"
#include "screens/measurement/systems_layout.h"
#include "shell/child/registries.h"
#include "shell/binding/component_names.h"

namespace {

using K = platform::component_kind;
namespace f = inputs::field;

constexpr int frame_width = 1173, frame_height = 695;

// The current inputs 1 to 6 stand in the upper block, the thermometer inputs 7 to 9 below it; column n
// of a block starts 123 pixels right of column n - 1, and the row labels stand once, left of column 1.
constexpr int last_current_input = 6, last_thermometer_input = 9;
constexpr int first_column_left = 110, column_step = 123, row_label_left = 16;
constexpr int label_drop = 3;   // a unit label stands 3 pixels lower than its 21-pixel edit
constexpr int label_gap = 2;    // room between a row label and column 1
constexpr int unit_gap = 82;    // a unit label starts 82 pixels right of its column

int first_input_of_block(int input)
{
    return input <= last_current_input ? 1 : last_current_input + 1;
}

int column_left(int input)
{
    return first_column_left + column_step * (input - first_input_of_block(input));
}

// One control of an input's column. `row_label` is the design caption of the row label that column 1
// (7) carries for the whole block (null: the row has none of its own); `unit` the design caption of a
// unit label right of an edit (null: none).
struct column_control {
    char kind;
    std::uint8_t field;
    int dx, top, width, height;
    const char* row_label = nullptr;
    const char* unit = nullptr;
};

// The lists are a little wider than designed, so that every entry shows whole ("Mantener último",
// "Tylko komunikat", "Desde archivo...").
constexpr int list_width = 104, number_width = 78, box_side = 17;
// The failure and recovery check boxes take the column's width up to its rule: the recovery caption needs
// more than the 77 pixels designed 32 pixels in ("Rétablissement", "Koniec awarii"). The text-message box
// stands in line with them.
constexpr int reaction_dx = 0, reaction_width = 110;
constexpr int row_label_drop = 3;   // a row label stands 3 pixels lower than its control (1 for a check box)

const column_control current_column[] = {
    {'d', f::mode, 0, 22, list_width, 21, "Wybór czujnika___"},
    {'d', f::unit_list, 0, 46, list_width, 21, "JednostkaCMB___"},
    {'e', f::unit_text, 0, 46, list_width, 21, "JednostkaEDT___"},
    {'d', f::transmitter, 0, 70, list_width, 21, "Przetwornik___"},
    {'d', f::characteristic, 0, 94, list_width, 21, "Ch-ka___"},
    {'e', f::low_end, 0, 118, number_width, 21, "0/4mA =___", "kPa|a"},
    {'e', f::full_scale, 0, 142, number_width, 21, "20mA =___", "kPa|a"},
    {'c', f::cutoff_on, 0, 168, box_side, box_side, "Odcięcie___"},
    {'e', f::cutoff, 22, 166, number_width, 21},
    {'d', f::filter, 0, 190, list_width, 21, "Filtr___"},
    {'d', f::fail_choice, 0, 214, list_width, 21, "Wart. awar.___"},
    {'e', f::fail_value, 0, 238, number_width, 21, nullptr, "kPa|a"},
    {'d', f::failure_alarm, 0, 284, list_width, 21, "Sygnalizacja___"},
    {'d', f::failure_control, 0, 308, list_width, 21, "Sterowanie___"},
    {'c', f::failure_event, reaction_dx, 332, reaction_width, box_side},
    {'c', f::recovery_event, reaction_dx, 348, reaction_width, box_side},
    {'c', f::failure_text, reaction_dx, 366, box_side, box_side, "Wyślij SMS___"},
};

const column_control thermometer_column[] = {
    {'d', f::mode, 0, 421, list_width, 21, "Wybór czujnika___"},
    {'d', f::multiplier, 0, 445, list_width, 21, "Mnożnik___"},
    {'e', f::adjustment, 0, 469, number_width, 21, "Rez.przew.___", "Ohm_"},
    {'d', f::filter, 0, 493, list_width, 21, "Filtr___"},
    {'d', f::fail_choice, 0, 517, list_width, 21, "Wart. awar.___"},
    {'e', f::fail_value, 0, 541, number_width, 21, nullptr, "oC_"},
    {'d', f::failure_alarm, 0, 587, list_width, 21, "Sygnalizacja___"},
    {'d', f::failure_control, 0, 611, list_width, 21, "Sterowanie___"},
    {'c', f::failure_event, reaction_dx, 635, reaction_width, box_side},
    {'c', f::recovery_event, reaction_dx, 651, reaction_width, box_side},
    {'c', f::failure_text, reaction_dx, 669, box_side, box_side, "Wyślij SMS___"},
};

std::span<const column_control> column_of(int input)
{
    return input <= last_current_input ? std::span<const column_control>(current_column)
                                       : std::span<const column_control>(thermometer_column);
}

// The boxes of the digital inputs 10, 11 and 12; a sub-frame stands 5 pixels inside its box.
constexpr int digital_box_left[] = {481, 710, 939};
constexpr int digital_box_top = 404, digital_box_width = 234, digital_box_height = 291;
constexpr int sub_frame_inset = 5, sub_frame_top = 412;

// Boxes, rules and the titles the frame does not take from the model.
const platform::layout_row frame_rows[] = {
    {K::shape, "SHpr00", "", 5, 5, 838, 387, -1, "", inputs::border},
    {K::shape, "SHpr01", "", 224, 5, inputs::rule_width, 387, -1, "", inputs::border},
    {K::shape, "SHpr02", "", 347, 5, inputs::rule_width, 387, -1, "", inputs::border},
    {K::shape, "SHpr03", "", 470, 5, inputs::rule_width, 387, -1, "", inputs::border},
    {K::shape, "SHpr04", "", 593, 5, inputs::rule_width, 387, -1, "", inputs::border},
    {K::shape, "SHpr05", "", 715, 5, inputs::rule_width, 387, -1, "", inputs::border},
    {K::shape, "SHpr10", "", 5, 271, 838, inputs::rule_width, -1, "", inputs::border},
    {K::shape, "SHrtd00", "", 5, 404, 468, 291, -1, "", inputs::border},
    {K::shape, "SHrtd01", "", 224, 404, inputs::rule_width, 291, -1, "", inputs::border},
    {K::shape, "SHrtd02", "", 347, 404, inputs::rule_width, 291, -1, "", inputs::border},
    {K::shape, "SHrtd10", "", 5, 574, 468, inputs::rule_width, -1, "", inputs::border},
    {K::shape, "SHds10", "", digital_box_left[0], digital_box_top, digital_box_width, digital_box_height, -1, "",
     inputs::border},
    {K::shape, "SHds11", "", digital_box_left[1], digital_box_top, digital_box_width, digital_box_height, -1, "",
     inputs::border},
    {K::shape, "SHds12", "", digital_box_left[2], digital_box_top, digital_box_width, digital_box_height, -1, "",
     inputs::border},
    {K::label, "lb_2A000A00", "", 540, 399, 0, 0, -1, " WE10 ", systems::title},
    {K::label, "lb_2A000B00", "", 770, 399, 0, 0, -1, " WE11 ", systems::title},
    {K::label, "lb_2A000C00", "", 1000, 399, 0, 0, -1, " WE12 ", systems::title},
    {K::label, "Lpr_rna", "", 51, 265, 0, 0, -1, " REAKCJA NA AWARIĘ ", systems::title},
    {K::label, "Lpr_zd", "", row_label_left, 340, 0, 0, -1, "Zdarzenie", ""},
    {K::label, "Lrtd_rna", "", 51, 568, 0, 0, -1, " REAKCJA NA AWARIĘ ", systems::title},
    {K::label, "Lrtd_zd", "", row_label_left, 643, 0, 0, -1, "Zdarzenie", ""},
};

// Breaks a label's caption at its spaces into lines no wider than `room`; the label keeps its middle.
void wrap_into(platform::label& label, int room)
{
    if (label.width() <= room)
        return;
    const int middle = label.y() + label.height() / 2;
    const QFontMetrics metrics(label.font());
    QString wrapped, line;
    for (const QString& word : label.caption().split(' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + ' ' + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
            wrapped += line + '\n';
            line = word;
        } else {
            line = longer;
        }
    }
    label.set_caption(wrapped + line);
    label.move(label.x(), middle - label.height() / 2);
}

std::string name_of(char kind, int input, std::uint8_t field)
{
    return control_name(kind, inputs::input_item(input, field));
}

// The row label of a control of the block's first column: "dl_", "el_" or "cl_".
std::string row_label_of(char kind, int input, std::uint8_t field)
{
    return companion_name(kind, 'l', inputs::input_item(first_input_of_block(input), field));
}

// Input n's column: its title over the mode list, its controls and, in a block's first column, the row
// labels.
void add_column(generated_rows& rows, int input, int& tab_order)
{
    const int x = column_left(input);
    const bool first = input == first_input_of_block(input);
    rows.add(K::label, "lb_" + names::hex2(inputs::inputs_section) + "00" + names::hex2(unsigned(input)) + "00", x,
             input <= last_current_input ? 0 : digital_box_top - 5, 0, 0, -1, " WE" + std::to_string(input) + " ",
             systems::title);
    for (const column_control& c : column_of(input)) {
        if (first && c.row_label)
            rows.add(K::label, row_label_of(c.kind, input, c.field), row_label_left,
                     c.top + (c.kind == 'c' ? 1 : row_label_drop), 0, 0, -1, c.row_label);
        // Column 6's cutoff box stands a pixel higher, as designed.
        const int top = c.field == f::cutoff_on && input == last_current_input ? c.top - 1 : c.top;
        const K kind = c.kind == 'd' ? K::combo_box : c.kind == 'e' ? K::edit : K::check_box;
        rows.add(kind, name_of(c.kind, input, c.field), x + c.dx, top, c.width, c.height, tab_order++);
        if (c.unit)
            rows.add(K::label, companion_name('e', 'u', inputs::input_item(input, c.field)), x + unit_gap,
                     c.top + label_drop, 0, 0, -1, c.unit);
    }
}

const generated_rows& column_rows()
{
    static const generated_rows rows = [] {
        generated_rows made;
        int tab_order = 0;
        for (int input = 1; input <= last_thermometer_input; ++input)
            add_column(made, input, tab_order);
        return made;
    }();
    return rows;
}

}  // namespace

Tfr_sekcja_42::Tfr_sekcja_42(screen_window& child, sett& model)
    : sub_frame_host(child, model, section_number, {frame_rows, column_rows()},
                     {.left = 282, .top = 0, .anchor = 41})
{
    resize(frame_width, frame_height);
}

void Tfr_sekcja_42::complete_construction()
{
    sub_frame_host::complete_construction();
    // The events' row labels take their language's texts, which may be wider than the room left of
    // column 1 ("Protokollierte Ereignisse"): they break into lines there.
    for (const char* name : {"Lpr_zd", "Lrtd_zd"})
        if (auto* label = platform::find_component_as<platform::label>(this, name))
            wrap_into(*label, first_column_left - row_label_left - label_gap);
}

QLabel* Tfr_sekcja_42::caption_label_of(QWidget& control)
{
    return inputs_block_caption_label(control);
}

void Tfr_sekcja_42::fill(int input, char kind, std::uint8_t field)
{
    fill_control(platform::find_component(this, QString::fromStdString(name_of(kind, input, field))));
}

void Tfr_sekcja_42::move_caption(int input, std::uint8_t field, const char* label, const char* second_label)
{
    auto* box =
        platform::find_component_as<platform::check_box>(this, QString::fromStdString(name_of('c', input, field)));
    if (!box)
        return;
    for (const char* name : {label, second_label})
        if (auto* row_label = name ? platform::find_component_as<platform::label>(this, name) : nullptr)
            row_label->set_caption(box->text());
    box->setText(QString());
}

void Tfr_sekcja_42::refresh_frame()
{
    const std::string cutoff_label = row_label_of('c', 1, f::cutoff_on);
    const std::string current_text_label = row_label_of('c', 1, f::failure_text);
    const std::string thermometer_text_label = row_label_of('c', last_current_input + 1, f::failure_text);
    for (int input = 1; input <= last_current_input; ++input) {
        for (std::uint8_t field : {f::unit_text, f::low_end, f::full_scale, f::cutoff})
            fill(input, 'e', field);
        for (std::uint8_t field : {f::unit_list, f::transmitter, f::characteristic})
            fill(input, 'd', field);
        fill(input, 'c', f::cutoff_on);
        move_caption(input, f::cutoff_on, cutoff_label.c_str());
    }
    for (int input = last_current_input + 1; input <= last_thermometer_input; ++input) {
        fill(input, 'e', f::adjustment);
        fill(input, 'd', f::multiplier);
    }
    // A block is active while the mode list of one of its inputs can be used.
    bool current_active = false, thermometer_active = false;
    for (int input = 1; input <= last_thermometer_input; ++input) {
        fill(input, 'e', f::fail_value);
        for (std::uint8_t field : {f::mode, f::filter, f::fail_choice, f::failure_alarm, f::failure_control}) {
            fill(input, 'd', field);
            if (field != f::mode)
                continue;
            auto* mode = platform::find_component_as<QWidget>(this, QString::fromStdString(name_of('d', input, field)));
            if (mode && mode->isEnabled())
                (input <= last_current_input ? current_active : thermometer_active) = true;
        }
        for (std::uint8_t field : {f::failure_event, f::recovery_event, f::failure_text})
            fill(input, 'c', field);
        move_caption(input, f::failure_text, current_text_label.c_str(), thermometer_text_label.c_str());
    }
    // A row label shows its row's caption while any input of the block shows the row's control: the
    // column filled last may be one that hides it (an input not in use), and its filler took the label
    // away with it, so the last column that shows the control fills it again.
    for (int first : {1, last_current_input + 1}) {
        const int last = first == 1 ? last_current_input : last_thermometer_input;
        for (const column_control& c : column_of(first)) {
            if (!c.row_label || c.kind == 'c')
                continue;
            auto* label = platform::find_component_as<QWidget>(this, QString::fromStdString(row_label_of(c.kind, first, c.field)));
            if (!label || !label->isHidden())
                continue;
            for (int input = last; input >= first; --input) {
                auto* control = platform::find_component_as<QWidget>(this, QString::fromStdString(name_of(c.kind, input, c.field)));
                if (control && !control->isHidden()) {
                    fill(input, c.kind, c.field);
                    break;
                }
            }
        }
    }
    // A block whose mode lists are all disabled shows grey row labels.
    for (int first : {1, last_current_input + 1}) {
        const bool active = first == 1 ? current_active : thermometer_active;
        for (const column_control& c : column_of(first))
            if (c.row_label)
                if (auto* label = platform::find_component_as<QWidget>(
                        this, QString::fromStdString(row_label_of(c.kind, first, c.field))))
                    label->setEnabled(active);
        if (auto* events = platform::find_component_as<QWidget>(this, first == 1 ? "Lpr_zd" : "Lrtd_zd"))
            events->setEnabled(active);
    }
    for (int input = first_digital_input; input < first_digital_input + digital_input_count; ++input)
        make_input_frame(input);
}

void Tfr_sekcja_42::make_input_frame(int input)
{
    const int slot = input - first_digital_input;
    // The input's title item answers one letter naming its mode.
    std::uint8_t flags = 0;
    const std::string letter = model.query_item(inputs::input_item(input, f::mode_letter), flags);
    // A sub-frame of the input's mode is refreshed where it stands: it comes out as a new one would. It
    // moves to the end of the frame's components and to the top of its widgets, where a new one would be.
    sub_frame* kept = input_frames[slot];
    if ((letter == "C" && dynamic_cast<Tfr_sekcja_42_czest*>(kept)) ||
        (letter == "D" && dynamic_cast<Tfr_sekcja_42_impuls*>(kept)) ||
        (letter == "E" && dynamic_cast<Tfr_sekcja_42_stan*>(kept))) {
        platform::set_owner(kept, this);
        kept->raise();
        kept->refresh_frame();
        return;
    }
    if (input_frames[slot]) {
        platform::release_component(input_frames[slot]);
        input_frames[slot] = nullptr;
    }
    const QString section_hex = QString::fromStdString(names::hex2(inputs::inputs_section));
    const QString channel_hex = QString::fromStdString(names::hex2(unsigned(input)));
    sub_frame* made = nullptr;
    if (letter == "C")
        made = frame_registry::create<Tfr_sekcja_42_czest>(*this, model, section_hex, channel_hex);
    else if (letter == "D")
        made = frame_registry::create<Tfr_sekcja_42_impuls>(*this, model, section_hex, channel_hex);
    else if (letter == "E")
        made = frame_registry::create<Tfr_sekcja_42_stan>(*this, model, section_hex, channel_hex);
    if (made)
        made->move(digital_box_left[slot] + sub_frame_inset, sub_frame_top);
    input_frames[slot] = made;
}

void Tfr_sekcja_42::after_dispatch(QWidget& used)
{
    auto* box = qobject_cast<platform::check_box*>(&used);
    if (!box)
        return;
    const QString name = box->objectName();
    if (name.compare(QString::fromStdString(name_of('c', 1, f::cutoff_on)), Qt::CaseInsensitive) == 0)
        move_caption(1, f::cutoff_on, row_label_of('c', 1, f::cutoff_on).c_str());
    else if (name.compare(QString::fromStdString(name_of('c', 1, f::failure_text)), Qt::CaseInsensitive) == 0)
        move_caption(1, f::failure_text, row_label_of('c', 1, f::failure_text).c_str(),
                     row_label_of('c', last_current_input + 1, f::failure_text).c_str());
    // The cutoff and text-message boxes never show a caption: theirs stand in the row labels.
    for (QObject* component : platform::owned_components(this))
        if (auto* other = qobject_cast<platform::check_box*>(component))
            if (other->objectName().contains("0Bc", Qt::CaseInsensitive) ||
                other->objectName().contains("24c", Qt::CaseInsensitive))
                other->setText(QString());
}
