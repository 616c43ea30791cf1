// The two 20-ms ticks of the string-modes window (model and drawing), against 5 % of their
// interval: 1 ms each.
#include <benchmark/benchmark.h>

#include "modes/modeswindow.h"
#include "ui/controls.h"
#include "ui/dialogs.h"

namespace {

// Every harmonic at full amplitude and 100 points, the heaviest the window can draw.
void LoadAllModes(modes::Harmoniques &window)
{
    for (int n = 1; n <= modes::modeCount; ++n)
        window.amplitudescroll[n]->SetValue(0);
    ui::ScriptedDialogs dialogs;
    dialogs.AnswerInput(QStringLiteral("100"));
    window.Optio_Click();
}

} // namespace

static void BM_ModeTick100Points(benchmark::State &state)
{
    modes::Harmoniques window;
    LoadAllModes(window);
    for (auto _ : state)
        window.Timer1_Timer();
}
BENCHMARK(BM_ModeTick100Points)->Unit(benchmark::kMicrosecond);

static void BM_ScopeTickOnTheSum(benchmark::State &state)
{
    modes::Harmoniques window;
    LoadAllModes(window);
    window.Ecran_MouseDown(modes::sumScreen, 1, 0, 100, 40);
    window.basetempsscroll->SetValue(1); // a sweep every 100 ticks: the clearing is measured too
    window.onoff_Click(0);
    for (auto _ : state)
        window.Timer2_Timer();
}
BENCHMARK(BM_ScopeTickOnTheSum)->Unit(benchmark::kMicrosecond);
