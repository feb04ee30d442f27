// Settings register files: a device's series of dated records, each holding one whole settings file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct register_record {
    std::uint64_t offset = 0;   // where the record's settings file starts in the register file
    std::uint32_t size = 0;     // its length in bytes
    std::string label;          // "yyyy-mm-dd   hh:nn"
};

struct register_scan {
    std::vector<register_record> records;   // the listable records, in file order
    // The first record whose date or time is not valid (nothing is listed then): where it starts and its
    // date and time as read, "yy-mm-dd hh:nn".
    bool bad_date = false;
    std::uint64_t bad_offset = 0;
    std::string bad_date_text;
};

// Lists the records of a register file. The scan stops, without listing the record, at the first record
// that is inconsistent (fewer than 9 bytes left, length 0, header longer than the record, record beyond
// the end of the file); the records before it are listed. Two-digit years are placed in the century
// window from current_year - 50 to current_year + 49.
register_scan scan_register_file(std::span<const std::uint8_t> file, int current_year);

// The four-digit year of a two-digit year, in the window above.
int expand_two_digit_year(int two_digits, int current_year);
