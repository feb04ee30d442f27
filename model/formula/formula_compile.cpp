/*
 * Turns a formula into a checked tree with its result unit, dependencies and compiled size.
 * Entered text is first converted to coded bytes and then takes the same path as a formula that is
 * already coded: parse, check and fold, then measure. Each stage runs only on what the one before
 * it delivered, and the first error found is the one reported.
 */
#include "model/formula/formula_compile.h"

#include "model/formula/formula_parser.h"
#include "model/formula/formula_text.h"
#include "model/formula/formula_units.h"

namespace {

bool is_relay_owner(int owner) { return owner >= formula_relay_owner; }

// Marks the whole tree's span, because a wrong result unit is no single operand's doing.
formula_error whole_formula(std::uint8_t code, const Wyraz& tree)
{
    return {code, tree.start, static_cast<std::uint16_t>(tree.end - tree.start)};
}

}  // namespace

check_mode entered_formula_mode(int owner, const formula_environment& environment)
{
    check_mode mode;
    mode.units = environment.checks_units(owner);
    if (owner < formula_main_value_count) {
        mode.requirement = require_mass_flow;
    } else if (owner < formula_value_count) {
        mode.requirement = require_known_unit;
    }
    // A relay owner (62 and up) keeps require_nothing: its result is logical and has no quantity
    // to test.
    return mode;
}

formula_error check_formula_tree(std::unique_ptr<Wyraz>& tree, int owner, check_mode mode,
                                 const formula_environment& environment, unit_record& unit)
{
    formula_check context(environment, mode.units);
    const int wanted = is_relay_owner(owner) ? wanted_logical : wanted_number;
    // The check answers a node only when the root itself is to be replaced; null keeps the present
    // tree.
    if (auto replacement = tree->check(context, wanted, unit)) tree = std::move(replacement);
    if (context.failed()) return context.error();
    // On plain numbers, or for a logical result, the unit says nothing about the owner, so no
    // requirement applies.
    if (!mode.units || wanted == wanted_logical) return {};
    const unit_table& table = environment.units();
    if (mode.requirement == require_mass_flow && !is_mass_flow(table, unit)) {
        return whole_formula(formula_wrong_quantity, *tree);
    }
    if (mode.requirement == require_known_unit && !is_known_unit(table, unit)) {
        return whole_formula(formula_unknown_quantity, *tree);
    }
    return {};
}

compiled_formula compile_coded_formula(std::string_view coded, int owner, check_mode mode,
                                       const formula_environment& environment)
{
    compiled_formula result;
    // The copy ends before the first NUL, so error positions count from the start of result.coded.
    result.coded = std::string(coded.substr(0, coded.find('\0')));
    parsed_formula parsed = parse_formula(result.coded, environment);
    if (parsed.error) {
        result.error = parsed.error;
        return result;
    }
    result.tree = std::move(parsed.tree);
    result.error = check_formula_tree(result.tree, owner, mode, environment, result.unit);
    // Runs after the check, so that dependencies and size describe the folded tree.
    result.tree->compile(result.dependencies, result.size);
    return result;
}

compiled_formula compile_formula(std::string_view text, int owner, std::size_t capacity, const value_states& states,
                                 const formula_environment& environment)
{
    coded_formula coded;
    const formula_error error = text_to_coded(text, capacity, environment.symbols(), states, coded);
    if (error || coded.bytes.empty()) {
        compiled_formula result;
        const std::uint8_t empty = is_relay_owner(owner) ? formula_empty_relay : formula_empty;
        result.error = error ? error : formula_error{empty, 0, 0};
        return result;
    }
    compiled_formula result =
        compile_coded_formula(coded.bytes, owner, entered_formula_mode(owner, environment), environment);
    // Parse and check errors count coded bytes and must be mapped back to the text; a conversion
    // error returned above is not mapped.
    if (result.error) result.error = error_in_text(coded, result.error);
    return result;
}
