// Every translated device text must fit the display as its English twin does: no line may be wider, in
// the small font, than 160 pixels or than the widest line of the English text, whichever is larger. A
// medium's name drawn inside a pipe of an installation picture has less: the room up to the pipe's end.
#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "lcd_fixture.h"
#include "model/applications/installation_picture.h"
#include "model/texts/device_text_rows.h"
#include "model/texts/display_charset.h"

namespace {

// The lines of a device text as the display shows them: a message's prefix (0x08 and its style
// letter) is not shown.
std::vector<std::string_view> display_lines(std::string_view text)
{
    if (text.size() >= 2 && text[0] == '\b') text.remove_prefix(2);
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}

int widest_line(std::string_view text)
{
    int widest = 0;
    for (auto line : display_lines(text)) widest = std::max(widest, lcd_text_width(line));
    return widest;
}

// A line readable in a test report: the letters of the language's layout in UTF-8.
std::string readable(std::string_view line, int language)
{
    std::string out;
    for (unsigned char c : line) {
        char32_t u = c < 0x80 ? c : lcd_to_unicode(group_of_language(language), c);
        if (u == 0) u = U'\uFFFD';
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (u < 0x800) {
            out += static_cast<char>(0xC0 | (u >> 6));
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (u >> 12));
            out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

}  // namespace

TEST_F(LcdTest, NoTranslatedLineIsWiderThanTheDisplayOrItsEnglishTwin)
{
    constexpr int english = 1;
    const char* names[device_language_count] = {"Polish", "English", "French", "German", "Spanish", "Portuguese"};
    lcd_set_font(0);
    std::vector<int> english_widest(device_text_count);
    select_device_language(english);
    for (int slot = 0; slot < device_text_count; ++slot) english_widest[slot] = widest_line(device_text_rows[english][slot]);

    for (int language = 0; language < device_language_count; ++language) {
        if (language == english) continue;
        select_device_language(language);   // each language is measured with its own font set
        std::ostringstream too_wide;
        int count = 0;
        for (int slot = 0; slot < device_text_count; ++slot) {
            const int limit = std::max(lcd_width, english_widest[slot]);
            int line_number = 0;
            for (auto line : display_lines(device_text_rows[language][slot])) {
                ++line_number;
                const int width = lcd_text_width(line);
                if (width <= limit) continue;
                ++count;
                too_wide << "  slot " << slot << ", line " << line_number << ": " << width << " px, limit " << limit
                         << ": \"" << readable(line, language) << "\"\n";
            }
        }
        EXPECT_EQ(count, 0) << names[language] << " lines too wide for the display:\n" << too_wide.str();
    }
}

// A loop's rows are the shortest pipes a medium's name is drawn in. The picture is read as drawn: a pipe
// is a pair of lines that run from the left edge over most of the display, it ends where its upper line
// does, and the name is what stands between the lines. A blank column must stay between the name and the
// pipe's end, or the name runs into the outline of the loop.
TEST_F(LcdTest, NoMediumNameRunsIntoThePipeEndOfAnInstallationPicture)
{
    const char* names[device_language_count] = {"Polish", "English", "French", "German", "Spanish", "Portuguese"};
    auto line_end = [&](int y) {   // the last column of a pipe line from the left edge; -1 for none
        int x = 0;
        while (x < lcd_width && is_dark(lcd, x, y)) ++x;
        return x >= lcd_width / 2 ? x - 1 : -1;
    };
    for (int language = 0; language < device_language_count; ++language) {
        select_device_language(language);
        std::ostringstream touching;
        for (int code = 0; code < medium_count; ++code) {
            installation_record loop;
            loop.code = loop.second = static_cast<std::uint8_t>(code);
            loop.arrangement = 1;
            loop.option = 2;   // steam-generating: no heat exchanger beside the pipe ends
            draw_installation_picture(lcd, loop, nullptr);
            std::vector<int> lines;
            for (int y = 0; y < lcd_height; ++y)
                if (line_end(y) >= 0) lines.push_back(y);
            ASSERT_EQ(lines.size(), 4u) << names[language] << ", medium " << code << ": a loop has two pipes";
            for (std::size_t pipe = 0; pipe < lines.size(); pipe += 2) {
                const int end = line_end(lines[pipe]);
                int name_end = -1;
                for (int y = lines[pipe] + 1; y < lines[pipe + 1]; ++y)
                    for (int x = 0; x <= end; ++x)
                        if (is_dark(lcd, x, y)) name_end = std::max(name_end, x);
                if (name_end < end - 1) continue;
                const int slot = medium_of(static_cast<std::uint8_t>(code))->name_text;
                touching << "  medium " << code << " in the pipe at row " << lines[pipe] << ", slot " << slot << " \""
                         << readable(device_text_rows[language][slot], language) << "\": ink to column " << name_end
                         << ", the pipe ends at " << end << "\n";
            }
        }
        EXPECT_TRUE(touching.str().empty()) << names[language] << " medium names run into the pipe end:\n"
                                            << touching.str();
    }
}
