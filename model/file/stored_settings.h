// What a settings file holds, as the document works on it: the settings image, the user media block with
// the index of its records, and the users area.
#pragma once

#include <array>
#include <cstdint>

#include "model/file/file_layout.h"
#include "model/file/media_chain.h"
#include "model/file/users_area.h"

struct stored_settings {
    std::array<std::uint8_t, image_reserved_size> image{};
    std::array<std::uint8_t, media_block_size> media{};
    users_area users;
    media_chain media_index;   // rebuilt from the media block; media_index.length is the media length
};
