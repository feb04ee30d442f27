/*
 * Builds the gas system's variant once and passes it to system_frame by reference, so it has to be
 * static. Fields stand in two lists by kind: five values and the name under 'e', the gas under
 * 'd'.
 */
#include "screens/measurement/tfr_sekcja_26.h"

namespace {

namespace f = system_field;
constexpr std::uint8_t section = Tfr_sekcja_26::section_number;

const system_variant& variant()
{
    static const generated_rows rows = [] {
        generated_rows r;
        add_system_list(r, section, f::gas, 15, 87, 236, 198, 2, "Gaz");
        // Starts further right than the list but ends level with it: 164 + 121 = 285 = 87 + 198.
        add_system_edit(r, section, f::gas_pressure, 15, 164, 268, 121, 3, "Ciśn. gazu");
        add_system_edit(r, section, f::gas_temperature, 15, 164, 293, 121, 4, "Temp. gazu");
        add_reference_block(r, {section, 412, "Label1", 429, false, {f::gas_density}}, 5);
        return r;
    }();
    static const system_variant made{
        rows,
        {{'e', f::name}, {'e', f::reference_pressure}, {'e', f::reference_temperature}, {'e', f::gas_density},
         {'e', f::gas_pressure}, {'e', f::gas_temperature}},
        {{'d', f::gas}}};
    return made;
}

}  // namespace

Tfr_sekcja_26::Tfr_sekcja_26(screen_window& child, sett& model) : system_frame(child, model, section_number, variant()) {}
