// The expression tree of a parsed formula: constants, process values, and operator and function nodes.
// Every node knows the coded bytes [start, end) it was parsed from, so that an error can point at them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "model/formula/formula_data.h"
#include "model/formula/formula_environment.h"
#include "model/formula/formula_errors.h"
#include "model/units/unit_table.h"

// The type a node is checked for.
enum wanted_type : int {
    wanted_number = 0,
    wanted_logical = 1,
};

class Wyraz;

// The state of one check: what it needs of the document, whether units are checked, and the first error
// (its position and length in coded bytes).
class formula_check {
public:
    formula_check(const formula_environment& environment, bool units)
        : environment_(environment), units_(units)
    {
    }

    const formula_environment& environment() const { return environment_; }
    bool checks_units() const { return units_; }

    bool failed() const { return static_cast<bool>(error_); }
    const formula_error& error() const { return error_; }
    void fail(std::uint8_t code, const Wyraz& at);

private:
    const formula_environment& environment_;
    bool units_;
    formula_error error_;
};

class Wyraz {
public:
    Wyraz(std::uint16_t start, std::uint16_t end) : start(start), end(end) {}
    Wyraz(const Wyraz&) = delete;
    Wyraz& operator=(const Wyraz&) = delete;
    virtual ~Wyraz() = default;

    // Sets the bit of every value the node reads and adds the bytes the device's compiled form takes.
    virtual void compile(dependency_set& dependencies, int& size) const = 0;
    // Adds `a` to the use counter and `b` to the plain-use counter of every value the node reads.
    virtual void count_uses(formula_use_counts& counts, int a, int b) const;
    virtual bool is_constant() const { return false; }
    virtual float constant_value() const { return 0; }
    // Checks the node for the wanted type, sets `unit` to its result unit and folds what is constant.
    // Answers the node that replaces this one (the caller puts it in its place), or null. On an error the
    // check's error is set and the tree stays whole.
    virtual std::unique_ptr<Wyraz> check(formula_check& context, int wanted, unit_record& unit) = 0;

    std::uint16_t start;
    std::uint16_t end;
};

// A number constant, or a constant of a main application with its unit.
class Wyr_St : public Wyraz {
public:
    enum type_flag : std::uint8_t {
        usable_as_number = 1,
        usable_as_logical = 2,
        logical_true = 128,
    };
    // The single digits 0 and 1 are also the logical constants false and true.
    static constexpr std::uint8_t false_flags = usable_as_number | usable_as_logical;
    static constexpr std::uint8_t true_flags = usable_as_number | usable_as_logical | logical_true;

    Wyr_St(std::uint16_t start, std::uint16_t end, float value, std::uint8_t flags, unit_record unit = {})
        : Wyraz(start, end), value(value), flags(flags), unit(std::move(unit))
    {
    }

    void compile(dependency_set& dependencies, int& size) const override;
    bool is_constant() const override { return true; }
    float constant_value() const override { return value; }
    std::unique_ptr<Wyraz> check(formula_check& context, int wanted, unit_record& unit) override;

    // A constant without a unit: it counts in the unit of what it is added to or compared with.
    bool unitless() const { return unit == unit_record{}; }

    float value;
    std::uint8_t flags;
    // Its unit; a folded constant's unit need not be an entry of the unit table.
    unit_record unit;
};

// A process value.
class Wyr_Zm : public Wyraz {
public:
    Wyr_Zm(std::uint16_t start, std::uint16_t end, std::uint8_t value, bool logical)
        : Wyraz(start, end), value(value), logical(logical)
    {
    }

    void compile(dependency_set& dependencies, int& size) const override;
    void count_uses(formula_use_counts& counts, int a, int b) const override;
    std::unique_ptr<Wyraz> check(formula_check& context, int wanted, unit_record& unit) override;

    std::uint8_t value;   // 0..61
    bool logical;         // the value is of logical kind
};

// An operator or a function (node operator codes of coded_form.h) with its operands.
class Wyr_Fcja : public Wyraz {
public:
    static constexpr int operand_limit = 4;

    Wyr_Fcja(std::uint16_t start, std::uint16_t end, std::uint8_t code);

    void compile(dependency_set& dependencies, int& size) const override;
    void count_uses(formula_use_counts& counts, int a, int b) const override;
    std::unique_ptr<Wyraz> check(formula_check& context, int wanted, unit_record& unit) override;

    std::uint8_t code;
    std::uint8_t count;   // operands
    std::array<std::unique_ptr<Wyraz>, operand_limit> operands;

private:
    // The parts of the check for each kind of node; each answers the replacement node or null.
    std::unique_ptr<Wyraz> negate(unit_record& unit, std::array<unit_record, operand_limit>& units);
    std::unique_ptr<Wyraz> add(formula_check& context, unit_record& unit,
                               std::array<unit_record, operand_limit>& units);
    void compare(formula_check& context, int first, unit_record& unit,
                 std::array<unit_record, operand_limit>& units);
    std::unique_ptr<Wyraz> multiply(formula_check& context, unit_record& unit,
                                    std::array<unit_record, operand_limit>& units);
    void physical(formula_check& context, unit_record& unit, std::array<unit_record, operand_limit>& units);
    std::unique_ptr<Wyraz> fold(const unit_record& unit) const;
};
