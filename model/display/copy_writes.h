// Which copies of a selectable group the settings image may not hold as they are. A copy changes only
// while it is selected, so a write of the tree needs to write only the copies selected since the last
// write; a read (a file, an undo step) leaves every copy to be written once more.
#pragma once

#include <bitset>
#include <cstdint>

#include "model/tree/group_registry.h"

class copy_writes {
public:
    // The group made copy k current.
    void selected(std::uint8_t k)
    {
        if (k >= process_value_count) return;
        selected_ = k;
        unwritten_.set(k);
    }
    // Calls write(k) for each copy to be written, the current one among them (it may have changed since
    // it was selected), and forgets them.
    template <class Write>
    void write_each(Write write)
    {
        unwritten_.set(selected_);
        for (std::size_t k = 0; k < unwritten_.size(); ++k)
            if (unwritten_.test(k)) write(static_cast<std::uint8_t>(k));
        unwritten_.reset();
    }
    // After the layout walk: a write has written every copy, a read leaves every copy to be written.
    void laid_out(bool written)
    {
        if (written)
            unwritten_.reset();
        else
            unwritten_.set();
    }

private:
    std::bitset<process_value_count> unwritten_;
    std::uint8_t selected_ = 0;
};
