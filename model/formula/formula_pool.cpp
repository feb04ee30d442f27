/*
 * Keeps two layers per formula, the text as the image holds it and an optional changed copy, and
 * serialises the first layer into whatever image the caller passes in. The vectors for texts,
 * copies and collection marks run in parallel by index and grow or reset together. Edits touch
 * just the copies. They reach the image either through place, which takes every copy, or through
 * collect for each changed leaf followed by rebuild, which takes the collected ones.
 */
#include "model/formula/formula_pool.h"

#include <algorithm>

#include "model/formula/formula_data.h"

namespace {

int capacity_at(std::size_t image_end, std::size_t start)
{
    // Tested before the subtraction, which is unsigned and would wrap to a huge capacity for a
    // start past the end.
    if (start >= image_end) return 0;
    return static_cast<int>(std::min<std::size_t>(formula_pool_capacity, image_end - start));
}

}  // namespace

void formula_pool::clear(int count)
{
    // A negative count becomes zero here, since its cast to an unsigned size would be enormous.
    const auto n = static_cast<std::size_t>(std::max(count, 0));
    exists_ = false;
    start_ = 0;
    capacity_ = 0;
    stored_.assign(n, std::string());
    copies_.assign(n, std::nullopt);
    collected_.assign(n, false);
    first_collected_ = no_collection;
}

void formula_pool::add()
{
    stored_.emplace_back();
    copies_.emplace_back();
    collected_.push_back(false);
}

void formula_pool::read(std::span<const std::uint8_t> image, std::size_t start, int count)
{
    // Every formula starts empty, so each early return below leaves the current formula and those
    // after it empty.
    clear(count);
    exists_ = true;
    start_ = start;
    capacity_ = capacity_at(image.size(), start);
    // The NUL of formula i must leave room for the NULs of the formulas after it and the end byte: it
    // lies before end - (count - i).
    std::size_t at = start;
    const std::size_t end = start + static_cast<std::size_t>(capacity_);
    for (int i = 0; i < this->count(); ++i) {
        const auto room = static_cast<std::size_t>(this->count() - i);
        // With capacity 10 and 3 formulas, the first has room 3, so its NUL may lie at offsets 0
        // to 6; offsets 7 and 8 remain for the other NULs and 9 for the end byte. The left test
        // also keeps image[at] within the image.
        if (at + room >= end || image[at] == formula_pool_end) return;
        const auto from = image.begin() + static_cast<std::ptrdiff_t>(at);
        const auto limit = image.begin() + static_cast<std::ptrdiff_t>(end - room);
        const auto nul = std::find(from, limit, 0);
        if (nul == limit) return;
        stored_[static_cast<std::size_t>(i)].assign(from, nul);
        at += stored_[static_cast<std::size_t>(i)].size() + 1;
    }
}

void formula_pool::place(std::span<std::uint8_t> image, std::size_t start)
{
    exists_ = true;
    start_ = start;
    capacity_ = capacity_at(image.size(), start);
    for (std::size_t i = 0; i < stored_.size(); ++i) {
        // Takes copies whether or not they were collected, unlike rebuild.
        if (copies_[i]) stored_[i] = std::move(*copies_[i]);
        copies_[i].reset();
        collected_[i] = false;
    }
    first_collected_ = no_collection;
    write(image);
}

int formula_pool::length() const
{
    // Two formulas of 3 and 0 bytes take 1 + 4 + 1 = 6.
    std::size_t bytes = 1;   // the end byte
    for (const std::string& formula : stored_) bytes += formula.size() + 1;
    return static_cast<int>(bytes);
}

std::string_view formula_pool::stored(int index) const
{
    // The view points into the held string, so changing that formula or adding one can invalidate
    // it.
    return valid(index) ? std::string_view(stored_[static_cast<std::size_t>(index)]) : std::string_view();
}

bool formula_pool::has_copy(int index) const
{
    return valid(index) && copies_[static_cast<std::size_t>(index)].has_value();
}

std::string_view formula_pool::text(int index) const
{
    if (has_copy(index)) return *copies_[static_cast<std::size_t>(index)];
    return stored(index);
}

void formula_pool::set_copy(int index, std::string_view coded)
{
    if (!valid(index)) return;
    auto& copy = copies_[static_cast<std::size_t>(index)];
    // An empty text is still a copy when the pool's formula is not empty; text then returns the
    // empty copy.
    if (coded == stored(index))
        copy.reset();
    else
        copy = std::string(coded);
}

void formula_pool::drop_copy(int index)
{
    if (valid(index)) copies_[static_cast<std::size_t>(index)].reset();
}

void formula_pool::collect(int index)
{
    // Admits only a leaf with a copy, because rebuild dereferences it.
    if (!has_copy(index)) return;
    collected_[static_cast<std::size_t>(index)] = true;
    // Keeps the lowest index whatever the order of calls: collecting 5 and then 2 gives 2.
    if (first_collected_ == no_collection || index < first_collected_) first_collected_ = index;
}

void formula_pool::rebuild(std::span<std::uint8_t> image)
{
    if (first_collected_ == no_collection) return;
    for (std::size_t i = static_cast<std::size_t>(first_collected_); i < stored_.size(); ++i) {
        if (!collected_[i]) continue;
        stored_[i] = std::move(*copies_[i]);
        copies_[i].reset();
        collected_[i] = false;
    }
    first_collected_ = no_collection;
    // The whole pool, not only from the first changed formula: the image of a damaged file may hold other
    // bytes before it than the formulas read from it.
    write(image);
}

void formula_pool::write(std::span<std::uint8_t> image) const
{
    // Tested first because subspan requires an offset within the image.
    if (!exists_ || start_ >= image.size()) return;
    auto out = image.subspan(start_);
    std::size_t at = 0;
    auto put = [&](std::uint8_t byte) {
        if (at < out.size()) out[at++] = byte;
    };
    for (const std::string& formula : stored_) {
        for (char c : formula) put(static_cast<std::uint8_t>(c));
        put(0);
    }
    // Bytes of the image after this one keep what they held.
    put(formula_pool_end);
}
