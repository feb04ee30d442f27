// What embedded section frames and modal dialog frames share: the document and its window, the
// standard event handlers of the bound controls and what each sends to the document, refreshing the
// bound controls by their names, and the grid cell numbering and renderer. What happens with the
// answer code differs: a frame passes it to the answer dispatcher and reacts, a dialog dispatches it.
#pragma once

#include <QPoint>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "model/sett.h"
#include "platform/components.h"
#include "platform/controls.h"
#include "platform/lcd_picture.h"
#include "shell/binding/document_source.h"
#include "shell/dispatcher/answer_dispatcher.h"
#include "shell/frames/cell_markup.h"
#include "shell/frames/screen_window.h"

class frame_registry;
namespace platform {
class cell_grid;
}

class bound_host : public document_source {
public:
    // `section` is the frame's number: byte 3 of every item id on it (a section 20 ... 56, or the popup
    // id 57 ... 63 of a dialog).
    bound_host(screen_window& child, sett& model, int section) : child(child), model(model), section_(section) {}
    virtual ~bound_host() = default;

    screen_window& child;   // the document window the frame or dialog stands in
    sett& model;
    sett* bound_document() override { return &model; }
    int section() const { return section_; }

    // The widget whose components are the bound controls (the frame or dialog itself).
    virtual QWidget* components_owner() = 0;

    // The form whose row of interface texts the frame takes (Tfr_sekcja_ + its section number); a frame
    // whose texts stand under another name overrides it.
    virtual std::string language_form() const;

    // Fills every bound control through its filler, in the order of the layout; a whole-frame title
    // "lb_SS000000" gets the section's caption with a space either side, centred over its shape.
    virtual void refresh_frame();
    // Fills one bound control with this frame's filler of the kind its name and class give (the kinds'
    // fillers of document_source, show_param_memo, show_param_grid with fill_grid, build_rows).
    void fill_control(QObject* control);
    void fill_control(const char* name);
    void fill_control(const std::string& name) { fill_control(name.c_str()); }
    // The component named `name` of this frame or dialog (a bound control, a companion label), or null.
    template <class T = QWidget>
    T* component(const std::string& name)
    {
        return platform::find_component_as<T>(components_owner(), QString::fromStdString(name));
    }

    // The standard handlers.
    virtual void ee_KeyPress(platform::edit_box& box, int& key);
    void ee_Exit(platform::edit_box& box);
    virtual void gg_Click(platform::button& button);
    void cc_Click(platform::check_box& box);
    void dd_Change(platform::combo_box& box);
    void dd_gb_Click(platform::radio_button& member);
    void dd_gc_Click(platform::check_box& member);
    void ff_MouseDown(platform::lcd_picture& picture, const platform::mouse_press& press);
    void bb_MouseDown(platform::label& link, const platform::mouse_press& press);
    void bb_MouseMove(platform::label& link);
    void bb_MouseLeave(platform::label& link);
    // A link of a row made at run time in `host`: named `name`, at `at` in the host's client area, blue
    // with a hand cursor and the link handlers, then shown and filled from its item.
    platform::label* add_row_link(QWidget& host, const std::string& name, QPoint at);
    // The start of a refresh of a row host whose rows a frame makes itself: the components of the previous
    // refresh are deleted and the host is filled from its item. The number of rows to make: the layout's
    // first byte, 0 when the host is hidden.
    int renew_row_host(QWidget& host);
    virtual void hh_MouseDown(platform::cell_grid& grid, const platform::mouse_press& press);

    // Connects the standard handlers to every bound control the owner owns, by the name grammar.
    void attach_standard_handlers();

    // Sends the entry still being typed in `focused` (the control that has, or last had, the input focus
    // of the window) when it is a shown and enabled edit box or memo of this frame: its Exit handler runs
    // as when the user leaves it. Commands that leave the screen, save or close run it first, so that no
    // typed text is lost; any other control sends nothing.
    void send_typed_entry(QWidget* focused);

    // The cell number of the cell (row, column) of a grid, by this frame's numbering; 0: no cell.
    virtual int cell_number(const platform::cell_grid& grid, int row, int column) const;
    // Whether clicks on cells of button-face colour are ignored.
    virtual bool ignores_button_face_cells(const platform::cell_grid&) const { return true; }
    // Whether an answer of 1 refills the clicked grid.
    virtual bool refills_grid_on_change() const { return true; }
    // Fills a shown grid's cells (the common renderer: cell i in row 0 below 8, else row 1).
    virtual void fill_grid(platform::cell_grid& grid);
    // Builds the row grids of a run-time row host ("hh_" scroll box); frames with rows call
    // build_row_grids here.
    virtual void build_rows(QWidget& host) { (void)host; }
    // Fills a formula memo ("ee_" memo).
    virtual void show_param_memo(QWidget& memo) { (void)memo; }
    // The shape a whole-frame title is centred over.
    virtual QString title_shape() const { return "Shape1"; }

    // How the renderer of a frame differs from the common one.
    struct fill_rules {
        cell_style style = common_cells;
        // Every shown cell first gets the window colour, also one with an empty caption (which the
        // common renderer leaves as it was).
        bool reset_shown_cells = false;
        // Every cell first empty in the window colour (a hidden one then gets the button face).
        bool reset_every_cell = false;
        // The colour word and the cursor are decided for hidden cells too, so the last cell decides.
        bool hidden_cells_decide_cursor = false;
        // The text has the colour of an enabled cell whatever the flags.
        bool text_always_enabled = false;
        // The grid's cursor is left as it is.
        bool cursor_untouched = false;
        // Column count := the number of cells, width := cells x column width + 4.
        bool columns_follow_cell_count = false;
    };
    // Cells 0 ... count - 1 of the current item's grid, each placed by `place` (false ends the fill).
    void fill_cells(platform::cell_grid& grid, const fill_rules& rules, int count,
                    const std::function<bool(int index, int& row, int& column)>& place);
    // Every cell empty and button face, the default cursor (what frames do before filling).
    static void clear_cells(platform::cell_grid& grid);

    // The run-time row grids of a host: one grid of one row per layout byte (its cell count).
    struct row_rules {
        std::function<int(int row)> column_width = [](int) { return 60; };
        bool resize_existing = false;     // an existing row takes the new cell count and width
        bool release_extra_rows = false;  // rows beyond the layout's count are deleted
        fill_rules cells{.style = row_cells};
        // The frame's own mouse handler of its rows (null: row_MouseDown).
        std::function<void(platform::cell_grid& row, const platform::mouse_press& press)> mouse_down;
    };
    void build_row_grids(QWidget& host, const row_rules& rules);
    void fill_row(platform::cell_grid& row, const row_rules& rules, int count);
    // A click on a row grid: cell = column + 1; button-face cells are ignored.
    void row_MouseDown(platform::cell_grid& row, const platform::mouse_press& press);

protected:
    // Runs after the frame's constructor (frame_registry::create): the language, the standard
    // handlers, the frame's own handlers, the first refresh, and whatever the kind of frame adds.
    virtual void complete_construction() = 0;
    // Puts the frame's interface texts on its components (the rows of language_form()).
    void apply_language();
    // The hook for a frame's own handlers: runs once the standard handlers are attached, before the
    // first refresh (a second grid's mouse handler, a memo's handlers, a timer, rows of its own).
    virtual void attach_own_handlers() {}

    // The answer code of a handler with the control that was used.
    virtual void answer(int code, const answer_slots& used) = 0;
    // The answer code of a row built at run time: the row may not be rebuilt inside its own handler.
    virtual void answer_from_row(int code, const answer_slots& used) { answer(code, used); }
    // Refills a grid after an answer of 1: a row grid by its host's rules, any other by fill_grid.
    void refill_grid(platform::cell_grid& grid);

private:
    friend class frame_registry;

    int section_;
    std::map<const QObject*, row_rules> row_hosts_;
};

// Centres a title label over a shape: left := trunc(shape left + (shape width - label width) / 2).
void centre_title(QWidget* label, const QWidget* shape);
