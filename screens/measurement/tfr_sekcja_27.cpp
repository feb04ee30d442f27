/*
 * Hands system_frame a variant without rows of its own, with the name as its single field.
 */
#include "screens/measurement/tfr_sekcja_27.h"

namespace {

const system_variant& variant()
{
    static const system_variant made{{}, {{'e', system_field::name}}, {}};
    return made;
}

}  // namespace

Tfr_sekcja_27::Tfr_sekcja_27(screen_window& child, sett& model) : system_frame(child, model, section_number, variant()) {}
