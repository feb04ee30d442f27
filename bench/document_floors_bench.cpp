// The document's own costs against the physical floor of each, measured side by side in the same run, as
// the counter "floors" (the operation's CPU time over the floor's):
// - opening a settings file of new metric settings (check, trees, derived tables, then deleting the
//   document), and making new settings, against one copy of that file and one CRC-16 pass over it
//   (at most 5 floors); new settings after the first of their unit set and language, which takes the
//   image their defaults wrote;
// - an accepted number edit against copying one undo snapshot (at most 10 floors);
// - the heap an open document holds before and after its undo ring is full ("bytes"; at most 300 KB
//   before any edit).
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "model/file/checksums.h"
#include "model/file/file_layout.h"
#include "model/sett.h"

namespace {

constexpr std::uint32_t barometric_pressure_item = item_id{54, 0, 0, 48};

double thread_cpu_ns()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e9 + double(now.tv_nsec);
}

// The CPU time of one call of `floor`: the fastest of a few rounds of many calls, so that a busy machine
// does not flatter the ratio.
template <class F>
double floor_ns(F floor)
{
    constexpr int rounds = 7;
    constexpr int calls = 200;
    double best = 0;
    for (int r = 0; r < rounds; ++r) {
        const double start = thread_cpu_ns();
        for (int i = 0; i < calls; ++i) floor();
        const double each = (thread_cpu_ns() - start) / calls;
        if (r == 0 || each < best) best = each;
    }
    return best;
}

// Runs `operation` as the benchmark's loop, timed the same way as the floor (CPU time of this thread),
// and reports the ratio.
template <class F>
void run_in_floors(benchmark::State& state, double floor, F operation)
{
    constexpr int rounds = 7;
    double best = 0;
    int round = 0;
    std::int64_t in_round = 0;
    const std::int64_t round_length = std::max<std::int64_t>(1, state.max_iterations / rounds);
    double start = thread_cpu_ns();
    for (auto _ : state) {
        operation();
        if (++in_round == round_length) {
            const double each = (thread_cpu_ns() - start) / double(in_round);
            if (round++ == 0 || each < best) best = each;
            in_round = 0;
            start = thread_cpu_ns();
        }
    }
    if (round == 0) best = (thread_cpu_ns() - start) / double(std::max<std::int64_t>(1, in_round));
    state.counters["floor_us"] = floor / 1000;
    state.counters["floors"] = best / floor;
}

byte_list new_metric_file()
{
    return new_settings(settings_type_metric)->save_file();
}

// One copy of the file and one CRC-16 pass over it.
double file_floor(const byte_list& file)
{
    return floor_ns([&] {
        byte_list copy = file;
        benchmark::DoNotOptimize(copy.data());
        std::uint16_t sum = crc16_in_pieces(copy, media_piece_size);
        benchmark::DoNotOptimize(sum);
    });
}

void BM_open_file_in_floors(benchmark::State& state)
{
    const byte_list file = new_metric_file();
    const double floor = file_floor(file);
    run_in_floors(state, floor, [&] {
        auto document = read_settings_file(file);
        benchmark::DoNotOptimize(document.get());
    });
}
BENCHMARK(BM_open_file_in_floors)->Unit(benchmark::kMicrosecond);

void BM_new_settings_in_floors(benchmark::State& state)
{
    const double floor = file_floor(new_metric_file());
    run_in_floors(state, floor, [&] {
        auto document = new_settings(settings_type_metric);
        benchmark::DoNotOptimize(document.get());
    });
}
BENCHMARK(BM_new_settings_in_floors)->Unit(benchmark::kMicrosecond);

void BM_accepted_number_edit_in_floors(benchmark::State& state)
{
    set_message_presenter([](const std::string&, int) { return true; });
    auto document = read_settings_file(new_metric_file());
    std::vector<std::uint8_t> from(snapshot_size, 1), to(snapshot_size);
    const double floor = floor_ns([&] {
        std::memcpy(to.data(), from.data(), snapshot_size);
        benchmark::ClobberMemory();
    });
    const char* texts[2] = {"101.5", "102.5"};
    int i = 0;
    run_in_floors(state, floor, [&] {
        if (document->set_item_text(barometric_pressure_item, texts[i ^= 1], 0, 0) == answer_nothing)
            state.SkipWithError("the edit was not accepted");
    });
    set_message_presenter({});
}
BENCHMARK(BM_accepted_number_edit_in_floors)->Unit(benchmark::kMicrosecond);

// Bytes in use on the heap, small and mapped blocks together.
std::size_t heap_in_use()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The heap a document holds: 0 freshly opened, 1 after enough edits to fill the undo ring.
void BM_document_memory(benchmark::State& state)
{
    set_message_presenter([](const std::string&, int) { return true; });
    const byte_list file = new_metric_file();
    std::size_t held = 0;
    for (auto _ : state) {
        const std::size_t before = heap_in_use();
        auto document = read_settings_file(file);
        if (state.range(0) == 1) {
            const char* texts[2] = {"101.5", "102.5"};
            for (int i = 0; i < 16; ++i) document->set_item_text(barometric_pressure_item, texts[i & 1], 0, 0);
        }
        held = heap_in_use() - before;
        benchmark::DoNotOptimize(document.get());
    }
    state.counters["bytes"] = double(held);
    state.SetLabel(state.range(0) ? "undo ring full" : "not edited");
    set_message_presenter({});
}
BENCHMARK(BM_document_memory)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMicrosecond);

}  // namespace
