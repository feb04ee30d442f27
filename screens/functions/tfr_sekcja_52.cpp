/*
 * Lays out the archives screen from a table of rows built once and then fills the controls from
 * the model. Item ids tie the two halves together: the table names each control from an id, and
 * the refresh makes the same name from the same id to find it again. The constructor hands the
 * table to the base frame, so the controls exist before a refresh looks for them. The rows inside
 * the three scroll boxes are not in the table; they are made at run time by the row builder, with
 * a column width chosen by the box's name.
 */
#include "screens/functions/tfr_sekcja_52.h"

#include "model/sett_fields_functions.h"
#include "screens/generated_rows.h"

namespace {

using K = platform::component_kind;

// The height ends with the memo: top 564 plus height 43 gives 607. The width ends with the right
// box: 536 plus 526 gives 1062. Move these together.
constexpr int frame_width = 1062, frame_height = 607;
constexpr std::uint8_t section = Tfr_sekcja_52::section_number;
constexpr item_id intro_memo{section, 0, 0, common_field::intro};
constexpr item_id archive_screen_box{section, 0, 0, archive_field::archive_screen};
// The order counts twice: the table below takes places and captions by index, and the refresh
// fills in this order. Swapping two entries here puts a list at the other's place.
constexpr item_id list_fields[] = {{section, 0, 0, archive_field::interval_1}, {section, 0, 0, archive_field::interval_2},
                                   {section, 0, 0, archive_field::mode}, {section, 0, 0, archive_field::file_size}};
constexpr item_id main_values{section, 0, 0, archive_field::main_values};
constexpr item_id hourly_totalisers{section, 0, 0, archive_field::hourly_totalisers};
constexpr item_id hourly_values{section, 0, 0, archive_field::hourly_values};

// The totaliser captions ("A.ΣHq") are wider than the values': their columns are too.
constexpr int value_column_width = 60, totaliser_column_width = 71;

// Built on the first call and kept until the program ends, so later frames use the same table and
// the reference returned stays valid.
const generated_rows& frame_rows()
{
    static const generated_rows rows = [] {
        generated_rows r;
        r.add(K::shape, "Shape1", 5, 5, 526, 554, -1, "", "pen=clGray/5;brush=clear");
        r.add(K::shape, "Shape2", 536, 5, 526, 554, -1, "", "pen=clGray/5;brush=clear");
        r.add(K::label, "Label1", 5, 0, 0, 0, -1, " ARCHIWUM GŁÓWNE ", "bold;color=clGray");
        r.add(K::label, "Label2", 536, 0, 0, 0, -1, " ARCHIWUM GODZINOWE ", "bold;color=clGray");
        r.add(K::memo, control_name('a', intro_memo), 0, 564, frame_width, 43, -1, "",
              "readonly;border=0;background=clBtnFace;scroll=vertical");

        struct list_place {
            item_id id;
            int left, top, label_top;
            const char* design_caption;
        };
        const list_place lists[] = {
            {list_fields[0], 278, 15, 18, "Podstawowa częstotliwości zapisu"},
            {list_fields[1], 278, 39, 42, "Dodatkowa czętotliwość zapisu"},
            {list_fields[2], 161, 479, 482, "Tryb zapisu"},
            {list_fields[3], 161, 503, 506, "Rozmiar pliku"},
        };
        // The width is not here because the three boxes share 505, which keeps them inside their
        // frames: 15 + 505 = 520 on the left and 546 + 505 = 1051 on the right.
        struct host_place {
            item_id id;
            int left, top, height, label_left, label_top;
            const char* design_caption;
        };
        const host_place hosts[] = {
            {main_values, 15, 84, 385, 32, 69, "Archiwizowane wyniki"},
            {hourly_totalisers, 546, 38, 228, 566, 19, "Archiwizowane liczniki"},
            {hourly_values, 546, 294, 253, 566, 275, "Archiwizowane minima, maksima i wartości średnie"},
        };
        // One counter runs through both lambdas by reference, so the order of the calls below is
        // the tab order, whatever the places on the screen.
        int tab = 0;
        auto add_list = [&](const list_place& l) {
            r.add(K::label, companion_name('d', 'l', l.id), 32, l.label_top, 0, 0, -1, l.design_caption, "");
            r.add(K::combo_box, control_name('d', l.id), l.left, l.top, 145, 21, tab++, "", "");
        };
        auto add_host = [&](const host_place& h) {
            r.add(K::label, companion_name('h', 'l', h.id), h.label_left, h.label_top, 0, 0, -1, h.design_caption, "");
            r.add(K::scroll_box, control_name('h', h.id), h.left, h.top, 505, h.height, tab++, "", "");
        };
        // The calls follow the screen from top to bottom, left half first: lists 0 and 1, main
        // values 2, lists 3 and 4, the check box 5, then the hourly boxes 6 and 7.
        add_list(lists[0]);
        add_list(lists[1]);
        add_host(hosts[0]);
        add_list(lists[2]);
        add_list(lists[3]);
        r.add(K::check_box, control_name('c', archive_screen_box), 32, 530, 274, 17, tab++, "Pokazuj planszę archiwum",
              "");
        add_host(hosts[1]);
        add_host(hosts[2]);
        return r;
    }();
    return rows;
}

}  // namespace

Tfr_sekcja_52::Tfr_sekcja_52(screen_window& child, sett& model)
    : section_frame(child, model, section_number, {frame_rows().rows()}, {.fits_window = true})
{
    resize(frame_width, frame_height);
}

void Tfr_sekcja_52::refresh_frame()
{
    fill_control(control_name('a', intro_memo).c_str());
    fill_control(control_name('c', archive_screen_box).c_str());
    for (const item_id& list : list_fields) fill_control(control_name('d', list).c_str());
    for (const item_id& host : {main_values, hourly_totalisers, hourly_values})
        fill_control(control_name('h', host).c_str());
}

void Tfr_sekcja_52::build_rows(QWidget& host)
{
    row_rules rules;
    // The object name is what tells the three boxes apart here. The result is worked out once and
    // captured by value, so the width function does not depend on the host afterwards.
    const bool totalisers = host.objectName().toStdString() == control_name('h', hourly_totalisers);
    rules.column_width = [totalisers](int) { return totalisers ? totaliser_column_width : value_column_width; };
    // A list that changed while the screen stands (a system's values switched on or off) gets rows of
    // its new lengths, and no row stays behind that stands for nothing.
    rules.resize_existing = true;
    rules.release_extra_rows = true;
    rules.cells.reset_shown_cells = true;
    rules.cells.hidden_cells_decide_cursor = true;
    build_row_grids(host, rules);
}
