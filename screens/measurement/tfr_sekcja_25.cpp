/*
 * Describes what this system adds to the shared system frame and hands it to system_frame as one
 * variant, built on first use. The rows place the controls, and the list after them names the edit
 * fields, among them a name field that has no row here.
 */
#include "screens/measurement/tfr_sekcja_25.h"

namespace {

namespace f = system_field;
constexpr std::uint8_t section = Tfr_sekcja_25::section_number;

const system_variant& variant()
{
    static const generated_rows rows = [] {
        generated_rows r;
        add_system_edit(r, section, f::water_pressure, 15, 164, 236, 121, 2, "Ciśnienie wody");
        add_system_edit(r, section, f::steam_dryness, 15, 164, 262, 121, 3, "Suchość pary nasyc.");
        // The closing 4 carries on the numbering of the two edits above, 2 and 3.
        add_reference_block(r,
                            {section, 412, "Label1", 429, true,
                             {f::reference_state, f::reference_enthalpy, f::reference_density}},
                            4);
        return r;
    }();
    static const system_variant made{
        rows,
        {{'e', f::name}, {'e', f::water_pressure}, {'e', f::reference_pressure}, {'e', f::reference_temperature},
         {'e', f::reference_state}, {'e', f::reference_enthalpy}, {'e', f::reference_density}, {'e', f::steam_dryness}},
        {}};
    return made;
}

}  // namespace

Tfr_sekcja_25::Tfr_sekcja_25(screen_window& child, sett& model) : system_frame(child, model, section_number, variant()) {}
