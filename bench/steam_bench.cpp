// Cost of each water and steam property function over a spread of states in the applications' range.
#include <benchmark/benchmark.h>

#include <array>

#include "model/steam/water_steam.h"

namespace {

constexpr std::array<double, 8> pressures = {49999, 101330, 350000, 999000, 2.5e6, 4e6, 9e6, 16.5e6};
constexpr std::array<double, 8> temperatures = {280, 330, 373, 420, 480, 560, 700, 1070};

template <double (*property)(double)>
void one_input(benchmark::State& state, const std::array<double, 8>& inputs)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(property(inputs[i++ & 7]));
    }
}

template <double (*property)(double, double)>
void two_inputs(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(property(pressures[i & 7], temperatures[(i * 3) & 7]));
        ++i;
    }
}

void saturation_temperature_bench(benchmark::State& s) { one_input<saturation_temperature>(s, pressures); }
void saturation_pressure_bench(benchmark::State& s) { one_input<saturation_pressure>(s, temperatures); }

void state_of_matter_bench(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(state_of_matter(pressures[i & 7], temperatures[(i * 3) & 7]));
        ++i;
    }
}

}  // namespace

BENCHMARK(saturation_temperature_bench);
BENCHMARK(saturation_pressure_bench);
BENCHMARK(two_inputs<steam_density>)->Name("steam_density");
BENCHMARK(two_inputs<steam_enthalpy>)->Name("steam_enthalpy");
BENCHMARK(two_inputs<water_density>)->Name("water_density");
BENCHMARK(two_inputs<water_enthalpy>)->Name("water_enthalpy");
BENCHMARK(state_of_matter_bench);
