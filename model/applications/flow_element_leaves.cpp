/*
 * Implements three leaves of a differential-pressure flow element: the option list of its type, a
 * thermal expansion coefficient and a six-digit characteristic code. The type decides the letter
 * of the codes, and the medium at the element's point decides which types are offered. The code
 * leaf shows itself through the current document's caption and value text and takes its input from
 * the document's entered text, so a current document must be set before it is filled or applied.
 */
#include "model/applications/flow_element_leaves.h"

#include <algorithm>
#include <cstring>

#include "model/applications/flow_element_limits.h"
#include "model/applications/par_zwezka.h"
#include "model/params/unit_names.h"
#include "model/texts/device_texts.h"
#include "model/tree/context.h"
#include "model/units/unit_table.h"

namespace {

// Digits in a code and also the bytes it takes in the image, where no terminator is stored.
constexpr int code_length = 6;

// The position of an entry is its flow_element_type number, 0 to 11, so the order here must follow
// that enum; end_ref() closes the list.
const text_ref* type_options()
{
    static const text_ref options[] = {fixed_ref("TERVIN"), fixed_ref("KORVEX"), device_ref(text_orifice_flange_taps),
                                       device_ref(text_orifice_d_d_2), device_ref(text_orifice_corner_taps),
                                       device_ref(text_isa1932_nozzle), device_ref(text_long_radius_nozzle),
                                       device_ref(text_venturi_nozzle), device_ref(text_venturi_tube_cast),
                                       device_ref(text_venturi_tube_mach), device_ref(text_venturi_tube_rough),
                                       device_ref(text_square_root_approx), end_ref()};
    return options;
}

// "Other..." (the number in force), then the materials.
const text_ref* expansion_options()
{
    // Position n here selects material_coefficients[n], so both lists must grow together and in
    // the same order.
    static const text_ref options[] = {device_ref(text_other_flow_element), device_ref(text_acid_resist_steel),
                                       device_ref(text_carbon_steel), device_ref(text_stainless_steel),
                                       device_ref(text_cast_iron), device_ref(text_brass), fixed_ref("Aluminium"),
                                       end_ref()};
    return options;
}

// The coefficients of the materials in 1/K, by option.
constexpr double material_coefficients[] = {0, 16.7e-6, 11.2e-6, 10.0e-6, 10.6e-6, 20.0e-6, 22.4e-6};
// The 0 at this index is never used as a coefficient: take_material() returns before reading it.
constexpr std::uint8_t other_material = 0;

}  // namespace

Par_TypZw::Par_TypZw(Par_Zwezka& element)
    : Par_Opcja(device_text(text_flow_element_type), type_options()), element_(element)
{
}

bool Par_TypZw::report_line(std::string& buffer)
{
    std::string text;
    if (value == type_square_root)
        text = device_text(text_square_root_report);
    else
        value_text(text, 2);
    buffer = std::string(name()) + " -> " + text;
    return true;
}

std::uint8_t Par_TypZw::option_available()
{
    // The answer concerns the type now held in value: 11 passes for every medium, the others for
    // steam and water alone.
    const std::uint8_t medium = element_.point_medium_class();
    return value == type_square_root || medium == medium_class_steam || medium == medium_class_water;
}

Par_Rozsz::Par_Rozsz(const char* name)
    : Par_Liczba(name, expansion_options(), other_material, unit_code_of("ppm/K"), 5, selectable_decimals, 0.0f,
                 current_document->imperial ? 25.0f : 50.0f)
{
}

// Carbon steel, option 2, is 11.2e-6 1/K and gives 11.2 when the unit is ppm/K. The option then
// falls back to other_material, so a second call changes nothing; an option beyond the table is
// left as it is.
void Par_Rozsz::take_material()
{
    if (value == other_material || value >= std::size(material_coefficients)) return;
    number = static_cast<float>(from_base_units(material_coefficients[value], current_document->units->record(unit)));
    value = other_material;
}

// The image holds the coefficient of a chosen material, never the material itself: the material becomes
// its coefficient before the number is written, and after it is read.
std::uint8_t Par_Rozsz::transfer(image_cursor& cursor, transfer_mode mode)
{
    if (writes_image(mode)) take_material();
    Par_Liczba::transfer(cursor, mode);
    if (!writes_image(mode)) take_material();
    return 0;
}

// Keeps a reference to the element's type, so the letter follows a change of type by itself; the
// type must outlive this leaf.
Par_HQK::Par_HQK(std::uint8_t index, const std::uint8_t& type) : Par_Poj(""), index_(index), type_(type) { reset(); }

void Par_HQK::reset()
{
    code_.fill('0');
    code_[code_length] = 0;
}

std::uint8_t Par_HQK::transfer(image_cursor& cursor, transfer_mode mode)
{
    if (writes_image(mode))
        std::memcpy(cursor, code_.data(), code_length);
    else
        std::memcpy(code_.data(), cursor, code_length);
    // The image carries six characters only, so the terminator that code() relies on is set again
    // after a read.
    code_[code_length] = 0;
    cursor += code_length;
    return 0;
}

std::string Par_HQK::letter() const
{
    // Index 2 gives 'X' for TERVIN and 'C' for any other type.
    return std::string(1, static_cast<char>((type_ == type_tervin ? 'V' : 'A') + index_));
}

bool Par_HQK::report_line(std::string& buffer)
{
    buffer = letter() + " -> " + code();
    return true;
}

void Par_HQK::fill()
{
    tree_context& doc = *current_document;
    doc.caption = letter();
    doc.value_text = code();
}

std::uint8_t Par_HQK::apply()
{
    const char* entered = current_document->entered_text;
    // The length test comes first because the digit test, the comparison and the copy below all
    // touch exactly six characters. "12345" and "12a456" leave the code alone.
    if (!entered || std::strlen(entered) != code_length) return answer_nothing;
    if (!std::all_of(entered, entered + code_length, [](char c) { return c >= '0' && c <= '9'; }))
        return answer_nothing;
    // Entering the code already in force counts as no change, for instance "000000" after a reset.
    if (std::memcmp(code_.data(), entered, code_length) == 0) return answer_nothing;
    std::memcpy(code_.data(), entered, code_length);
    return answer_value_changed;
}
