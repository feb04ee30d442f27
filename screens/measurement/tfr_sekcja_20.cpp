#include "screens/measurement/tfr_sekcja_20.h"

#include "model/sett_fields_systems.h"
#include "screens/generated_rows.h"
#include "screens/measurement/systems_layout.h"

namespace {

using K = platform::component_kind;
constexpr std::uint8_t section = Tfr_sekcja_20::section_number;
constexpr int frame_width = 1023, frame_height = 289;

namespace f = systems_screen_field;

constexpr item_id item(int instance, std::uint8_t field)
{
    return {section, 0, std::uint8_t(instance), field};
}

const platform::layout_row frame_rows[] = {
    {K::shape, "Shape1", "", 5, 5, 1013, 236, -1, "", systems::border},
    // The middle column's border, as high as the outer one.
    {K::shape, "Shape2", "", 340, 5, 341, 236, -1, "", systems::border},
    {K::label, "Label1", "", 20, 0, 0, 0, -1, " UKŁADY POMIAROWE ", systems::title},
};

// Each system's column: caption label and name, picture, configurator button.
const generated_rows& column_rows()
{
    static const generated_rows rows = [] {
        generated_rows made;
        add_twin_columns(made, {15, 350, 687}, [](generated_rows& r, int x, int i) {
            r.add(K::label, companion_name('e', 'l', item(i, f::name)), x + 20, 18, 0, 0, -1,
                  std::string(1, systems::letter(i, false)) + ".");
            r.add(K::edit, control_name('e', item(i, f::name)), x + 60, 15, 200, 21, (i - 1) * 2);
            r.add(K::lcd_picture, control_name('f', item(i, f::picture)), x, 41, 320, 160, -1);
            r.add(K::button, control_name('g', item(i, f::installation)), x + 60, 206, 200, 25, (i - 1) * 2 + 1,
                  "WYBIERZ RODZAJ UKŁADU");
        });
        return made;
    }();
    return rows;
}

const std::string intro_memo = control_name('a', item(0, common_field::intro));
const platform::layout_row memo_rows[] = {
    {K::memo, intro_memo.c_str(), "", 0, frame_height - systems::memo_height, frame_width, systems::memo_height, -1, "",
     systems::intro_memo},
};

}  // namespace

Tfr_sekcja_20::Tfr_sekcja_20(screen_window& child, sett& model)
    : section_frame(child, model, section_number, {frame_rows, column_rows(), memo_rows}, {})
{
    resize(frame_width, frame_height);
}

void Tfr_sekcja_20::refresh_frame()
{
    for (const auto& [kind, field] : {std::pair<char, std::uint8_t>{'e', f::name}, {'f', f::picture}, {'g', f::installation}})
        for (int i = 1; i <= 3; ++i)
            fill_control(control_name(kind, item(i, field)).c_str());
    fill_control(intro_memo.c_str());
}
