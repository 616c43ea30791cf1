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
#include "waves/ondeprogressive1.h"
#include "waves/ondeprogressive2.h"
#include "waves/ondeprogressive3.h"

namespace {

// 100 marks of thickness 150, the periodic shape, the fixed end, both marked points with both
// traces, the wave running.
void Heaviest(waves::Ondeprogressive1 &w)
{
    w.carac->trigger();
    waves::Ondeprogressive2 *dialog = w.OptionsDialog();
    dialog->VScroll1[0]->SetValue(100);
    dialog->VScroll1[1]->SetValue(150);
    dialog->OKButton->click();
    w.Check1[3]->click();
    w.Check7->click();
    w.Check4->click();
    w.Check5->click();
    w.Command1->click();
}

// 100 marks, both vibrators running, the fastest animation.
void Heaviest(waves::Ondeprogressive3 &w)
{
    w.Slidermarque->SetValue(100);
    w.Slidermarque_MouseUp();
    w.Slider1->SetValue(10);
    w.Slider1_MouseUp();
    w.Command5->click();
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
    waves::Ondeprogressive1 w;
    Heaviest(w);
    for (auto _ : state)
        w.Timer1_Timer();
    state.counters["budget_ms"] = 0.05 * w.Timer1->Interval();
}
BENCHMARK(RopeTick)->Unit(benchmark::kMicrosecond);

static void RopeTickWithRepaint(benchmark::State &state)
{
    waves::Ondeprogressive1 w;
    Heaviest(w);
    QImage rope(w.Ecran->size(), QImage::Format_RGB32);
    QImage scope(w.Ecran2->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        w.Timer1_Timer();
        Render(w.Ecran, rope);
        Render(w.Ecran2, scope);
    }
}
BENCHMARK(RopeTickWithRepaint)->Unit(benchmark::kMicrosecond);

// The rope surface's own paint step (background, grid and arrow) and its display with 101 marks.
static void RopeSurfaceFullRepaint(benchmark::State &state)
{
    waves::Ondeprogressive1 w;
    Heaviest(w);
    w.Timer1_Timer();
    QImage rope(w.Ecran->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        w.Ecran->Refresh();
        Render(w.Ecran, rope);
    }
}
BENCHMARK(RopeSurfaceFullRepaint)->Unit(benchmark::kMicrosecond);

static void SuperpositionTick(benchmark::State &state)
{
    waves::Ondeprogressive3 w;
    Heaviest(w);
    for (auto _ : state)
        w.Timer1_Timer();
    state.counters["budget_ms"] = 0.05 * w.Timer1->Interval();
}
BENCHMARK(SuperpositionTick)->Unit(benchmark::kMicrosecond);

static void SuperpositionTickWithRepaint(benchmark::State &state)
{
    waves::Ondeprogressive3 w;
    Heaviest(w);
    QImage rope(w.ecran->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        w.Timer1_Timer();
        Render(w.ecran, rope);
    }
}
BENCHMARK(SuperpositionTickWithRepaint)->Unit(benchmark::kMicrosecond);
