/*
 * Converts typed text into coded bytes in one pass from left to right, turns coded bytes back into
 * text, and maps error positions from the bytes to the text. The pass is a small state machine:
 * run feeds it one character at a time, and words are collected until a character ends them. Each
 * coded byte is stored together with the span of text it came from, and error_in_text later relies
 * on these spans. The first error stops the pass.
 */
#include "model/formula/formula_text.h"

#include <algorithm>
#include <cstring>

#include "model/formula/coded_form.h"

namespace {

// The conversion's own error codes; they are reported 22 higher, after the parser's and the check's.
enum conversion_error : std::uint8_t {
    conversion_capacity = 1,
    conversion_character = 2,
    conversion_parenthesis = 3,
    conversion_symbol = 4,
    conversion_empty_symbol = 5,   // reported as "value not in use", the code of value state 1
};
// Added in fail, so an exhausted capacity (1) is reported as 23 and an empty symbol (5) as 27.
constexpr std::uint8_t conversion_error_offset = 22;
// A value whose state s is not 0 gives the conversion error s + 4.
constexpr std::uint8_t conversion_state_error = 4;

constexpr std::size_t symbol_length_limit = 3;
constexpr std::size_t identifier_length_limit = 10;
constexpr std::string_view sqrt_name = "sqrt";

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_symbol_character(char c) { return is_letter(c) || is_digit(c); }
bool is_identifier_character(char c) { return is_symbol_character(c) || c == '_'; }
bool starts_number(char c) { return is_digit(c) || c == '.'; }

// The characters that the text form is made of.
bool has_class(char c)
{
    // strchr also matches the terminating NUL, so a zero byte would pass here; run refuses bytes
    // below 0x20 before it asks.
    return is_identifier_character(c) || std::strchr(" #()*+-./", c) != nullptr;
}

int system_of(char c)
{
    // Without the test for zero, strchr would find the terminator and give an index past the last
    // letter.
    const char* at = c != 0 ? std::strchr(formula_application_letters, c) : nullptr;
    return at ? static_cast<int>(at - formula_application_letters) : -1;
}

std::uint8_t operator_code(char c)
{
    // The codes 1 to 4 are also the indices that coded_to_text uses in operator_table, so both
    // must change together.
    switch (c) {
    case '+': return 1;
    case '-': return 2;
    case '*': return 3;
    case '/': return 4;
    default: return static_cast<std::uint8_t>(c);   // "#", "(" and ")" stand for themselves
    }
}

// Serves a single conversion: run empties the output but does not reset the mode or the error. It
// holds views and references, so the text, symbols and states must outlive it.
class text_converter {
public:
    text_converter(std::string_view text, std::size_t capacity, const symbol_pool& symbols,
                   const value_states& states, coded_formula& out)
        : text_(text), capacity_(capacity), symbols_(symbols), states_(states), out_(out)
    {
    }

    formula_error run();

private:
    enum class reading { nothing, number, symbol, identifier };

    // Each returns false once an error is set.
    bool write(std::uint8_t byte, std::size_t start, std::size_t end);
    bool fail(std::uint8_t code, std::size_t start, std::size_t end);
    bool end_symbol(std::size_t at);
    bool end_identifier(std::size_t& at);
    bool other_character(std::size_t at, char c);

    std::string_view text_;
    std::size_t capacity_;
    const symbol_pool& symbols_;
    const value_states& states_;
    coded_formula& out_;
    formula_error error_;

    // What the characters just read belong to; it decides how run treats the next one.
    reading mode_ = reading::nothing;
    std::size_t word_start_ = 0;
    std::string word_;   // the symbol after its ".", or the identifier
    // Index of the application letter that opened the current symbol, compared with the
    // application of each value.
    int system_ = 0;
    bool dot_seen_ = false;
    // Set by a space right after a number and kept over further spaces, until the next other
    // character is accepted.
    bool number_ended_by_space_ = false;
};

bool text_converter::write(std::uint8_t byte, std::size_t start, std::size_t end)
{
    // The span is empty because the error marks a place in the text, not a wrong character.
    if (out_.bytes.size() >= capacity_) return fail(conversion_capacity, start, start);
    out_.bytes.push_back(static_cast<char>(byte));
    // Pushed in step with the byte, so sources[i] belongs to bytes[i]. The casts lose nothing, as
    // run limits the text to 0xFFFE characters.
    out_.sources.push_back({static_cast<std::uint16_t>(start), static_cast<std::uint16_t>(end)});
    return true;
}

bool text_converter::fail(std::uint8_t code, std::size_t start, std::size_t end)
{
    // Returns false in every case, so that callers can pass the result straight on. An end one
    // past the text is allowed: a lone application letter fails with position 0 and length 2.
    error_.code = static_cast<std::uint8_t>(code + conversion_error_offset);
    error_.position = static_cast<std::uint16_t>(start);
    error_.length = static_cast<std::uint16_t>(end - start);
    return false;
}

// The symbol [word_start_, at) is complete: look it up among the values of its application.
bool text_converter::end_symbol(std::size_t at)
{
    // Reset first, because run goes on to handle the character at `at` as the start of something
    // new.
    mode_ = reading::nothing;
    if (word_.empty()) return fail(conversion_empty_symbol, word_start_, at);
    int found = -1;
    for (int v = 0; v < formula_value_count; ++v) {
        const value_symbol& symbol = symbols_[static_cast<std::size_t>(v)];
        if (symbol.application != system_ || word_ != symbol_view(symbol)) continue;
        // Two values of an application that share a symbol: the usable one is meant.
        if (found < 0 || states_[static_cast<std::size_t>(v)] == value_usable) found = v;
        if (states_[static_cast<std::size_t>(v)] == value_usable) break;
    }
    if (found < 0) return fail(conversion_symbol, word_start_, at);
    // Higher states are clamped to value_dependent, which bounds the error code. State 1 gives 1 +
    // 4 + 22 = 27.
    const int state = std::min<int>(states_[static_cast<std::size_t>(found)], value_dependent);
    if (state != value_usable) {
        return fail(static_cast<std::uint8_t>(state + conversion_state_error), word_start_, at);
    }
    return write(static_cast<std::uint8_t>(coded_first_value + found), word_start_, at);
}

// The identifier [word_start_, at) is complete: only "sqrt" is known, and its "(" must follow. `at`
// moves to that "(", which the coded form implies.
bool text_converter::end_identifier(std::size_t& at)
{
    mode_ = reading::nothing;
    // The comparison is exact, so "Sqrt" is refused.
    if (word_ != sqrt_name) return fail(conversion_character, word_start_, at);
    std::size_t parenthesis = at;
    while (parenthesis < text_.size() && text_[parenthesis] == ' ') ++parenthesis;
    if (parenthesis == text_.size() || text_[parenthesis] != '(') {
        return fail(conversion_parenthesis, word_start_, parenthesis + 1);
    }
    // This is the loop index of run, whose next step then passes the parenthesis. For "sqrt (2"
    // the byte gets the span 0 to 6, including the space.
    at = parenthesis;
    return write(coded_sqrt, word_start_, parenthesis + 1);
}

// A character that neither continues a symbol, an identifier or a number nor is a space.
bool text_converter::other_character(std::size_t at, char c)
{
    // With the spaces dropped, "1 2" would silently become 12.
    if (number_ended_by_space_ && starts_number(c)) return fail(conversion_character, at, at + 1);
    number_ended_by_space_ = false;
    // Application letters are tested before identifiers, so a word that begins with one is read as
    // a symbol and needs its "." next.
    const int system = system_of(c);
    if (system >= 0) {
        mode_ = reading::symbol;
        system_ = system;
        word_start_ = at;
        word_.clear();
        dot_seen_ = false;
        return true;
    }
    // Must come before the identifier test, which also accepts digits.
    if (starts_number(c)) {
        mode_ = reading::number;
        return write(static_cast<std::uint8_t>(c), at, at + 1);
    }
    if (is_identifier_character(c)) {
        mode_ = reading::identifier;
        word_start_ = at;
        word_.assign(1, c);
        return true;
    }
    return write(operator_code(c), at, at + 1);
}

formula_error text_converter::run()
{
    out_.bytes.clear();
    out_.sources.clear();
    if (text_.size() > formula_text_limit) {
        fail(conversion_capacity, 0, 0);
        return error_;
    }
    out_.bytes.reserve(std::min(text_.size(), capacity_));
    out_.sources.reserve(std::min(text_.size(), capacity_) + 1);

    const std::size_t n = text_.size();
    // Runs one step past the last character, so that a symbol or identifier at the very end of the
    // text is completed too.
    for (std::size_t i = 0; i <= n; ++i) {
        const bool end = i == n;
        const char c = end ? '\0' : text_[i];
        if (mode_ == reading::symbol) {
            if (!dot_seen_) {
                // The "." must follow the letter directly; even a space between them is an error.
                if (c != '.') {
                    fail(conversion_character, word_start_, i + 1);
                    break;
                }
                dot_seen_ = true;
                continue;
            }
            if (!end && is_symbol_character(c)) {
                // A fourth character fails at once, with a span from the application letter up to
                // and including that character.
                if (word_.size() == symbol_length_limit) {
                    fail(conversion_symbol, word_start_, i + 1);
                    break;
                }
                word_.push_back(c);
                continue;
            }
            // No continue here: the character that ended the symbol has not been used yet and goes
            // through the steps below.
            if (!end_symbol(i)) break;
        }
        // Plain char may be signed, so the range test needs the unsigned value.
        const auto byte = static_cast<unsigned char>(c);
        if (!end && (byte < 0x20 || byte > 0x7F || !has_class(c))) {
            fail(conversion_character, i, i + 1);
            break;
        }
        if (mode_ == reading::identifier) {
            if (!end && is_identifier_character(c)) {
                if (word_.size() == identifier_length_limit) {
                    fail(conversion_character, word_start_, i + 1);
                    break;
                }
                word_.push_back(c);
                continue;
            }
            if (!end_identifier(i)) break;
            continue;   // i stands on the implied "("
        }
        if (end) {
            // The extra span for the end of the text gives an error at the end of the coded form a
            // place to point to. It is added only when the pass gets this far without an error.
            out_.sources.push_back({static_cast<std::uint16_t>(n), static_cast<std::uint16_t>(n + 1)});
            break;
        }
        if (c == ' ') {
            // Must be read before the mode is reset on the next line.
            if (mode_ == reading::number) number_ended_by_space_ = true;
            mode_ = reading::nothing;
            continue;
        }
        if (mode_ == reading::number) {
            // An "e" counts as an exponent only directly within a number; elsewhere it begins an
            // identifier. The shape of the number is not examined here, only its characters.
            if (starts_number(c) || c == 'e') {
                if (!write(c == 'e' ? coded_exponent : static_cast<std::uint8_t>(c), i, i + 1)) break;
                continue;
            }
            mode_ = reading::nothing;
        }
        if (!other_character(i, c)) break;
    }
    return error_;
}

}  // namespace

formula_error text_to_coded(std::string_view text, std::size_t capacity, const symbol_pool& symbols,
                            const value_states& states, coded_formula& out)
{
    return text_converter(text, capacity, symbols, states, out).run();
}

std::string coded_to_text(std::string_view coded, const symbol_pool& symbols)
{
    std::string text;
    text.reserve(coded.size() + 16);
    for (const char c : coded) {
        const auto byte = static_cast<std::uint8_t>(c);
        if (byte == 0) break;
        if (byte >= coded_first_value) {
            const int v = byte - coded_first_value;
            const value_symbol* symbol = nullptr;
            if (v < formula_value_count) symbol = &symbols[static_cast<std::size_t>(v)];
            // The application is checked before it indexes the letters.
            if (symbol && symbol->application < formula_application_count && !symbol_view(*symbol).empty()) {
                text += formula_application_letters[symbol->application];
                text += '.';
                text += symbol_view(*symbol);
            } else {
                text += '?';
            }
        } else if (byte >= 1 && byte <= 4) {
            text += operator_table[byte].text;
        } else if (byte == coded_exponent) {
            text += 'e';
        } else if (byte == coded_sqrt) {
            // Restores the parenthesis that end_identifier folded into this byte.
            text += "sqrt(";
        } else {
            text += c;
        }
    }
    return text;
}

formula_error error_in_text(const coded_formula& coded, formula_error coded_error)
{
    if (coded.sources.empty()) return coded_error;
    const std::size_t last = coded.sources.size() - 1;
    // A position past the last coded byte is clamped to the final span, the end of the text after
    // a complete conversion.
    const std::size_t first = std::min<std::size_t>(coded_error.position, last);
    formula_error error = coded_error;
    error.position = coded.sources[first].start;
    if (coded_error.length == 0) return error;
    // For "sqrt(2)+1", a coded error at position 0 with length 3 covers the root, the 2 and the
    // ")". Its last span ends at 7, so the text error has position 0 and length 7. Spaces between
    // the first and last byte are included.
    const std::size_t final = std::min<std::size_t>(first + coded_error.length - 1, last);
    error.length = static_cast<std::uint16_t>(coded.sources[final].end - error.position);
    return error;
}
