// Scanning settings register files: record offsets, sizes and labels, and where the scan must stop.
#include "app/register_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using bytes = std::vector<std::uint8_t>;

// A record of the given total length L with a header of H bytes (7 plus extra) and the given date.
void add_record(bytes& file, unsigned length, unsigned header, std::vector<std::uint8_t> date,
                std::uint8_t fill = 0xAA)
{
    bytes record(length, fill);
    // Length and header size are stored low byte first: 9 + 11674 = 11683 is 0x2DA3, written as A3
    // 2D. The four writes need a length of at least 4.
    record[0] = length & 0xFF;
    record[1] = length >> 8;
    record[2] = header & 0xFF;
    record[3] = header >> 8;
    // The date takes bytes 4 to 8 as year, month, day, hour and minute; the second condition keeps
    // a short record from being overrun.
    for (std::size_t i = 0; i < date.size() && 4 + i < record.size(); ++i) record[4 + i] = date[i];
    file.insert(file.end(), record.begin(), record.end());
}

TEST(RegisterFile, OneWholeRecordListsItsSettingsFile)
{
    bytes file;
    add_record(file, 9 + 11674, 7, {13, 5, 20, 14, 7});
    register_scan scan = scan_register_file(file, 2025);
    ASSERT_EQ(scan.records.size(), 1u);
    // The settings file begins two bytes past the header size, 7 + 2 = 9, and fills the rest of
    // the record.
    EXPECT_EQ(scan.records[0].offset, 9u);
    EXPECT_EQ(scan.records[0].size, 11674u);
    EXPECT_EQ(scan.records[0].label, "2013-05-20   14:07");
    EXPECT_FALSE(scan.bad_date);
}

TEST(RegisterFile, RecordsInFileOrderWithLongerHeaders)
{
    bytes file;
    add_record(file, 30, 7, {24, 1, 2, 3, 4});
    add_record(file, 40, 12, {99, 12, 31, 23, 59});
    add_record(file, 11, 9, {0, 2, 29, 0, 0});   // a record whose settings file is empty
    register_scan scan = scan_register_file(file, 2025);
    ASSERT_EQ(scan.records.size(), 3u);
    EXPECT_EQ(scan.records[0].offset, 9u);
    EXPECT_EQ(scan.records[0].size, 21u);
    // The second record starts at 30 and its header size is 12, so its settings begin at 30 + 14 =
    // 44 and take 40 - 14 = 26 bytes.
    EXPECT_EQ(scan.records[1].offset, 30u + 14u);
    EXPECT_EQ(scan.records[1].size, 26u);
    EXPECT_EQ(scan.records[1].label, "1999-12-31   23:59");
    EXPECT_EQ(scan.records[2].offset, 70u + 11u);
    EXPECT_EQ(scan.records[2].size, 0u);
    EXPECT_EQ(scan.records[2].label, "2000-02-29   00:00");
}

TEST(RegisterFile, ScanStopsAtTheFirstInconsistentRecord)
{
    struct stop_case { const char* name; unsigned length, header; };
    // A length of zero would never move the scan forward. A header of 19 needs 19 + 2 = 21 bytes
    // of a 20-byte record. A length of 500 passes the end of a 104-byte file.
    const stop_case cases[] = {
        {"length zero", 0, 7},
        {"header longer than the record", 20, 19},
        {"record beyond the end of the file", 500, 7},
    };
    for (const stop_case& c : cases) {
        bytes file;
        add_record(file, 20, 7, {25, 1, 1, 0, 0});
        bytes bad(64, 0);
        bad[0] = c.length & 0xFF;
        bad[1] = c.length >> 8;
        bad[2] = static_cast<std::uint8_t>(c.header);
        // Month and day 1 make the date valid, so it can only be the lengths that stop the scan,
        // and bad_date must stay false.
        bad[5] = 1;
        bad[6] = 1;
        file.insert(file.end(), bad.begin(), bad.end());
        add_record(file, 20, 7, {25, 1, 1, 0, 0});   // never reached
        register_scan scan = scan_register_file(file, 2025);
        EXPECT_EQ(scan.records.size(), 1u) << c.name;
        EXPECT_FALSE(scan.bad_date) << c.name;
    }
}

TEST(RegisterFile, TrailingBytesShorterThanAHeaderAreIgnored)
{
    // The shortest record is 9 bytes, so 0 to 8 left over cannot hold one and must neither be
    // listed nor reported.
    for (std::size_t trailing = 0; trailing < 9; ++trailing) {
        bytes file;
        add_record(file, 20, 7, {25, 1, 1, 0, 0});
        file.resize(file.size() + trailing, 0x31);
        EXPECT_EQ(scan_register_file(file, 2025).records.size(), 1u) << trailing;
    }
    EXPECT_TRUE(scan_register_file(bytes{}, 2025).records.empty());
    EXPECT_TRUE(scan_register_file(bytes(8, 0x20), 2025).records.empty());
}

TEST(RegisterFile, InvalidDateOrTimeIsAnErrorWithNothingListed)
{
    bytes odd;
    add_record(odd, 20, 7, {13, 13, 20, 14, 7});
    EXPECT_EQ(scan_register_file(odd, 2025).bad_date_text, "13-13-20 14:07");   // as the message shows it
    // One fault each: month 13, month 0, day 0, 31 April, 29 February in 2023, hour 24, minute 75,
    // and a year above 99.
    const std::vector<std::uint8_t> dates[] = {
        {13, 13, 20, 14, 7}, {13, 0, 20, 14, 7}, {13, 5, 0, 14, 7}, {13, 4, 31, 14, 7},
        {23, 2, 29, 0, 0},   {13, 5, 20, 24, 0}, {13, 5, 20, 14, 75}, {100, 5, 20, 14, 7},
    };
    for (const auto& date : dates) {
        bytes file;
        add_record(file, 20, 7, {25, 1, 1, 0, 0});
        add_record(file, 20, 7, date);
        register_scan scan = scan_register_file(file, 2025);
        // Unlike an inconsistent length, which keeps the records before it, a bad date also
        // discards the good first record.
        EXPECT_TRUE(scan.records.empty()) << int(date[0]) << "-" << int(date[1]) << "-" << int(date[2]);
        EXPECT_TRUE(scan.bad_date);
        EXPECT_EQ(scan.bad_offset, 20u);   // the second record's, which the message names
    }
}

TEST(RegisterFile, TwoDigitYearsLieInTheWindowAroundTheCurrentYear)
{
    struct year_case { int two_digits, current, expected; };
    // The window runs from 50 years before the current year to 49 after it. In 2025 that is 1975
    // to 2074, so 74 gives 2074 and 75 gives 1975; the pairs for 2026, 2099 and 2000 test the same
    // edge, also across a century.
    const year_case cases[] = {
        {0, 2025, 2000}, {74, 2025, 2074}, {75, 2025, 1975}, {99, 2025, 1999},
        {75, 2026, 2075}, {76, 2026, 1976}, {48, 2099, 2148}, {49, 2099, 2049}, {49, 2000, 2049}, {50, 2000, 1950},
    };
    for (const year_case& c : cases)
        EXPECT_EQ(expand_two_digit_year(c.two_digits, c.current), c.expected) << c.two_digits << " in " << c.current;
}

}
