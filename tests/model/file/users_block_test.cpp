/*
 * Packs a users area into its 394-byte block, checks single bytes against fixed offsets, and
 * unpacks it again. Each user takes 15 bytes, so user 24 starts at 360, and numbers are stored low
 * byte first.
 */
#include <gtest/gtest.h>

#include "model/file/checksums.h"
#include "model/file/users_block.h"

TEST(UsersBlock, PacksAtItsOffsetsAndUnpacksBack)
{
    users_area users;
    users.users[1].name = {'A', 'n', 'n', 'a'};
    users.users[1].password = 0x123456;
    users.users[1].rights = 0xABCD0105;   // only the low 16 bits travel
    users.users[24].name = {'Z'};
    users.admin_password = 1;
    users.service_code = 4082635;
    users.admin_settings = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

    const users_block block = pack_users(users);
    EXPECT_EQ(block[15], 'A');
    EXPECT_EQ(block[25], 0x56);
    EXPECT_EQ(block[26], 0x34);
    EXPECT_EQ(block[27], 0x12);
    EXPECT_EQ(block[28], 0x05);
    EXPECT_EQ(block[29], 0x01);
    EXPECT_EQ(block[360], 'Z');
    EXPECT_EQ(block[375], 1);
    EXPECT_EQ(block[378] | block[379] << 8 | block[380] << 16, 4082635);
    EXPECT_EQ(block[381], 1);
    EXPECT_EQ(block[391], 11);
    // The checksum covers the 392 bytes before it and is the CRC plus one, cut to 16 bits.
    const std::uint16_t sum = static_cast<std::uint16_t>(crc16_piece(crc16_start, std::span(block).first(392)) + 1);
    EXPECT_EQ(block[392] | block[393] << 8, sum);
    EXPECT_EQ(users_checksum(block), sum);

    users_area back = unpack_users(block);
    EXPECT_EQ(back.users[1].rights, 0x0105u);
    // The upper half of the rights was lost in packing, so the original is trimmed before the
    // comparison.
    users.users[1].rights = 0x0105;
    EXPECT_EQ(back, users);
}
