/*
 * Answers a formula's questions about process values, symbols, units and application constants
 * from the live document at each call. The value queries share one lookup, and a number without a
 * Par_Kan object gets a neutral answer, not an error. Only the symbol table is kept here.
 */
#include "model/document/document_formulas.h"

#include "model/applications/application_quantity.h"
#include "model/applications/par_uklp.h"
#include "model/document/sett_qr7.h"
#include "model/texts/text_ops.h"
#include "model/values/par_jedn.h"
#include "model/values/par_kan.h"

namespace {

// Signal kind of a value fed by an input in state mode: the value is logical.
constexpr std::uint8_t signal_state = 3;

Par_Kan* value_object(const sett_qr7& doc, int v)
{
    // Gives null for a number outside 0 to 61 and for an entry without an object, so callers must
    // test the result.
    if (v < 0 || v >= process_value_count) return nullptr;
    return dynamic_cast<Par_Kan*>(doc.values[static_cast<std::size_t>(v)].value);
}

}  // namespace

const unit_table& document_formulas::units() const { return *doc_.units; }

const symbol_pool& document_formulas::symbols() const
{
    // The one table is refilled on each call, so a reference from an earlier call changes with it.
    for (int v = 0; v < formula_value_count; ++v) {
        value_symbol& symbol = symbols_[static_cast<std::size_t>(v)];
        symbol = value_symbol{};
        Par_Kan* value = value_object(doc_, v);
        if (!value) continue;
        // Main values come in blocks of 18: value 20 gives 20 / 18 = 1 and value 53 gives 2; from
        // 54 on the object itself is asked.
        symbol.application = v < first_auxiliary_value ? static_cast<std::uint8_t>(v / values_per_main_application)
                                                       : value->application_of();
        const std::string text = value->symbol_text();
        // A long symbol is cut one short of the array, so the last element stays as value_symbol{}
        // left it.
        for (std::size_t i = 0; i < text.size() && i + 1 < symbol.text.size(); ++i) symbol.text[i] = text[i];
    }
    return symbols_;
}

bool document_formulas::value_in_use(int value) const
{
    Par_Kan* v = value_object(doc_, value);
    return v && v->application_of() != no_application;
}

bool document_formulas::value_is_logical(int value) const
{
    Par_Kan* v = value_object(doc_, value);
    return v && v->signal_kind() == signal_state;
}

unit_record document_formulas::value_unit(int value) const
{
    Par_Kan* v = value_object(doc_, value);
    Par_JednL* unit = v ? v->unit_leaf() : nullptr;
    return unit ? unit->record() : unit_record{};
}

formula_constant document_formulas::application_quantity(int application, int index) const
{
    if (application < 0 || application >= main_application_count) return {};
    auto* a = dynamic_cast<Par_UklP*>(doc_.groups.applications[static_cast<std::size_t>(application)]);
    if (!a) return {};
    const application_constant constant = ::application_quantity(*a, index);
    return {static_cast<float>(constant.value), constant.unit};
}

bool document_formulas::checks_units(int owner) const
{
    // Checking is the default: it is off only for a value object whose flags lack
    // value_formula_with_units.
    if (owner >= formula_relay_owner) return true;
    Par_Kan* v = value_object(doc_, owner);
    return !v || (v->value_flags() & value_formula_with_units) != 0;
}

float document_formulas::number_value(std::string_view digits) const { return parse_number(digits).value; }

bool document_formulas::used_in_formula(int v) { return doc_.formulas.used_in_formula(v); }

std::vector<std::uint8_t> document_formulas::offered_values()
{
    std::vector<std::uint8_t> offered;
    for (int k = 0; k < application_count; ++k) {
        const auto& row = doc_.derived().value_rows[static_cast<std::size_t>(k)];
        // The rows have a fixed width, so only their first row_length entries count. A value
        // standing in two systems' rows is listed twice.
        offered.insert(offered.end(), row.begin(), row.begin() + doc_.derived().row_length[static_cast<std::size_t>(k)]);
    }
    return offered;
}
