// The satellite windows' tick handlers (model, erase and drawing of the body, its arrows and trace,
// the readouts) against their 10 ms interval, and their full repaints.
#include <benchmark/benchmark.h>

#include "satellites/farwindow.h"
#include "satellites/nearwindow.h"
#include "ui/controls.h"
#include "ui/dialogs.h"

using namespace satellites;

namespace {

// A launch that never ends: a near circle 1000 km up, or the geostationary orbit.
void NearCircle(NearWindow &window)
{
    ui::ScriptedDialogs dialogs;
    dialogs.AnswerInput(QStringLiteral("7.35"));
    window.controls.changeSpeedButton->click();
    window.Repaint();
    window.controls.startStopButton->click();
}

void Geostationary(FarWindow &window, bool arrows)
{
    ui::ScriptedDialogs dialogs;
    dialogs.AnswerInput(QStringLiteral("42300"));
    window.controls.changeRadiusButton->click();
    dialogs.AnswerInput(QStringLiteral("3.075"));
    window.controls.changeSpeedButton->click();
    window.Repaint();
    if (arrows) {
        window.controls.speedVectorBox->click();
        window.controls.forceVectorBox->click();
    }
    window.controls.startStopButton->click();
}

} // namespace

static void BM_NearTick(benchmark::State &state)
{
    NearWindow window;
    NearCircle(window);
    for (auto _ : state)
        window.onMotionTimer();
}
BENCHMARK(BM_NearTick);

static void BM_FarTick(benchmark::State &state)
{
    FarWindow window;
    Geostationary(window, false);
    for (auto _ : state)
        window.onMotionTimer();
}
BENCHMARK(BM_FarTick);

static void BM_FarTickWithArrows(benchmark::State &state)
{
    FarWindow window;
    Geostationary(window, true);
    for (auto _ : state)
        window.onMotionTimer();
}
BENCHMARK(BM_FarTickWithArrows);

static void BM_NearRepaint(benchmark::State &state)
{
    NearWindow window;
    NearCircle(window);
    for (auto _ : state)
        window.Repaint();
}
BENCHMARK(BM_NearRepaint);

static void BM_FarRepaint(benchmark::State &state)
{
    FarWindow window;
    Geostationary(window, true);
    for (auto _ : state)
        window.Repaint();
}
BENCHMARK(BM_FarRepaint);
