/*
 * Offers the gas of an application as a list of named gases plus one entry whose density is typed
 * in. For a typed density the base class fills the tree context; for a named gas fill() computes
 * the density text itself and makes the item read-only. The unit system of the current document
 * decides the starting numbers, so a document must be current when an object is built, reset or
 * filled.
 */
#include "model/applications/par_gaz.h"

#include <array>

#include "model/applications/par_uklp.h"
#include "model/applications/reference_conditions.h"
#include "model/params/unit_names.h"
#include "model/texts/device_texts.h"
#include "model/texts/text_ops.h"
#include "model/tree/context.h"
#include "model/units/unit_table.h"

namespace {

// The index of the last option. The option list and gas_constants share one order, so a gas added
// to one must be added to the other at the same place, and this index moved.
constexpr std::uint8_t other_gas = 9;
constexpr int density_decimals = 5;

// Density x temperature / pressure of each named gas, in option order.
constexpr std::array<double, 10> gas_constants = {0.00348547, 0.00385195, 0.00337091, 0.0053293, 0.000242258,
                                                  0.000481173, 0.00866381, 0.00193224, 0.00315633, 0.0};

const text_ref* gas_types()
{
    static const text_ref options[] = {device_ref(text_air), device_ref(text_oxygen), device_ref(text_nitrogen),
                                       device_ref(text_carbon_dioxide), device_ref(text_hydrogen),
                                       device_ref(text_helium), device_ref(text_chlorine), device_ref(text_methane),
                                       device_ref(text_acetylene), device_ref(text_other_gas), end_ref()};
    return options;
}

bool imperial() { return current_document->imperial; }

}  // namespace

Par_Gaz::Par_Gaz(std::uint8_t application)
    : Par_Liczba(device_text(text_gas), gas_types(), other_gas, unit_code_of("kg/m\xB3"), 7, density_decimals,
                 imperial() ? 0.0001f : 0.001f, imperial() ? 10.0f : 100.0f),
      application_(application)
{
}

void Par_Gaz::reset()
{
    Par_Liczba::reset();
    // Set after the base reset, so that the starting density is the one that remains.
    number = imperial() ? 0.1f : 1.0f;
}

// An index past the table gives 0.0, the same answer as the last option.
double Par_Gaz::table_constant() const { return value < gas_constants.size() ? gas_constants[value] : 0.0; }

void Par_Gaz::fill()
{
    tree_context& doc = *current_document;
    const bool number_asked = doc.presentation_kind == presentation_number;
    if (number_asked) doc.caption = device_text(text_gas_density);
    Par_UklP* owner = main_application_object(application_);
    // The base class also handles a named gas whose application object does not exist, since the
    // density cannot be computed without it. The caption set above holds on both paths.
    if (!number_asked || value == other_gas || !owner) {
        Par_Liczba::fill();
        return;
    }
    // A named gas: its density follows from its constant and the reference conditions.
    doc.item_flags &= static_cast<std::uint8_t>(~item_editable);
    const double scale = doc.units->entry(unit).scale;
    // The density is divided by the scale of the displayed unit to bring it from SI units into
    // that unit.
    doc.value_text = format_decimals(static_cast<float>(gas_constant(*owner, false) / scale), density_decimals);
    std::string u;
    unit_text(u, unit);
    // Drops the first character that unit_text put in front. The string must not be empty here,
    // because substr(1) on an empty string throws.
    doc.unit_text = u.substr(1);
}
