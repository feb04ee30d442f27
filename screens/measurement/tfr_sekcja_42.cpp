#include "screens/measurement/tfr_sekcja_42.h"

#include <QFontMetrics>

#include <algorithm>
#include <span>
#include <vector>

#include "platform/components.h"
#include "platform/controls.h"
#include "platform/text_codes.h"
#include "screens/measurement/digital_input_frames.h"
#include "screens/generated_rows.h"
#include "screens/measurement/inputs_caption_labels.h"
#include "screens/measurement/inputs_layout.h"
#include "screens/measurement/systems_layout.h"
#include "shell/child/registries.h"
#include "shell/binding/component_names.h"
#include "shell/binding/fillers.h"

// What a row's label says of the columns that share it, and where the refresh fills the row: a block's
// own rows go column by column, inputs 1 to 9, then the rows both blocks have (`both_blocks`), again
// column by column; within a column its edit boxes first, then its lists, then its check boxes.
// `row_label` is the design caption of the label that column 1 (7) carries for the whole block (null: the
// row has none of its own); `unit` the design caption of a unit label right of an edit (null: none).
struct Tfr_sekcja_42::input_row {
    enum class row_caption : std::uint8_t {
        last_filled,    // the caption of the column filled last (the same text in every column)
        box_caption,    // a check box's caption, which stands in the label instead of beside the box
        every_column,   // a caption that differs between the columns: the label names what each shows
    };
    char kind;
    std::uint8_t field;
    int dx, top, width, height;
    const char* row_label = nullptr;
    const char* unit = nullptr;
    bool both_blocks = false;
    row_caption caption = row_caption::last_filled;
};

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

using column_control = Tfr_sekcja_42::input_row;
using row_caption = Tfr_sekcja_42::input_row::row_caption;

// The lists are a little wider than designed, so that every entry shows whole ("Mantener último",
// "Tylko komunikat", "Desde archivo...").
constexpr int list_width = 104, number_width = 78, box_side = 17;
// The failure and recovery check boxes take the column's width up to its rule: the recovery caption needs
// more than the 77 pixels designed 32 pixels in ("Rétablissement", "Koniec awarii"). The text-message box
// stands in line with them.
constexpr int reaction_dx = 0, reaction_width = 110;
constexpr int row_label_drop = 3;   // a row label stands 3 pixels lower than its control (1 for a check box)
constexpr bool both = true;
constexpr auto in_label = row_caption::box_caption;

// The low end of the current range depends on each input's range ("0 mA", "4 mA").
const column_control current_column[] = {
    {'d', f::mode, 0, 22, list_width, 21, "Wybór czujnika___", nullptr, both},
    {'d', f::unit_list, 0, 46, list_width, 21, "JednostkaCMB___"},
    {'e', f::unit_text, 0, 46, list_width, 21, "JednostkaEDT___"},
    {'d', f::transmitter, 0, 70, list_width, 21, "Przetwornik___"},
    {'d', f::characteristic, 0, 94, list_width, 21, "Ch-ka___"},
    {'e', f::low_end, 0, 118, number_width, 21, "0/4mA =___", "kPa|a", false, row_caption::every_column},
    {'e', f::full_scale, 0, 142, number_width, 21, "20mA =___", "kPa|a"},
    {'c', f::cutoff_on, 0, 168, box_side, box_side, "Odcięcie___", nullptr, false, in_label},
    {'e', f::cutoff, 22, 166, number_width, 21},
    {'d', f::filter, 0, 190, list_width, 21, "Filtr___", nullptr, both},
    {'d', f::fail_choice, 0, 214, list_width, 21, "Wart. awar.___", nullptr, both},
    {'e', f::fail_value, 0, 238, number_width, 21, nullptr, "kPa|a", both},
    {'d', f::failure_alarm, 0, 284, list_width, 21, "Sygnalizacja___", nullptr, both},
    {'d', f::failure_control, 0, 308, list_width, 21, "Sterowanie___", nullptr, both},
    {'c', f::failure_event, reaction_dx, 332, reaction_width, box_side, nullptr, nullptr, both},
    {'c', f::recovery_event, reaction_dx, 348, reaction_width, box_side, nullptr, nullptr, both},
    {'c', f::failure_text, reaction_dx, 366, box_side, box_side, "Wyślij SMS___", nullptr, both, in_label},
};

// The thermometer block: its mode list, multiplier and wire resistance, then the rows both blocks have,
// 303 pixels lower than in the upper block.
constexpr int thermometer_drop = 303;
const std::vector<column_control>& thermometer_column()
{
    static const std::vector<column_control> rows = [] {
        std::vector<column_control> made = {
            {'d', f::mode, 0, 421, list_width, 21, "Wybór czujnika___", nullptr, both},
            {'d', f::multiplier, 0, 445, list_width, 21, "Mnożnik___"},
            {'e', f::adjustment, 0, 469, number_width, 21, "Rez.przew.___", "Ohm_"},
        };
        for (const column_control& c : current_column)
            if (c.both_blocks && c.field != f::mode) {
                column_control lower = c;
                lower.top += thermometer_drop;
                if (lower.unit)
                    lower.unit = "oC_";   // a temperature's
                made.push_back(lower);
            }
        return made;
    }();
    return rows;
}

std::span<const column_control> column_of(int input)
{
    return input <= last_current_input ? std::span<const column_control>(current_column)
                                       : std::span<const column_control>(thermometer_column());
}

// The boxes of the digital inputs 10, 11 and 12; a sub-frame stands 5 pixels inside its box.
constexpr int digital_box_left[] = {481, 710, 939};
constexpr const char* digital_box_names[] = {"SHds10", "SHds11", "SHds12"};
constexpr int digital_title_left[] = {540, 770, 1000};   // their language's texts are centred over the boxes
constexpr int digital_box_top = 404, digital_box_width = 234, digital_box_height = 291;
constexpr int sub_frame_inset = 5, sub_frame_top = 412;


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

// The title over input n's column or box: " WE<n> ".
std::string title_name(int input)
{
    return "lb_" + names::hex2(inputs::inputs_section) + "00" + names::hex2(unsigned(input)) + "00";
}

// The row label of a control of the block's first column: "dl_", "el_" or "cl_".
std::string row_label_of(char kind, int input, std::uint8_t field)
{
    return companion_name(kind, 'l', inputs::input_item(first_input_of_block(input), field));
}

// Boxes, rules and the titles the frame does not take from the model.
const generated_rows& frame_rows()
{
    static const generated_rows rows = [] {
        generated_rows r;
        const auto rule = [&](const char* name, int left, int top, int width, int height) {
            r.add(K::shape, name, left, top, width, height, -1, {}, inputs::border);
        };
        rule("SHpr00", 5, 5, 838, 387);
        for (const auto& [name, left] : {std::pair{"SHpr01", 224}, {"SHpr02", 347}, {"SHpr03", 470},
                                         {"SHpr04", 593}, {"SHpr05", 715}})
            rule(name, left, 5, inputs::rule_width, 387);
        rule("SHpr10", 5, 271, 838, inputs::rule_width);
        rule("SHrtd00", 5, 404, 468, 291);
        rule("SHrtd01", 224, 404, inputs::rule_width, 291);
        rule("SHrtd02", 347, 404, inputs::rule_width, 291);
        rule("SHrtd10", 5, 574, 468, inputs::rule_width);
        for (int slot = 0; slot < Tfr_sekcja_42::digital_input_count; ++slot)
            rule(digital_box_names[slot], digital_box_left[slot], digital_box_top, digital_box_width,
                 digital_box_height);
        for (int slot = 0; slot < Tfr_sekcja_42::digital_input_count; ++slot) {
            const int input = Tfr_sekcja_42::first_digital_input + slot;
            r.add(K::label, title_name(input), digital_title_left[slot], digital_box_top - 5, 0, 0, -1,
                  " WE" + std::to_string(input) + " ", systems::title);
        }
        r.add(K::label, "Lpr_rna", 51, 265, 0, 0, -1, " REAKCJA NA AWARIĘ ", systems::title);
        r.add(K::label, "Lpr_zd", row_label_left, 340, 0, 0, -1, "Zdarzenie");
        r.add(K::label, "Lrtd_rna", 51, 568, 0, 0, -1, " REAKCJA NA AWARIĘ ", systems::title);
        r.add(K::label, "Lrtd_zd", row_label_left, 643, 0, 0, -1, "Zdarzenie");
        return r;
    }();
    return rows;
}

// Input n's column: its title over the mode list, its controls and, in a block's first column, the row
// labels.
void add_column(generated_rows& rows, int input, int& tab_order)
{
    const int x = column_left(input);
    const bool first = input == first_input_of_block(input);
    rows.add(K::label, title_name(input), x, input <= last_current_input ? 0 : digital_box_top - 5, 0, 0, -1,
             " WE" + std::to_string(input) + " ", systems::title);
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

// The blocks by their first inputs, and the inputs of each.
constexpr int block_firsts[] = {1, last_current_input + 1};
int last_input_of_block(int first) { return first == 1 ? last_current_input : last_thermometer_input; }

// The row label's caption when its columns show different ones: each part they do not share once, in
// order, then what they share ("0 mA" and "4 mA" read "0/4 mA").
QString caption_of_every_column(QStringList captions)
{
    captions.removeDuplicates();
    captions.sort();
    if (captions.size() < 2)
        return captions.value(0);
    qsizetype shared = 0;   // the length of the end they share, from a blank on
    for (qsizetype length = 1;; ++length) {
        const QString end = captions[0].right(length);
        if (length > captions[0].size() ||
            !std::all_of(captions.begin(), captions.end(), [&](const QString& c) { return c.endsWith(end); }))
            break;
        if (end.startsWith(u' '))
            shared = length;
    }
    QStringList parts;
    for (const QString& caption : captions)
        parts << caption.left(caption.size() - shared);
    return parts.join(u'/') + captions[0].right(shared);
}

}  // namespace

Tfr_sekcja_42::Tfr_sekcja_42(screen_window& child, sett& model)
    : sub_frame_host(child, model, section_number, {frame_rows(), column_rows()},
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

void Tfr_sekcja_42::fill(int input, const column_control& c)
{
    fill_control(name_of(c.kind, input, c.field));
    if (c.caption == row_caption::box_caption)
        move_caption(input, c);
    else if (c.caption == row_caption::every_column)
        take_column_caption(input, c);
}

void Tfr_sekcja_42::move_caption(int input, const column_control& c)
{
    auto* box = component<platform::check_box>(name_of('c', input, c.field));
    if (!box)
        return;
    // Into the row labels of every block that has the row.
    for (int first : block_firsts)
        for (const column_control& row : column_of(first))
            if (row.field == c.field && row.kind == 'c')
                if (auto* label = component<platform::label>(row_label_of('c', first, c.field)))
                    label->set_caption(box->text());
    box->setText(QString());
}

void Tfr_sekcja_42::take_column_caption(int input, const column_control& c)
{
    auto* control = component<QWidget>(name_of(c.kind, input, c.field));
    auto* label = component<QLabel>(row_label_of(c.kind, input, c.field));
    QString& caption = column_captions_[{input, c.field}];
    caption = control && label && !control->isHidden() ? label->text() : QString();
}

void Tfr_sekcja_42::name_every_column(int first, const column_control& c)
{
    auto* label = component<QLabel>(row_label_of(c.kind, first, c.field));
    if (!label || label->isHidden())
        return;
    QStringList captions;
    for (int input = first; input <= last_input_of_block(first); ++input)
        if (const QString caption = column_captions_[{input, c.field}]; !caption.isEmpty())
            captions << caption;
    if (!captions.isEmpty())
        redraw_device_text(platform::to_model_text(caption_of_every_column(captions)), label);
}

void Tfr_sekcja_42::fill_column(int input, bool both_blocks)
{
    for (char kind : {'e', 'd', 'c'})
        for (const column_control& c : column_of(input))
            if (c.kind == kind && c.both_blocks == both_blocks)
                fill(input, c);
}

void Tfr_sekcja_42::refresh_frame()
{
    for (int input = 1; input <= last_thermometer_input; ++input)
        fill_column(input, false);
    for (int input = 1; input <= last_thermometer_input; ++input)
        fill_column(input, true);
    for (int first : block_firsts) {
        const int last = last_input_of_block(first);
        for (const column_control& c : column_of(first)) {
            if (!c.row_label || c.kind == 'c')
                continue;
            // A row label shows its row's caption while any input of the block shows the row's control:
            // the column filled last may be one that hides it (an input not in use), and its filler took
            // the label away with it, so the last column that shows the control fills it again.
            if (auto* label = component<QWidget>(row_label_of(c.kind, first, c.field)); label && label->isHidden())
                for (int input = last; input >= first; --input)
                    if (auto* control = component<QWidget>(name_of(c.kind, input, c.field)); control && !control->isHidden()) {
                        fill(input, c);
                        break;
                    }
            if (c.caption == row_caption::every_column)
                name_every_column(first, c);
        }
        // A block is active while the mode list of one of its inputs can be used; an inactive block
        // shows grey row labels.
        bool active = false;
        for (int input = first; input <= last; ++input)
            if (auto* mode = component<QWidget>(name_of('d', input, f::mode)); mode && mode->isEnabled())
                active = true;
        for (const column_control& c : column_of(first))
            if (c.row_label)
                if (auto* label = component<QWidget>(row_label_of(c.kind, first, c.field)))
                    label->setEnabled(active);
        if (auto* events = component<QWidget>(first == 1 ? "Lpr_zd" : "Lrtd_zd"))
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
    // The control's refill wrote its own caption into its row label.
    for (int input = 1; input <= last_thermometer_input; ++input)
        for (const column_control& c : column_of(input)) {
            if (component<QWidget>(name_of(c.kind, input, c.field)) != &used)
                continue;
            // Input 1's box brings the caption the refill put back on it to the row labels.
            if (c.caption == row_caption::box_caption && input == 1)
                move_caption(input, c);
            if (c.caption == row_caption::every_column) {
                take_column_caption(input, c);
                name_every_column(first_input_of_block(input), c);
            }
        }
    // The boxes whose captions stand in the row labels never show one.
    for (int input = 1; input <= last_thermometer_input; ++input)
        for (const column_control& c : column_of(input))
            if (c.caption == row_caption::box_caption)
                if (auto* box = component<platform::check_box>(name_of('c', input, c.field)))
                    box->setText(QString());
}
