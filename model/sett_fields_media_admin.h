// The fields of the user media and characteristics (55) and of the administration (56).
#pragma once

#include "model/sett_fields_common.h"

namespace media_field {   // 55; a list's cell: the row in the cell byte, the column in the instance byte
enum : std::uint8_t {
    media_list = 3,
    add_medium = 4,
    characteristics_list = 5,
    add_characteristic = 6,
    free_bytes = 7,
};
bool exists(int f);
}  // namespace media_field

namespace admin_field {   // 56
enum : std::uint8_t {
    command = 3,           // instance n: protected command n
    log_out = 4,
    password_length = 5,
    admin_password = 6,
    users = 7,             // row k: user k's link (instance 0) and rights (instance r: right r)
    new_user = 8,
};
bool exists(int f);
}  // namespace admin_field
