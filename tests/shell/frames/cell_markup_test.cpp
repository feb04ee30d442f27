/*
 * Compares the output of cell_markup() with exact strings, since the nesting, letter case and
 * order of the tags all count. The function turns a cell's text, with its special character codes,
 * into markup in a given colour; the style decides on centring, fonts and which codes are
 * translated.
 */
#include <gtest/gtest.h>

#include "shell/frames/cell_markup.h"

namespace {

// The opening tag that the blue Arial cases share; a script piece opens it once more inside the
// cell.
const std::string blue_font = "<FONT face=\"Arial\" size=\"10\" color=\"clBlue\">";

struct markup_case {
    const char* what;
    std::string text;
    const char* colour;
    // The same code can differ by style: code 17 stays in the text with uncentred_cells, but
    // becomes a raised 2 with results_cells.
    cell_style style;
    std::string markup;
};

}  // namespace

TEST(CellMarkup, RendererFamilyByExactStrings)
{
    // Codes 19 to 1d become letters of the Symbol font, so 1a is written as D. Codes 1e and 1f
    // lower or raise just the one character after them: in p, code 1e, 0, m the 0 is a subscript
    // and the m is normal again. With nothing after it, a script code vanishes without an empty
    // tag. A literal is split where a hex digit follows an escape, which would otherwise swallow
    // it.
    const markup_case cases[] = {
        {"plain common", "A", "clBlue", common_cells,
         "<P align=\"CENTER\"><B>" + blue_font + "A</FONT></B></P>"},
        {"black", "A", "clBlack", common_cells,
         "<P align=\"CENTER\"><B><FONT face=\"Arial\" size=\"10\" color=\"clBlack\">A</FONT></B></P>"},
        {"symbols", "\x19\x1a\x1b\x1c\x1d", "clBlue", uncentred_cells,
         "<B>" + blue_font + "<B><FONT face=\"Symbol\" size=\"11\" color=\"clBlue\">r</FONT></B>"
         "<B><FONT face=\"Symbol\" size=\"11\" color=\"clBlue\">D</FONT></B>"
         "<B><FONT face=\"Symbol\" size=\"11\" color=\"clBlue\">S</FONT></B>"
         "<B><FONT face=\"Symbol\" size=\"11\" color=\"clBlue\">W</FONT></B>"
         "<B><FONT face=\"Symbol\" size=\"11\" color=\"clBlue\">\xd6</FONT></B></FONT></B>"},
        {"subscript and superscript", "p\x1e" "0m\x1f" "3", "clBlue", common_cells,
         "<P align=\"CENTER\"><B>" + blue_font + "p<B>" + blue_font + "<SUB>0</SUB></FONT></B>m<B>" + blue_font +
             "<SUP>3</SUP></FONT></B></FONT></B></P>"},
        {"a scripted symbol stays a symbol", "p\x1e\x1a", "clBlue", uncentred_cells,
         "<B>" + blue_font + "p<B>" + blue_font + "<SUB><B><FONT face=\"Symbol\" size=\"11\" color=\"clBlue\">D</FONT></B>"
         "</SUB></FONT></B></FONT></B>"},
        {"script code at the end", "p\x1e", "clBlue", common_cells,
         "<P align=\"CENTER\"><B>" + blue_font + "p</FONT></B></P>"},
        {"squares are not translated", "m\x17", "clBlue", uncentred_cells, "<B>" + blue_font + "m\x17</FONT></B>"},
        {"lower-case centre", "Q", "clBlue", lower_centred_cells,
         "<P align=\"center\"><B>" + blue_font + "Q</FONT></B></P>"},
        {"row grids reopen the font", "Q\x1em", "clBlue", row_cells,
         "<P align=\"CENTER\"><B>" + blue_font + "Q<B>" + blue_font + "<SUB>m</SUB></FONT></B><B>" + blue_font +
             "</FONT></B></P>"},
        {"results panel", "\x19\x1e" "1x", "clBlack", results_cells,
         "<B><FONT face=\"Arial\" size=\"8\" color=\"clBlack\"><FONT face=\"Symbol\" size=\"10\" "
         "color=\"clBlack\">r</FONT><FONT face=\"Arial\" size=\"8\" color=\"clBlack\"><SUB>1</SUB>x</FONT></B>"},
        {"the results panel raises a unit's square and cube", "Q m\x17/s m\x18", "clBlue", results_cells,
         "<B><FONT face=\"Arial\" size=\"8\" color=\"clBlue\">Q m<SUP>2</SUP>/s m<SUP>3</SUP></FONT></B>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cell_markup(c.text, c.colour, c.style), c.markup) << c.what;
}
