/*
 * Turns the text of a user medium or characteristic file into a name, a medium's symbol and tables
 * of points, or into the code of the first refusal. One reader moves a single position forward
 * through keyword, name, symbol and tables; each stage starts where the last one stopped, and a
 * nonzero answer ends the reading. Within the tables each number is taken at once as an x or a y,
 * and the checks on a whole table wait until it ends.
 */
#include "model/file/media_definition.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "model/texts/text_ops.h"

namespace {

// NUL is not a blank, so one before the "#" makes the keyword fail.
bool is_blank(std::uint8_t c) { return c >= 1 && c <= 32; }
bool is_digit(std::uint8_t c) { return c >= '0' && c <= '9'; }
// Underscores and bytes from 128 up count as letters, so they can be part of a name and may not
// follow the keyword.
bool is_letter(std::uint8_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 128; }
bool is_name_character(std::uint8_t c) { return is_letter(c) || is_digit(c); }
// A "-" does not continue a number, and neither does an "e": "1e5" is split into "1" and "5".
bool continues_number(std::uint8_t c) { return is_digit(c) || c == ',' || c == '.'; }

class definition_reader {
public:
    definition_reader(std::span<const std::uint8_t> file, bool medium, const media_name_check& check_name,
                      const media_number_scales& scales)
        : file_(file), medium_(medium), check_name_(check_name), scales_(scales)
    {
    }

    media_definition read()
    {
        result_.refusal = keyword();
        if (!result_.refusal) result_.refusal = name();
        if (!result_.refusal && medium_) result_.refusal = symbol();
        if (!result_.refusal) result_.refusal = tables();
        // The result is moved out, so a reader serves for one call.
        return std::move(result_);
    }

private:
    bool at_end() const { return at_ >= file_.size(); }
    std::uint8_t peek() const { return file_[at_]; }

    // "#" after any blanks, then the keyword, which no letter may follow.
    int keyword()
    {
        const int refusal = medium_ ? refusal_medium_keyword : refusal_characteristic_keyword;
        while (!at_end() && is_blank(peek())) ++at_;
        if (at_end() || peek() != '#') return refusal;
        ++at_;
        static constexpr std::string_view medium_keywords[] = {"medium"};
        static constexpr std::string_view characteristic_keywords[] = {"chka", "char"};
        const std::span<const std::string_view> keywords =
            medium_ ? std::span<const std::string_view>(medium_keywords) : characteristic_keywords;
        const auto rest = file_.subspan(at_);
        const auto found = std::find_if(keywords.begin(), keywords.end(), [&](std::string_view k) {
            return rest.size() >= k.size() && std::equal(k.begin(), k.end(), rest.begin());
        });
        if (found == keywords.end()) return refusal;
        at_ += found->size();
        // "#medium1" passes and the name then starts at the 1, while "#mediums" is refused.
        return !at_end() && is_letter(peek()) ? refusal : media_accepted;
    }

    // The first run of letters and digits; the character after it is consumed.
    int name()
    {
        while (!at_end() && !is_name_character(peek())) ++at_;
        std::string name;
        // Counts on past the limit while the string stops growing, so a name that is too long is
        // refused and not cut short.
        std::size_t length = 0;
        for (; !at_end() && is_name_character(peek()); ++at_, ++length)
            if (length < media_name_limit) name += static_cast<char>(peek());
        if (!at_end()) ++at_;
        if (length == 0 || length > media_name_limit) return refusal_name;
        if (check_name_)
            if (const int refusal = check_name_(name)) return refusal;
        result_.name = std::move(name);
        return media_accepted;
    }

    // The next letter, one of the medium letters, and no letter right after it.
    int symbol()
    {
        while (!at_end() && !is_letter(peek())) ++at_;
        if (at_end()) return refusal_symbol;
        const std::uint8_t letter = file_[at_++];
        // The test for 128 leaves only ASCII letters for strchr. It would also find the NUL that
        // ends the string, but the search above stops only at letters.
        if (letter >= 128 || !std::strchr(media_symbols, letter)) return refusal_symbol;
        if (!at_end() && is_letter(peek())) return refusal_symbol;
        result_.symbol = letter;
        return media_accepted;
    }

    // Numbers, x and y in turn; "#" ends a table once the file has given a number, the end of the file
    // ends the last.
    int tables()
    {
        const int table_count = medium_ ? 2 : 1;
        while (table_ < table_count) {
            // Reaching the end of the file closes the current table and settles the answer,
            // whether or not more tables were due.
            if (at_end()) return end_table(true);
            const std::uint8_t c = peek();
            if (c == '#') {
                ++at_;
                // The flag is not reset between tables: any "#" before the first number is
                // skipped, but after it two in a row give a medium an empty second table, refused
                // for too few points.
                if (!any_number_) continue;
                if (const int refusal = end_table(false)) return refusal;
            } else if (is_digit(c) || c == '-') {
                const std::size_t start = at_++;
                while (!at_end() && continues_number(peek())) ++at_;
                const auto text = file_.subspan(start, at_ - start);
                // The character that ends a number goes with it, but a "#" still ends the table.
                if (!at_end() && peek() != '#') ++at_;
                if (const int refusal = take_number(text)) return refusal;
            } else {
                ++at_;
            }
        }
        return media_accepted;
    }

    int take_number(std::span<const std::uint8_t> text)
    {
        // A "-" without digits ("-", "-.") is no number.
        if (std::none_of(text.begin(), text.end(), is_digit)) return media_accepted;
        if (text.size() > media_number_limit) return refusal_number_length;
        any_number_ = true;
        const float value =
            parse_number(std::string_view(reinterpret_cast<const char*>(text.data()), text.size())).value;
        // An even count means an x: "10 2 20 3" in a characteristic gives (10, 2) and (20, 3).
        if (numbers_++ % 2 == 0) {
            const float x = medium_ ? scales_.temperature.apply(value) : value;
            // The order is checked after scaling and must rise strictly; written this way, the
            // test also refuses a NaN.
            if (has_previous_ && !(x > previous_x_)) return refusal_order;
            previous_x_ = x;
            has_previous_ = true;
            return media_accepted;
        }
        float y = value;
        if (medium_) y = (table_ == 0 ? scales_.density : scales_.enthalpy).apply(value);
        if (medium_ && table_ == 0 && y < 0) return refusal_negative_density;
        // Points past the limit are counted but not kept, which bounds the memory while the count
        // still shows how many the file gave.
        if (result_.tables[table_].size() < media_point_limit) result_.tables[table_].push_back({previous_x_, y});
        ++result_.points[table_];
        return media_accepted;
    }

    int end_table(bool by_end_of_file)
    {
        // Comes before the test for a missing y, so a medium file that ends in its first table
        // gets this refusal even with an odd count.
        if (medium_ && table_ == 0 && by_end_of_file) return refusal_one_table;
        if (numbers_ % 2 != 0) return medium_ ? refusal_incomplete_medium : refusal_incomplete_characteristic;
        if (result_.points[table_] < 2) return refusal_few_points;
        ++table_;
        // The next table starts with an x again, which may be lower than the last one of the table
        // before.
        numbers_ = 0;
        has_previous_ = false;
        return media_accepted;
    }

    std::span<const std::uint8_t> file_;
    bool medium_;
    // Held by reference, as are the scales, so the caller's objects must outlive the reader.
    const media_name_check& check_name_;
    const media_number_scales& scales_;
    std::size_t at_ = 0;
    media_definition result_;
    int table_ = 0;
    std::size_t numbers_ = 0;   // of the current table
    bool any_number_ = false;
    bool has_previous_ = false;
    float previous_x_ = 0;
};

}  // namespace

media_definition read_media_definition(std::span<const std::uint8_t> file, bool medium,
                                       const media_name_check& check_name, const media_number_scales& scales)
{
    return definition_reader(file, medium, check_name, scales).read();
}
