#include "screens/measurement/system_frame.h"

#include "platform/cell_grid.h"
#include "platform/components.h"
#include "shell/binding/component_names.h"
#include "screens/measurement/systems_layout.h"

namespace {

using K = platform::component_kind;
namespace f = system_field;

// The common part, "ss" standing for the section.
const platform::layout_row system_rows[] = {
    {K::shape, "Shape1", "", 5, 5, 652, 546, -1, "", systems::border},
    // The system column and the panel area, and the upper and the lower panel.
    {K::shape, "Shape2", "", 343, 15, 1, 536, -1, "", systems::border},
    {K::shape, "Shape4", "", 343, 269, 314, 1, -1, "", systems::border},
    {K::label, "lb_ss000000", "", 20, 0, 0, 0, -1, " USTAWIENIA UKŁADU POMIAROWEGO A ", systems::title},
    {K::label, "el_ss000003e", "", 35, 18, 0, 0, -1, "A.", ""},
    {K::edit, "ee_ss000003e", "", 75, 15, 200, 21, 0, "", ""},
    {K::lcd_picture, "ff_ss000004f", "", 15, 41, 320, 160, -1, "", ""},
    {K::button, "gg_ss000005g", "", 75, 206, 200, 25, 1, "WYBIERZ RODZAJ UKŁADU", ""},
    {K::cell_grid, "hh_ss000002h", "", 15, 561, 124, 44, -1, "", "cols=3;rows=1;col-width=40;row-height=40;lines=vertical"},
    {K::memo, "aa_ss000001a", "", 145, 561, 512, 49, -1, "", systems::intro_memo},
};

constexpr int label_drop = 3;    // a caption label stands 3 pixels lower than its 21-pixel control
constexpr int unit_gap = 4;      // a unit label starts 4 pixels right of its edit
constexpr int title_rise = 6;    // a title (13 high) stands across the rule it is centred over

}  // namespace

system_frame::system_frame(screen_window& child, sett& model, int section, const system_variant& variant)
    : section_frame(child, model, section, {system_rows, variant.rows}, {.fits_window = true}), variant_(variant)
{
    resize(frame_width, frame_height);
    auto* selector = platform::find_component_as<platform::cell_grid>(
        this, QString::fromStdString(control_name('h', {std::uint8_t(section), 0, 0, common_field::system_selector})));
    if (selector) {
        selector->set_cell_cursor(Qt::PointingHandCursor);
        selector->set_vertical_center(variant.centred_cells);
    }
}

void system_frame::fill(const system_control& control)
{
    fill_control(control_name(control.kind, {std::uint8_t(section()), 0, 0, control.field}).c_str());
}

void system_frame::refresh_frame()
{
    fill_control(names::title(section()).c_str());
    for (const system_control& control : {system_control{'a', common_field::intro}, {'f', f::picture}, {'g', f::installation}})
        fill(control);
    for (const system_control& control : variant_.edits)
        fill(control);
    fill({'h', common_field::system_selector});
    for (const system_control& control : variant_.choices)
        fill(control);
}

void system_frame::fill_grid(platform::cell_grid& grid)
{
    const byte_list layout = model.get_grid_layout();
    if (layout.empty())
        return;
    const fill_rules rules{.style = variant_.centred_cells ? common_cells : uncentred_cells,
                           .reset_every_cell = true,
                           .text_always_enabled = true,
                           .cursor_untouched = true,
                           .columns_follow_cell_count = true};
    fill_cells(grid, rules, layout[0], [](int index, int& row, int& column) {
        row = index < 8 ? 0 : 1;
        column = index < 8 ? index : index - 8;
        return true;
    });
}

void add_system_edit(generated_rows& rows, std::uint8_t section, std::uint8_t field, int label_left, int left, int top,
                     int width, int tab_order, const char* caption, bool unit)
{
    const item_id id{section, 0, 0, field};
    rows.add(K::label, companion_name('e', 'l', id), label_left, top + label_drop, 0, 0, -1, caption);
    rows.add(K::edit, control_name('e', id), left, top, width, 21, tab_order);
    if (unit)
        rows.add(K::label, companion_name('e', 'u', id), left + width + unit_gap, top + label_drop, 0, 0, -1);
}

void add_system_list(generated_rows& rows, std::uint8_t section, std::uint8_t field, int label_left, int left, int top,
                     int width, int tab_order, const char* caption)
{
    const item_id id{section, 0, 0, field};
    rows.add(K::label, companion_name('d', 'l', id), label_left, top + label_drop, 0, 0, -1, caption);
    rows.add(K::combo_box, control_name('d', id), left, top, width, 21, tab_order);
}

void add_system_check(generated_rows& rows, std::uint8_t section, std::uint8_t field, int left, int top, int width,
                      int tab_order, const char* caption)
{
    rows.add(K::check_box, control_name('c', {section, 0, 0, field}), left, top, width, 17, tab_order, caption);
}

void add_rule(generated_rows& rows, const char* name, int left, int top, int width, int height)
{
    rows.add(K::shape, name, left, top, width, height, -1, {}, systems::border);
}

void add_title(generated_rows& rows, const char* name, int rule_top, const char* caption)
{
    rows.add(K::label, name, 20, rule_top - title_rise, 0, 0, -1, caption, systems::title);
}

void add_reference_block(generated_rows& rows, const reference_block& block, int tab_order)
{
    // The system column's rule and the two sub-columns of the pressure and temperature pair.
    add_rule(rows, "Shape7", 15, block.rule_top, 320, 1);
    add_title(rows, block.title_label, block.rule_top, " WARUNKI ODNIESIENIA ");
    if (block.divider)
        add_rule(rows, "Shape8", 181, block.pair_top - 7, 1, 35);
    add_system_edit(rows, block.section, f::reference_pressure, 15, 79, block.pair_top, 60, tab_order++, "Pref");
    add_system_edit(rows, block.section, f::reference_temperature, 189, 258, block.pair_top, 60, tab_order++, "Tref");
    int top = 464;
    for (std::uint8_t field : block.properties) {
        const char* caption = field == f::reference_state      ? "Stan skupienia"
                              : field == f::reference_enthalpy ? "Entalpia abs."
                              : field == f::reference_density  ? "Gęstość"
                                                               : "Gęstość gazu";
        // The state of matter is a word and has no unit.
        add_system_edit(rows, block.section, field, 15, 156, top, 121, tab_order++, caption, field != f::reference_state);
        top += 27;
    }
}
