#include "decay/sample.h"

#include "ui/random.h"

#include <benchmark/benchmark.h>

// One tick of the largest field: 100000 living nuclei, the default duration and half-life.
static void TickOfFullField(benchmark::State &state)
{
    num::SeedRandom(3);
    decay::Sample sample(465, 385);
    std::vector<int> decayed;
    decayed.reserve(decay::maximumNucleusCount);
    for (auto _ : state) {
        state.PauseTiming();
        sample.Validate(10, 2, decay::maximumNucleusCount); // every nucleus alive again
        if (!sample.running())
            sample.StartOrStop();
        state.ResumeTiming();
        benchmark::DoNotOptimize(sample.Tick(decayed));
    }
}
BENCHMARK(TickOfFullField)->Unit(benchmark::kMicrosecond);
