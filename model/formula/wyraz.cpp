// The leaves' check, and what every node adds to the compiled form and to the use counters.
#include "model/formula/wyraz.h"

#include "model/formula/coded_form.h"

namespace {

constexpr int constant_size = 5;         // a number constant in the device's compiled form
constexpr int logical_constant_size = 1;
constexpr int value_size = 1;
constexpr int logical_value_size = 3;    // a value of logical kind is tested, not read
constexpr int node_size = 1;
constexpr int choose_size = 8;           // the two choosing functions jump over an operand

std::uint8_t type_error(int wanted)
{
    return wanted == wanted_logical ? formula_logical_expected : formula_numeric_expected;
}

}  // namespace

void formula_check::fail(std::uint8_t code, const Wyraz& at)
{
    if (failed()) return;
    error_.code = code;
    error_.position = at.start;
    error_.length = static_cast<std::uint16_t>(at.end - at.start);
}

void Wyraz::count_uses(formula_use_counts&, int, int) const
{
}

void Wyr_St::compile(dependency_set&, int& size) const
{
    size += (flags & usable_as_number) != 0 ? constant_size : logical_constant_size;
}

std::unique_ptr<Wyraz> Wyr_St::check(formula_check& context, int wanted, unit_record& result)
{
    const std::uint8_t needed = wanted == wanted_logical ? usable_as_logical : usable_as_number;
    if ((flags & needed) == 0) {
        context.fail(type_error(wanted), *this);
        return nullptr;
    }
    result = wanted == wanted_number && context.checks_units() ? unit : unit_record{};
    return nullptr;
}

void Wyr_Zm::compile(dependency_set& dependencies, int& size) const
{
    dependencies |= value_bit(value);
    size += logical ? logical_value_size : value_size;
}

void Wyr_Zm::count_uses(formula_use_counts& counts, int a, int b) const
{
    // Byte counters, as the device keeps them: adding and then removing the same uses restores them.
    auto& uses = counts.uses[value][0];
    uses = static_cast<std::uint8_t>(uses + a);
    counts.plain_uses[value] = static_cast<std::uint8_t>(counts.plain_uses[value] + b);
}

std::unique_ptr<Wyraz> Wyr_Zm::check(formula_check& context, int wanted, unit_record& result)
{
    if (logical != (wanted == wanted_logical)) {
        context.fail(type_error(wanted), *this);
        return nullptr;
    }
    result = !logical && context.checks_units() ? context.environment().value_unit(value) : unit_record{};
    return nullptr;
}

Wyr_Fcja::Wyr_Fcja(std::uint16_t start, std::uint16_t end, std::uint8_t code)
    : Wyraz(start, end), code(code), count(describe_node(code).operands)
{
}

void Wyr_Fcja::compile(dependency_set& dependencies, int& size) const
{
    size += code == node_choose || code == node_logical_choose ? choose_size : node_size;
    for (int i = 0; i < count; ++i) {
        if (operands[i]) operands[i]->compile(dependencies, size);
    }
}

void Wyr_Fcja::count_uses(formula_use_counts& counts, int a, int b) const
{
    for (int i = 0; i < count; ++i) {
        if (operands[i]) operands[i]->count_uses(counts, a, b);
    }
}
