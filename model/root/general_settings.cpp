/*
 * Defines settings whose limits, defaults or value follow the unit system of the current document.
 * The pressure limits are fixed on construction while reset() asks again, so the unit system must
 * be set before the tree is built.
 */
#include "model/root/general_settings.h"

#include "model/params/unit_names.h"
#include "model/texts/device_texts.h"
#include "model/tree/context.h"

namespace {

bool imperial() { return current_document->imperial; }

}  // namespace

Par_CisnNorm::Par_CisnNorm()
    : Par_Liczba(device_text(text_barom_pres), unit_code_of("kPa"), 5, selectable_decimals, imperial() ? 0.5f : 50.0f,
                 imperial() ? 1.1f : 110.0f)
{
}

void Par_CisnNorm::reset()
{
    value = 0;
    number = imperial() ? 1.0f : 101.33f;
    decimals = imperial() ? 4 : 2;
}

Par_UnitSet::Par_UnitSet() : Par_Opcja("Imperial units", no_yes_options()) {}

void Par_UnitSet::reset() { value = imperial() ? 1 : 0; }

Par_Opcja* make_daylight_saving()
{
    // Static because the parameter keeps the pointer after this function returns.
    static const text_ref options[] = {device_ref(text_auto_adjust), device_ref(text_not_used), end_ref()};
    return new Par_Opcja(device_text(text_dst), options);
}
