// Fuzz target of settings register files: any bytes at all are scanned into the picker's list of dated
// records, and the chosen record is read as a settings file, never a crash, a hang or a read outside a
// buffer.
//
// Built by ./test.sh in its clang build (build/test); run, here for five minutes (the seeds are registers
// of the typical settings that scripts/register_seeds.sh writes into build/fuzz/register_seeds):
//
//   build/test/tools/fuzz_register/fuzz_register -max_total_time=300 -max_len=80000 -timeout=30 \
//       -dict=tools/fuzz_register/register.dict build/fuzz/register_corpus build/fuzz/register_seeds
//
// The scan is compared with a second reading of the record layout, written here as plainly as it can be:
// the same records, where their settings files lie and how long they are, and the same label of each (or
// the same first record with a date that is no date, and then none listed). The record chosen is the one
// the file's size picks among those listed. Besides the sanitizers' findings the target stops on a scan
// unlike the second reading, or a read record whose saved file does not read back to the same bytes.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/sett.h"
#include "app/register_file.h"

namespace {

void require(bool promise)
{
    if (!promise) __builtin_trap();
}

constexpr int current_year = 2025;

// One record of the layout: the length L and the header length H (two bytes each, the low first), the
// year's last two digits, month, day, hour and minute, the rest of the header, then L - 2 - H bytes of
// settings file; the next record follows L bytes after this one's start.
struct plain_record {
    std::size_t start = 0, file_offset = 0, file_size = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
};

// The records up to the first that the layout cannot hold: fewer than 9 bytes left, L of 0, a header
// longer than the record, or a record past the end.
std::vector<plain_record> plain_reading(std::span<const std::uint8_t> file)
{
    std::vector<plain_record> records;
    std::size_t at = 0;
    while (file.size() - at >= 9) {
        const std::size_t length = file[at] + 256u * file[at + 1], header = file[at + 2] + 256u * file[at + 3];
        if (length == 0 || length < 2 + header || length > file.size() - at) break;
        // Read in 2025, the years 0 to 74 are 2000 to 2074, and 75 to 99 are 1975 to 1999.
        const int two_digits = file[at + 4];
        records.push_back({at, at + 2 + header, length - 2 - header, two_digits < 75 ? 2000 + two_digits : 1900 + two_digits,
                           file[at + 5], file[at + 6], file[at + 7], file[at + 8]});
        at += length;
    }
    return records;
}

bool valid_date(const plain_record& r, int two_digits)
{
    const std::chrono::year_month_day date{std::chrono::year(r.year), std::chrono::month(static_cast<unsigned>(r.month)),
                                           std::chrono::day(static_cast<unsigned>(r.day))};
    return two_digits <= 99 && date.ok() && r.hour <= 23 && r.minute <= 59;
}

std::string label_of(const plain_record& r)
{
    char label[32];
    std::snprintf(label, sizeof label, "%04d-%02d-%02d   %02d:%02d", r.year, r.month, r.day, r.hour, r.minute);
    return label;
}

// The scan against the second reading.
void require_same_records(std::span<const std::uint8_t> file, const register_scan& scan)
{
    const std::vector<plain_record> plain = plain_reading(file);
    for (std::size_t k = 0; k < plain.size(); ++k) {
        if (valid_date(plain[k], file[plain[k].start + 4])) continue;
        char text[32];
        std::snprintf(text, sizeof text, "%02d-%02d-%02d %02d:%02d", file[plain[k].start + 4], plain[k].month, plain[k].day,
                      plain[k].hour, plain[k].minute);
        require(scan.bad_date && scan.bad_offset == plain[k].start && scan.records.empty() && scan.bad_date_text == text);
        return;
    }
    require(!scan.bad_date && scan.records.size() == plain.size());
    for (std::size_t k = 0; k < plain.size(); ++k) {
        const register_record& r = scan.records[k];
        require(r.offset == plain[k].file_offset && r.size == plain[k].file_size && r.label == label_of(plain[k]));
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The device message box: OK to a message, No to a question, and nothing written.
    set_message_presenter([](const std::string&, int kind) { return kind == message_ok; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> file(data, size);
    const register_scan scan = scan_register_file(file, current_year);
    require_same_records(file, scan);
    if (scan.records.empty()) return 0;

    const register_record& chosen = scan.records[size % scan.records.size()];
    const auto record = file.subspan(chosen.offset, chosen.size);
    const std::unique_ptr<sett> document = read_settings_file(byte_list(record.begin(), record.end()));
    if (!document) return 0;
    const byte_list saved = document->save_file();
    const std::unique_ptr<sett> back = read_settings_file(saved);
    require(back != nullptr && back->save_file() == saved);
    return 0;
}
