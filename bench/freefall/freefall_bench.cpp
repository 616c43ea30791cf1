// One tick of the free fall (model and drawing on the 645 x 509 surface), against its 50 ms interval.
#include <benchmark/benchmark.h>

#include "freefall/freefallwindow.h"
#include "ui/controls.h"
#include "ui/timer.h"

static void BM_FreeFallTick(benchmark::State &state)
{
    freefall::satellitechutelibre1 window;
    window.ascvit->SetValue(833); // a near circle: the throw never ends
    window.Command3_Click();
    for (auto _ : state)
        window.Timer1_Timer();
}
BENCHMARK(BM_FreeFallTick);

static void BM_FreeFallTickWithVector(benchmark::State &state)
{
    freefall::satellitechutelibre1 window;
    window.ascvit->SetValue(833);
    window.Command3_Click();
    window.Command1_Click();
    for (auto _ : state)
        window.Timer1_Timer();
}
BENCHMARK(BM_FreeFallTickWithVector);
