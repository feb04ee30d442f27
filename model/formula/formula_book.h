// The formulas of one document: its formula leaves in the order the tree makes them (the pool index),
// each with its owner (a process value, or a relay output), the pool that stores their coded texts, and
// the formula data derived from those in force (dependency sets, use counters, free formula memory).
// The document binds its environment and its settings image; the formula leaves reach the book through
// their document.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/formula/formula_compile.h"
#include "model/formula/formula_data.h"
#include "model/formula/formula_environment.h"
#include "model/formula/formula_pool.h"
#include "model/formula/wyraz.h"

class formula_book {
public:
    formula_book() = default;
    formula_book(const formula_book&) = delete;
    formula_book& operator=(const formula_book&) = delete;

    // The document's environment and its settings image up to the checksum (the pool ends before it).
    void bind(const formula_environment& environment, std::span<std::uint8_t> image);
    const formula_environment& environment() const { return *environment_; }

    // A formula leaf of `owner` (value 0..61, or 62 + relay output); answers its pool index. `in_force`
    // tells whether the formula computes its owner now (its group offers it, its value is in use).
    int add_leaf(std::uint8_t owner, std::function<bool()> in_force);
    int leaf_count() const { return static_cast<int>(leaves_.size()); }
    std::uint8_t owner(int index) const;
    // The leaf's formula computes another value from now on: its uses and dependency set leave the formula
    // data until the data of its values is taken in again (rebuild_data, rebuild_values).
    void set_owner(int index, std::uint8_t owner);

    // The leaf's coded formula (its user copy, else the pool's) and its text form.
    std::string_view coded(int index) const { return pool_.text(index); }
    std::string text(int index) const;
    bool has_copy(int index) const { return pool_.has_copy(index); }
    int free_memory() const { return data_.free_memory; }
    const formula_data& data() const { return data_; }
    const formula_pool& pool() const { return pool_; }

    // What every value is to a formula of `owner` (its own value, a value that depends on it ...).
    value_states states_of(std::uint8_t owner) const;
    // Whether a formula in force reads value v (what other groups ask before they take a value away).
    bool used_in_formula(int v) const { return v >= 0 && v < formula_value_count && data_.counts.used(v); }

    // Compiles a text the user entered for leaf `index`: it may take the bytes of the leaf's formula and
    // the free formula memory. Error positions are characters of the text.
    compiled_formula compile(int index, std::string_view text) const;
    // Makes an accepted formula the leaf's: the memory, the uses and the dependency set move from the old
    // formula to the new one, and the leaf holds it as its user copy until the pool is rebuilt.
    void accept(int index, compiled_formula& formula);
    // The leaf's formula becomes `coded` (its default). While the pool exists the old formula's memory,
    // uses and dependency set are given back first; a default that does not fit the free memory leaves
    // the formula empty.
    void reset(int index, std::string_view coded);

    // A new document: no pool until the tree's first layout places it at `start`.
    void prepare_pool() { pool_.clear(leaf_count()); }
    void place_pool(std::size_t start);
    // After a read of the settings: the pool at `start`, then the formula data of the formulas in force.
    void read_pool(std::size_t start);
    void rebuild_data();
    // The formula data of the values in `values` (their formulas' uses and dependency sets) taken in again
    // as rebuild_data takes them, after something else than a formula changed how they are computed.
    void rebuild_values(dependency_set values);

    // The dependency set of a main application's value computed by its built-in formula (no formula leaf
    // of the value in force); the rebuilds take them in with the formulas of the leaves.
    std::function<dependency_set(int value)> built_in_dependencies;

    // The rebuild of the pool after an accepted change (the root's write pass collects the copies).
    void begin_collection() { pool_.begin_collection(); }
    void collect(int index) { pool_.collect(index); }
    void drop_copy(int index) { pool_.drop_copy(index); }
    void rebuild_pool() { pool_.rebuild(image_); }

private:
    struct leaf {
        std::uint8_t owner;
        std::function<bool()> in_force;
        // The formula whose uses are counted now, and whether its plain uses were counted with them.
        std::unique_ptr<Wyraz> counted;
        bool plain = false;
    };

    bool valid(int index) const { return index >= 0 && index < leaf_count(); }
    // Takes the leaf's counted uses and dependency set back out of the formula data.
    void forget(leaf& l);
    // Counts the uses of a formula tree for the leaf and keeps it as its counted formula.
    void count(leaf& l, std::unique_ptr<Wyraz> tree, dependency_set dependencies);
    // Counts the formulas in force of the leaves of the values in `values` (and of the relay outputs when
    // asked), and gives every main application's value of `values` without one its built-in dependencies.
    void take_in(dependency_set values, bool relays);

    const formula_environment* environment_ = nullptr;
    std::span<std::uint8_t> image_;
    std::vector<leaf> leaves_;
    formula_pool pool_;
    formula_data data_;
};
