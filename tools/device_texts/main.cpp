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

#include "model/texts/display_charset.h"
#include "model/texts/device_texts.h"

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

struct failure {
    std::string message;
};

const char* group_name(language_group group)
{
    return group == language_group::central_european ? "Central European" : "Western";
}

std::string code_point_name(char32_t c)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return buf;
}

std::string utf8(char32_t c)
{
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// Decodes strict UTF-8; nullopt on a malformed sequence.
std::optional<std::u32string> decode_utf8(const std::string& s)
{
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t c = 0;
        if (b0 < 0x80) {
            c = b0;
        } else if ((b0 & 0xE0) == 0xC0) {
            extra = 1;
            c = b0 & 0x1F;
        } else if ((b0 & 0xF0) == 0xE0) {
            extra = 2;
            c = b0 & 0x0F;
        } else if ((b0 & 0xF8) == 0xF0) {
            extra = 3;
            c = b0 & 0x07;
        } else {
            return std::nullopt;
        }
        if (i + static_cast<std::size_t>(extra) >= s.size() && extra > 0) return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((b & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (b & 0x3F);
        }
        constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        if (c < smallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
        out += c;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// One text of a row, from its readable form to bytes of the display character set.
std::string encode_text(const std::u32string& text, language_group group, const std::string& where)
{
    auto fail = [&](const std::string& what) { throw failure{where + ": " + what}; };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\\') {
            const char32_t e = i + 1 < text.size() ? text[i + 1] : 0;
            switch (e) {
            case U'n': out += '\n'; break;
            case U't': out += '\t'; break;
            case U'r': out += '\r'; break;
            case U'b': out += '\b'; break;
            default: fail("unknown readable form after \"\\\" (only \\n, \\t, \\r and \\b exist)");
            }
            ++i;
        } else if (c == U'`') {
            const char32_t x = i + 1 < text.size() ? text[i + 1] : 0;
            if (x < 0x20 || x > 0x7E)
                fail("a grave accent must be followed by an ASCII character (it escapes the next character)");
            out += '`';
            out += static_cast<char>(x);
            ++i;
        } else if (c >= 0x20 && c <= 0x7E) {
            out += static_cast<char>(c);
        } else if (c < 0x80) {
            fail("control character " + code_point_name(c) + " (write line breaks and tabs as \\n and \\t)");
        } else {
            const std::uint8_t lcd = unicode_to_lcd(group, c);
            if (lcd == 0)
                fail("character " + code_point_name(c) + " \"" + utf8(c) + "\" has no code in the " +
                     group_name(group) + " group");
            out += static_cast<char>(lcd);
        }
    }
    // A device message is 0x08 and its style letter at the start; 0x08 means nothing elsewhere.
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] != '\b') continue;
        const char style = i + 1 < out.size() ? out[i + 1] : 0;
        if (i != 0 || (style != 'N' && style != 'S' && style != 'X' && style != 'K'))
            fail("\\b begins a message only at the start of a text, followed by N, S, X or K");
    }
    return out;
}

std::vector<std::string> read_row(const std::filesystem::path& path, language_group group)
{
    const std::string file = path.filename().string();
    std::ifstream in(path, std::ios::binary);
    if (!in) throw failure{file + ": cannot be read"};
    std::ostringstream buf;
    buf << in.rdbuf();
    std::string content = buf.str();
    if (content.rfind("\xEF\xBB\xBF", 0) == 0) content.erase(0, 3);

    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();  // a line ending, never text (\r is written)
        lines.push_back(std::move(line));
        start = end + 1;
    }

    std::vector<std::string> row;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const int slot = static_cast<int>(n);
        const std::string where = file + " line " + std::to_string(n + 1) + ", slot " + std::to_string(slot);
        const std::string prefix = std::to_string(slot) + ": ";
        if (slot >= device_text_count)
            throw failure{file + ": more than " + std::to_string(device_text_count) + " slots (line " +
                          std::to_string(n + 1) + ")"};
        if (lines[n].rfind(prefix, 0) != 0)
            throw failure{where + ": expected the line to begin with \"" + prefix + "\" (slots 0 to " +
                          std::to_string(device_text_count - 1) + ", in order)"};
        const auto text = decode_utf8(lines[n].substr(prefix.size()));
        if (!text) throw failure{where + ": not valid UTF-8"};
        row.push_back(encode_text(*text, group, where));
    }
    if (row.size() != static_cast<std::size_t>(device_text_count))
        throw failure{file + ": " + std::to_string(row.size()) + " slots, expected " +
                      std::to_string(device_text_count)};
    return row;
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
