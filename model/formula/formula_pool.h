// The formula pool: the coded formulas of a document's formula leaves, stored in the settings image right
// after the tree's values. One formula per pool index, in index order, each ended by a NUL, and the byte
// 0xFF after the last. A leaf whose formula was changed holds a user copy until the next rebuild of the
// pool writes it in.
//
// The pool takes at most 249 bytes, and never reaches the image checksum: its capacity is
// min(249, image end - start), its length counts every formula with its NUL and the end byte, so an
// accepted formula always survives save, read and undo byte for byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

constexpr std::uint8_t formula_pool_end = 0xFF;

class formula_pool {
public:
    // No pool: `count` empty formulas and no place in the image yet (a new document before its tree's
    // first layout).
    void clear(int count);
    bool exists() const { return exists_; }
    // One more formula, empty, at the end.
    void add();

    // Takes the pool of `count` formulas that begins at `start` of `image` (the image up to its checksum).
    // A pool that ends early (0xFF where a formula begins) leaves the rest empty; a formula that does not
    // fit whole within the capacity, with the NULs of the formulas after it and the end byte, is empty
    // with every formula after it, so the pool as held always fits.
    void read(std::span<const std::uint8_t> image, std::size_t start, int count);
    // The pool placed at `start` of `image`, every formula as it is held now (its copy, else empty),
    // written whole: the end of a new document's first layout.
    void place(std::span<std::uint8_t> image, std::size_t start);

    int count() const { return static_cast<int>(stored_.size()); }
    std::size_t start() const { return start_; }
    // The bytes the pool may take.
    int capacity() const { return capacity_; }
    // The bytes the pool takes in the image: every formula with its NUL, and the end byte.
    int length() const;

    // Formula `index` as the pool holds it (no NUL); empty outside the pool.
    std::string_view stored(int index) const;
    bool has_copy(int index) const;
    // The leaf's formula: its user copy, else the pool's.
    std::string_view text(int index) const;
    // The leaf's user copy becomes `coded`; a copy equal to the pool's formula is no copy.
    void set_copy(int index, std::string_view coded);
    void drop_copy(int index);

    // A rebuild collects the leaves with a user copy: the root's write pass registers each of them.
    void begin_collection() { first_collected_ = no_collection; }
    void collect(int index);
    // When a copy was collected: the collected copies become the pool's formulas and are released, and
    // the whole pool is written into `image` at its place. Nothing is written past the image's end.
    void rebuild(std::span<std::uint8_t> image);

private:
    static constexpr int no_collection = -1;

    bool valid(int index) const { return index >= 0 && index < count(); }
    void write(std::span<std::uint8_t> image) const;

    bool exists_ = false;
    std::size_t start_ = 0;
    int capacity_ = 0;
    std::vector<std::string> stored_;
    std::vector<std::optional<std::string>> copies_;
    std::vector<bool> collected_;
    int first_collected_ = no_collection;
};
