#include "reaction/transformation.h"

#include <benchmark/benchmark.h>

// One pass of 1000 steps, as computed at each "SIMULATION " and at the end of each replayed pass.
static void ComputeRun(benchmark::State &state)
{
    reaction::Transformation model;
    model.SetInitialCount(reaction::kindA, 500);
    model.SetInitialCount(reaction::kindB, 500);
    model.parameters.probabilityCD = 0.5;
    model.StartRun();
    for (auto _ : state) {
        model.ComputeRun();
        benchmark::DoNotOptimize(model.series(reaction::stepsPerPass));
    }
}
BENCHMARK(ComputeRun);
