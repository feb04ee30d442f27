// Reading a language's translated texts from the resource files as UTF-8: the device row through the
// generator's own reader (so a row the build accepts is read the same way here), the interface texts and
// the program's own messages line by line.
#pragma once

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "model/texts/device_texts.h"
#include "model/texts/display_charset.h"
#include "tools/device_texts/row_parser.h"

struct language_files {
    const char* code;  // the file name without ".txt"
    int language;      // the language number
};

// The five translated languages, in language number order.
inline const language_files translated_languages[] = {{"pl", 0}, {"fr", 2}, {"de", 3}, {"es", 4}, {"pt", 5}};

inline std::optional<std::string> read_resource(const std::string& relative_path)
{
    std::ifstream in(std::string(K316_SOURCE_DIR) + "/resources/" + relative_path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buf;
    buf << in.rdbuf();
    return buf.str();
}

// The 751 device texts of a language in UTF-8 (line breaks as \n, grave escapes as written); empty with
// `error` set when the row cannot be read.
inline std::vector<std::string> read_device_row(const std::string& code, int language, std::string& error)
{
    const auto content = read_resource("device_texts/" + code + ".txt");
    if (!content) {
        error = "device_texts/" + code + ".txt cannot be read";
        return {};
    }
    const auto group = group_of_language(language);
    std::vector<std::string> row;
    try {
        for (const std::string& lcd : device_text_rows_reader::parse_row(*content, group, code + ".txt")) {
            std::string text;
            for (unsigned char c : lcd)
                text += c < 0x80 ? std::string(1, static_cast<char>(c))
                                 : device_text_rows_reader::utf8(lcd_to_unicode(group, c));
            row.push_back(std::move(text));
        }
    } catch (const device_text_rows_reader::failure& f) {
        error = f.message;
        return {};
    }
    return row;
}

// The numbered texts of a file of resources/ui/ in UTF-8 (escapes resolved), in index order; empty with
// `error` set when a line is not `index "text"` with the next index.
inline std::vector<std::string> read_numbered_texts(const std::string& file, std::string& error)
{
    const auto content = read_resource(file);
    if (!content) {
        error = file + " cannot be read";
        return {};
    }
    std::vector<std::string> texts;
    std::istringstream lines(*content);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::string prefix = std::to_string(texts.size()) + " \"";
        if (line.rfind(prefix, 0) != 0 || line.size() < prefix.size() + 1 || line.back() != '"') {
            error = file + ": \"" + line + "\" is not text " + std::to_string(texts.size());
            return {};
        }
        std::string text;
        for (std::size_t i = prefix.size(); i + 1 < line.size(); ++i) {
            if (line[i] == '\\' && i + 2 < line.size()) {
                const char e = line[++i];
                text += e == 'n' ? '\n' : e == 'r' ? '\r' : e;
            } else {
                text += line[i];
            }
        }
        if (!device_text_rows_reader::decode_utf8(text)) {
            error = file + ": text " + std::to_string(texts.size()) + " is not valid UTF-8";
            return {};
        }
        texts.push_back(std::move(text));
    }
    return texts;
}

// The interface texts of a language.
inline std::vector<std::string> read_interface_texts(const std::string& code, std::string& error)
{
    return read_numbered_texts("ui/" + code + ".txt", error);
}

// The program's own messages of a language, those beyond the interface texts.
inline std::vector<std::string> read_own_texts(const std::string& code, std::string& error)
{
    return read_numbered_texts("ui/own_" + code + ".txt", error);
}
