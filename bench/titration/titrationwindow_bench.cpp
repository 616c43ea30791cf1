// Cost of what the titration window does on a click of "CALCULER" and on each redraw, with every
// plot shown: the window must answer at once even for the longest curves.
#include "titration/titrationwindow.h"

#include <benchmark/benchmark.h>

#include "ui/dialogs.h"

using titration::TitrationWindow;

namespace {

// Phosphoric acid by sodium hydroxide: four percentage curves and a derivative with two peaks.
constexpr int kPhosphoric = 14;

void ShowEverything(TitrationWindow &w)
{
    w.controls.beakerSolutionList->setCurrentIndex(kPhosphoric);
    w.controls.showPercentCurvesBox->click();
    w.controls.showDerivativeBox->click();
    w.controls.indicatorBox[2]->click();
}

// Read the inputs, compute the curve, draw both plots.
void BM_Compute(benchmark::State &state)
{
    ui::ScriptedDialogs dialogs;
    TitrationWindow w;
    ShowEverything(w);
    for (auto _ : state)
        w.onComputeClicked();
    state.counters["points"] = w.Curve().pointCount();
}
BENCHMARK(BM_Compute)->Unit(benchmark::kMillisecond);

// A redraw of the pH plot (axes, bands, derivative, curve), as after each readout.
void BM_DrawPhCurve(benchmark::State &state)
{
    ui::ScriptedDialogs dialogs;
    TitrationWindow w;
    ShowEverything(w);
    w.onComputeClicked();
    for (auto _ : state)
        w.DrawPhCurve();
}
BENCHMARK(BM_DrawPhCurve)->Unit(benchmark::kMillisecond);

// A redraw of the percentage plot and its legend.
void BM_DrawPercentCurves(benchmark::State &state)
{
    ui::ScriptedDialogs dialogs;
    TitrationWindow w;
    ShowEverything(w);
    w.onComputeClicked();
    for (auto _ : state)
        w.DrawPercentCurves();
}
BENCHMARK(BM_DrawPercentCurves)->Unit(benchmark::kMillisecond);

} // namespace
