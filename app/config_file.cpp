/*
 * Keeps the language number in an ini file in the program's directory; each call builds its own
 * ini_file, so no state stays in memory between calls.
 */
#include "app/config_file.h"

#include "platform/application.h"
#include "platform/ini_file.h"
#include "shell/texts/ui_texts.h"

QString config_file_path() { return platform::program_directory() + "K316.cfg"; }

int read_stored_language()
{
    const int language = platform::ini_file(config_file_path()).read_integer("Program", "jezyk", language_english);
    // A stored 6 or -1 reads as English.
    return language >= 0 && language < language_count ? language : language_english;
}

bool store_language(int language, QString& error)
{
    try {
        platform::ini_file(config_file_path()).write_integer("Program", "jezyk", language);
        return true;
    } catch (const platform::file_error& e) {
        // Set only on failure.
        error = QString::fromUtf8(e.what());
        return false;
    }
}
