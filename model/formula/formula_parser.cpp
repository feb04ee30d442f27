/*
 * Builds a tree of Wyraz nodes from the coded bytes by precedence climbing. The central method
 * reads one operand, then joins operators to it, calling itself for right operands, parentheses
 * and function arguments. The readers share one position that only moves forward, the terminators
 * in force and one error. An operand reader may answer null without an error, meaning that no
 * operand starts here; the calling loop then takes the byte as a prefix operator or refuses it.
 * Once an error is set, every level returns null, so the first error is the one reported.
 */
#include "model/formula/formula_parser.h"

#include <array>

#include "model/formula/coded_form.h"

namespace {

// What ends the expression being parsed.
enum terminator : int {
    ends_at_end = 1,
    ends_at_closing = 2,   // ")"
    ends_at_comma = 4,     // ","
    ends_argument = ends_at_closing | ends_at_comma,
};

// Seven digits and a power of at most 20 keep a number below 1e27, and a nonzero one at 1e-27 or
// more, well within the range of a float.
constexpr int number_digit_limit = 7;
constexpr int exponent_digit_limit = 2;
constexpr int exponent_limit = 20;
constexpr std::array<float, exponent_limit + 1> powers_of_ten = {
    1e0f,  1e1f,  1e2f,  1e3f,  1e4f,  1e5f,  1e6f,  1e7f,  1e8f,  1e9f, 1e10f,
    1e11f, 1e12f, 1e13f, 1e14f, 1e15f, 1e16f, 1e17f, 1e18f, 1e19f, 1e20f};

class formula_parser {
public:
    formula_parser(std::string_view coded, const formula_environment& environment)
        : coded_(coded), environment_(environment)
    {
    }

    // An expression up to a terminator of `terminators` (0: those in force), of operators whose
    // precedence is above `min_precedence`. Null on an error.
    std::unique_ptr<Wyraz> parse(int terminators, int min_precedence);

    const formula_error& error() const { return error_; }

private:
    // Gives 0 past the end, so the readers need no bounds checks and the end of the text looks
    // like a NUL.
    std::uint8_t at(std::size_t i) const { return i < coded_.size() ? static_cast<std::uint8_t>(coded_[i]) : 0; }
    std::uint16_t here() const { return static_cast<std::uint16_t>(position_); }
    void fail(std::uint8_t code, std::size_t start, std::size_t length);

    std::unique_ptr<Wyraz> operand();
    std::unique_ptr<Wyraz> number();
    std::unique_ptr<Wyraz> function();
    std::unique_ptr<Wyraz> application_constant(std::uint8_t byte);

    std::string_view coded_;
    const formula_environment& environment_;
    std::size_t position_ = 0;
    // What may end the innermost parenthesis, argument or whole formula; the right operands of
    // operators inherit it.
    int terminators_ = 0;
    formula_error error_;
};

void formula_parser::fail(std::uint8_t code, std::size_t start, std::size_t length)
{
    error_ = {code, static_cast<std::uint16_t>(start), static_cast<std::uint16_t>(length)};
}

std::unique_ptr<Wyraz> formula_parser::parse(int terminators, int min_precedence)
{
    const int kept = terminators_;
    // A right operand comes with 0 and keeps the surrounding set: in (a*b) the parse of b must
    // still know that the parenthesis ends it, though it leaves that byte for the outer level.
    if (terminators != 0) terminators_ = terminators;
    std::unique_ptr<Wyraz> left = operand();
    while (!error_) {
        const std::uint8_t c = at(position_);
        // Operators lie in 1 to 15, so any other byte here must end the expression. Two operands
        // in a row, such as 2 followed by an opening parenthesis, therefore give error 1.
        if (c == 0 || c > 15) {
            const bool ends = (c == 0 && (terminators_ & ends_at_end) != 0) ||
                              (c == ')' && (terminators_ & ends_at_closing) != 0) ||
                              (c == ',' && (terminators_ & ends_at_comma) != 0);
            if (!ends) {
                fail(c != 0 ? formula_unexpected_character : formula_unexpected_end, position_, 1);
                break;
            }
            if (!left) {
                fail(formula_expression_expected, position_, 1);
                break;
            }
            // A parenthesis is consumed by its own expression, an argument's end by its function.
            if (terminators != 0 && terminators_ != ends_argument) ++position_;
            terminators_ = kept;
            return left;
        }
        if (c > coded_operator_count) {
            fail(formula_unexpected_character, position_, 1);
            break;
        }
        const coded_operator& op = operator_table[c];
        // The same byte may be a prefix or a binary operator, depending on whether an operand
        // precedes it; precedence 0 means that it has no such role.
        const int precedence = left ? op.binary_precedence : op.unary_precedence;
        if (precedence == 0) {
            fail(left ? formula_misused_operator : formula_missing_left_operand, position_, 1);
            break;
        }
        // Equal precedence also stops, which makes operators group to the left: in a-b-c the right
        // operand of the first minus ends at b, and the outer loop then subtracts c. A prefix
        // operator skips this test, as there is no left operand to hand back yet.
        if (left && precedence <= min_precedence) {
            terminators_ = kept;
            return left;
        }
        // A binary node begins at its left operand, a prefix node at its operator byte, so an
        // error on the node marks all of it.
        const std::uint16_t start = left ? left->start : here();
        ++position_;
        std::unique_ptr<Wyraz> right = parse(0, precedence);
        if (!right) break;
        const bool binary = left != nullptr;
        auto node = std::make_unique<Wyr_Fcja>(start, right->end, binary ? op.binary_node : op.unary_node);
        if (binary) {
            node->operands[0] = std::move(left);
            node->operands[1] = std::move(right);
        } else {
            node->operands[0] = std::move(right);
        }
        left = std::move(node);
    }
    return nullptr;
}

std::unique_ptr<Wyraz> formula_parser::operand()
{
    const std::uint8_t c = at(position_);
    if (is_coded_digit(c) || c == '.') return number();
    if (c >= coded_first_value && c < coded_first_value + formula_value_count) {
        const int value = c - coded_first_value;
        ++position_;
        return std::make_unique<Wyr_Zm>(static_cast<std::uint16_t>(position_ - 1), here(),
                                        static_cast<std::uint8_t>(value), environment_.value_is_logical(value));
    }
    if (c == '(') {
        ++position_;
        // This call consumes the closing parenthesis, but the returned tree's span covers only
        // what stands inside.
        return parse(ends_at_closing, 0);
    }
    if (c >= coded_first_quantity && c <= coded_last_quantity) return application_constant(c);
    if (c >= coded_first_function && c < coded_first_quantity) return function();
    return nullptr;   // no operand: an operator follows, or the byte is refused
}

std::unique_ptr<Wyraz> formula_parser::number()
{
    const std::size_t start = position_;
    int digits = 0;
    bool point = false;
    for (;; ++position_) {
        const std::uint8_t c = at(position_);
        if (is_coded_digit(c)) {
            ++digits;
        } else if (c == '.' && !point) {
            // A second point ends the scan and is then refused by the caller as an unexpected
            // character.
            point = true;
        } else {
            break;
        }
    }
    // Leading zeros and decimals count as well: 0.000001 has seven digits and passes, 0.0000001
    // has eight and gives error 8.
    if (digits > number_digit_limit) {
        fail(formula_number_too_long, start, position_ - start);
        return nullptr;
    }
    if (digits == 0) {
        fail(formula_wrong_number, start, position_ - start);
        return nullptr;
    }
    const std::string_view text = coded_.substr(start, position_ - start);
    float value = environment_.number_value(text);
    std::uint8_t flags = Wyr_St::usable_as_number;
    // Only the exact texts 0 and 1 get the special flags; 1.0 or 01 is just a number, and so is
    // any number with an exponent.
    if (text == "0") flags = Wyr_St::false_flags;
    if (text == "1") flags = Wyr_St::true_flags;

    if (at(position_) == coded_exponent) {
        ++position_;
        const bool negative = at(position_) == coded_exponent_minus;
        if (negative || at(position_) == coded_exponent_plus) ++position_;
        int exponent_digits = 0;
        int exponent = 0;
        for (; is_coded_digit(at(position_)); ++position_) {
            // Digits past the second are counted but not added, so the exponent stays at 99 or
            // less however many follow; the count then gives error 10.
            if (++exponent_digits <= exponent_digit_limit) exponent = exponent * 10 + (at(position_) - '0');
        }
        if (exponent_digits == 0) {
            fail(formula_exponent_missing, start, position_ - start);
            return nullptr;
        }
        if (exponent_digits > exponent_digit_limit) {
            fail(formula_exponent_wrong, start, position_ - start);
            return nullptr;
        }
        if (exponent > exponent_limit) {
            fail(formula_exponent_out_of_range, start, position_ - start);
            return nullptr;
        }
        const float power = powers_of_ten[static_cast<std::size_t>(exponent)];
        // Dividing for a negative exponent lets one table of positive powers serve both signs: 2
        // with exponent -3 becomes 2 / 1000 = 0.002.
        value = negative ? value / power : value * power;
        flags = Wyr_St::usable_as_number;
    }
    return std::make_unique<Wyr_St>(static_cast<std::uint16_t>(start), here(), value, flags);
}

std::unique_ptr<Wyraz> formula_parser::function()
{
    const std::uint16_t start = here();
    const auto code = static_cast<std::uint8_t>(at(position_) - coded_function_offset);
    // The end is provisional until the closing parenthesis has been read.
    auto node = std::make_unique<Wyr_Fcja>(start, start, code);
    ++position_;
    for (int i = 0; i < node->count; ++i) {
        // The first argument follows the function byte directly, with no opening parenthesis
        // between them. The parse stops on the comma or closing parenthesis without consuming it,
        // so that the test below can tell which one it was.
        std::unique_ptr<Wyraz> argument = parse(ends_argument, 0);
        if (!argument) return nullptr;
        node->operands[i] = std::move(argument);
        const bool last = i + 1 == node->count;
        // For a function of two arguments, a closing parenthesis after the first gives error 4,
        // and a comma after the second gives error 3.
        if (at(position_) != (last ? ')' : ',')) {
            fail(last ? formula_closing_expected : formula_comma_expected, position_, 1);
            return nullptr;
        }
        ++position_;
    }
    node->end = here();
    return node;
}

// A constant of a main application: application object k & 3 (only 0..2 exist), constant k >> 2.
std::unique_ptr<Wyraz> formula_parser::application_constant(std::uint8_t byte)
{
    // The low two bits choose the application and the rest the constant: k = 6 gives application
    // 2, constant 1.
    const int k = byte - coded_first_quantity;
    const int application = k & 3;
    const int index = k >> 2;
    // Refused before the environment is asked, whose index ranges are 0..2 and 0..7. The byte
    // stays unread, so the caller reports it as unexpected.
    if (application >= formula_main_application_count || index >= formula_application_quantity_count) {
        return nullptr;
    }
    const formula_constant constant = environment_.application_quantity(application, index);
    ++position_;
    return std::make_unique<Wyr_St>(static_cast<std::uint16_t>(position_ - 1), here(), constant.value,
                                    Wyr_St::usable_as_number, environment_.units().record(constant.unit));
}

}  // namespace

parsed_formula parse_formula(std::string_view coded, const formula_environment& environment)
{
    coded = coded.substr(0, coded.find('\0'));
    parsed_formula result;
    // Tested after the cut at the NUL, so bytes behind the terminator do not count towards the
    // limit.
    if (coded.size() > formula_coded_limit) {
        result.error = {formula_too_long, 0, 0};
        return result;
    }
    formula_parser parser(coded, environment);
    result.tree = parser.parse(ends_at_end, 0);
    result.error = parser.error();
    if (result.error) result.tree.reset();
    return result;
}
