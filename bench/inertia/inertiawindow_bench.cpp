// The inertia game: one tick of the motion (model, trail of 50 dots, ball, vectors, readouts, marks)
// against its 20 ms interval, the only one it has; and a full repaint of the table and of the window.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QMouseEvent>
#include <QApplication>
#include <QPainter>

#include "inertia/inertiawindow.h"
#include "ui/controls.h"
#include "ui/surface.h"
#include "ui/timer.h"

namespace {

// A game in play: marks shown, trail drawn, the ball pulled on a slant so that it crosses the table
// and its edges.
void StartPlaying(inertia::InertiaWindow &w)
{
    w.onPauseClicked(); // ticked by hand
    w.controls.showMarksBox->click();
    w.controls.massScroll->SetValue(45);
    w.onPullZoneMouseDown(1, 0, 110, 95);
    for (int i = 0; i < 100; ++i)
        w.onTickTimer();
}

} // namespace

static void BM_InertiaTick(benchmark::State &state)
{
    inertia::InertiaWindow w;
    StartPlaying(w);
    for (auto _ : state)
        w.onTickTimer();
}
BENCHMARK(BM_InertiaTick)->Unit(benchmark::kMicrosecond);

// The tick with the reflecting edges and the chronometer's own tick every fifth one.
static void BM_InertiaTickReflecting(benchmark::State &state)
{
    inertia::InertiaWindow w;
    StartPlaying(w);
    w.controls.reflectEdgesBox->click();
    int n = 0;
    for (auto _ : state) {
        w.onTickTimer();
        if (++n % 5 == 0)
            w.onChronoTimer();
    }
}
BENCHMARK(BM_InertiaTickReflecting)->Unit(benchmark::kMicrosecond);

// The table drawn whole: its image, the five marks, the ball and its two lines.
static void BM_InertiaRepaintTable(benchmark::State &state)
{
    inertia::InertiaWindow w;
    StartPlaying(w);
    QImage target(w.controls.tableSurface->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&target);
        w.controls.tableSurface->render(&painter);
    }
}
BENCHMARK(BM_InertiaRepaintTable)->Unit(benchmark::kMillisecond);

// The whole window's client area drawn again: table, pull zone, labels, buttons.
static void BM_InertiaRepaintWindow(benchmark::State &state)
{
    inertia::InertiaWindow w;
    w.resize(1024, 740);
    StartPlaying(w);
    QImage target(w.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&target);
        w.render(&painter);
    }
}
BENCHMARK(BM_InertiaRepaintWindow)->Unit(benchmark::kMillisecond);
