/*
 * Runs a formula editor made of a text memo and two grids of keys. Showing the form triggers
 * refresh_frame, which fills the messages and the button, then the memo with its selection, then
 * each grid. Leaving the memo or pressing Enter sends the text together with the selection, so the
 * model knows where the cursor stood; a press on a grid is forwarded to hh_MouseDown. fill_grid
 * and cell_number both count cells row by row and have to stay in agreement.
 */
#include "screens/functions/tfr_sekcja_59.h"

#include <QTextCursor>

#include <algorithm>

#include "model/sett_fields_dialogs.h"
#include "platform/cell_grid.h"
#include "platform/components.h"
#include "platform/controls.h"
#include "platform/text_codes.h"
#include "screens/generated_rows.h"
#include "shell/binding/fillers.h"
#include "shell/binding/component_names.h"
#include "shell/frames/deferred_reaction.h"

namespace {

using K = platform::component_kind;

namespace f = formula_field;

constexpr item_id item(std::uint8_t field)
{
    return {Tfr_sekcja_59::section_number, 0, 0, field};
}

const std::string formula_memo = control_name('e', item(f::text));
const std::string error_memo = control_name('a', item(f::error));
const std::string ok_button = control_name('g', item(f::ok));
const std::string key_grid = control_name('b', item(f::keys));
const std::string hint_memo = control_name('a', item(f::hint));
const std::string digit_grid = control_name('b', item(f::digits));

const generated_rows& rows_59()
{
    static const generated_rows rows = [] {
        generated_rows r;
        r.add(K::label, companion_name('e', 'l', item(f::text)), 5, 10, 0, 0, -1, "A.qmD =", "font=Tahoma;font-size=13");
        r.add(K::memo, formula_memo, 5, 29, 289, 133, 0, {}, "font=Tahoma;font-size=16");
        r.add(K::memo, error_memo, 5, 176, 289, 162, -1, {},
              "readonly;border=0;background=clBtnFace;scroll=vertical;font=Tahoma;font-size=13");
        r.add(K::button, ok_button, 49, 377, 200, 25, 1, "OK");
        // Eight columns of 60 and eight rows of 50 take 480 by 400 of the 484 by 404 pixels. The
        // digit grid follows the same sum, 180 by 200 in 184 by 204, so a changed cell size needs
        // a changed grid size.
        r.add(K::cell_grid, key_grid, 309, 29, 484, 404, -1, {},
              "cols=8;rows=8;col-width=60;row-height=50;fixed-cols=0;fixed-rows=0;lines=both");
        r.add(K::memo, hint_memo, 309, 438, 484, 82, -1, {}, "readonly;font=Tahoma;font-size=13");
        r.add(K::cell_grid, digit_grid, 808, 29, 184, 204, -1, {},
              "cols=3;rows=4;col-width=60;row-height=50;fixed-cols=0;fixed-rows=0;lines=both");
        return r;
    }();
    return rows;
}

constexpr int client_width = 998;
constexpr int client_height = 527;

}  // namespace

Tfr_sekcja_59::Tfr_sekcja_59(screen_window& child, sett& model)
    : dialog_frame(child, model, section_number, {rows_59()})
{
    QFont tahoma = font();
    tahoma.setFamily("Tahoma");
    tahoma.setPixelSize(11);
    setFont(tahoma);
    set_client_size(client_width, client_height);
}

void Tfr_sekcja_59::attach_own_handlers()
{
    if (auto* memo = component<platform::memo>(formula_memo)) {
        memo->on_exit = [this](platform::memo& sender) { ee_mm_Exit(sender); };
        memo->on_key_press = [this](platform::memo& sender, int& key) { ee_mm_KeyPress(sender, key); };
    }
    // One handler serves both grids, since the sender it receives tells them apart.
    for (const std::string* name : {&key_grid, &digit_grid})
        if (auto* grid = component<platform::cell_grid>(*name))
            grid->on_mouse_down = [this](platform::cell_grid& sender, const platform::mouse_press& press) {
                bb_MouseDown(sender, press);
            };
    on_show = [this](platform::form& sender) { FormShow(sender); };
}

void Tfr_sekcja_59::FormShow(platform::form&)
{
    refresh_frame();
}

void Tfr_sekcja_59::bb_MouseDown(platform::cell_grid& grid, const platform::mouse_press& press)
{
    hh_MouseDown(grid, press);
}

void Tfr_sekcja_59::refresh_frame()
{
    for (const std::string* name : {&error_memo, &hint_memo, &ok_button})
        fill_control(*name);
    if (auto* memo = component<platform::memo>(formula_memo))
        show_param_memo(*memo);
    for (const std::string* name : {&key_grid, &digit_grid}) {
        auto* grid = component<platform::cell_grid>(*name);
        if (!grid)
            continue;
        // Clearing comes before anything that may skip the filling: a hidden grid or an empty
        // layout would otherwise keep the keys of the previous refresh.
        clear_cells(*grid);
        show_param_grid(grid);
        if (!grid->isHidden())
            fill_grid(*grid);
    }
}

void Tfr_sekcja_59::show_param_memo(QWidget& control)
{
    auto* memo = qobject_cast<platform::memo*>(&control);
    if (!memo)
        return;
    // Lives until the method returns, early return included, and so covers the new text, the focus
    // change and the cursor. Without it, filling could be taken for the user leaving the memo and
    // send the text back.
    const platform::exit_events_pause filling;
    show_param_edit(memo);
    if (memo->isHidden())
        return;
    int length = 0, start = 0;
    model.get_edit_selection(length, start);
    const int size = int(memo->text().size());
    // The start is limited to the text before the end is computed from it. With 10 characters,
    // start 8 and length 5 select positions 8 to 10; start 12 and length 0 put the cursor at 10.
    start = std::clamp(start, 0, size);
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(start);
    if (length != 0) {
        cursor.setPosition(std::clamp(start + length, 0, size), QTextCursor::KeepAnchor);
        memo->setFocus();
    }
    // textCursor() returned a copy, so neither position nor selection shows in the memo until it
    // is set back.
    memo->setTextCursor(cursor);
}

void Tfr_sekcja_59::fill_grid(platform::cell_grid& grid)
{
    byte_list layout = model.get_grid_layout();
    if (layout.empty())
        return;
    const int columns = grid.col_count();
    // The first layout byte is the number of keys, and every index gets a cell. Index 10 lands in
    // row 1, column 2 of the eight-column grid, but in row 3, column 1 of the three-column one.
    fill_cells(grid, {}, layout[0], [columns](int index, int& row, int& column) {
        row = index / columns;
        column = index % columns;
        return true;
    });
}

int Tfr_sekcja_59::cell_number(const platform::cell_grid& grid, int row, int column) const
{
    // The inverse of the placement in fill_grid, counted from 1: row 1, column 2 of eight columns
    // gives 8 + 2 + 1 = 11, the key with index 10.
    return grid.col_count() * row + column + 1;
}

void Tfr_sekcja_59::ee_mm_Exit(platform::memo& memo)
{
    handler_scope scope;
    const QTextCursor cursor = memo.textCursor();
    // selectionStart is the lower end whichever way the user dragged: a selection between
    // positions 7 and 3 gives start 3 and length 4. With nothing selected, the length is 0 and the
    // start is the cursor position.
    const int start = cursor.selectionStart();
    const int length = cursor.selectionEnd() - start;
    const int code = model.set_item_text(names::item_id_of(memo.objectName().toStdString()),
                                         platform::to_model_text(memo.text()), length, start);
    dispatch_answer(code, {.memo = &memo});
}

void Tfr_sekcja_59::ee_mm_KeyPress(platform::memo& memo, int& key)
{
    if (key != platform::key_enter)
        return;
    key = 0;   // Enter takes no new line: it sends the formula
    ee_mm_Exit(memo);
}
