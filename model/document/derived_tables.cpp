#include "model/document/derived_tables.h"

#include <algorithm>

#include "model/tree/context.h"

namespace {

// Totaliser base of an own value by its position in the system: only the positions of the rates have one
// (a value elsewhere whose unit a file made a rate has no totaliser codes).
constexpr std::uint8_t no_base = 255;
constexpr std::array<std::uint8_t, values_per_main_application> own_totaliser_base = {
    0, 1, 2, 3, no_base, no_base, no_base, no_base, no_base, 4, 5, 6, no_base, no_base, no_base, no_base, no_base,
    no_base};

struct value_facts {
    std::uint8_t application = no_application;
    std::uint8_t flags = 0;
    std::uint8_t mask = 0;
};

class candidates {
public:
    explicit candidates(const derived_sources& from) : from_(from)
    {
        for (int v = 0; v < process_value_count; ++v) {
            process_value* value = from.values[v].value;
            if (!value) continue;
            facts_[v].application = value->application_of();
            facts_[v].flags = value->value_flags();
            facts_[v].mask = from.masks ? static_cast<std::uint8_t>(from.masks->totaliser_mask(v) & 0x0F) : 0;
        }
    }

    // Candidates of system k: its own values (main systems only), then the auxiliary values in order.
    template <class F>
    void for_each(int k, F&& f) const
    {
        if (k < main_application_count)
            for (int q = 0; q < values_per_main_application; ++q) visit(k, values_per_main_application * k + q, f);
        for (std::uint8_t index : from_.auxiliary_order)
            if (index < auxiliary_value_count) visit(k, first_auxiliary_value + index, f);
    }

private:
    template <class F>
    void visit(int k, int v, F& f) const
    {
        const value_facts& facts = facts_[v];
        if (facts.application != k) return;
        f(v, is_active(facts.flags), facts.mask);
    }

    const derived_sources& from_;
    std::array<value_facts, process_value_count> facts_{};
};

// Appends to a list of rows of at most `capacity` entries, keeping the row lengths.
class row_builder {
public:
    row_builder(std::vector<std::uint8_t>& items, std::vector<std::uint8_t>& lengths, std::size_t capacity)
        : items_(items), lengths_(lengths), capacity_(capacity)
    {
        items_.clear();
        lengths_.clear();
    }
    void add(std::uint8_t item)
    {
        items_.push_back(item);
        if (++current_ == capacity_) new_row();
    }
    void new_row()
    {
        if (current_ == 0) return;
        lengths_.push_back(static_cast<std::uint8_t>(current_));
        current_ = 0;
    }
    void finish()
    {
        new_row();
        lengths_.push_back(0);
    }

private:
    std::vector<std::uint8_t>& items_;
    std::vector<std::uint8_t>& lengths_;
    std::size_t capacity_;
    std::size_t current_ = 0;
};

std::uint8_t own_position(int v) { return static_cast<std::uint8_t>(v % values_per_main_application); }
bool is_own(int v) { return v < first_auxiliary_value; }

}  // namespace

derived_tables::derived_tables()
{
    // Reserved once so that the pass, which runs after every change, never allocates.
    active_values.reserve(process_value_count);
    active_row_lengths.reserve(process_value_count + application_count + 1);
    totaliser_codes.reserve(process_value_count * 4);
    totaliser_row_lengths.reserve(process_value_count * 4 + application_count + 1);
    main_screen_codes.reserve(value_row_capacity * 4);
    main_screen_row_lengths.reserve(value_row_capacity * 4 + 1);
    totaliser_pairs.reserve(process_value_count * 4 + 1);
}

void build_derived_tables(const derived_sources& from, derived_tables& to)
{
    const candidates all(from);
    const bool show_inactive = from.where.group == group_application || from.where.group == group_value;

    to.shown_value_count = 0;
    row_builder active(to.active_values, to.active_row_lengths, active_row_capacity);
    row_builder totals(to.totaliser_codes, to.totaliser_row_lengths, totaliser_row_capacity);
    to.totaliser_pairs.clear();
    for (int k = 0; k < application_count; ++k) {
        to.row_length[k] = 0;
        to.own_count[k] = 0;
        active.new_row();
        totals.new_row();
        all.for_each(k, [&](int v, bool is_active, std::uint8_t mask) {
            const auto value = static_cast<std::uint8_t>(v);
            if (is_active) active.add(value);
            if (is_active || show_inactive) {
                to.value_rows[k][to.row_length[k]++] = value;
                ++to.shown_value_count;
                if (is_own(v)) ++to.own_count[k];
            }
            if (!is_active || mask == 0) return;
            const std::uint8_t own_base = is_own(v) ? own_totaliser_base[own_position(v)] : 0;
            const int base = is_own(v) ? 7 * k + own_base : v - 33;
            for (std::uint8_t g = 0; g < 4; ++g) {
                if (!(mask & (1u << g))) continue;
                if (own_base != no_base) totals.add(static_cast<std::uint8_t>(4 * base + g));
                to.totaliser_pairs.emplace_back(value, g);
            }
        });
    }
    active.finish();
    totals.finish();
    to.totaliser_pair_count = static_cast<std::uint8_t>(to.totaliser_pairs.size());
    to.totaliser_pairs.emplace_back(255, 0);

    // The selection names a cell of one system's grid: it goes when the screen shows another.
    if (from.where.group != group_main_screen || from.where.system != to.selected_system) to.selected_cell = 0;

    row_builder screen(to.main_screen_codes, to.main_screen_row_lengths, main_screen_row_capacity);
    if (from.where.system < application_count) {
        all.for_each(from.where.system, [&](int v, bool is_active, std::uint8_t mask) {
            if (!is_active) return;
            const int p = is_own(v) ? own_position(v) : v - 36;
            for (int g = 0; g < 4; ++g)
                if (mask & (1u << g)) screen.add(static_cast<std::uint8_t>(p + 32 * (g + 1)));
        });
    }
    screen.finish();

    to.input_value_count = 0;
    for (int v = 0; v < process_value_count && to.input_value_count < input_value_capacity; ++v) {
        process_value* value = from.values[v].value;
        if (value && value->input_category() != 0) to.input_values[to.input_value_count++] = static_cast<std::uint8_t>(v);
    }

    to.user_count = 0;
    for (int u = 0; u < user_slot_count; ++u)
        if (from.users.users[u].name[0] != 0) to.user_order[to.user_count++] = static_cast<std::uint8_t>(u + 1);
    std::stable_sort(to.user_order.begin(), to.user_order.begin() + to.user_count, [&](std::uint8_t a, std::uint8_t b) {
        const user_slot& ua = from.users.users[a - 1];
        const user_slot& ub = from.users.users[b - 1];
        return std::lexicographical_compare(ua.name.begin(), ua.name.begin() + name_length(ua), ub.name.begin(),
                                            ub.name.begin() + name_length(ub));
    });
    to.user_order[to.user_count] = 0;
}
