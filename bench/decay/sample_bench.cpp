#include "decay/sample.h"

#include "ui/random.h"

#include <benchmark/benchmark.h>

namespace {

struct Setting {
    const char *name;
    double duration; // s
    double halfLife; // s
};

// D sets the interval (D/100), D/T½ the probability p = ln 2 (D/100) / T½ of a decay per tick.
const Setting kRunSettings[] = {
    {"D=10 T=2 (100 ms, p=0.035)", 10, 2},    {"D=10 T=0 (100 ms, all decay)", 10, 0},
    {"D=10 T=0.1 (100 ms, p=0.69)", 10, 0.1}, {"D=0.1 T=2 (1 ms, p=0.00035)", 0.1, 2},
    {"D=0.1 T=0.01 (1 ms, p=0.069)", 0.1, 0.01}, {"D=0.1 T=0 (1 ms, all decay)", 0.1, 0},
};

} // namespace

// The first tick of a run of the largest field, 100000 living nuclei: its cost follows the number
// of nuclei that decay (or survive, when most decay), not the number alive.
static void FirstTickOfFullField(benchmark::State &state)
{
    const Setting &s = kRunSettings[state.range(0)];
    num::SeedRandom(3);
    decay::Sample sample(465, 385);
    std::vector<int> decayed;
    decayed.reserve(decay::maximumNucleusCount);
    for (auto _ : state) {
        state.PauseTiming();
        sample.Validate(s.duration, s.halfLife, decay::maximumNucleusCount); // every nucleus alive again
        if (!sample.running())
            sample.StartOrStop();
        state.ResumeTiming();
        benchmark::DoNotOptimize(sample.Tick(decayed));
    }
    state.SetLabel(s.name);
    state.counters["decays"] = static_cast<double>(decayed.size());
}
BENCHMARK(FirstTickOfFullField)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);
