// The device's two archives in its internal memory. Root child 15, the main archive, records the chosen
// process values at a primary interval, swapped for a secondary one while selected events last, in a
// recording mode and file size; root child 16, the hourly archive, records on the hour the chosen
// totalisers and the minimum, maximum and average of the chosen process values, at most 15 of each.
#pragma once

#include "model/archives/archive_lists.h"

enum main_archive_child : int {
    archive_interval_1 = 0,
    archive_interval_2 = 1,
    archive_values = 2,
    archive_mode = 3,
    archive_file_size = 4,
    main_archive_child_count = 5,
};

enum hourly_archive_child : int {
    hourly_totalisers = 0,
    hourly_values = 1,
    hourly_archive_child_count = 2,
};

constexpr int archive_interval_count = 31;   // 30 intervals and the pause

class Par_Arch final : public Par_Gr {
public:
    Par_Arch();
    // The children's defaults, with both intervals at 5 s.
    void reset() override;
    // Clears the values that are no longer active.
    void clean_up();

    Par_ArPola& values() const { return *static_cast<Par_ArPola*>(child(archive_values)); }

private:
    archive_bits values_{};
};

class Par_ArchS final : public Par_Gr {
public:
    Par_ArchS();
    // An edit cleans the lists up first, so that items no longer listed do not count against the limit.
    std::uint8_t menu_action(std::uint8_t a, std::uint8_t b, std::uint8_t c) override;
    // Clears the values that are no longer active and the totalisers that are off.
    void clean_up();

    Par_ArPola& totalisers() const { return *static_cast<Par_ArPola*>(child(hourly_totalisers)); }
    Par_ArPola& values() const { return *static_cast<Par_ArPola*>(child(hourly_values)); }

private:
    archive_bits totalisers_{};
    archive_bits values_{};
};
