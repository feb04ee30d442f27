// Reading and writing a settings file whose user media block is full (N = 65,472).
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "model/document/sett_qr7.h"
#include "model/file/media_chain.h"
#include "model/sett.h"

namespace {

// 16 media and 16 characteristics filling the whole block.
std::unique_ptr<sett> full_document()
{
    auto doc = new_settings(settings_type_metric);
    auto& d = *static_cast<sett_qr7*>(doc.get());
    std::size_t at = 0;
    for (int i = 0; i < 2 * user_entries_per_kind; ++i) {
        const std::size_t length = i + 1 < 2 * user_entries_per_kind ? 2048 : media_block_size - at;
        std::uint8_t* rec = d.media.data() + at;
        for (std::size_t k = 0; k < length; ++k) rec[k] = static_cast<std::uint8_t>(k * 31 + i);
        rec[2] = static_cast<std::uint8_t>(length);
        rec[3] = static_cast<std::uint8_t>(length >> 8);
        const bool medium = i < user_entries_per_kind;
        rec[4] = static_cast<std::uint8_t>(medium ? 'A' + i : 128 + i - user_entries_per_kind);
        rec[18] = medium ? 40 : 0;
        rec[19] = 0;
        const std::uint16_t sum = media_record_checksum(std::span(d.media).subspan(at, length));
        rec[0] = static_cast<std::uint8_t>(sum);
        rec[1] = static_cast<std::uint8_t>(sum >> 8);
        at += length;
    }
    d.read_trees();
    return doc;
}

void BM_read_settings_file(benchmark::State& state)
{
    const byte_list file = full_document()->save_file();
    if (file.size() != 10 + media_block_size + 11664) state.SkipWithError("media block not full");
    for (auto _ : state) {
        auto doc = read_settings_file(file);
        benchmark::DoNotOptimize(doc.get());
    }
}
BENCHMARK(BM_read_settings_file)->Unit(benchmark::kMicrosecond);

void BM_save_file(benchmark::State& state)
{
    auto doc = full_document();
    for (auto _ : state) {
        byte_list file = doc->save_file();
        benchmark::DoNotOptimize(file.data());
    }
}
BENCHMARK(BM_save_file)->Unit(benchmark::kMicrosecond);

}  // namespace
