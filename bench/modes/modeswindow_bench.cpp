// The two 20-ms ticks of the string-modes window (model and drawing), against 5 % of their
// interval: 1 ms each.
#include <benchmark/benchmark.h>

#include "modes/modeswindow.h"
#include "ui/controls.h"
#include "ui/dialogs.h"

namespace {

// Every harmonic at full amplitude and 100 points, the heaviest the window can draw.
void LoadAllModes(modes::ModesWindow &window)
{
    for (int n = 1; n <= modes::modeCount; ++n)
        window.controls.amplitudeScrolls[n]->SetValue(0);
    ui::ScriptedDialogs dialogs;
    dialogs.AnswerInput(QStringLiteral("100"));
    window.onMarkCountTriggered();
}

} // namespace

static void BM_ModeTick100Points(benchmark::State &state)
{
    modes::ModesWindow window;
    LoadAllModes(window);
    for (auto _ : state)
        window.onAnimationTimer();
}
BENCHMARK(BM_ModeTick100Points)->Unit(benchmark::kMicrosecond);

static void BM_ScopeTickOnTheSum(benchmark::State &state)
{
    modes::ModesWindow window;
    LoadAllModes(window);
    window.onScreenMouseDown(modes::sumScreen, 1, 0, 100, 40);
    window.controls.timeBaseScroll->SetValue(1); // a sweep every 100 ticks: the clearing is measured too
    window.onScopeSwitchClicked(0);
    for (auto _ : state)
        window.onScopeTimer();
}
BENCHMARK(BM_ScopeTickOnTheSum)->Unit(benchmark::kMicrosecond);
