/*
 * Carries image bytes between the image and a plain buffer without interpreting them, moving the
 * cursor past them so that the next parameter finds its own place.
 */
#include "model/params/standins.h"

#include <algorithm>

std::uint8_t standin_bytes::transfer(image_cursor& cursor, transfer_mode mode)
{
    if (writes_image(mode))
        std::copy(bytes_.begin(), bytes_.end(), cursor);
    else
        std::copy_n(cursor, bytes_.size(), bytes_.begin());
    cursor += bytes_.size();
    return 0;
}

standin_group::standin_group(std::size_t leaf_bytes, std::vector<std::size_t> subgroups)
    : Par_Gr("", static_cast<std::uint8_t>(1 + subgroups.size()))
{
    // The leaf bytes come before the subgroups: 1334 with {8} takes 1342 bytes in all.
    add(0, new standin_bytes(leaf_bytes));
    for (std::size_t i = 0; i < subgroups.size(); ++i) add(static_cast<int>(i + 1), new standin_group(subgroups[i]));
}
