// The redraws of the sinusoids window, shown on screen as in class: the full redraw that follows an
// amplitude change (7 x 1001 sines, 8 x 1001 dots), against 4 ms, and the board redraw that
// follows each pointer move with the button held, against 2 ms.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "sinusoids/sinusoidswindow.h"
#include "ui/controls.h"
#include "ui/surface.h"

namespace {

void ShowWithAllSines(sinusoids::SinusoidsWindow &window)
{
    window.Open(nullptr);
    QApplication::processEvents();
    const int values[] = {0, 0, 10, 17, 40, 20, 45, 21};
    for (int k = 1; k <= sinusoids::sineCount; ++k)
        window.controls.amplitudeScrolls[k]->SetValue(values[k]);
    QApplication::processEvents();
}

} // namespace

static void BM_AmplitudeChange(benchmark::State &state)
{
    sinusoids::SinusoidsWindow window;
    ShowWithAllSines(window);
    int value = 0;
    for (auto _ : state) {
        value = 10 - value; // the scroll bar's Change handler with its full redraw
        window.controls.amplitudeScrolls[2]->SetValue(value);
    }
    QApplication::processEvents();
}
BENCHMARK(BM_AmplitudeChange)->Unit(benchmark::kMillisecond);

static void BM_PointerMoveOnTheBoard(benchmark::State &state)
{
    sinusoids::SinusoidsWindow window;
    ShowWithAllSines(window);
    double x = 0;
    for (auto _ : state) {
        x = x > 13000 ? 0 : x + 15;
        window.onBoardMouseMove(ui::LeftButton, 0, x, 2000);
    }
    QApplication::processEvents();
}
BENCHMARK(BM_PointerMoveOnTheBoard)->Unit(benchmark::kMillisecond);
