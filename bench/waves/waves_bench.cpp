// The rope windows at their heaviest: what one tick costs (model, marks, squares, scope dots)
// against its interval (rope 25 ms, superposition 20 ms at its fastest), what the repaint it causes
// costs, and a full repaint of the rope surface with its grid.
#include <QAction>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "ui/controls.h"
#include "ui/surface.h"
#include "ui/timer.h"
#include "waves/ropeoptionsdialog.h"
#include "waves/ropewindow.h"
#include "waves/superpositionwindow.h"

namespace {

// 100 marks of thickness 150, the periodic shape, the fixed end, both marked points with both
// traces, the wave running.
void Heaviest(waves::RopeWindow &w)
{
    w.controls.ropeSettingsAction->trigger();
    waves::RopeOptionsDialog *dialog = w.OpenedOptionsDialog();
    dialog->controls.settingScroll[0]->SetValue(100);
    dialog->controls.settingScroll[1]->SetValue(150);
    dialog->controls.okButton->click();
    w.controls.shapeBox[3]->click();
    w.controls.fixedEndBox->click();
    w.controls.redTraceBox->click();
    w.controls.blueTraceBox->click();
    w.controls.startButton->click();
}

// 100 marks, both vibrators running, the fastest animation.
void Heaviest(waves::SuperpositionWindow &w)
{
    w.controls.markCountSlider->SetValue(100);
    w.onMarkCountSliderReleased();
    w.controls.animationSpeedSlider->SetValue(10);
    w.onAnimationSpeedSliderReleased();
    w.controls.startBothButton->click();
}

// What Qt paints after a tick: the surface's image and its sprites.
void Render(QWidget *surface, QImage &target)
{
    QPainter painter(&target);
    surface->render(&painter);
}

} // namespace

static void RopeTick(benchmark::State &state)
{
    waves::RopeWindow w;
    Heaviest(w);
    for (auto _ : state)
        w.onTickTimer();
    state.counters["budget_ms"] = 0.05 * w.controls.tickTimer->Interval();
}
BENCHMARK(RopeTick)->Unit(benchmark::kMicrosecond);

static void RopeTickWithRepaint(benchmark::State &state)
{
    waves::RopeWindow w;
    Heaviest(w);
    QImage rope(w.controls.ropeSurface->size(), QImage::Format_RGB32);
    QImage scope(w.controls.scopeSurface->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        w.onTickTimer();
        Render(w.controls.ropeSurface, rope);
        Render(w.controls.scopeSurface, scope);
    }
}
BENCHMARK(RopeTickWithRepaint)->Unit(benchmark::kMicrosecond);

// The rope surface's own paint step (background, grid and arrow) and its display with 101 marks.
static void RopeSurfaceFullRepaint(benchmark::State &state)
{
    waves::RopeWindow w;
    Heaviest(w);
    w.onTickTimer();
    QImage rope(w.controls.ropeSurface->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        w.controls.ropeSurface->Refresh();
        Render(w.controls.ropeSurface, rope);
    }
}
BENCHMARK(RopeSurfaceFullRepaint)->Unit(benchmark::kMicrosecond);

static void SuperpositionTick(benchmark::State &state)
{
    waves::SuperpositionWindow w;
    Heaviest(w);
    for (auto _ : state)
        w.onTickTimer();
    state.counters["budget_ms"] = 0.05 * w.controls.tickTimer->Interval();
}
BENCHMARK(SuperpositionTick)->Unit(benchmark::kMicrosecond);

static void SuperpositionTickWithRepaint(benchmark::State &state)
{
    waves::SuperpositionWindow w;
    Heaviest(w);
    QImage rope(w.controls.ropeSurface->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        w.onTickTimer();
        Render(w.controls.ropeSurface, rope);
    }
}
BENCHMARK(SuperpositionTickWithRepaint)->Unit(benchmark::kMicrosecond);
