// A table of a main screen: its lines, its rows and the clicks on its picture.
#include <algorithm>
#include <array>

#include "model/display/main_screen.h"
#include "model/display/row_codes.h"
#include "model/lcd/lcd.h"
#include "model/texts/device_texts.h"
#include "model/tree/context.h"
#include "model/values/par_kan.h"
#include "model/values/value_names.h"

namespace {

// Where a table's parts stand, by print size.
struct table_geometry {
    int rows;             // rows shown
    int first_line;       // the line above the first row
    int pitch;            // from row to row
    int left_width;       // the inverted column of symbols
    int header_base;      // the base line of the header is one above
    int symbol_x;
    int font;
    int right_line;       // the length of the line right of the rows
    int inverted_height;
    int first_base;       // the base line of the first row
    int units_right;      // a unit ends before this, measured from the left column
};
constexpr table_geometry small_table{5, 9, 11, 25, 7, 12, 0, 55, 54, 17, 115};
constexpr table_geometry large_table{3, 14, 17, 30, 11, 14, 1, 51, 50, 27, 110};
constexpr int table_width = 142;
constexpr int right_line_x = table_width - 1;

constexpr char sigma[] = "\xCD";
constexpr const char* variant_marks[] = {"1", "2", "\xC8", "\xCC"};
constexpr int marks_font_offset = 3;   // fonts 3 and 4 hold the marks of fonts 0 and 1
constexpr std::array<const char*, 5> totaliser_patterns = {"0000000000", "000000000.0", "00000000.00",
                                                           "0000000.000", "000000.0000"};
constexpr std::size_t value_format_count = 5;
constexpr std::uint8_t default_totaliser_format = 0;
constexpr std::uint8_t default_value_format = 1;

const text_ref* print_options()
{
    static const text_ref options[] = {device_ref(text_large), device_ref(text_small), end_ref()};
    return options;
}

// The unit a row shows: a totaliser's own, or the value's.
std::string row_unit(const row_item& item)
{
    if (item.variant == no_variant) return process_value_unit(item.value);
    std::string unit;
    value_unit_text(item.value, unit, current_document->values[static_cast<std::size_t>(item.value)]
                                          .totaliser_units[item.variant]);
    return unit;
}

// The digits a row shows in place of a number: the totaliser's format or the value's, a format out of
// range read as the default.
const char* row_pattern(const row_item& item)
{
    const process_value_entry& entry = current_document->values[static_cast<std::size_t>(item.value)];
    if (item.variant != no_variant) {
        const std::uint8_t f = entry.totaliser_decimals[item.variant];
        return totaliser_patterns[f < totaliser_patterns.size() ? f : default_totaliser_format];
    }
    const std::uint8_t f = entry.display_format;
    const text_ref* formats = number_format_options();
    return formats[f < value_format_count ? f : default_value_format].text();
}

}  // namespace

Par_Tab::Par_Tab(Par_PlanGl& screen, int page)
    : Par_Gr(device_text(text_first_page + page), first_main_table_row + table_row_limit), screen_(screen)
{
    add(main_table_print, new Par_Opcja(device_text(text_print), print_options()));
    for (int r = 0; r < table_row_limit; ++r)
        add(first_main_table_row + r, new Par_Wiersz(screen, static_cast<std::uint8_t>(r)));
}

bool Par_Tab::small_print() const { return static_cast<Par_Opcja*>(child(main_table_print))->value == print_small; }

Par_Wiersz& Par_Tab::row(int r) const { return *static_cast<Par_Wiersz*>(child(first_main_table_row + r)); }

bool Par_Tab::child_available(int i) { return i < first_main_table_row + large_table.rows || small_print(); }

void Par_Tab::name_text(std::string& buffer) { buffer = without_placeholder(name()); }

std::uint8_t Par_Tab::own_help()
{
    current_document->caption = device_text(text_help_table);
    return 1;
}

void Par_Tab::fill()
{
    lcd_buffer& lcd = current_document->lcd;
    const table_geometry& g = small_print() ? small_table : large_table;
    const int application = screen_.selected();

    lcd_clear(lcd);
    for (int k = 0; k <= g.rows; ++k) lcd_horizontal_line(lcd, 0, g.first_line + g.pitch * k, table_width);
    lcd_vertical_line(lcd, right_line_x, g.first_line + 1, g.right_line);
    lcd_rectangle(lcd, 0, g.first_line + 1, g.left_width, g.inverted_height, lcd_rect_invert);

    lcd_set_font(g.font);
    std::string header = application_letter(static_cast<std::uint8_t>(application)) + ".";
    if (Par_Gr* owner = application < application_count ? current_document->groups.applications[application] : nullptr)
        owner->name_text(header);
    lcd_draw_text(lcd, 0, g.header_base - 1, header);

    std::array<row_item, table_row_limit> items{};
    int totaliser_units = 0, value_units = 0;
    for (int r = 0; r < g.rows; ++r) {
        items[r] = shown_row_item(row(r).code, application);
        if (!items[r].shown()) continue;
        int& widest = items[r].variant == no_variant ? value_units : totaliser_units;
        widest = std::max(widest, lcd_text_width(row_unit(items[r])));
    }
    const int both = g.units_right - std::max(totaliser_units, value_units);
    const int value_x = small_print() ? both : g.units_right - value_units;
    const int totaliser_x = small_print() ? both : g.units_right - totaliser_units;

    for (int r = 0; r < g.rows; ++r) {
        const row_item& item = items[r];
        Par_Kan* value = item.shown() ? process_value_object(item.value) : nullptr;
        if (!value) continue;
        const int y = g.first_base + g.pitch * r;
        value->draw_symbol(g.symbol_x, y, static_cast<std::uint8_t>(g.font));
        lcd_set_font(g.font);
        const int units_x = item.variant == no_variant ? value_x : totaliser_x;
        if (item.variant != no_variant) {
            const int mark_x = lcd_draw_text(lcd, 1, y, sigma) + 1;
            lcd_set_font(g.font + marks_font_offset);
            lcd_draw_text(lcd, mark_x, y, variant_marks[item.variant]);
            lcd_set_font(g.font);
        }
        lcd_draw_text(lcd, g.left_width + units_x, y, row_unit(item));
        lcd_draw_centred_text(lcd, g.left_width, y, units_x, row_pattern(item));
    }
}

std::uint8_t Par_Tab::apply()
{
    tree_context& doc = *current_document;
    const table_geometry& g = small_print() ? small_table : large_table;
    if (doc.picture_y < g.first_line) return answer_nothing;
    const int r = (doc.picture_y - g.first_line) / g.pitch;
    if (r >= g.rows) return answer_nothing;
    Par_Wiersz& clicked = row(r);

    if (doc.item_flags & item_secondary) {
        if (shown_row_item(clicked.code, screen_.selected()).shown()) raise_question<cont_ms>(screen_, clicked);
        return answer_nothing;
    }
    const int choice = doc.take_main_screen_choice();
    if (choice == no_main_screen_choice) return answer_nothing;
    // A selected cell that stands for nothing now (the settings changed under it) places nothing; the
    // selection goes all the same.
    if (choice != empty_row_code) clicked.code = static_cast<std::uint8_t>(choice);
    return answer_items_changed;
}
