// How the model names and labels process values: captions, short names, unit texts and symbols.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class Par_Kan;

constexpr std::uint8_t no_variant = 4;   // variants 0..3 name the value's totalisers 1, 2, H and L
constexpr char variant_letters[] = "12HL";
constexpr char sigma_character = '\x1B';   // display character set: the sign of a totaliser

// Bits of the style of a value's caption.
enum value_caption_style : std::uint8_t {
    value_style_letter = 0x01,   // the application letter and "." in front
    value_style_tag = 0x02,      // " " and the tag behind
};

// The value object of process value v of the current document; null outside 0..61 or when the value's
// group is not built.
Par_Kan* process_value_object(int v);

// The application letter "A".."Z" of application a; empty for no application (or a damaged number).
std::string application_letter(std::uint8_t a);

// The document caption of value v (display characters) in a value_caption_style: the letter, a
// totaliser's Sigma and variant letter for variants 0..3, the symbol, and the tag.
void value_caption(int v, std::uint8_t style, std::uint8_t variant);

// Writes over the start of `out`: the application letter, ".", for a totaliser "Tot", its variant letter
// and ":", then the symbol padded to exactly 3 characters. What `out` held after that stays.
void short_value_name(int v, std::string& out, std::uint8_t variant);

// The text of unit u of the document's table; for a code beyond the table, value v's own unit without
// its time part ("kg/h" gives "kg").
void value_unit_text(int v, std::string& out, std::uint8_t u);

// The unit text of value v as numbers that follow the value's unit show it.
std::string process_value_unit(int v);

// Whether a value of the walked application already has this symbol: its own 18 values (main
// applications) and, when asked, its auxiliary values.
bool symbol_in_use(std::string_view text, bool include_auxiliary);
