// Every section's fields by name, and which fields a section has: a frame binds only fields of its
// section, which the frames' check walks through `section_has_field`.
#pragma once

#include "model/sett_fields_common.h"
#include "model/sett_fields_dialogs.h"
#include "model/sett_fields_functions.h"
#include "model/sett_fields_inputs.h"
#include "model/sett_fields_main_screen.h"
#include "model/sett_fields_media_admin.h"
#include "model/sett_fields_systems.h"
#include "model/sett_fields_values.h"

// Whether section `section` has a field family: the section frames and the pop-ups' dialogs.
constexpr bool section_has_fields(int section) { return section >= 20 && section <= 63; }

// Whether field `f` is one of section `section`'s (the fields every section shares included).
constexpr bool section_has_field(int section, int f)
{
    if (common_field::exists(f)) return true;
    switch (section) {
    case 20: return systems_screen_field::exists(f);
    case 22: return systems_results_field::exists(f);
    case 24: case 25: case 26: case 27: return system_field::exists(f);
    case 28: case 30: case 45: case 46: return flow_element_field::exists(f);
    case 29: case 31: return flow_formula_field::exists(f);
    case 32: return results_field::exists(f);
    case 33: return value_screens_field::exists(f);
    case 34: case 35: case 36: case 37: case 38: return value_field::exists(f);
    case 39: return threshold_field::exists(f);
    case 40: return totaliser_field::exists(f);
    case 41: return assignment_field::exists(f);
    case 42: return input_field::exists(f);
    case 49: return text_message_field::exists(f);
    case 50: return relay_field::exists(f);
    case 52: return archive_field::exists(f);
    case 53: return main_screen_field::exists(f);
    case 54: return other_settings_field::exists(f);
    case 55: return media_field::exists(f);
    case 56: return admin_field::exists(f);
    case 57: return configurator_field::exists(f);
    case 58: return new_value_field::exists(f);
    case 59: return formula_field::exists(f);
    case 60: case 61: case 62: case 63: return password_field::exists(f);
    default: return false;
    }
}
