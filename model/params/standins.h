// Stand-ins for the groups of the settings tree that are not built yet. Each holds exactly the image
// bytes of the group it stands for and carries them through reading and writing unchanged; it is
// inactive, so it shows nowhere and is not reported. Each place that makes one names the group it
// waits for.
#pragma once

#include <vector>

#include "model/tree/par.h"

class standin_bytes final : public Par_Poj {
public:
    explicit standin_bytes(std::size_t size) : Par_Poj(""), bytes_(size) {}
    void reset() override { std::fill(bytes_.begin(), bytes_.end(), 0); }
    std::uint8_t transfer(image_cursor& cursor, transfer_mode mode) override;
    line_availability available() override { return line_inactive; }

private:
    std::vector<std::uint8_t> bytes_;
};

class standin_group final : public Par_Gr {
public:
    // A group whose leaves take `leaf_bytes`, followed by subgroups of the sizes given.
    explicit standin_group(std::size_t leaf_bytes, std::vector<std::size_t> subgroups = {});
    line_availability available() override { return line_inactive; }
};
