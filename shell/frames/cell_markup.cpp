/*
 * Turns an 8-bit device text into the markup of one grid cell. A single pass from left to right
 * copies ordinary bytes, swaps symbol codes for glyphs in the Symbol font, and joins a script code
 * with the byte after it into one raised or lowered piece. The collected body is then wrapped in
 * the bold text font and, if the style names an alignment, in a paragraph. Nothing is kept between
 * calls, so text, colour and style alone decide the result.
 */
#include "shell/frames/cell_markup.h"

namespace {

std::string font_open(std::string_view face, int size, std::string_view colour)
{
    return "<FONT face=\"" + std::string(face) + "\" size=\"" + std::to_string(size) + "\" color=\"" +
           std::string(colour) + "\">";
}

}  // namespace

char symbol_glyph(unsigned char code)
{
    // Indexed from 0x19, so code 0x1B takes entry 2, the S; a code outside the range comes back
    // unchanged.
    static constexpr char glyphs[] = {'r', 'D', 'S', 'W', char(0xD6)};
    return code >= 0x19 && code <= 0x1D ? glyphs[code - 0x19] : char(code);
}

std::string cell_markup(std::string_view text, std::string_view colour, const cell_style& style)
{
    const std::string text_font = font_open("Arial", style.text_size, colour);
    auto is_symbol = [](unsigned char code) { return code >= 0x19 && code <= 0x1D; };
    auto symbol_piece = [&](unsigned char code) {
        std::string symbol = font_open("Symbol", style.symbol_size, colour) + symbol_glyph(code) + "</FONT>";
        if (style.symbol_bold)
            symbol = "<B>" + symbol + "</B>";
        return style.reopen_after_symbol ? symbol + text_font : symbol;
    };
    std::string body;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto code = static_cast<unsigned char>(text[i]);
        if (is_symbol(code)) {
            body += symbol_piece(code);
        } else if ((code == 0x17 || code == 0x18) && style.raised_digits) {
            body += code == 0x17 ? "<SUP>2</SUP>" : "<SUP>3</SUP>";
        } else if (code == 0x1E || code == 0x1F) {
            if (i + 1 >= text.size())
                break;
            // The scripted byte is consumed together with its code, so the loop does not copy it a
            // second time: x, 0x1E, 2 gives an ordinary x and a lowered 2.
            const char* tag = code == 0x1E ? "SUB" : "SUP";
            // A Greek or root sign as the scripted character is still drawn as its symbol.
            auto scripted = static_cast<unsigned char>(text[++i]);
            std::string content = is_symbol(scripted) ? symbol_piece(scripted) : std::string(1, char(scripted));
            std::string piece = std::string("<") + tag + ">" + content + "</" + tag + ">";
            if (style.script == script_piece::plain) {
                body += piece;
            } else {
                body += "<B>" + font_open("Arial", 10, colour) + piece + "</FONT></B>";
                if (style.script == script_piece::own_font_reopen)
                    body += "<B>" + text_font;
            }
        } else {
            body += text[i];
        }
    }
    std::string cell = "<B>" + text_font + body + "</FONT></B>";
    if (style.paragraph.empty())
        return cell;
    return "<P align=\"" + std::string(style.paragraph) + "\">" + cell + "</P>";
}
