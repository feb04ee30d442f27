// The model's 8-bit texts on the screens. Languages 0 and 1 use code page 1250, languages 2 to 5 code
// page 1252 (Qt has no code page codecs of its own without ICU). Bytes below 0x80 pass unchanged, so the
// special codes 0x17 to 0x1F stay in the text for the controls that draw them.
#pragma once

#include <QChar>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

#include "model/texts/code_pages.h"

namespace platform {

// Bytes to text; a byte the code page leaves unassigned becomes U+FFFD.
QString from_code_page(std::string_view bytes, code_page page);
// Text to bytes; a character the code page cannot hold becomes '?'.
std::string to_code_page(const QString& text, code_page page);

// The code page of the current device language, and the conversions with it: texts from the model
// (captions, values, options, messages) and texts to it (typed entries).
code_page screen_code_page();
QString from_model_text(std::string_view bytes);
std::string to_model_text(const QString& text);

// The symbol that a special code 0x19 to 0x1D stands for (rho, Delta, Sigma, Omega, root sign); the null
// character for any other code. These are the letters the old screens drew in the "Symbol" font.
QChar symbol_for_code(std::uint8_t code);

// The letter of the "Symbol" font's Greek layout that a Latin letter stands for ("r" is rho, "D" Delta,
// "S" Sigma, "W" Omega), and 0xD6 the root sign; other characters are returned unchanged.
QChar symbol_font_letter(QChar latin);

}  // namespace platform
