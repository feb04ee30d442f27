// Turns the glyph and symbol grids of resources/fonts into the LCD font and symbol tables of the model.
//
//   lcd_fonts_gen FONT_DIR OUTPUT.cpp
//
// Grid files: "font rows=R above=A" gives a font's defaults (and with rows= every glyph must have R
// rows); "0xHH name key=value..." starts a glyph (above=, advance=, or blank=N for a glyph that only
// advances N pixels); "symbol N x=X y=Y" starts a symbol; then one line per row of '#' (dark) and '.'
// (light); a blank line ends it. "//" starts a comment. A file later in a font's list replaces the
// glyphs of the same codes. In the font set shared by every language but French, a glyph with other=0xSS
// goes to the spare code 0xSS instead of its own code, and the generated lcd_shared_set_western_code maps
// its own code there for the Western languages of that set.
//
// Table layout (read by model/lcd): a font is 192 little-endian 16-bit glyph offsets from the font's
// start, index (code - 0x20) * 2 for codes 0x20..0x7F and (code - 0xA0) * 2 + 1 for 0xA0..0xFF, 0 for
// no glyph; a glyph is advance, rows above the base line, bytes per row, row count, rows (most
// significant bit leftmost), or 0 and the advance for a blank glyph. The symbol table is 80 offsets,
// then per symbol x offset, y offset and a bitmap as above.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int symbol_count = 80;

struct grid_item {
    int code = -1;                   // glyph code or symbol number
    std::map<std::string, int> keys; // above, advance, blank, x, y
    std::vector<std::string> rows;
    std::string where;               // file:line for messages
};

struct grid_file {
    std::map<std::string, int> font_keys;
    std::vector<grid_item> items;
};

[[noreturn]] void fail(const std::string& where, const std::string& what)
{
    std::cerr << where << ": " << what << '\n';
    std::exit(1);
}

int parse_number(const std::string& text, const std::string& where)
{
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 0);
    if (text.empty() || *end != '\0' || value < 0 || value > 0xFFFF) fail(where, "bad number \"" + text + "\"");
    return static_cast<int>(value);
}

void parse_key(const std::string& token, std::map<std::string, int>& keys, const std::string& where)
{
    auto eq = token.find('=');
    if (eq == std::string::npos || eq == 0) return;   // a readable name ("A", "="), ignored
    keys[token.substr(0, eq)] = parse_number(token.substr(eq + 1), where);
}

grid_file read_grid_file(const std::string& path)
{
    std::ifstream in(path);
    if (!in) fail(path, "cannot open");
    grid_file file;
    std::optional<grid_item> current;
    auto finish = [&] {
        if (current) file.items.push_back(std::move(*current));
        current.reset();
    };
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::string where = path + ":" + std::to_string(number);
        if (auto c = line.find("//"); c != std::string::npos) line.erase(c);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
        if (line.empty()) {
            finish();
            continue;
        }
        if (line.find_first_not_of("#.") == std::string::npos) {
            if (!current) fail(where, "grid row outside a glyph");
            if (!current->rows.empty() && current->rows.front().size() != line.size())
                fail(where, "rows of one grid differ in width");
            current->rows.push_back(line);
            continue;
        }
        finish();
        std::istringstream words(line);
        std::string first;
        words >> first;
        std::string token;
        if (first == "font") {
            while (words >> token) parse_key(token, file.font_keys, where);
            continue;
        }
        current.emplace();
        current->where = where;
        if (first == "symbol") {
            if (!(words >> token)) fail(where, "symbol without a number");
            current->code = parse_number(token, where);
        } else if (first.rfind("0x", 0) == 0) {
            current->code = parse_number(first, where);
        } else {
            fail(where, "expected font, symbol or a glyph code");
        }
        while (words >> token) parse_key(token, current->keys, where);
    }
    finish();
    return file;
}

int key_or(const grid_item& item, const grid_file& file, const std::string& key, int fallback)
{
    if (auto k = item.keys.find(key); k != item.keys.end()) return k->second;
    if (auto k = file.font_keys.find(key); k != file.font_keys.end()) return k->second;
    return fallback;
}

void check_byte(int value, const grid_item& item, const char* what)
{
    if (value < 0 || value > 255) fail(item.where, std::string(what) + " does not fit a byte");
}

void append_bitmap(std::vector<std::uint8_t>& out, const grid_item& item)
{
    int width = item.rows.empty() ? 0 : static_cast<int>(item.rows.front().size());
    int bytes_per_row = (width + 7) / 8;
    check_byte(bytes_per_row, item, "row width");
    check_byte(static_cast<int>(item.rows.size()), item, "row count");
    out.push_back(static_cast<std::uint8_t>(bytes_per_row));
    out.push_back(static_cast<std::uint8_t>(item.rows.size()));
    for (const auto& row : item.rows)
        for (int b = 0; b < bytes_per_row; ++b) {
            std::uint8_t byte = 0;
            for (int bit = 0; bit < 8; ++bit) {
                int x = b * 8 + bit;
                if (x < width && row[x] == '#') byte |= static_cast<std::uint8_t>(0x80 >> bit);
            }
            out.push_back(byte);
        }
}

int glyph_index(int code)
{
    if (code >= 0x20 && code <= 0x7F) return (code - 0x20) * 2;
    if (code >= 0xA0 && code <= 0xFF) return (code - 0xA0) * 2 + 1;
    return -1;
}

void put_offset(std::vector<std::uint8_t>& table, int slot, std::size_t offset, const std::string& where)
{
    if (offset > 0xFFFF) fail(where, "table larger than 16-bit offsets reach");
    table[slot * 2] = static_cast<std::uint8_t>(offset & 0xFF);
    table[slot * 2 + 1] = static_cast<std::uint8_t>(offset >> 8);
}

struct built_font {
    std::vector<std::uint8_t> table;
    std::map<int, int> spare_codes;   // own code -> spare code, in the shared set only
};

built_font build_font(const std::string& dir, const std::vector<std::string>& names, bool shared_set)
{
    std::map<int, std::pair<grid_item, const grid_file*>> glyphs;
    std::map<int, int> spare_codes;
    std::vector<grid_file> files;
    files.reserve(names.size());
    for (const auto& name : names) files.push_back(read_grid_file(dir + "/" + name));
    for (const auto& file : files)
        for (const auto& item : file.items) {
            int code = item.code;
            bool spare = false;
            if (auto other = item.keys.find("other"); shared_set && other != item.keys.end()) {
                spare_codes[code] = other->second;
                code = other->second;
                spare = true;
            }
            if (glyph_index(code) < 0) fail(item.where, "code outside 0x20..0x7F and 0xA0..0xFF");
            if (auto old = glyphs.find(code); old != glyphs.end() && (spare || old->second.first.code != code))
                fail(item.where, "a spare code and another glyph share a code");
            glyphs[code] = {item, &file};
        }
    for (const auto& [own, spare] : spare_codes)
        if (!glyphs.count(own) || spare_codes.count(spare))
            fail(glyphs.at(spare).first.where, "a spare code for a code that no other letter takes");
    std::vector<std::uint8_t> table(192 * 2, 0);
    for (const auto& [code, entry] : glyphs) {
        const auto& [item, file] = entry;
        put_offset(table, glyph_index(code), table.size(), item.where);
        if (item.keys.count("blank")) {
            if (!item.rows.empty()) fail(item.where, "a blank glyph has no rows");
            check_byte(item.keys.at("blank"), item, "advance");
            table.push_back(0);
            table.push_back(static_cast<std::uint8_t>(item.keys.at("blank")));
            continue;
        }
        if (item.rows.empty()) fail(item.where, "glyph without rows");
        int rows = key_or(item, *file, "rows", static_cast<int>(item.rows.size()));
        if (rows != static_cast<int>(item.rows.size()))
            fail(item.where, "glyph has " + std::to_string(item.rows.size()) + " rows, the font " + std::to_string(rows));
        int advance = key_or(item, *file, "advance", static_cast<int>(item.rows.front().size()));
        int above = key_or(item, *file, "above", -1);
        if (above < 0) fail(item.where, "no rows above the base line given");
        if (advance == 0) fail(item.where, "a drawn glyph needs an advance");
        check_byte(advance, item, "advance");
        check_byte(above, item, "rows above the base line");
        table.push_back(static_cast<std::uint8_t>(advance));
        table.push_back(static_cast<std::uint8_t>(above));
        append_bitmap(table, item);
    }
    return {table, spare_codes};
}

std::vector<std::uint8_t> build_symbols(const std::string& path)
{
    grid_file file = read_grid_file(path);
    std::vector<const grid_item*> symbols(symbol_count, nullptr);
    for (const auto& item : file.items) {
        if (item.code >= symbol_count) fail(item.where, "symbol number outside 0..79");
        if (symbols[item.code]) fail(item.where, "symbol defined twice");
        if (item.rows.empty()) fail(item.where, "symbol without rows");
        symbols[item.code] = &item;
    }
    std::vector<std::uint8_t> table(symbol_count * 2, 0);
    for (int n = 0; n < symbol_count; ++n) {
        if (!symbols[n]) fail(path, "symbol " + std::to_string(n) + " is missing");
        const auto& item = *symbols[n];
        put_offset(table, n, table.size(), item.where);
        int x = key_or(item, file, "x", 0), y = key_or(item, file, "y", 0);
        check_byte(x, item, "x offset");
        check_byte(y, item, "y offset");
        table.push_back(static_cast<std::uint8_t>(x));
        table.push_back(static_cast<std::uint8_t>(y));
        append_bitmap(table, item);
    }
    return table;
}

void write_array(std::ostream& out, const std::string& name, const std::vector<std::uint8_t>& bytes)
{
    out << "const std::uint8_t " << name << "[" << bytes.size() << "] = {";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % 16 == 0) out << "\n   ";
        out << ' ' << static_cast<int>(bytes[i]) << ',';
    }
    out << "\n};\n\n";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: lcd_fonts_gen FONT_DIR OUTPUT.cpp\n";
        return 2;
    }
    std::string dir = argv[1];
    // Fonts 0 and 1: the French set draws the Western letters where the two character layouts share a
    // code; the set of every other language draws the Central European ones there.
    struct font_source {
        const char* name;
        std::vector<std::string> files;
        bool shared_set;
    };
    const font_source fonts[] = {
        {"font_other_0", {"small.txt", "small_western.txt", "small_central.txt"}, true},
        {"font_other_1", {"large.txt", "large_western.txt", "large_central.txt"}, true},
        {"font_french_0", {"small.txt", "small_central.txt", "small_western.txt"}, false},
        {"font_french_1", {"large.txt", "large_central.txt", "large_western.txt"}, false},
        {"font_marks_3", {"small_marks.txt"}, false},
        {"font_marks_4", {"large_marks.txt"}, false},
    };
    std::ostringstream out;
    out << "// Generated by lcd_fonts_gen from the grids in resources/fonts: edit those, not this file.\n"
           "#include \"model/lcd/lcd_tables.h\"\n\nnamespace {\n\n";
    std::optional<std::map<int, int>> spare_codes;
    for (const auto& font : fonts) {
        built_font built = build_font(dir, font.files, font.shared_set);
        write_array(out, font.name, built.table);
        if (!font.shared_set) continue;
        if (spare_codes && *spare_codes != built.spare_codes)
            fail(dir, "the small and large shared fonts give different spare codes");
        spare_codes = built.spare_codes;
    }
    write_array(out, "symbols", build_symbols(dir + "/symbols.txt"));
    out << "}  // namespace\n\n"
           "std::span<const std::uint8_t> lcd_font_table(bool french, int font)\n{\n"
           "    switch (font) {\n"
           "    case 0: return french ? std::span<const std::uint8_t>(font_french_0) : font_other_0;\n"
           "    case 1: return french ? std::span<const std::uint8_t>(font_french_1) : font_other_1;\n"
           "    case 3: return font_marks_3;\n"
           "    case 4: return font_marks_4;\n"
           "    default: return {};\n"
           "    }\n}\n\n"
           "std::span<const std::uint8_t> lcd_symbol_table()\n{\n    return symbols;\n}\n\n"
           "unsigned lcd_shared_set_western_code(unsigned code)\n{\n    switch (code) {\n";
    for (const auto& [own, spare] : *spare_codes) out << "    case " << own << ": return " << spare << ";\n";
    out << "    default: return code;\n    }\n}\n";
    std::string text = out.str();
    std::ofstream file(argv[2], std::ios::binary);
    file << text;
    if (!file) fail(argv[2], "cannot write");
    return 0;
}
