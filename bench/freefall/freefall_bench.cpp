// One tick of the free fall (model and drawing on the 645 x 509 surface), against its 50 ms interval.
#include <benchmark/benchmark.h>

#include "freefall/freefallwindow.h"
#include "ui/controls.h"
#include "ui/timer.h"

static void BM_FreeFallTick(benchmark::State &state)
{
    freefall::FreeFallWindow window;
    window.controls.speedScroll->SetValue(833); // a near circle: the throw never ends
    window.onFireClicked();
    for (auto _ : state)
        window.onMotionTimer();
}
BENCHMARK(BM_FreeFallTick);

static void BM_FreeFallTickWithVector(benchmark::State &state)
{
    freefall::FreeFallWindow window;
    window.controls.speedScroll->SetValue(833);
    window.onFireClicked();
    window.onDrawVectorClicked();
    for (auto _ : state)
        window.onMotionTimer();
}
BENCHMARK(BM_FreeFallTickWithVector);
