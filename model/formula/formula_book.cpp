/*
 * Keeps the coded formulas in a pool inside the image, and beside them the compiled trees and
 * running totals of uses, dependencies and free memory. Leaves and pool entries share one index. A
 * tree's uses are added by count and taken out by forget, so each change to a formula forgets the
 * old tree first. After bind and add_leaf, the pool is placed or read, and rebuild_data derives
 * the totals from it.
 */
#include "model/formula/formula_book.h"

#include <algorithm>

#include "model/formula/formula_text.h"

namespace {

bool is_value(std::uint8_t owner) { return owner < formula_value_count; }

// Sets one low bit per value: a count of 3 shifts by 61 and leaves 0b111. The count must be 1 to
// 64, since a shift by 64 is undefined.
constexpr dependency_set every_value = ~dependency_set{0} >> (64 - formula_value_count);

}  // namespace

void formula_book::bind(const formula_environment& environment, std::span<std::uint8_t> image)
{
    environment_ = &environment;
    image_ = image;
}

int formula_book::add_leaf(std::uint8_t owner, std::function<bool()> in_force)
{
    leaves_.push_back({owner, std::move(in_force), nullptr, false});
    pool_.add();
    if (pool_.exists()) data_.free_memory -= 1;   // the new formula's NUL
    return leaf_count() - 1;
}

std::uint8_t formula_book::owner(int index) const
{
    return valid(index) ? leaves_[static_cast<std::size_t>(index)].owner : formula_owner_count;
}

void formula_book::set_owner(int index, std::uint8_t new_owner)
{
    if (!valid(index)) return;
    leaf& l = leaves_[static_cast<std::size_t>(index)];
    if (l.owner == new_owner) return;
    // Must run under the old owner, whose dependencies it clears. The leaf then stays uncounted
    // until accept or a rebuild.
    forget(l);
    l.owner = new_owner;
}

std::string formula_book::text(int index) const
{
    return coded_to_text(coded(index), environment_->symbols());
}

value_states formula_book::states_of(std::uint8_t owner) const
{
    return formula_value_states(data_, owner, *environment_);
}

compiled_formula formula_book::compile(int index, std::string_view text) const
{
    const std::uint8_t formula_owner = owner(index);
    // The new formula may take the bytes of the old one and the free memory (a damaged pool may leave
    // less than nothing).
    const int room = static_cast<int>(coded(index).size()) + data_.free_memory;
    // A negative room would turn into a huge size_t: 12 old bytes with free memory -20 give -8,
    // hence capacity 0.
    const auto capacity = static_cast<std::size_t>(std::max(room, 0));
    return compile_formula(text, formula_owner, capacity, states_of(formula_owner), *environment_);
}

void formula_book::accept(int index, compiled_formula& formula)
{
    if (!valid(index)) return;
    leaf& l = leaves_[static_cast<std::size_t>(index)];
    // The old size must be read before set_copy replaces the bytes. With 40 free, 12 old and 20
    // new bytes, 32 remain.
    data_.free_memory += static_cast<int>(coded(index).size());
    forget(l);
    data_.free_memory -= static_cast<int>(formula.coded.size());
    pool_.set_copy(index, formula.coded);
    count(l, std::move(formula.tree), formula.dependencies);
}

void formula_book::reset(int index, std::string_view coded_default)
{
    if (!valid(index)) return;
    leaf& l = leaves_[static_cast<std::size_t>(index)];
    forget(l);
    if (pool_.exists()) {
        data_.free_memory += static_cast<int>(coded(index).size());
        // A default that does not fit even with the old bytes released is replaced by an empty
        // formula.
        if (static_cast<int>(coded_default.size()) > data_.free_memory) coded_default = {};
        data_.free_memory -= static_cast<int>(coded_default.size());
    }
    pool_.set_copy(index, coded_default);
}

void formula_book::place_pool(std::size_t start)
{
    pool_.place(image_, start);
    data_.free_memory = pool_.capacity() - pool_.length();
}

// Free memory and trees keep their former state until rebuild_data runs.
void formula_book::read_pool(std::size_t start)
{
    pool_.read(image_, start, leaf_count());
}

void formula_book::rebuild_data()
{
    data_ = formula_data{};
    // The totals have just been started afresh, so forget would subtract uses they no longer hold.
    for (leaf& l : leaves_) l.counted.reset();
    take_in(every_value, true);
    data_.free_memory = pool_.capacity() - pool_.length();
}

void formula_book::rebuild_values(dependency_set values)
{
    // All forgetting comes before any counting: leaves may share an owner, and forgetting one
    // later would wipe the dependencies another had just set.
    for (leaf& l : leaves_)
        if (is_value(l.owner) && (values & value_bit(l.owner)) != 0) forget(l);
    take_in(values, false);
}

void formula_book::take_in(dependency_set values, bool relays)
{
    dependency_set user_formulas = 0;   // values computed by a formula leaf in force
    for (int i = 0; i < leaf_count(); ++i) {
        leaf& l = leaves_[static_cast<std::size_t>(i)];
        const bool wanted = is_value(l.owner) ? (values & value_bit(l.owner)) != 0 : relays;
        if (!wanted || !l.in_force || !l.in_force()) continue;
        const check_mode mode{environment_->checks_units(l.owner), require_nothing};
        compiled_formula formula = compile_coded_formula(coded(i), l.owner, mode, *environment_);
        count(l, std::move(formula.tree), formula.dependencies);
        if (is_value(l.owner)) user_formulas |= value_bit(l.owner);
    }
    // A main value without a formula in force falls back to its built-in dependencies, or to none
    // if no callback is set.
    for (int v = 0; v < formula_main_value_count; ++v) {
        if ((values & value_bit(v)) == 0 || (user_formulas & value_bit(v)) != 0) continue;
        data_.dependencies[static_cast<std::size_t>(v)] = built_in_dependencies ? built_in_dependencies(v) : 0;
    }
}

void formula_book::forget(leaf& l)
{
    // Uses the plain flag kept from count, so exactly what was added is removed even if the
    // owner's unit checking has changed since.
    if (l.counted) l.counted->count_uses(data_.counts, -1, l.plain ? -1 : 0);
    l.counted.reset();
    if (is_value(l.owner)) data_.dependencies[l.owner] = 0;
}

void formula_book::count(leaf& l, std::unique_ptr<Wyraz> tree, dependency_set dependencies)
{
    l.plain = environment_->checks_units(l.owner);
    if (tree) tree->count_uses(data_.counts, 1, l.plain ? 1 : 0);
    l.counted = std::move(tree);
    if (is_value(l.owner)) data_.dependencies[l.owner] = dependencies;
}
