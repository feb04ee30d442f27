// A small document for formulas: a few process values of applications A, B and X with their symbols,
// units and kinds, two constants of application A, and the edit fields' number parser. Shared by the
// formula tests, the formula benchmark and the formula fuzz target.
#pragma once

#include <array>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>

#include "model/formula/formula_compile.h"
#include "model/formula/formula_environment.h"
#include "model/formula/wyraz.h"
#include "model/texts/text_ops.h"

// Value numbers of the fixture (18 x application + quantity for the main applications).
enum fixture_value : int {
    a_qm = 2,      // A.qm  kg/h
    a_qv = 3,      // A.qv  m3/h
    a_p = 4,       // A.p   MPa|a
    a_T = 5,       // A.T   degrees C
    a_ro = 6,      // A.ro  kg/m3
    a_dp = 8,      // A.dp  kPa (difference)
    a_qm2 = 10,    // A.qmR t/h
    a_TK = 12,     // A.TK  K (absolute)
    a_dT = 16,     // A.dT  K (difference)
    b_qm = 20,     // B.qm  not in use
    x_a = 54,      // X.a   kW
    x_b = 55,      // X.b   kW
    x_c = 56,      // X.c   kW
    a_s = 57,      // A.s   a two-state input: logical
    x_u = 58,      // X.u   the typed unit "rpm"
};

class fixture_formulas : public formula_environment {
public:
    explicit fixture_formulas(bool imperial = false) : table_(&unit_table::of(imperial))
    {
        in_use_.fill(false);
        checks_.fill(true);
        add(a_qm, 0, "qm", 15);
        add(a_qv, 0, "qv", 26);
        add(a_p, 0, "p", 33);
        add(a_T, 0, "T", 56);
        add(a_ro, 0, "ro", 60);
        add(a_dp, 0, "dp", 41);
        add(a_qm2, 0, "qmR", 16);
        add(a_TK, 0, "TK", 57);
        add(a_dT, 0, "dT", 54);
        add(b_qm, 1, "qm", 15);
        in_use_[b_qm] = false;
        add(x_a, 3, "a", 2);
        add(x_b, 3, "b", 2);
        add(x_c, 3, "c", 2);
        add(a_s, 0, "s", 0);
        logical_[a_s] = true;
        add(x_u, 3, "u", 0);
        units_[x_u] = unit_record_from_text("rpm");
    }

    void add(int value, int application, const char* symbol, int unit)
    {
        symbols_[value].application = static_cast<std::uint8_t>(application);
        for (std::size_t i = 0; i < 3 && symbol[i] != 0; ++i) symbols_[value].text[i] = symbol[i];
        units_[value] = table_->record(unit);
        in_use_[value] = true;
    }
    void set_checks_units(int owner, bool on) { checks_[owner] = on; }

    const unit_table& units() const override { return *table_; }
    const symbol_pool& symbols() const override { return symbols_; }
    bool value_in_use(int value) const override { return in_use_[value]; }
    bool value_is_logical(int value) const override { return logical_[value]; }
    unit_record value_unit(int value) const override { return units_[value]; }
    formula_constant application_quantity(int application, int index) const override
    {
        if (application != 0) return {};
        if (index == 0) return {101.33f, 32};   // nominal water pressure, kPa|a
        if (index == 6) return {0.9f, 0};       // steam dryness fraction
        return {};
    }
    bool checks_units(int owner) const override { return checks_[owner]; }
    float number_value(std::string_view digits) const override { return parse_number(digits).value; }

private:
    const unit_table* table_;
    symbol_pool symbols_{};
    std::array<unit_record, formula_value_count> units_{};
    std::array<bool, formula_value_count> in_use_{};
    std::array<bool, formula_value_count> logical_{};
    std::array<bool, formula_owner_count> checks_{};
};

// The tree as nested prefix terms: "(- (- 2 3) 4)"; values as "v" and their number.
inline std::string tree_text(const Wyraz& node)
{
    static constexpr const char* names[] = {"pos", "neg", "+", "-", "*", "/", "<", ">", "not", "and", "or",
                                            "or2", "choose", "lchoose", "sqrt"};
    if (const auto* constant = dynamic_cast<const Wyr_St*>(&node)) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(constant->value));
        return buffer;
    }
    if (const auto* variable = dynamic_cast<const Wyr_Zm*>(&node)) return "v" + std::to_string(variable->value);
    const auto& function = dynamic_cast<const Wyr_Fcja&>(node);
    std::string text = "(";
    text += function.code < std::size(names) ? names[function.code] : "f" + std::to_string(function.code);
    for (int i = 0; i < function.count; ++i) text += " " + tree_text(*function.operands[i]);
    return text + ")";
}

// A coded formula of `owner`, checked as the formula parameter checks what the user enters.
inline compiled_formula compile_coded_as_entered(const fixture_formulas& formulas, std::string_view coded,
                                                 int owner)
{
    return compile_coded_formula(coded, owner, entered_formula_mode(owner, formulas), formulas);
}
