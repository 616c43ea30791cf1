// Cost of computing a titration curve, for every pair of the catalogue with the window's initial
// inputs (0.01 mol/L, 10 mL, no water, 0.01 mol/L, 25 mL burette).
#include "titration/titration.h"

#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

using namespace titration;

namespace {

TitrationInputs Pair(int solute, int titrant)
{
    TitrationInputs in;
    in.solute = solute;
    in.titrant = titrant;
    return in;
}

// All 47 × 47 curves, one after the other.
void BM_WholeCatalogue(benchmark::State &state)
{
    for (auto _ : state)
        for (int s = 0; s < kCatalogueSize; ++s)
            for (int t = 0; t < kCatalogueSize; ++t)
                benchmark::DoNotOptimize(ComputeTitration(Pair(s, t)));
    state.counters["pairs/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kCatalogueSize * kCatalogueSize,
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeCatalogue)->Unit(benchmark::kMillisecond);

// The slowest single pair: each pair is timed on its own, keeping its best time over the
// iterations (the least disturbed by the rest of the machine); the slowest of these best times is
// reported as a counter, and the pair as the label.
void BM_SlowestPair(benchmark::State &state)
{
    using Clock = std::chrono::steady_clock;
    std::array<std::array<double, kCatalogueSize>, kCatalogueSize> best; // µs
    for (auto &row : best)
        row.fill(1e300);
    for (auto _ : state)
        for (int s = 0; s < kCatalogueSize; ++s)
            for (int t = 0; t < kCatalogueSize; ++t) {
                const auto start = Clock::now();
                benchmark::DoNotOptimize(ComputeTitration(Pair(s, t)));
                const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
                if (us < best[s][t])
                    best[s][t] = us;
            }
    int slowS = 0, slowT = 0;
    double fastest = 1e300;
    for (int s = 0; s < kCatalogueSize; ++s)
        for (int t = 0; t < kCatalogueSize; ++t) {
            if (best[s][t] > best[slowS][slowT]) {
                slowS = s;
                slowT = t;
            }
            if (best[s][t] < fastest)
                fastest = best[s][t];
        }
    state.counters["slowest_us"] = best[slowS][slowT];
    state.counters["fastest_us"] = fastest;
    state.SetLabel(Catalogue()[slowS].label + " / " + Catalogue()[slowT].label);
}
BENCHMARK(BM_SlowestPair)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
