/*
 * Builds the file dialogs' filter strings from the UI texts of each language. One order array
 * drives both the joined open filters and open_filter_index, so an index always matches its
 * filter's position.
 */
#include "app/file_filters.h"

#include "shell/texts/ui_texts.h"

#include <array>

namespace {

// Language numbers in the order of the open filters.
constexpr std::array<int, language_count> filter_order = {
    language_english, language_french, language_german, language_spanish, language_portuguese, language_polish};

std::string join_filters(int text, bool own_extensions)
{
    std::string filter;
    for (int language : filter_order) {
        const std::string pattern = own_extensions ? std::string("*.") + settings_extension(language) : "*.dat";
        if (!filter.empty()) filter += '|';
        // The pattern appears twice, as shown text and as the mask: German settings end in
        // "(*.ein)|*.ein".
        filter += ui_text_block(language)[text] + " (" + pattern + ")|" + pattern;
    }
    return filter;
}

}

std::string settings_open_filter() { return join_filters(1, true); }

std::string register_open_filter() { return join_filters(6, false); }

int open_filter_index(int language)
{
    // German sits at i = 2, so its index is 3.
    for (std::size_t i = 0; i < filter_order.size(); ++i)
        if (filter_order[i] == language) return static_cast<int>(i) + 1;
    // An unlisted language selects the first filter, English.
    return 1;
}

const char* settings_extension(int language)
{
    switch (language) {
    case language_polish: return "ust";
    case language_french: return "par";
    case language_german: return "ein";
    // English, Spanish and Portuguese share this extension.
    default: return "set";
    }
}

std::string settings_save_filter(int language)
{
    const std::string pattern = std::string("*.") + settings_extension(language);
    return ui_text_block(language)[1] + " (" + pattern + ")|" + pattern;
}
