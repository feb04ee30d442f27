/*
 * Lays out the outputs, communication and settings frame from a static table and fills it from the
 * model. Both outputs come from one helper that shifts the same design sideways, while the ports
 * and other settings come from a list of captioned controls. In a refresh the value lists are
 * built first, because whether the second list is hidden decides if its box or a covering panel is
 * shown. The edit boxes, lists, check boxes, protocol set and password button follow. The protocol
 * set's title is emptied after each fill and after each use.
 */
#include "screens/functions/tfr_sekcja_54.h"

#include "model/sett_fields_functions.h"
#include "platform/components.h"
#include "platform/controls.h"
#include "screens/generated_rows.h"
#include "shell/binding/component_names.h"

namespace {

namespace of = other_settings_field;

using K = platform::component_kind;

constexpr int frame_width = 1076, frame_height = 725;
constexpr std::uint8_t section = Tfr_sekcja_54::section_number;
constexpr item_id intro_memo{section, 0, 0, common_field::intro};
constexpr const char* box = "pen=clGray/5;brush=clear";
constexpr const char* box_title = "bold;color=clGray";

// Row and instance stay 0 throughout this screen. The two outputs differ in the field number
// itself, which of::output makes from the output's index and the field.
constexpr item_id field(std::uint8_t f) { return {section, 0, 0, f}; }

// The two outputs are one design; output 2 stands 540 to the right.
constexpr int output_step = 540;

// An edit box or drop-down list with its caption label (and unit label when it has a unit caption).
struct captioned {
    // The kind also decides the letter in the control's name, 'e' for an edit box and 'd'
    // otherwise, so this struct suits only edit boxes and drop-down lists.
    K kind;
    std::uint8_t field;
    int left, top, width;
    int label_left;
    const char* caption;
    // Read only when there is a unit caption; entries without one leave both at their defaults and
    // get no unit label.
    int unit_left = 0;
    const char* unit = nullptr;
};

// The RS-485 port (its protocol is the radio set), the Ethernet port and the other settings.
constexpr captioned port_controls[] = {
    {K::edit, of::device_address, 164, 529, 84, 38, "Adres przyrządu"},
    {K::combo_box, of::baud_rate, 164, 553, 120, 38, "Prędkość transmisji"},
    {K::combo_box, of::parity, 164, 577, 120, 38, "Kontrola parzystości"},
    {K::combo_box, of::min_delay, 164, 625, 120, 38, "Opóźnienie minimalne"},
    {K::combo_box, of::max_delay, 164, 649, 120, 38, "Opóźnienie maksymalne"},
    {K::edit, of::ip, 489, 497, 120, 361, "IP___"},
    {K::edit, of::port, 489, 521, 66, 361, "Port___"},
    {K::edit, of::mask, 489, 545, 120, 361, "Maska___"},
    {K::edit, of::gateway, 489, 569, 120, 361, "Brama___"},
    {K::combo_box, of::dhcp, 489, 593, 120, 361, "Serwer DHCP___"},
    {K::edit, of::timeout, 489, 617, 66, 361, "Timeout___", 561, "sek___"},
    {K::edit, of::device_tag, 806, 490, 250, 680, "Opis przyrządu___"},
    {K::edit, of::barometric_pressure, 806, 522, 60, 680, "Ciśnienie normalne", 887, "kPa|a"},
    {K::combo_box, of::month_start_day, 806, 614, 120, 680, "Dzień"},
    {K::combo_box, of::month_start_hour, 806, 638, 120, 680, "Godzina"},
};

// Refresh order of the edit boxes, lists and check boxes.
constexpr std::uint8_t edit_order[] = {
    of::output(0, of::output_at_4mA), of::output(0, of::output_at_20mA), of::output(0, of::output_fail_current),
    of::output(1, of::output_at_4mA), of::output(1, of::output_at_20mA), of::output(1, of::output_fail_current),
    of::device_address,               of::ip,                            of::port,
    of::mask,                         of::gateway,                       of::timeout,
    of::device_tag,                   of::barometric_pressure};
// The order of filling only. The tab order comes from the order in which the table adds the
// controls.
constexpr std::uint8_t list_order[] = {of::baud_rate, of::parity,          of::min_delay,       of::max_delay,
                                       of::dhcp,      of::month_start_day, of::month_start_hour};
constexpr std::uint8_t check_order[] = {of::output(0, of::output_fail_on), of::output(1, of::output_fail_on), of::crc7,
                                        of::daylight_saving};
constexpr item_id protocol{section, 0, 0, of::protocol};
constexpr item_id password_button{section, 0, 0, of::website_password};

// A plain name, not one made from an item id, because the panel shows no setting. The table uses
// it as the parent of Shape7, and the refresh uses it to find the panel.
const char* const cover_panel = "PANukryj";

// Label, control and unit share one id, so their names differ only in the companion letter. The
// texts stand 3 pixels below the control's top to line up with its content. The shift applies to
// all three: with 540, an edit box at 99 moves to 639 and its unit from 164 to 704. Only the
// control itself takes a tab number.
void add_captioned(generated_rows& r, const captioned& c, int dx, int& tab)
{
    const char letter = c.kind == K::edit ? 'e' : 'd';
    const item_id id = field(c.field);
    r.add(K::label, companion_name(letter, 'l', id), "", c.label_left + dx, c.top + 3, 0, 0, -1, c.caption, "");
    r.add(c.kind, control_name(letter, id), "", c.left + dx, c.top, c.width, 21, tab++, "", "");
    if (c.unit) r.add(K::label, companion_name(letter, 'u', id), "", c.unit_left + dx, c.top + 3, 0, 0, -1, c.unit, "");
}

// One 4-20 mA output: its value list, its values at 4 and 20 mA and its fail current.
void add_output(generated_rows& r, int output, int& tab)
{
    // Output 0 stays where it was designed, and output 1 moves by 540. The places below are
    // written for output 0.
    const int dx = output_step * output;
    const item_id host = field(of::output(output, of::output_values));
    r.add(K::label, companion_name('h', 'l', host), "", 29 + dx, 13, 0, 0, -1, "Wynik", "");
    r.add(K::scroll_box, control_name('h', host), "", 13 + dx, 28, 513, 348, -1, "", "border=0;background=clBtnFace");
    add_captioned(r, {K::edit, of::output(output, of::output_at_4mA), 99, 380, 60, 22, "4mA =", 164, "kW"}, dx, tab);
    add_captioned(r, {K::edit, of::output(output, of::output_at_20mA), 99, 404, 60, 22, "20mA =", 164, "kW"}, dx, tab);
    r.add(K::check_box, control_name('c', field(of::output(output, of::output_fail_on))), "", 22 + dx, 430, 137, 17, tab++,
          "Prąd awaryjny", "");
    // Added by hand, because add_captioned would also make a caption label; here the check box to
    // the left carries the caption.
    const item_id fail = field(of::output(output, of::output_fail_current));
    r.add(K::edit, control_name('e', fail), "", 164 + dx, 428, 60, 21, tab++, "", "");
    r.add(K::label, companion_name('e', 'u', fail), "", 229 + dx, 431, 0, 0, -1, "mA", "");
}

const generated_rows& frame_rows()
{
    static const generated_rows rows = [] {
        generated_rows r;
        r.add(K::memo, control_name('a', intro_memo), "", 0, 682, frame_width, 43, -1, "",
              "readonly;border=0;background=clBtnFace;scroll=vertical");
        struct titled_box {
            const char* shape;
            const char* label;
            int left, top, width, height;
            const char* design_title;
        };
        const titled_box boxes[] = {
            {"Shape1", "Label1", 5, 5, 530, 454, " WYJŚCIE 4-20mA 1 "},
            {"Shape6", "Label6", 545, 5, 530, 454, " WYJŚCIE 4-20mA 2 "},
            {"Shape2", "Label2", 5, 469, 308, 209, " KOMUNIKACJA SZEREGOWA "},
            {"Shape5", "Label5", 329, 469, 312, 209, " PORT ETHERNET "},
            {"Shape4", "Label4", 655, 469, 420, 116, " INNE USTAWIENIA "},
            {"Shape3", "Label3", 655, 596, 420, 82, " NOMINALNY POCZĄTEK MIESIĄCA "},
        };
        // The title stands 5 pixels above the top of its box, so it lies across the upper line: a
        // box at 469 has its title at 464.
        for (const titled_box& b : boxes) {
            r.add(K::shape, b.shape, "", b.left, b.top, b.width, b.height, -1, "", box);
            r.add(K::label, b.label, "", b.left, b.top - 5, 0, 0, -1, b.design_title, box_title);
        }
        // Each output takes four numbers, 0 to 3 and 4 to 7. The protocol set gets 8 and its
        // buttons 9 to 11, so the port controls begin at 12.
        int tab = 0;
        for (int output = 0; output < 2; ++output) add_output(r, output, tab);
        // Covers the lower part of the second output's box while that output is not shown.
        r.add(K::panel, cover_panel, "", 790, 376, 274, 78, -1, "", "bevel=none;hidden");
        // Held by the panel and placed from its corner, so it moves and hides together with the
        // panel.
        r.add(K::shape, "Shape7", cover_panel, 0, 0, 274, 78, -1, "", "pen=clBtnFace/0;brush=clBtnFace");

        const std::string group = control_name('d', protocol);
        r.add(K::group_box, group, "", 35, 480, 250, 43, tab++, "", "");
        // Left and top of each button, counted from the corner of the set: two under each other on
        // the left, and the third beside the first.
        const int member_place[3][2] = {{8, 4}, {8, 21}, {129, 4}};
        for (int m = 0; m < 3; ++m) {
            const std::string member = names::member(group, m);
            r.add(K::radio_button, member, group, member_place[m][0], member_place[m][1], 105, 17, tab++, member, "");
        }
        for (const captioned& c : port_controls) {
            // Put in just before the minimum delay so that the tab order follows the column
            // downwards: parity at 577, this box at 603, the delay at 625.
            if (c.field == of::min_delay)
                r.add(K::check_box, control_name('c', field(of::crc7)), "", 38, 603, 144, 17, tab++, "Kontrola CRC7", "");
            // Device tag is the first entry of the next column, so the button is added right after
            // the timeout and ends the Ethernet column in the tab order too.
            if (c.field == of::device_tag)
                r.add(K::button, control_name('g', password_button), "", 489, 639, 120, 25, tab++, "Hasło www___", "");
            add_captioned(r, c, 0, tab);
        }
        r.add(K::check_box, control_name('c', field(of::daylight_saving)), "", 680, 551, 250, 17, tab++,
              "Automatyczna zmiana czasu letni / zimowy", "");
        return r;
    }();
    return rows;
}

}  // namespace

Tfr_sekcja_54::Tfr_sekcja_54(screen_window& child, sett& model)
    : section_frame(child, model, section_number, {frame_rows().rows()}, {.fits_window = true})
{
    resize(frame_width, frame_height);
}

void Tfr_sekcja_54::build_rows(QWidget& host)
{
    row_rules rules;
    // A list that changes while the frame lives (a value that becomes active or goes) shows its rows anew.
    rules.resize_existing = true;
    rules.release_extra_rows = true;
    rules.cells.reset_shown_cells = true;
    build_row_grids(host, rules);
}

void Tfr_sekcja_54::refresh_frame()
{
    fill_control(control_name('a', intro_memo).c_str());
    for (int output = 0; output < 2; ++output) {
        const std::string name = control_name('h', field(of::output(output, of::output_values)));
        if (auto* host = platform::find_component_as<QWidget>(this, QString::fromStdString(name))) build_rows(*host);
    }
    // The second output's box follows its value list; the panel covers what is left of it.
    const std::string second_list = control_name('h', field(of::output(1, of::output_values)));
    // Looked up after the loop above, since building the list may change whether it is hidden.
    auto* second = platform::find_component_as<QWidget>(this, QString::fromStdString(second_list));
    auto* shape = platform::find_component_as<QWidget>(this, "Shape6");
    // Asks for the list's own hidden state. isVisible would be false for as long as the frame is
    // not on the screen, and the panel would then cover an output that is in use. A list that is
    // not found counts as not shown.
    const bool second_shown = second && !second->isHidden();
    for (const char* part : {"Label6", "Shape6"})
        if (auto* w = platform::find_component_as<QWidget>(this, part)) w->setVisible(second_shown);
    if (auto* cover = platform::find_component_as<QWidget>(this, cover_panel)) {
        // Takes the left edge and width from the box but keeps the panel's own top and height. In
        // the designed places it goes from 545 to 1075 and from 376 to 454, over the three edit
        // boxes at 380, 404 and 428.
        if (shape) cover->setGeometry(shape->x(), cover->y(), shape->width(), cover->height());
        cover->setVisible(!second_shown);
        // The edit boxes it must hide are its siblings in the frame, so it has to be on top of
        // them in the stacking order.
        cover->raise();
    }
    // The second output's boxes are filled also while the panel covers them. Showing or changing a
    // child widget does not alter the stacking order, so the panel stays above.
    for (std::uint8_t f : edit_order) fill_control(control_name('e', field(f)).c_str());
    for (std::uint8_t f : list_order) fill_control(control_name('d', field(f)).c_str());
    for (std::uint8_t f : check_order) fill_control(control_name('c', field(f)).c_str());
    fill_control(control_name('d', protocol).c_str());
    // Must come after the fill of the protocol set, which may write a title.
    clear_protocol_caption();
    fill_control(control_name('g', password_button).c_str());
}

// The name is compared so that use of any other control leaves the set alone.
void Tfr_sekcja_54::after_dispatch(QWidget& used)
{
    if (used.objectName().toStdString() == control_name('d', protocol)) clear_protocol_caption();
}

void Tfr_sekcja_54::clear_protocol_caption()
{
    if (auto* group = platform::find_component_as<platform::group_box>(this, QString::fromStdString(control_name('d', protocol))))
        group->setTitle(QString());
}
