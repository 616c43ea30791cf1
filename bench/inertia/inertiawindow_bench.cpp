// The inertia game: one tick of the motion (model, trail of 50 dots, ball, vectors, readouts, marks)
// against its 20 ms interval, the only one it has; and a full repaint of the table and of the window.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QMouseEvent>
#include <QApplication>
#include <QPainter>

#include "inertia/inertie1.h"
#include "ui/controls.h"
#include "ui/surface.h"
#include "ui/timer.h"

namespace {

// A game in play: marks shown, trail drawn, the ball pulled on a slant so that it crosses the table
// and its edges.
void StartPlaying(inertia::Inertie1 &w)
{
    w.Command2_Click(); // ticked by hand
    w.Check1->click();
    w.VScrollmasse->SetValue(45);
    w.espaceforce_MouseDown(1, 0, 110, 95);
    for (int i = 0; i < 100; ++i)
        w.Timer1_Timer();
}

} // namespace

static void BM_InertiaTick(benchmark::State &state)
{
    inertia::Inertie1 w;
    StartPlaying(w);
    for (auto _ : state)
        w.Timer1_Timer();
}
BENCHMARK(BM_InertiaTick)->Unit(benchmark::kMicrosecond);

// The tick with the reflecting edges and the chronometer's own tick every fifth one.
static void BM_InertiaTickReflecting(benchmark::State &state)
{
    inertia::Inertie1 w;
    StartPlaying(w);
    w.Check2->click();
    int n = 0;
    for (auto _ : state) {
        w.Timer1_Timer();
        if (++n % 5 == 0)
            w.Timer2_Timer();
    }
}
BENCHMARK(BM_InertiaTickReflecting)->Unit(benchmark::kMicrosecond);

// The table drawn whole: its image, the five marks, the ball and its two lines.
static void BM_InertiaRepaintTable(benchmark::State &state)
{
    inertia::Inertie1 w;
    StartPlaying(w);
    QImage target(w.espace->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&target);
        w.espace->render(&painter);
    }
}
BENCHMARK(BM_InertiaRepaintTable)->Unit(benchmark::kMillisecond);

// The whole window's client area drawn again: table, pull zone, labels, buttons.
static void BM_InertiaRepaintWindow(benchmark::State &state)
{
    inertia::Inertie1 w;
    w.resize(1024, 740);
    StartPlaying(w);
    QImage target(w.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&target);
        w.render(&painter);
    }
}
BENCHMARK(BM_InertiaRepaintWindow)->Unit(benchmark::kMillisecond);
