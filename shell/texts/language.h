// Puts a form's interface texts of the current language on its components, once, from the form's
// constructor; titles are centred over their reference components.
#pragma once

#include <string_view>

class QWidget;

// form_kind names the form's class ("TfrMain", "Tfr_sekcja_22", "Tfr_sekcja_58" ...); a kind without
// interface texts changes nothing. Components are found by name among those the form owns; a row whose
// component the form lacks is skipped.
void apply_language(QWidget* form, std::string_view form_kind);

// Centres a title label over the horizontal extent [left, left + width): its new left edge is
// trunc(left + (width - title width) * 0.5), truncated toward zero as the frames place their titles.
void centre_title(QWidget* title, int left, int width);
