// Path rules of the file commands.
#pragma once

#include <string>
#include <string_view>

// The extension of a path with its dot, taken from the file name only (the last dot after the last
// '/'); empty when the name has none.
std::string_view file_extension(std::string_view path);

// The file name of a path, without its directory.
std::string_view file_name(std::string_view path);

// The text report beside a settings file: the extension replaced by ".txt", appended when there is none,
// and appended as well when the settings file itself ends in ".txt" so that the report never
// overwrites it.
std::string report_path(std::string_view settings_path);

// True for a settings register file (".dat" in any letter case): Save never writes into one.
bool is_register_path(std::string_view path);
