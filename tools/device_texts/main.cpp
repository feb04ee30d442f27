// Turns the device text rows (resources/device_texts/<lang>.txt) into the C++ table of the model, and the
// names table (resources/device_texts/names.txt) into the header that names the slots the model uses.
//
// Usage: device_texts_gen <rows folder> <output .cpp>
//        device_texts_gen --names <names table> <output .h>
//
// A row file is UTF-8, one line per slot, "N: text", slots 0..750 in order; everything after ": " is the
// text, trailing blanks included. Readable forms: \n \t \r \b; national letters and symbols are written as
// Unicode and stored in the display character set of the language's group; ASCII passes unchanged, and a
// grave accent with the following character (the device's escape) is kept as written. A missing row file
// falls back to the English row. Any fault stops the build with the file, the slot and the character.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "model/texts/device_text_counts.h"
#include "model/texts/display_charset.h"
#include "tools/device_texts/row_parser.h"

using namespace device_text_rows_reader;

namespace {

struct language_row {
    const char* file;
    const char* name;
};

constexpr language_row languages[device_language_count] = {
    {"pl.txt", "Polish"}, {"en.txt", "English"}, {"fr.txt", "French"},
    {"de.txt", "German"}, {"es.txt", "Spanish"}, {"pt.txt", "Portuguese"},
};
constexpr int english = 1;

std::string read_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw failure{path.filename().string() + ": cannot be read"};
    std::ostringstream buf;
    buf << in.rdbuf();
    return buf.str();
}

std::vector<std::string> read_row(const std::filesystem::path& path, language_group group)
{
    return parse_row(read_file(path), group, path.filename().string());
}

void write_file(const std::filesystem::path& output, const std::string& content)
{
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out) throw failure{output.string() + ": cannot be written"};
}

void write_names(const std::filesystem::path& table, const std::filesystem::path& output)
{
    std::ostringstream h;
    h << "// Generated from resources/device_texts/names.txt by tools/device_texts; do not edit.\n"
      << "// The device texts that the model names: slot numbers, the same in every language.\n"
      << "#pragma once\n\n";
    for (const slot_name& n : parse_names(read_file(table), table.filename().string()))
        h << "inline constexpr int " << n.name << " = " << n.slot << ";\n";
    write_file(output, h.str());
}

// A C++ string literal; every byte outside printable ASCII as a three-digit octal escape, which never
// runs into the following character.
std::string literal(const std::string& text)
{
    std::string s = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            s += '\\';
            s += static_cast<char>(c);
        } else if (c >= 0x20 && c <= 0x7E) {
            s += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            s += buf;
        }
    }
    return s + "\"";
}

}  // namespace

int main(int argc, char** argv)
{
    const bool names = argc == 4 && std::string(argv[1]) == "--names";
    if (argc != 3 && !names) {
        std::cerr << "usage: device_texts_gen <rows folder> <output .cpp>\n"
                     "       device_texts_gen --names <names table> <output .h>\n";
        return 2;
    }
    try {
        if (names) {
            write_names(argv[2], argv[3]);
            return 0;
        }
        const std::filesystem::path folder = argv[1];
        const std::filesystem::path output = argv[2];
        std::vector<std::vector<std::string>> rows(device_language_count);
        std::vector<bool> own(device_language_count, false);
        rows[english] = read_row(folder / languages[english].file, group_of_language(english));
        own[english] = true;
        for (int lang = 0; lang < device_language_count; ++lang) {
            if (lang == english) continue;
            const auto path = folder / languages[lang].file;
            if (std::filesystem::exists(path)) {
                rows[static_cast<std::size_t>(lang)] = read_row(path, group_of_language(lang));
                own[static_cast<std::size_t>(lang)] = true;
            } else {
                rows[static_cast<std::size_t>(lang)] = rows[english];
            }
        }

        std::ostringstream cpp;
        cpp << "// Generated from resources/device_texts by tools/device_texts; do not edit.\n"
            << "#include \"model/texts/device_text_rows.h\"\n\n"
            << "const char* const device_text_rows[device_language_count][device_text_count] = {\n";
        for (int lang = 0; lang < device_language_count; ++lang) {
            cpp << "    {  // " << languages[lang].name << (own[static_cast<std::size_t>(lang)] ? "" : " (English row)")
                << "\n";
            for (const auto& text : rows[static_cast<std::size_t>(lang)]) cpp << "        " << literal(text) << ",\n";
            cpp << "    },\n";
        }
        cpp << "};\n";

        write_file(output, cpp.str());
        for (int lang = 0; lang < device_language_count; ++lang)
            if (!own[static_cast<std::size_t>(lang)])
                std::cout << "device texts: " << languages[lang].file << " is missing; the " << languages[lang].name
                          << " row repeats the English row\n";
    } catch (const failure& f) {
        std::cerr << "device texts: error: " << f.message << "\n";
        return 1;
    }
    return 0;
}
