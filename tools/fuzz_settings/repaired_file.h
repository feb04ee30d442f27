// Settings files damaged by a fuzz target, with their sizes and checksums made right again, so that the
// target reaches what lies behind the checks; and the count of such files that were refused all the same.
#pragma once

#include <cstdint>
#include <span>

#include "model/sett.h"

// The bytes with every size and checksum made right around the version string they hold (empty when
// they hold none): the media length a whole number of records within the block, the file as long as its
// parts, each record of the media chain with its checksum, then the three block checksums and the header
// byte.
byte_list repaired_settings_file(std::span<const std::uint8_t> bytes);

// Counts a file with right checksums that was read, or refused. The counts are printed when the target
// ends, so that a run shows how many such files it could not open.
void count_checked_file(bool refused);
