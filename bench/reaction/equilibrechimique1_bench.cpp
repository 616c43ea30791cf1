// The reaction window at its busiest: the replay ticks with the box of dots redrawn every 8 ticks,
// and the redraw of all curves of ten stored runs when a curve box is clicked.
#include "reaction/equilibrechimique1.h"

#include "ui/random.h"

#include <benchmark/benchmark.h>

namespace {

// 500 entities of each kind and 500 solvent molecules: the most dots a snapshot can have.
void FillMixture(reaction::Equilibrechimique1 &w)
{
    for (int k = reaction::kindA; k <= reaction::kindD; ++k)
        w.niveauScrollo[k]->SetValue(0);
    for (int i = 0; i < 10; ++i)
        w.Command7->click();
}

} // namespace

// Eight replay ticks: eight curve points of each kind, the gauges, and one snapshot of 625 dots
// (a new pass is computed every 1000 ticks).
static void EightReplayTicks(benchmark::State &state)
{
    num::SeedRandom(2);
    reaction::Equilibrechimique1 w;
    FillMixture(w);
    for (int k = reaction::kindA; k <= reaction::kindD; ++k)
        w.CourbeCheck[k]->click();
    w.simuboutton->click();
    for (auto _ : state)
        for (int i = 0; i < 8; ++i)
            w.Timer_Timer();
}
BENCHMARK(EightReplayTicks)->Unit(benchmark::kMicrosecond);

// A click on a curve box with ten runs stored and every box checked: 40000 points.
static void RedrawTenRuns(benchmark::State &state)
{
    num::SeedRandom(2);
    reaction::Equilibrechimique1 w;
    FillMixture(w);
    for (int k = reaction::kindA; k <= reaction::kindD; ++k)
        w.CourbeCheck[k]->click();
    for (int run = 0; run < 10; ++run) {
        w.simuboutton->click();
        w.arreterbouton->click();
    }
    for (auto _ : state)
        w.CourbeCheck_Click();
}
BENCHMARK(RedrawTenRuns)->Unit(benchmark::kMillisecond);
