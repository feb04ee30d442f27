/*
 * Builds the display screens frame from a static table, fills it from the model and passes clicks
 * on the run-time rows on. Names made from item ids link the table, the refresh and the handlers,
 * so a control is found again by building its name anew. A refresh fills the fixed controls first,
 * then the system selector, and last the rows of the main grid. The print sets need extra care:
 * their title is emptied after a refresh and again after a user's choice.
 */
#include "screens/functions/tfr_sekcja_53.h"

#include "model/sett_fields_main_screen.h"
#include <QGroupBox>

#include "platform/cell_grid.h"
#include "platform/components.h"
#include "screens/generated_rows.h"
#include "screens/measurement/systems_layout.h"
#include "shell/binding/fillers.h"
#include "shell/binding/component_names.h"

namespace {

using K = platform::component_kind;
constexpr std::uint8_t section = Tfr_sekcja_53::section_number;
constexpr int frame_width = 1326, frame_height = 711;
// Tables are numbered from 1 to 4, and that number is the instance in the ids of their print set
// and picture. The last picture starts at 15 + 3 x 325 = 990 and ends at 1310, inside the frame's
// 1326.
constexpr int tables = 4;
constexpr int table_step = 325;   // table I stands 325 x (I - 1) to the right of table 1

using namespace main_screen_field;
using common_field::intro;
using field = std::uint8_t;

// Instance 0 serves the fields that occur once on the screen; the tables pass 1 to 4.
constexpr item_id item(field f, int instance = 0)
{
    return {section, 0, std::uint8_t(instance), f};
}

const std::string host_name = control_name('h', item(main_screen_grid));

// The check boxes, in the order they are filled, and the lists with their labels.
struct placed {
    field f;
    int left, top, width;
    const char* design_caption;
};
// This order gives both the fill order and the tab order, so a moved entry changes both.
constexpr placed check_boxes[] = {
    {auto_browse, 673, 412, 400, "Pokazuj ten układ podczas przeglądania automatycznego"},
    {thresholds_screen, 673, 436, 400, "Pokazuj planszę progów dla tego układu"},
    {relay_outputs_screen, 23, 515, 141, "Data i godzina"},
    {date_time_screen, 23, 539, 141, "Archiwum"},
    {main_archive_screen, 23, 563, 141, "Wyjścia przekaźnikowe"},
};
// The lists stand right of their longest caption (French "Luminosité du rétroéclairage") and inside the
// display box.
constexpr placed lists[] = {
    {auto_interval, 434, 513, 118, "Czas wyświ. auto___"},
    {lcd_background, 434, 550, 118, "Kolor tła___"},
    {lcd_backlight, 434, 574, 118, "Podświetlanie___"},
    {lcd_brightness, 434, 598, 118, "Jasność podśw.___"},
    {lcd_dimmed, 434, 622, 118, "Jasność wygasz.___"},
};
constexpr int list_label_left = 292;

const generated_rows& frame_rows()
{
    static const generated_rows rows = [] {
        generated_rows r;
        const char* box = "pen=clGray/5;brush=clear";
        r.add(K::shape, "Shape1", 5, 5, 1321, 477, -1, {}, box);
        r.add(K::shape, "Shape3", 5, 494, 260, 169, -1, {}, box);
        r.add(K::shape, "Shape8", 279, 494, 282, 169, -1, {}, box);
        r.add(K::label, names::title(section), 20, 0, 0, 0, -1,
              " PLANSZA GŁÓWNA UKŁADU A ", systems::title);
        r.add(K::label, "Label1", 20, 490, 0, 0, -1, " ADDITIONAL SCREENS ", systems::title);
        r.add(K::label, "Label3", 294, 490, 0, 0, -1, " LCD DISPLAY ", systems::title);
        r.add(K::memo, control_name('a', item(intro)), 0, frame_height - systems::memo_height, frame_width,
              systems::memo_height, -1, {}, systems::intro_memo);
        r.add(K::cell_grid, control_name('h', item(common_field::system_selector)), 586, 502, 244, 44, -1, {},
              "cols=6;rows=1;col-width=40;row-height=40;lines=both");
        int tab = 0;
        // For table 3 the shift is 650, so the print set stands at 715 and the picture at 665. The
        // two radio buttons take no shift, since their places are counted from the corner of the
        // set that holds them.
        for (int t = 1; t <= tables; ++t) {
            const int d = table_step * (t - 1);
            const std::string set = control_name('d', item(print, t));
            r.add(K::group_box, set, "", 65 + d, 15, 221, 39, -1, "", "");
            r.add(K::radio_button, set + "01", set, 8, 14, 103, 17, tab++, set + "01", "");
            r.add(K::radio_button, set + "02", set, 113, 14, 103, 17, tab++, set + "02", "");
            r.add(K::lcd_picture, control_name('f', item(table_picture, t)), 15 + d, 59, 320, 160, -1);
        }
        r.add(K::scroll_box, host_name, "", 15, 225, 1304, 171, -1, "", "border=0;background=clBtnFace");
        r.add(K::memo, control_name('a', item(placing_help)), 15, 401, 636, 71, -1, {}, systems::intro_memo);
        // The counter goes on from the radio buttons: they took 0 to 7, the check boxes get 8 to
        // 12 and the lists 13 to 17.
        for (const placed& c : check_boxes)
            r.add(K::check_box, control_name('c', item(c.f)), c.left, c.top, c.width, 17, tab++, c.design_caption);
        for (const placed& l : lists) {
            r.add(K::label, companion_name('d', 'l', item(l.f)), list_label_left, l.top + 3, 0, 0, -1,
                  l.design_caption);
            r.add(K::combo_box, control_name('d', item(l.f)), l.left, l.top, l.width, 21, tab++);
        }
        return r;
    }();
    return rows;
}

}  // namespace

Tfr_sekcja_53::Tfr_sekcja_53(screen_window& child, sett& model)
    : section_frame(child, model, section_number, {frame_rows().rows()}, {.fits_window = true})
{
    resize(frame_width, frame_height);
}

void Tfr_sekcja_53::refresh_frame()
{
    fill_control(names::title(section_number).c_str());
    fill_control(control_name('a', item(intro)).c_str());
    fill_control(control_name('a', item(placing_help)).c_str());
    for (int t = 1; t <= tables; ++t) fill_control(control_name('f', item(table_picture, t)).c_str());
    for (int t = 1; t <= tables; ++t) {
        auto* set =
            platform::find_component_as<QGroupBox>(this, QString::fromStdString(control_name('d', item(print, t))));
        fill_control(set);
        // Emptied after the fill, so no caption the fill may have put there stays. In the reverse
        // order it could show.
        if (set) set->setTitle(QString());
    }
    for (const placed& c : check_boxes) fill_control(control_name('c', item(c.f)).c_str());
    for (const placed& l : lists) fill_control(control_name('d', item(l.f)).c_str());
    if (auto* grid = platform::find_component_as<platform::cell_grid>(
            this, QString::fromStdString(control_name('h', item(common_field::system_selector))))) {
        // The grid's visibility is settled first, because the test below reads it. The cells are
        // cleared even for a hidden grid, so no old captions wait there for the next time it is
        // shown.
        show_param_grid(grid);
        clear_cells(*grid);
        // isHidden tells whether the grid itself was hidden. isVisible would also be false while
        // the frame around it is not yet on the screen, and the grid would then stay empty.
        if (!grid->isHidden()) fill_grid(*grid);
    }
    if (auto* host = platform::find_component_as<QWidget>(this, QString::fromStdString(host_name))) build_rows(*host);
}

// The row numbers given to the width function start at 0, so row 0 is the one with 54. The mouse
// handler holds a pointer to this frame, so the row grids must not call it once the frame is gone.
void Tfr_sekcja_53::build_rows(QWidget& host)
{
    build_row_grids(host, {.column_width = [](int row) { return row == 0 ? 54 : 64; },
                           .resize_existing = true,
                           .release_extra_rows = true,
                           .cells = {.style = row_cells, .reset_shown_cells = true},
                           .mouse_down = [this](platform::cell_grid& row, const platform::mouse_press& press) {
                               ASG_MouseDown(row, press);
                           }});
}

void Tfr_sekcja_53::ASG_MouseDown(platform::cell_grid& row, const platform::mouse_press& press)
{
    row_MouseDown(row, press);
}

// The first layout byte is the number of cells to fill; each index becomes a column of row 0, so
// index 2 lands in column 2. With an empty layout the cells stay as the refresh cleared them. The
// layout call names no grid, so keep it after show_param_grid, as in refresh_frame.
void Tfr_sekcja_53::fill_grid(platform::cell_grid& grid)
{
    const byte_list layout = model.get_grid_layout();
    if (layout.empty()) return;
    fill_cells(grid, {.reset_shown_cells = true}, layout[0], [](int index, int& row, int& column) {
        row = 0;
        column = index;
        return true;
    });
}

// Testing the type is enough here, because the print sets are the only group boxes in the table. A
// group box added for another purpose would lose its title too.
void Tfr_sekcja_53::after_dispatch(QWidget& used)
{
    if (auto* set = qobject_cast<QGroupBox*>(&used)) set->setTitle(QString());
}
