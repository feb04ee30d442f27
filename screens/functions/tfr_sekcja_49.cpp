#include "screens/functions/tfr_sekcja_49.h"

#include "model/sett_fields_functions.h"
#include "platform/components.h"
#include "platform/controls.h"
#include "screens/generated_rows.h"

namespace {

namespace mf = text_message_field;

using K = platform::component_kind;

constexpr int frame_width = 1062, frame_height = 607;
constexpr std::uint8_t section = Tfr_sekcja_49::section_number;
constexpr item_id field(std::uint8_t f, std::uint8_t instance = 0) { return {section, 0, instance, f}; }

constexpr item_id intro_memo = field(common_field::intro);
constexpr item_id pin_check = field(mf::pin_check);
constexpr item_id pin = field(mf::pin);
constexpr int numbers_shown = 3;
constexpr item_id values_host = field(mf::report_values);
constexpr item_id totalisers_host = field(mf::report_totalisers);
constexpr int value_column_width = 60, totaliser_column_width = 71;
constexpr int pin_length = 4, number_length = 16;

// A control of a column: its field, its top and its (or its caption label's) design caption.
struct column_control {
    std::uint8_t field;
    int top;
    const char* design_caption;
};

// The message options, inverted check boxes; wider than designed, as their Portuguese captions need.
constexpr int option_box_width = 180;
constexpr column_control option_boxes[] = {
    {mf::foreign_numbers, 17, "Obce numery___"},
    {mf::joining, 41, "Łączenie___"},
    {mf::header, 65, "Nagłówek___"},
};

// The report's lists of when it is sent.
constexpr column_control report_lists[] = {
    {mf::report_sending, 15, "Wysyłanie___"},
    {mf::report_weekday, 39, "Dzień tyg.___"},
    {mf::report_day, 63, "Dzień mies.___"},
    {mf::report_hour, 87, "Godzina___"},
};

const generated_rows& frame_rows()
{
    static const generated_rows rows = [] {
        generated_rows r;
        r.add(K::memo, control_name('a', intro_memo), "", 0, 564, frame_width, 43, -1, "",
              "readonly;border=0;background=clBtnFace;scroll=vertical");
        r.add(K::shape, "Shape1", "", 5, 5, 1052, 121, -1, "", "pen=clGray/5;brush=clear");
        r.add(K::shape, "Shape2", "", 5, 136, 1052, 419, -1, "", "pen=clGray/5;brush=clear");
        r.add(K::label, "Label2", "", 5, 132, 0, 0, -1, " RAPORT ", "bold;color=clGray");
        int tab = 0;
        r.add(K::check_box, control_name('c', pin_check), "", 20, 17, 132, 17, tab++, "PIN___", "");
        r.add(K::edit, control_name('e', pin), "", 180, 15, 102, 21, tab++, control_name('e', pin), "");
        r.add(K::label, companion_name('e', 'l', field(mf::phone_number, 1)), "", 20, 50, 0, 0, -1, "Nr tel.___", "");
        for (int n = 1; n <= numbers_shown; ++n) {
            const std::string name = control_name('e', field(mf::phone_number, static_cast<std::uint8_t>(n)));
            r.add(K::edit, name, "", 137, 47 + 24 * (n - 1), 145, 21, tab++, name, "");
        }
        for (const column_control& o : option_boxes)
            r.add(K::check_box, control_name('c', field(o.field)), "", 348, o.top, option_box_width, 17, tab++, o.design_caption, "");
        for (const column_control& l : report_lists) {
            r.add(K::label, companion_name('d', 'l', field(l.field)), "", 537, l.top + 3, 0, 0, -1, l.design_caption, "");
            r.add(K::combo_box, control_name('d', field(l.field)), "", 639, l.top, 145, 21, tab++, "", "");
        }
        r.add(K::label, companion_name('h', 'l', values_host), "", 20, 144, 0, 0, -1, "Archiwizowane wyniki___", "");
        r.add(K::scroll_box, control_name('h', values_host), "", 20, 160, 505, 385, -1, "",
              "border=0;background=clBtnFace");
        r.add(K::label, companion_name('h', 'l', totalisers_host), "", 537, 144, 0, 0, -1, "Archiwizowane liczniki___", "");
        r.add(K::scroll_box, control_name('h', totalisers_host), "", 537, 160, 505, 385, -1, "",
              "border=0;background=clBtnFace");
        return r;
    }();
    return rows;
}

template <class T>
T* bound_control(QWidget* owner, item_id id, char kind)
{
    return platform::find_component_as<T>(owner, QString::fromStdString(control_name(kind, id)));
}

}  // namespace

Tfr_sekcja_49::Tfr_sekcja_49(screen_window& child, sett& model)
    : section_frame(child, model, section_number, {frame_rows().rows()}, {.fits_window = true})
{
    resize(frame_width, frame_height);
    // The PIN's check box has its caption on the left, before the PIN's box.
    if (auto* box = bound_control<QWidget>(this, pin_check, 'c')) box->setLayoutDirection(Qt::RightToLeft);
    if (auto* box = bound_control<platform::edit_box>(this, pin, 'e')) box->setMaxLength(pin_length);
    for (int n = 1; n <= numbers_shown; ++n)
        if (auto* box = bound_control<platform::edit_box>(this, field(mf::phone_number, static_cast<std::uint8_t>(n)), 'e'))
            box->setMaxLength(number_length);
}

void Tfr_sekcja_49::build_rows(QWidget& host)
{
    row_rules rules;
    const int width = host.objectName().toStdString() == control_name('h', totalisers_host) ? totaliser_column_width
                                                                                              : value_column_width;
    rules.column_width = [width](int) { return width; };
    // A list that changes while the frame lives (a value that becomes active or goes) shows its rows anew.
    rules.resize_existing = true;
    rules.release_extra_rows = true;
    rules.cells.reset_shown_cells = true;
    rules.cells.hidden_cells_decide_cursor = true;
    build_row_grids(host, rules);
}

void Tfr_sekcja_49::refresh_frame()
{
    fill_control(control_name('a', intro_memo).c_str());
    fill_control(control_name('c', pin_check).c_str());
    for (const column_control& o : option_boxes) fill_control(control_name('c', field(o.field)).c_str());
    fill_control(control_name('e', pin).c_str());
    for (int n = 1; n <= numbers_shown; ++n)
        fill_control(control_name('e', field(mf::phone_number, static_cast<std::uint8_t>(n))).c_str());
    for (const column_control& l : report_lists) fill_control(control_name('d', field(l.field)).c_str());
    for (item_id host : {values_host, totalisers_host})
        if (auto* h = bound_control<QWidget>(this, host, 'h')) build_rows(*h);
}
