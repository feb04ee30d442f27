/*
 * Walks a register file record by record and lists where each embedded settings file lies, with a
 * label made from the record's date. A record starts with two 16-bit little-endian numbers, its
 * total length and its header length, followed by one byte each for year, month, day, hour and
 * minute. An inconsistent length ends the walk and keeps what was found, while an invalid date
 * discards the whole list and reports that record. The year is expanded before the date check,
 * because the length of February depends on it.
 */
#include "app/register_file.h"

#include <cstdio>

namespace {

// Low byte first: bytes 0x34 0x12 give 0x1234. The caller must make sure that at + 1 is inside the
// file.
unsigned read16(std::span<const std::uint8_t> file, std::uint64_t at)
{
    return file[at] | (file[at + 1] << 8);
}

// Gregorian rule: 2000 and 2024 are leap years, 1900 is not.
bool leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, as it indexes the table directly.
int days_in_month(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leap(year) ? 29 : days[month - 1];
}

}

// The window spans exactly 100 years, so each value from 0 to 99 has one place in it. For
// current_year 2024 it is 1974 to 2073: 73 gives 2073, while 74 first gives 2074 and then 1974.
int expand_two_digit_year(int two_digits, int current_year)
{
    int year = current_year / 100 * 100 + two_digits;
    // Takes effect only late in a century: in 2060, 05 first gives 2005, which is below 2010, and
    // becomes 2105.
    if (year < current_year - 50) year += 100;
    if (year > current_year + 49) year -= 100;
    return year;
}

register_scan scan_register_file(std::span<const std::uint8_t> file, int current_year)
{
    register_scan scan;
    const std::uint64_t size = file.size();
    std::uint64_t pos = 0;
    while (pos < size) {
        // Nine bytes are the two lengths and the five date bytes, so every read below stays inside
        // the file.
        if (size - pos < 9) break;
        const std::uint64_t length = read16(file, pos);
        const std::uint64_t header = read16(file, pos + 2);
        // The header length doesn't count the length field itself, hence the 2. Comparing with
        // size - pos, which can't wrap here, keeps pos from passing the end, and refusing length 0
        // makes each pass advance.
        if (length == 0 || length < 2 + header || length > size - pos) break;
        const int yy = file[pos + 4], month = file[pos + 5], day = file[pos + 6];
        const int hour = file[pos + 7], minute = file[pos + 8];
        const int year = expand_two_digit_year(yy, current_year);
        // The month is tested before days_in_month is called, which relies on it being in range.
        if (yy > 99 || month < 1 || month > 12 || day < 1 || day > days_in_month(year, month) || hour > 23
            || minute > 59) {
            char text[32];
            std::snprintf(text, sizeof text, "%02d-%02d-%02d %02d:%02d", yy, month, day, hour, minute);
            // Records already found are dropped too, so a caller gets either a list or a bad date,
            // never both.
            scan.records.clear();
            scan.bad_date = true;
            scan.bad_offset = pos;
            scan.bad_date_text = text;
            return scan;
        }
        char label[32];
        std::snprintf(label, sizeof label, "%04d-%02d-%02d   %02d:%02d", year, month, day, hour, minute);
        // The settings file follows the header: with length 1000 and header 7 it starts at pos + 9
        // and has 991 bytes.
        scan.records.push_back({pos + 2 + header, static_cast<std::uint32_t>(length - 2 - header), label});
        pos += length;
    }
    return scan;
}
