// The check of operator and function nodes: operand types, physical units, conversions and folding.
//
// The device computes a formula in the units of its operands' values and converts where units meet:
// added operands are brought to the larger of their scales, compared operands and the alternatives of
// a choice to a common unit, the arguments of the physical functions to the functions' own units. A node
// remembers the conversion as a multiplication (and an addition for an offset) wrapped around an operand,
// or folds it into a constant operand.
#include <algorithm>
#include <cmath>

#include "model/formula/coded_form.h"
#include "model/formula/formula_units.h"
#include "model/formula/wyraz.h"

namespace {

bool unitless_constant(const Wyraz& node)
{
    const auto* constant = dynamic_cast<const Wyr_St*>(&node);
    return constant != nullptr && constant->unitless();
}

bool same_quantity(const unit_record& a, const unit_record& b)
{
    return compare_units(a, b) < units_quantity_differs;
}

// A constant without a unit added to a quantity counts as an amount of the quantity's unit: its scale,
// but no offset of its own, so that adding 5 to a temperature in degrees C adds five degrees.
unit_record amount_in(const unit_record& unit)
{
    unit_record amount = unit;
    amount.offset = 0;
    amount.reference_kind = unit_kind_difference;
    return amount;
}

float combined_kind(float a, float b, bool subtract)
{
    if (a == no_reference_kind || b == no_reference_kind) return no_reference_kind;
    return subtract ? a - b : a + b;
}

// `node`, whose value counts in some unit, made to yield x * factor + offset: a constant is folded and
// takes the unit `to`; anything else is wrapped in a multiplication and an addition where they are needed.
std::unique_ptr<Wyraz> convert(std::unique_ptr<Wyraz> node, float factor, float offset, const unit_record& to)
{
    if (node->is_constant()) {
        const float value = node->constant_value() * factor + offset;
        return std::make_unique<Wyr_St>(node->start, node->end, value, Wyr_St::usable_as_number, to);
    }
    const std::uint16_t start = node->start;
    const std::uint16_t end = node->end;
    auto wrap = [&](std::uint8_t code, float constant) {
        auto wrapper = std::make_unique<Wyr_Fcja>(start, end, code);
        wrapper->operands[0] = std::move(node);
        wrapper->operands[1] = std::make_unique<Wyr_St>(start, end, constant, Wyr_St::usable_as_number);
        node = std::move(wrapper);
    };
    if (factor != 1) wrap(node_multiply, factor);
    if (offset != 0) wrap(node_plus, offset);
    return node;
}

// The conversion of a value in unit `from` to unit `to` (both of one quantity).
std::unique_ptr<Wyraz> convert_unit(std::unique_ptr<Wyraz> node, const unit_record& from, const unit_record& to)
{
    return convert(std::move(node), from.scale / to.scale, (from.offset - to.offset) / to.scale, to);
}

}  // namespace

std::unique_ptr<Wyraz> Wyr_Fcja::check(formula_check& context, int wanted, unit_record& unit)
{
    const node_descriptor descriptor = describe_node(code);
    std::array<unit_record, operand_limit> units;
    for (int i = 0; i < count; ++i) {
        const int operand_type = (descriptor.logical_operands >> i) & 1;
        if (auto replacement = operands[i]->check(context, operand_type, units[i])) {
            operands[i] = std::move(replacement);
        }
        if (context.failed()) return nullptr;
    }
    const int result_type = descriptor.logical_result ? wanted_logical : wanted_number;
    if (result_type != wanted) {
        context.fail(wanted == wanted_logical ? formula_logical_expected : formula_numeric_expected, *this);
        return nullptr;
    }
    unit = unit_record{};
    switch (code) {
    case node_unary_plus:
        unit = std::move(units[0]);
        return std::move(operands[0]);
    case node_unary_minus: return negate(unit, units);
    case node_plus:
    case node_minus: return add(context, unit, units);
    case node_less:
    case node_greater:
        compare(context, 0, unit, units);
        unit = unit_record{};   // a logical result
        return nullptr;
    case node_choose: compare(context, 1, unit, units); return nullptr;
    case node_multiply:
    case node_divide:
    case node_sqrt: return multiply(context, unit, units);
    default: break;
    }
    if (code >= node_first_physical) physical(context, unit, units);
    return nullptr;
}

std::unique_ptr<Wyraz> Wyr_Fcja::negate(unit_record& unit, std::array<unit_record, operand_limit>& units)
{
    // -(x * scale + offset) is -x in a unit of the negated offset (and kind).
    unit = std::move(units[0]);
    unit.offset = -unit.offset;
    if (unit.reference_kind != no_reference_kind) unit.reference_kind = -unit.reference_kind;
    return fold(unit);
}

std::unique_ptr<Wyraz> Wyr_Fcja::add(formula_check& context, unit_record& unit,
                                     std::array<unit_record, operand_limit>& units)
{
    if (context.checks_units()) {
        const bool left_bare = unitless_constant(*operands[0]);
        const bool right_bare = unitless_constant(*operands[1]);
        if (left_bare && !right_bare) units[0] = amount_in(units[1]);
        if (right_bare && !left_bare) units[1] = amount_in(units[0]);
        if (!same_quantity(units[0], units[1])) {
            context.fail(formula_added_quantities_differ, *this);
            return nullptr;
        }
        const bool subtract = code == node_minus;
        const float common = std::max(units[0].scale, units[1].scale);
        unit = units[0];
        unit.scale = common;
        unit.offset = subtract ? units[0].offset - units[1].offset : units[0].offset + units[1].offset;
        unit.reference_kind = combined_kind(units[0].reference_kind, units[1].reference_kind, subtract);
        for (int i = 0; i < 2; ++i) {
            if (units[i].scale != common) {
                unit_record scaled = units[i];
                scaled.scale = common;
                operands[i] = convert(std::move(operands[i]), units[i].scale / common, 0, scaled);
            }
        }
    }
    return fold(unit);
}

void Wyr_Fcja::compare(formula_check& context, int first, unit_record& unit,
                       std::array<unit_record, operand_limit>& units)
{
    if (!context.checks_units()) return;
    const int second = first + 1;
    if (code != node_choose) {
        // A constant without a unit compared with a quantity is a reading in the quantity's unit.
        const bool left_bare = unitless_constant(*operands[first]);
        const bool right_bare = unitless_constant(*operands[second]);
        if (left_bare && !right_bare) units[first] = units[second];
        if (right_bare && !left_bare) units[second] = units[first];
    }
    if (!same_quantity(units[first], units[second])) {
        const bool choice = code == node_choose;
        context.fail(choice ? formula_alternatives_differ : formula_compared_quantities_differ, *this);
        return;
    }
    unit = units[second].scale > units[first].scale ? units[second] : units[first];
    for (int i = first; i <= second; ++i) operands[i] = convert_unit(std::move(operands[i]), units[i], unit);
}

std::unique_ptr<Wyraz> Wyr_Fcja::multiply(formula_check& context, unit_record& unit,
                                          std::array<unit_record, operand_limit>& units)
{
    if (context.checks_units()) {
        for (int i = 0; i < count; ++i) {
            if (!units[i].text.empty()) {
                context.fail(formula_unknown_unit, *operands[i]);
                return nullptr;
            }
        }
        // A value with an offset takes part as its absolute value: x + offset / scale, of no offset.
        for (int i = 0; i < count; ++i) {
            if (units[i].offset != 0) {
                unit_record absolute = units[i];
                absolute.offset = 0;
                operands[i] = convert(std::move(operands[i]), 1, units[i].offset / units[i].scale, absolute);
            }
        }
        for (int d = 0; d < unit_dimension_count; ++d) {
            const float a = units[0].exponents[d];
            const float b = units[1].exponents[d];
            unit.exponents[d] = code == node_multiply ? a + b : code == node_divide ? a - b : a / 2;
        }
        const float a = units[0].scale;
        const float b = units[1].scale;
        unit.scale = code == node_multiply ? a * b : code == node_divide ? a / b : std::sqrt(a);
    }
    return fold(unit);
}

void Wyr_Fcja::physical(formula_check& context, unit_record& unit, std::array<unit_record, operand_limit>& units)
{
    if (!context.checks_units()) return;
    const unit_table& table = context.environment().units();
    const physical_function function = describe_physical(code);
    for (int i = 0; i < count; ++i) {
        const unit_record argument = fixed_unit_record(table, function.arguments[i]);
        if (!same_quantity(units[i], argument)) {
            context.fail(formula_added_quantities_differ, *operands[i]);
            return;
        }
        operands[i] = convert_unit(std::move(operands[i]), units[i], argument);
    }
    unit = fixed_unit_record(table, function.result);
}

std::unique_ptr<Wyraz> Wyr_Fcja::fold(const unit_record& unit) const
{
    for (int i = 0; i < count; ++i) {
        if (!operands[i]->is_constant()) return nullptr;
    }
    const float a = operands[0]->constant_value();
    const float b = count > 1 ? operands[1]->constant_value() : 0.0f;
    float value = 0;
    switch (code) {
    case node_unary_minus: value = -a; break;
    case node_plus: value = a + b; break;
    case node_minus: value = a - b; break;
    case node_multiply: value = a * b; break;
    case node_divide: value = a / b; break;
    case node_sqrt: value = std::sqrt(a); break;
    default: return nullptr;
    }
    return std::make_unique<Wyr_St>(start, end, value, Wyr_St::usable_as_number, unit);
}
