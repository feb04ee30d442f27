// Turns the device text rows (resources/device_texts/<lang>.txt) into the C++ table of the model.
//
// Usage: device_texts_gen <rows folder> <output .cpp>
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

#include "model/texts/device_texts.h"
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

std::vector<std::string> read_row(const std::filesystem::path& path, language_group group)
{
    const std::string file = path.filename().string();
    std::ifstream in(path, std::ios::binary);
    if (!in) throw failure{file + ": cannot be read"};
    std::ostringstream buf;
    buf << in.rdbuf();
    return parse_row(buf.str(), group, file);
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
    if (argc != 3) {
        std::cerr << "usage: device_texts_gen <rows folder> <output .cpp>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::filesystem::path output = argv[2];
    try {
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

        std::ofstream out(output, std::ios::binary | std::ios::trunc);
        out << cpp.str();
        if (!out) throw failure{output.string() + ": cannot be written"};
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
