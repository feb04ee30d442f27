#include "model/applications/derived_values.h"

#include <array>
#include <string>

#include "model/applications/installation_values.h"
#include "model/applications/par_np.h"
#include "model/applications/par_uklp.h"
#include "model/applications/par_zwezka.h"
#include "model/functions/thresholds.h"
#include "model/functions/totalisers.h"
#include "model/texts/device_texts.h"
#include "model/tree/context.h"
#include "model/values/par_form.h"
#include "model/values/par_jedn.h"
#include "model/values/par_kan.h"
#include "model/values/par_kanu.h"
#include "model/values/par_opis.h"
#include "model/values/value_links.h"
#include "model/values/value_names.h"

namespace {

constexpr std::uint8_t no_input = 255;
constexpr unit_exponents corrected_volume_flow{-1, 0, 3, 0, 5};

std::uint8_t value_number(const Par_UklP& application, int q)
{
    return static_cast<std::uint8_t>(application.number() * values_per_main_application + q);
}

dependency_set values_of(const Par_UklP& application)
{
    dependency_set values = 0;
    for (int q = 0; q < quantity_count; ++q) values |= value_bit(value_number(application, q));
    return values;
}

// A value used in a formula may not go, nor become a distance to saturation, nor change its quantity
// (the first heat power of a gas is its corrected volume flow).
bool removes_a_value_in_formula(const Par_UklP& application, const installation_record& d,
                                const value_state_set& states)
{
    const bool gas_changes = is_gas(application.description.code) != is_gas(d.code);
    for (int q = 0; q < quantity_count; ++q) {
        const bool goes = states[q] == state_absent || states[q] == state_saturation_distance ||
                          (q == quantity_power_1 && gas_changes);
        if (goes && current_document->formulas.used_in_formula(value_number(application, q))) return true;
    }
    return false;
}

// Whether an auxiliary value of the application has the symbol of one of its 18 values under the new
// installation (absent ones too: their symbols are fixed).
bool auxiliary_symbol_overlaps(const Par_UklP& application, const installation_record& d,
                               const value_state_set& states, const medium_mark_set& marks)
{
    std::array<std::string, quantity_count> symbols;
    for (int q = 0; q < quantity_count; ++q)
        symbols[q] = Par_KanU::symbol_text_of(static_cast<std::uint8_t>(q), states[q], marks[q], d.code);
    for (int v = first_auxiliary_value; v < process_value_count; ++v) {
        Par_Kan* value = process_value_object(v);
        if (!value || value->application_of() != application.number()) continue;
        const std::string symbol = value->symbol_text();
        for (const std::string& own : symbols)
            if (own == symbol) return true;
    }
    return false;
}

void refuse(int text) { device_message_box(device_text(text), message_ok); }

// The first heat power of an installation measures a corrected volume flow for a gas, else a power; its
// unit becomes the preferred one.
void set_first_power_unit(Par_UklP& application)
{
    Par_JednL& unit = *application.values()->value(quantity_power_1)->unit_leaf();
    const std::uint8_t old = unit.unit;
    if (is_gas(application.description.code)) {
        const int preferred = current_document->units->find_default(corrected_volume_flow, false);
        if (preferred != unit_not_found) unit.unit = static_cast<std::uint8_t>(preferred);
    } else {
        unit.unit = default_unit_of_quantity(quantity_power_1);
    }
    if (unit.unit != old) switch_off_totalisers_of(value_number(application, quantity_power_1));
}

void set_values(Par_UklP& application, const value_state_set& states, const medium_mark_set& marks)
{
    for (int q = 0; q < quantity_count; ++q) application.values()->value(q)->set_derived(states[q], marks[q]);
}

class derivation final : public installation_derivation {
public:
    void derive_values(Par_UklP& application) override
    {
        const installation_record& d = application.description;
        set_values(application, value_states_of(d), medium_marks_of(d));
    }

    // Everything is checked on the new states and symbols before anything changes, so that a refused
    // installation leaves the document as it was.
    bool apply_configuration(Par_UklP& application, const installation_record& d) override
    {
        const value_state_set states = value_states_of(d);
        const medium_mark_set marks = medium_marks_of(d);
        if (removes_a_value_in_formula(application, d, states)) {
            refuse(text_configuration_value_in_formula);
            return false;
        }
        if (auxiliary_symbol_overlaps(application, d, states, marks)) {
            refuse(text_symbol_overlaps);
            return false;
        }
        take(application, d, states, marks);
        return true;
    }

private:
    static void take(Par_UklP& application, const installation_record& d, const value_state_set& states,
                     const medium_mark_set& marks)
    {
        tree_context& doc = *current_document;
        Par_MKanU& values = *application.values();
        value_state_set old_states{};
        for (int q = 0; q < quantity_count; ++q) old_states[q] = values.value(q)->state();

        // A flow that is no longer computed loses its formula.
        for (int point = 0; point < 2; ++point) {
            Par_Form& formula = *application.flow_formula(point);
            if (point_flow(d, point) != flow_computed && !formula.text().empty()) formula.reset();
        }

        application.take_description(d);
        std::array<std::uint8_t, quantity_count> inputs{};
        inputs.fill(no_input);
        value_input_links* links = doc.groups.value_inputs;
        if (links)
            for (int q = 0; q < quantity_count; ++q) inputs[q] = links->release_input(value_number(application, q));
        set_values(application, states, marks);

        for (int q = 0; q < quantity_count; ++q) {
            const int v = value_number(application, q);
            // A value that appears starts without a tag.
            if (old_states[q] == state_absent && states[q] != state_absent) values.value(q)->tag_leaf()->reset();
            if (old_states[q] != state_absent && state_class(old_states[q]) != state_class(states[q])) {
                reset_thresholds_of(v);
                switch_off_totalisers_of(v);
            }
            // A value still measured takes its input back, unless the assignment now refuses it.
            if (links && states[q] == state_measured && inputs[q] != no_input && links->assignment_refusal(v, inputs[q]) == 0)
                links->assign_input(v, inputs[q]);
        }

        for (int point = 0; point < 2; ++point) application.flow_element(point)->recheck_after_configuration();
        if (d.code != 0) application.steam_saturation()->reset();
        if (d.code != no_medium) set_first_power_unit(application);
        // The formula data of the application's values, as a read of the file gives it.
        doc.formulas.rebuild_values(values_of(application));
    }
};

}  // namespace

installation_derivation& derived_values()
{
    static derivation the_derivation;
    return the_derivation;
}
