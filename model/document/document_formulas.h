// What the formulas need of their document: the unit table, the symbols, kinds and units of the process
// values and the constants of the main applications (the formula environment), and what other groups
// and the formula pop-up ask of the formulas (groups.formulas).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "model/formula/formula_environment.h"
#include "model/values/value_links.h"

class sett_qr7;

class document_formulas final : public formula_environment, public formula_usage {
public:
    explicit document_formulas(sett_qr7& doc) : doc_(doc) {}
    document_formulas(const document_formulas&) = delete;
    document_formulas& operator=(const document_formulas&) = delete;

    const unit_table& units() const override;
    // A value of a main application keeps its symbol in its own application while it is absent, so that
    // naming it is refused as a value not in use; an auxiliary value has one while it belongs to one.
    const symbol_pool& symbols() const override;
    bool value_in_use(int value) const override;
    bool value_is_logical(int value) const override;
    unit_record value_unit(int value) const override;
    formula_constant application_quantity(int application, int index) const override;
    bool checks_units(int owner) const override;
    float number_value(std::string_view digits) const override;

    bool used_in_formula(int v) override;
    std::vector<std::uint8_t> offered_values() override;

private:
    sett_qr7& doc_;
    mutable symbol_pool symbols_{};
};
