// Fuzz target of settings register files: any bytes at all are scanned into the picker's list of dated
// records, and the chosen record is read as a settings file, never a crash, a hang or a read outside a
// buffer.
//
// Built by ./test.sh in its clang build (build/test); run, here for five minutes (the seeds are registers
// of the typical settings that ./test.sh writes into build/fuzz/register_seeds):
//
//   build/test/tools/fuzz_register/fuzz_register -max_total_time=300 -max_len=80000 -timeout=30 \
//       -dict=tools/fuzz_register/register.dict build/fuzz/register_corpus build/fuzz/register_seeds
//
// The record chosen is the one the file's size picks among those listed. Besides the sanitizers'
// findings the target stops on a broken promise: a scan that lists records beside an error, a record
// outside the file or before the end of the one listed before it, a label that is no valid
// "yyyy-mm-dd   hh:nn", or a read record whose saved file does not read back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>

#include "model/sett.h"
#include "app/register_file.h"

namespace {

void require(bool promise)
{
    if (!promise) __builtin_trap();
}

constexpr int current_year = 2025;

void require_label(const std::string& label)
{
    require(label.size() == 18);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    require(std::sscanf(label.c_str(), "%4d-%2d-%2d   %2d:%2d", &year, &month, &day, &hour, &minute) == 5);
    require(year >= current_year - 50 && year <= current_year + 49);
    require(month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour <= 23 && minute <= 59);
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
    require(!scan.bad_date || scan.records.empty());
    std::uint64_t end = 0;
    for (const register_record& r : scan.records) {
        // A record's settings file follows its length and header fields.
        require(r.offset >= end + 2 && r.offset + r.size <= size);
        require_label(r.label);
        end = r.offset + r.size;
    }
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
