// Filters of the main window's file dialogs ("description|pattern|description|pattern"), built from UI
// text 1 (settings files) and UI text 6 (register files) of every language.
#pragma once

#include <string>

// Every language's settings-file filter, in the order English, French, German, Spanish, Portuguese,
// Polish, so that any file of the family can be opened whatever the interface language.
std::string settings_open_filter();

// Every language's register-file filter ("*.dat"), in the same order.
std::string register_open_filter();

// The 1-based position of a language's own filter in the two filters above.
int open_filter_index(int language);

// The settings file extension of a language, without its dot: "ust", "set", "par" or "ein".
const char* settings_extension(int language);

// The single filter of Save as: UI text 1 of the language and its own extension.
std::string settings_save_filter(int language);
