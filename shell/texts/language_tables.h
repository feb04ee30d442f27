// Where each form puts its interface texts: one row a text and its target component, per form kind.
#pragma once

#include <span>
#include <string_view>

enum class text_place {
    caption,            // the component's caption (menu item, button, label)
    hint,               // the component's hint
    title_over,         // a label's caption, then its left edge centred over the reference component
    title_between,      // a label's caption, centred between the left edges of reference and reference2
    shift_with,         // no text: move right by the change of width of the reference label
    grid_header,        // cell (column, row) of a grid
    form_caption,       // the caption of the form itself (target unused)
};

struct text_row {
    int text;                           // UI text index; unused for shift_with
    const char* target;                 // component name
    text_place place;
    const char* reference = nullptr;    // title_over, title_between, shift_with
    const char* reference2 = nullptr;   // title_between
    int column = 0;                     // grid_header
    int row = 0;
};

// The rows of a form kind ("TfrMain", "Tfr_sekcja_22", ...) in the order they are applied; empty for a
// form kind that takes no interface texts.
std::span<const text_row> language_rows(std::string_view form_kind);
