// The reaction window at its busiest: the replay ticks with the box of dots redrawn every 8 ticks,
// and the redraw of all curves of ten stored runs when a curve box is clicked. The replay is also
// measured as the program lives it: the window shown, each tick followed by the repaint of what it
// changed, at the highest collision rate (a 10-ms timer).
#include "reaction/reactionwindow.h"

#include <QApplication>
#include <QScreen>

#include "ui/application.h"
#include "ui/random.h"
#include "ui/timer.h"

#include <benchmark/benchmark.h>

namespace {

// Qt's offscreen platform with a screen of 1280 x 1024, as the tests use, unless one was chosen.
const bool screenChosen = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ORVELANE_OFFSCREEN_CONFIG);
    return true;
}();

// 500 entities of each kind and 500 solvent molecules: the most dots a snapshot can have.
void FillMixture(reaction::ReactionWindow &w)
{
    for (int k = reaction::kindA; k <= reaction::kindD; ++k)
        w.controls.initialCountScroll[k]->SetValue(0);
    for (int i = 0; i < 10; ++i)
        w.controls.solventCountUp->click();
}

// Delivers the repaint requests the last handler posted, as the event loop does after it: Qt
// paints the dirty parts of the window into its backing store and flushes them.
void RepaintWhatChanged()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The window shown maximised on a 1280 x 1024 screen (or the screen there is), its replay running
// at the highest rate with the given curves checked.
void ShownReplay(reaction::ReactionWindow &w, bool curves)
{
    FillMixture(w);
    for (int i = 0; i < 40; ++i)
        w.controls.collisionRateUp->click(); // rate 100: a tick every 10 ms
    for (int k = reaction::kindA; k <= reaction::kindD && curves; ++k)
        w.controls.curveBox[k]->click();
    ui::ShowMaximized(&w);
    w.controls.simulateButton->click();
    w.controls.replayTimer->SetEnabled(false); // the benchmark ticks it
    for (int i = 0; i < 20; ++i)
        RepaintWhatChanged();
}

} // namespace

// Eight replay ticks: eight curve points of each kind, the gauges, and one snapshot of 625 dots
// (a new pass is computed every 1000 ticks).
static void EightReplayTicks(benchmark::State &state)
{
    num::SeedRandom(2);
    reaction::ReactionWindow w;
    FillMixture(w);
    for (int k = reaction::kindA; k <= reaction::kindD; ++k)
        w.controls.curveBox[k]->click();
    w.controls.simulateButton->click();
    for (auto _ : state)
        for (int i = 0; i < 8; ++i)
            w.onReplayTimer();
}
BENCHMARK(EightReplayTicks)->Unit(benchmark::kMicrosecond);

// One replay tick of the shown window with its repaint, at 100 collisions per unit of time (a tick
// every 10 ms; one tick in eight also redraws the 625 dots), with the four curves drawn or none.
// The time is CPU time per tick, Qt's painting and flushing included.
static void ShownTickWithRepaint(benchmark::State &state)
{
    num::SeedRandom(2);
    reaction::ReactionWindow w;
    ShownReplay(w, state.range(0) != 0);
    for (auto _ : state) {
        w.onReplayTimer();
        RepaintWhatChanged();
    }
    state.counters["interval_ms"] = w.controls.replayTimer->Interval();
    w.hide();
}
BENCHMARK(ShownTickWithRepaint)->Arg(1)->Arg(0)->ArgName("curves")->Unit(benchmark::kMicrosecond);

// A click on a curve box with ten runs stored and every box checked: 40000 points.
static void RedrawTenRuns(benchmark::State &state)
{
    num::SeedRandom(2);
    reaction::ReactionWindow w;
    FillMixture(w);
    for (int k = reaction::kindA; k <= reaction::kindD; ++k)
        w.controls.curveBox[k]->click();
    for (int run = 0; run < 10; ++run) {
        w.controls.simulateButton->click();
        w.controls.stopButton->click();
    }
    for (auto _ : state)
        w.onCurveBoxClicked();
}
BENCHMARK(RedrawTenRuns)->Unit(benchmark::kMillisecond);
