/*
 * Draws the schematic of an installation into an LCD buffer: one pipe across the screen for a
 * single point, or two pipes joined by a loop on the right. Each pipe gets its medium name, flow
 * arrow and measuring symbols, and texts below tell which quantities are taken as nominal. The
 * drawing font is a shared setting that the steps switch as they go, so each sets the font it
 * needs and small_font is restored at the end.
 */
#include "model/applications/installation_picture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/applications/par_gaz.h"
#include "model/applications/par_uklp.h"
#include "model/applications/user_media.h"
#include "model/params/par_liczba.h"
#include "model/texts/device_texts.h"

namespace {

// These rows, loop_x and pipe_gap are tied to the literal coordinates in loop(): the pipe lines
// lie at 17 and 27 and at 51 and 61, just where the loop's left side is open.
constexpr int top_row = 17;
constexpr int bottom_row = 51;
constexpr int middle_row = 34;
constexpr int loop_x = 137;
constexpr int pipe_gap = 10;   // between a pipe's two lines

enum symbol_number : int {
    arrow_right = 43,
    arrow_left = 44,
    pressure_gauge = 73,
    flowmeter = 74,
    thermometer = 75,
    exchanger_element = 76,
    second_flowmeter = 78,
};

enum font_number : int { small_font = 0, marks_font = 3 };

constexpr char delta = '\xC4';
constexpr char compact_p = '\xF0';
constexpr std::uint8_t gas_other = 9;   // "Other ...": the gas has no name of its own
constexpr int french = 2;

// The flow arrow of a row: to the right, to the left, or none before the heating question is answered.
enum arrow : int { arrow_to_right = 0, arrow_to_left = 1, arrow_none = 2 };

// A symbol waiting to be drawn. A row collects its symbols first because their order, and with it
// the starting x, depends on the flow direction.
struct measuring_symbol {
    int icon;
    int letter_offset;   // the symbol's letter follows the icon this far on
    int first_x;         // where the row's symbols start when this one is drawn first
    std::string letter;
    std::string subscript;
    bool marked;
};

std::string medium_name(const installation_record& d, int point, Par_UklP* application)
{
    const std::uint8_t code = point_medium(d, point);
    // A gas chosen in the application goes before the table's general gas name; "Other ..." or an
    // empty name falls through to the table, and a code outside the table to the user media.
    if (application && is_gas(code) && application->gas()->value != gas_other) {
        std::string name;
        application->gas()->value_text(name, 0);
        if (!name.empty()) return name;
    }
    if (const medium* m = medium_of(code)) return device_text(m->name_text);
    const media_entry* user = user_medium_of(code);
    return user ? user_medium_name(*user) : std::string();
}

std::string value_text_of(Par_UklP& application, main_application_child child)
{
    std::string text;
    application.number_child(child)->value_text(text, 2);
    return text;
}

class picture {
public:
    picture(lcd_buffer& lcd, const installation_record& d, Par_UklP* application)
        : lcd_(lcd), d_(d), application_(application)
    {
    }

    void draw()
    {
        lcd_set_font(small_font);
        lcd_clear(lcd_);
        // Without a medium the screen stays cleared.
        if (d_.code == no_medium) return;
        if (d_.arrangement == 0) {
            row(0, arrow_to_right, middle_row, lcd_width);
        } else {
            loop();
            for (int r = 0; r < 2; ++r) {
                const int point = d_.option != 0 ? r : 1 - r;   // cooling draws the return line on top
                // Heating sends the top row right and the bottom row left. Cooling and
                // steam-generating do the reverse, so in cooling point 0, drawn at the bottom,
                // still flows towards the loop.
                const arrow a = d_.option == 3                 ? arrow_none
                                : (d_.option == 1) == (r == 1) ? arrow_to_left
                                                               : arrow_to_right;
                row(point, a, r == 0 ? top_row : bottom_row, loop_x);
            }
            if (d_.arrangement == 2) {
                lcd_draw_symbol(lcd_, 117, top_row, second_flowmeter);
                lcd_draw_symbol(lcd_, 117, bottom_row, second_flowmeter);
            }
        }
        bottom_texts();
        lcd_set_font(small_font);
    }

private:
    // The loop joining the two rows on the right, with the heat exchanger unless the loop generates steam.
    void loop()
    {
        // The left side is drawn in three pieces, y 10 to 17, 27 to 51 and 61 to 68, leaving the
        // two pipe mouths open.
        lcd_horizontal_line(lcd_, loop_x, 9, 19);
        lcd_horizontal_line(lcd_, loop_x, 69, 19);
        lcd_vertical_line(lcd_, 155, 10, 59);
        lcd_vertical_line(lcd_, loop_x, 10, 8);
        lcd_vertical_line(lcd_, loop_x, 27, 25);
        lcd_vertical_line(lcd_, loop_x, 61, 8);
        // Option 3, not yet answered, still shows the exchanger.
        if (d_.option == 2) return;
        for (int y : {19, 33, 47}) lcd_draw_symbol(lcd_, 143, y, exchanger_element);
        lcd_horizontal_line(lcd_, 144, 17, 16);
        lcd_horizontal_line(lcd_, 143, 18, 17);
        lcd_horizontal_line(lcd_, 144, 62, 16);
        lcd_horizontal_line(lcd_, 143, 61, 17);
    }

    void row(int point, arrow a, int y, int right_end)
    {
        lcd_horizontal_line(lcd_, 0, y, right_end);
        lcd_horizontal_line(lcd_, 0, y + pipe_gap, right_end);

        const std::string name = medium_name(d_, point, application_);
        const bool french_set = device_language() == french;
        const int fits = french_set ? 74 : 68;
        const int width = lcd_text_width(name);
        // A name too long for its space moves left so that its right edge stays put: 80 wide with
        // 68 available starts at 58 and ends at 138.
        lcd_draw_text(lcd_, width < fits ? 70 : 70 + fits - width, y + 8, name);

        if (a == arrow_to_left) lcd_draw_symbol(lcd_, 0, y + 8, arrow_left);
        if (a == arrow_to_right) lcd_draw_symbol(lcd_, 5, y + 8, arrow_right);

        // Without a direction the supply and return marks would say nothing yet, so a blank takes
        // their place.
        const char mark = a == arrow_none ? ' ' : point_medium_mark(d_, point);
        const std::uint8_t code = point_medium(d_, point);
        const medium* m = medium_of(code);
        std::vector<measuring_symbol> symbols;
        // Pressure is shown at point 0 only. Its mark appears for a single point, or for steam
        // (codes 0 to 2) paired with water of code 4.
        if (point == 0 && m && m->pressure == measured)
            symbols.push_back({pressure_gauge, 16, 2, "p", "", d_.arrangement == 0 || (d_.code <= 2 && d_.second == 4)});
        const std::uint8_t flow = point_flow(d_, point);
        // A closed loop has one flow, so its mass flow needs no mark to tell it from another.
        const bool flow_marked = !(flow == flow_mass_meter && d_.arrangement == 1);
        if (flow == flow_mass_meter) symbols.push_back({flowmeter, 12, 10, "q", "m", flow_marked});
        if (flow == flow_volume_meter) symbols.push_back({flowmeter, 12, 10, "q", "v", flow_marked});
        if (flow == flow_differential_pressure)
            symbols.push_back({flowmeter, 12, 10, std::string(1, delta), std::string(1, compact_p), flow_marked});
        // A user medium at point 0 puts a thermometer on both rows. Codes 2 and 5 together measure
        // a single temperature, which therefore goes unmarked.
        if (d_.code > no_medium || (m && m->temperature == measured))
            symbols.push_back({thermometer, 6, 8, "T", "", !(d_.code == 2 && d_.second == 5)});
        // Symbols are collected as pressure, flow, temperature; a row that does not run to the
        // right shows them in the opposite order.
        if (a != arrow_to_right) std::reverse(symbols.begin(), symbols.end());

        // Only the first symbol uses its own start; the rest follow from the running x. A leading
        // pressure gauge stands at 2 and its letter at 18.
        int x = symbols.empty() ? 0 : symbols.front().first_x;
        for (const measuring_symbol& s : symbols) {
            lcd_draw_symbol(lcd_, x, y, s.icon);
            x += s.letter_offset;
            lcd_set_font(small_font);
            x = lcd_draw_text(lcd_, x, y - 6, s.letter) + 1;
            lcd_set_font(marks_font);
            lcd_draw_text(lcd_, x, y - 6, s.subscript);
            if (s.marked && mark) lcd_draw_text(lcd_, x, y - 7, std::string(1, mark));
            x += 9;
        }
        lcd_set_font(small_font);
    }

    void text(int y, const std::string& t) { lcd_draw_text(lcd_, 0, y, t); }

    void bottom_texts()
    {
        lcd_set_font(small_font);
        // Code 5 at point 1 has neither pressure nor temperature measured, so the boiling
        // condensate text replaces the water pressure line.
        if (d_.second == 5) {
            if (device_language() == french) {
                text(69, "Condensat est dans");
                text(78, "la temperature d'ebullition.");
            } else {
                text(77, device_text(text_condensate_boiling));
            }
        } else if (d_.code == 4 || d_.second == 4) {
            // The configurator may draw with no application, and then only the label can be shown,
            // without a value.
            if (application_)
                text(77, device_text(text_water_pressure) + value_text_of(*application_, app_nominal_water_pressure));
            else
                text(77, device_text(text_water_pressure_nominal));
        }
        if (!application_) return;
        if (d_.code == 10 || d_.code == 12)
            text(d_.code == 10 ? 67 : 77,
                 device_text(text_gas_pressure) + value_text_of(*application_, app_nominal_gas_pressure));
        if (d_.code == 10 || d_.code == 11)
            text(77, device_text(text_gas_temperature) + value_text_of(*application_, app_nominal_gas_temperature));
    }

    lcd_buffer& lcd_;
    // Held by reference, which suffices because a picture lives for one draw() call.
    const installation_record& d_;
    Par_UklP* application_;
};

}  // namespace

void draw_installation_picture(lcd_buffer& lcd, const installation_record& d, Par_UklP* application)
{
    picture(lcd, d, application).draw();
}
