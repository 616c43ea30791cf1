// The decay window with its largest field: what one timer tick costs, drawing included, against
// the 100 ms between two ticks of the default run; and, for comparison, a full redraw of the field.
#include "decay/desintegration.h"

#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/random.h"

#include <benchmark/benchmark.h>

namespace {

// A window validated with 100000 nuclei, all radioactive, its run going.
void FreshFullRun(decay::desintegration &w)
{
    w.Command2->click();
    if (w.Command1->Caption() != QStringLiteral("stop"))
        w.Command1->click();
}

} // namespace

// One tick with 100000 living nuclei at the default D = 10 s and T½ = 2 s: one draw per nucleus,
// about 3470 decays drawn as green dots, one curve point and the count field.
static void TickOfFullField(benchmark::State &state)
{
    ui::ScriptedDialogs dialogs;
    num::SeedRandom(3);
    decay::desintegration w;
    w.Text3->setText(QStringLiteral("100000"));
    for (auto _ : state) {
        state.PauseTiming();
        FreshFullRun(w);
        state.ResumeTiming();
        w.DecayTick();
    }
}
BENCHMARK(TickOfFullField)->Unit(benchmark::kMillisecond)->Iterations(200);

// The whole screen drawn again (axes, graduations and 100000 dots): what a tick would cost if it
// redrew the field instead of the nuclei that decayed.
static void RedrawOfFullField(benchmark::State &state)
{
    ui::ScriptedDialogs dialogs;
    num::SeedRandom(3);
    decay::desintegration w;
    w.Text3->setText(QStringLiteral("100000"));
    w.Command2->click();
    for (auto _ : state)
        w.DrawDecayScreen();
}
BENCHMARK(RedrawOfFullField)->Unit(benchmark::kMillisecond);
