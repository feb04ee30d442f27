// Form layouts as data: one row per component (kind, name, parent, geometry, tab order, design caption
// and a few properties), and one builder that makes the components of a form or frame from its table.
// A form's class then holds only its behaviour: it finds its components by name and attaches handlers.
#pragma once

#include <QWidget>

#include <initializer_list>
#include <span>

namespace platform {

enum class component_kind {
    label,
    edit,
    memo,
    button,
    check_box,
    radio_button,
    combo_box,
    group_box,
    radio_group,
    panel,
    shape,
    scroll_box,
    image,
    lcd_picture,
    cell_grid,
    check_list_box,
    timer,
    open_dialog,
    save_dialog,
    menu_item,        // parent: another menu item, or none for the main menu bar
    menu_separator,
    toolbar,
    tool_button,      // parent: its toolbar
    tool_check,       // a check-style tool button
    tool_divider,
    status_bar,
};

// One component. `parent` names a component of the same table that the component is placed on (a
// panel, group box, scroll box, toolbar or menu item); empty places it on the host. Width or height 0
// keeps the component's own size (a label that sizes to its text). tab_order < 0: not in the tab order.
//
// `props` holds further settings as "key=value" or "key" items separated by ";" (a "\;" is a literal
// ";" in a value); an unknown key is an error. Keys:
//   font=Family  font-size=N (pixels)  bold  italic  color=clName (text)  background=clName
//   hidden  disabled  hint=text  tag=N  readonly  border=0|1  align=left|center|right  autosize=0
//   items=a|b|c  dropdown-count=N  pen=clName/width  brush=clName|clear  bevel=none|lowered|raised
//   stretch=0|1  modal-result=N  group (grouped tool check)  interval=N  filter=...  default-ext=ext
//   overwrite-prompt  scroll=none|vertical|both  columns=N  item-height=N
//   cols=N  rows=N  fixed-cols=N  fixed-rows=N  col-width=N  row-height=N  lines=none|vertical|both|both-black
//   (cell grid; a grid starts with one cell, a border and no scroll bars)  radio=N (menu radio group)
//   captions (a toolbar shows its buttons' captions, under their images where they have one)
struct layout_row {
    component_kind kind;
    const char* name;
    const char* parent;
    int left, top, width, height;
    int tab_order;
    const char* caption;
    const char* props;
};

// Builds every row's component, owned by `host` (named, found with find_component), in table order,
// then sets the tab order and puts labels, shapes and pictures beneath the other controls of their
// parent as the class library draws them. Menu items and the status bar need a main_form host; a
// toolbar goes to the top of a main_form, or on any other host at its row's place (full width with 0).
// Throws std::invalid_argument on a faulty row (unknown parent or property).
void build_layout(QWidget* host, std::span<const layout_row> rows);

// Several row tables built as one layout, in order (one tab order, parents found in any earlier table):
// a part that several forms share is written once.
using layout_tables = std::initializer_list<std::span<const layout_row>>;
void build_layout(QWidget* host, layout_tables tables);

}  // namespace platform
