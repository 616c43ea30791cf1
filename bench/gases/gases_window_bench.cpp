// One 50-ms tick of each gas window, model and drawing, against its budget of 2.5 ms (5 %). The
// windows are never shown: their timers run while they are hidden, and so do these ticks.
#include <benchmark/benchmark.h>

#include "gases/bathwindow.h"
#include "gases/pistonwindow.h"
#include "ui/controls.h"

static void BM_BathTick(benchmark::State &state)
{
    gases::BathWindow window(nullptr, gases::SeededRandom(2));
    window.controls.temperatureScroll->SetValue(static_cast<int>(state.range(0)));
    for (int i = 0; i < 100; ++i) // past the start, the molecules spread over the flask
        window.onTickTimer();
    for (auto _ : state)
        window.onTickTimer();
}
BENCHMARK(BM_BathTick)->Arg(100)->Arg(1)->Unit(benchmark::kMicrosecond);

static void BM_PistonTick(benchmark::State &state)
{
    gases::PistonWindow window(nullptr, gases::SeededRandom(2));
    window.controls.temperatureScroll->SetValue(static_cast<int>(state.range(0)));
    for (int i = 0; i < 500; ++i) // the piston settled
        window.onTickTimer();
    for (auto _ : state)
        window.onTickTimer();
}
BENCHMARK(BM_PistonTick)->Arg(100)->Arg(50)->Arg(1)->Unit(benchmark::kMicrosecond);
