// The interface texts: six languages of 136 texts each (menus, hints, messages, titles), UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

constexpr int ui_text_count = 136;
constexpr int language_count = 6;

// Language numbers, also the order of the text blocks.
enum language_number : int {
    language_polish = 0,
    language_english = 1,
    language_french = 2,
    language_german = 3,
    language_spanish = 4,
    language_portuguese = 5,
};

// The language of the interface and of the device texts; English until the about form sets it.
int current_language();
void set_current_language(int language);

// Text 0 of a language's block; entry i of the block is text i. A form keeps the pointer to its first
// text (block + f) and reads its texts from there in order. Outside 0..5 gives the English block.
const std::string* ui_text_block(int language);

// Text i of the current language.
const std::string& ui_text(int index);

// Parses one language's text file: lines "<index> \"<text>\"" in index order 0..135, '#' lines and empty
// lines ignored, escapes \r \n \" \\ inside the quotes. False with a message naming the line on any fault.
bool parse_ui_text_file(std::string_view file, std::vector<std::string>& texts, std::string& error);
