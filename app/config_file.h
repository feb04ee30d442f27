// The configuration file "K316.cfg" in the program's directory: section "Program", key "jezyk", the
// interface and device language number.
#pragma once

#include <QString>

// The path of the configuration file.
QString config_file_path();

// The stored language number; 1 (English) when the file, the key or a number is missing, and for a
// number outside 0 to 5.
int read_stored_language();

// Writes the language number; false with the reason when the file cannot be written.
bool store_language(int language, QString& error);
