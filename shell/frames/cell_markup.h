// The grid cells' small markup for a device text: the Greek and root signs in the Symbol font, the
// subscript and superscript codes as SUB and SUP pieces, the whole text bold in the text colour.
// The frames' renderers differ in sizes, in how a script piece ends and in the paragraph; each
// difference is one field of `cell_style`, and the styles of the renderer family are named below.
#pragma once

#include <string>
#include <string_view>

enum class script_piece {
    own_font,          // <B><FONT Arial 10 colour><SUB>c</SUB></FONT></B>
    own_font_reopen,   // the same, then the bold text font opened again
    plain,             // <SUB>c</SUB> without a font of its own
};

struct cell_style {
    int text_size = 10;
    int symbol_size = 11;
    bool symbol_bold = true;       // the symbol piece stands in a B tag of its own
    bool reopen_after_symbol = false;
    script_piece script = script_piece::own_font;
    std::string_view paragraph = "CENTER";   // empty: no paragraph
    // The raised two and three of a unit (codes 0x17, 0x18) as superscript digits; left as they are
    // otherwise (grids that show symbols only never meet them).
    bool raised_digits = false;
};

// The common renderer (frame 22 and the frames that follow it).
inline constexpr cell_style common_cells{};
// Frames 25, 26, 27: as the common renderer without the centred paragraph.
inline constexpr cell_style uncentred_cells{.paragraph = ""};
// Frame 33's first grid writes the alignment in lower case.
inline constexpr cell_style lower_centred_cells{.paragraph = "center"};
// The run-time row grids of frames 49, 52, 53 and 54: the text font is reopened after a script piece.
inline constexpr cell_style row_cells{.script = script_piece::own_font_reopen};
// The results panel (frame 32): Arial 8, Symbol 10 followed by Arial 8 again, plain scripts, no paragraph;
// its captions carry units, whose squares and cubes are raised digits.
inline constexpr cell_style results_cells{.text_size = 8,
                                          .symbol_size = 10,
                                          .symbol_bold = false,
                                          .reopen_after_symbol = true,
                                          .script = script_piece::plain,
                                          .paragraph = "",
                                          .raised_digits = true};

// The markup of an 8-bit device text (codes 0x19 ... 0x1F as the model delivers them) in the colour
// named by its class-library name ("clBlue", "clBlack"). Codes 0x17 and 0x18 are left as they are unless
// the style raises them; a script code at the very end of the text is dropped.
std::string cell_markup(std::string_view text, std::string_view colour, const cell_style& style = common_cells);

// The glyph of a symbol code 0x19 ... 0x1D in the Symbol font: 'r', 'D', 'S', 'W' or 0xD6.
char symbol_glyph(unsigned char code);
