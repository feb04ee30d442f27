#include "screens/measurement/tfr_sekcja_24.h"

namespace {

using K = platform::component_kind;
namespace f = system_field;
constexpr std::uint8_t section = Tfr_sekcja_24::section_number;

const system_variant& variant()
{
    static const generated_rows rows = [] {
        generated_rows r;
        add_system_edit(r, section, f::water_pressure, 15, 164, 236, 121, 2, "Ciśnienie wody");
        // Steam saturation: detection and margin left of the rule, alarm, control and events right of it.
        // The rule stands further left than designed: the lists start right of the longest translation
        // of their captions ("Commande", "Sterowanie") and are wider than designed, up to the panel's
        // rule, for the alarm's "Message only" needs up to 78 pixels ("Tylko komunikat").
        constexpr int rule = 166, right_column = rule + 6, lists = right_column + 58, list_width = 108;
        add_rule(r, "Shape5", 15, 269, 320, 1);
        add_title(r, "Label1", 269, " NASYCENIE PARY ");
        add_rule(r, "Shape6", rule, 278, 1, 126);
        add_system_check(r, section, f::saturation_detect, 15, 281, rule - 20, 3, "Wykrywanie");
        add_system_edit(r, section, f::saturation_margin, 15, 87, 306, 60, 4, "Nadwyżka");
        add_system_list(r, section, f::saturation_alarm, right_column, lists, 279, list_width, 5, "Sygnalizacja");
        add_system_list(r, section, f::saturation_control, right_column, lists, 306, list_width, 6, "Sterowanie");
        r.add(K::label, "Label2", right_column, 332, 0, 0, -1, "Rejestrowane zdarzenia");
        add_system_check(r, section, f::record_saturation, right_column, 349, 150, 7, "Nasycenie");
        add_system_check(r, section, f::record_superheating, right_column, 366, 150, 8, "Przegrzanie");
        add_system_check(r, section, f::saturation_text, right_column, 383, 150, 9, "Wyślij SMS");
        add_reference_block(r,
                            {section, 414, "Label3", 431, true,
                             {f::reference_state, f::reference_enthalpy, f::reference_density}},
                            10);
        return r;
    }();
    static const system_variant made{
        rows,
        {{'e', f::name}, {'e', f::water_pressure}, {'e', f::saturation_margin}, {'e', f::reference_pressure},
         {'e', f::reference_temperature}, {'e', f::reference_state}, {'e', f::reference_enthalpy},
         {'e', f::reference_density}},
        {{'c', f::saturation_detect}, {'c', f::record_saturation}, {'c', f::record_superheating},
         {'c', f::saturation_text}, {'d', f::saturation_alarm}, {'d', f::saturation_control}},
        true};
    return made;
}

}  // namespace

Tfr_sekcja_24::Tfr_sekcja_24(screen_window& child, sett& model) : system_frame(child, model, section_number, variant()) {}
