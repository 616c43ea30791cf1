// The decay window with its largest field, 100000 nuclei: what the first tick of a run costs (the
// busiest one: every nucleus is still alive) at the settings that load it most, drawing included,
// against its interval; then the same ticks in the shown window with Qt's repaint of what they
// changed; and a full redraw of the screen (plot, graduations and every nucleus), as at each
// validation and repaint.
#include "decay/decaywindow.h"

#include <QApplication>
#include <ctime>

#include "ui/application.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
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

struct Setting {
    const char *name;
    const char *duration; // s, as typed
    const char *halfLife; // s
};

// D sets the interval (D/100), D/T½ the probability p = ln 2 (D/100) / T½ of a decay per tick.
const Setting kRunSettings[] = {
    {"D=10 T=2 (100 ms, p=0.035)", "10", "2"},
    {"D=10 T=0 (100 ms, all decay)", "10", "0"},
    {"D=10 T=0.1 (100 ms, p=0.69)", "10", "0.1"},
    {"D=0.1 T=2 (1 ms, p=0.00035)", "0.1", "2"},
    {"D=0.1 T=0.1 (1 ms, p=0.0069)", "0.1", "0.1"},
    {"D=0.1 T=0.01 (1 ms, p=0.069)", "0.1", "0.01"},
    {"D=0.1 T=0 (1 ms, all decay)", "0.1", "0"},
};

double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

void RepaintWhatChanged()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Validates 100000 nuclei with the setting and starts the run: every nucleus alive again.
void FreshFullRun(decay::DecayWindow &w, const Setting &s)
{
    w.controls.durationField->setText(QString::fromUtf8(s.duration));
    w.controls.halfLifeField->setText(QString::fromUtf8(s.halfLife));
    w.controls.initialCountField->setText(QStringLiteral("100000"));
    w.controls.validateButton->click();
    if (w.controls.startStopButton->Caption() != QStringLiteral("stop"))
        w.controls.startStopButton->click();
    w.controls.tickTimer->SetEnabled(false); // the benchmark ticks it
}

// The first tick of a fresh run: the model's draws and the green dots, the curve point and the
// count; with `shown`, the window is on the screen and Qt repaints what the tick changed. The
// counter is the CPU time of the tick as a share of its interval.
void FirstTick(benchmark::State &state, bool shown)
{
    const Setting &s = kRunSettings[state.range(0)];
    ui::ScriptedDialogs dialogs;
    num::SeedRandom(3);
    decay::DecayWindow w;
    if (shown) {
        ui::ShowMaximized(&w);
        RepaintWhatChanged();
    }
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FreshFullRun(w, s);
        if (shown)
            RepaintWhatChanged();
        const double start = CpuSeconds();
        state.ResumeTiming();
        w.DecayTick();
        if (shown)
            RepaintWhatChanged();
        state.PauseTiming();
        cpu += CpuSeconds() - start;
        state.ResumeTiming();
    }
    state.SetLabel(s.name);
    const double interval = w.controls.tickTimer->Interval() / 1000.0;
    state.counters["percent_of_interval"] = 100 * cpu / static_cast<double>(state.iterations()) / interval;
}

} // namespace

static void FirstTickOfFullField(benchmark::State &state) { FirstTick(state, false); }
BENCHMARK(FirstTickOfFullField)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond)->Iterations(60);

static void ShownFirstTickWithRepaint(benchmark::State &state) { FirstTick(state, true); }
BENCHMARK(ShownFirstTickWithRepaint)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond)->Iterations(60);

// The ticks that follow, in the shown window with their repaint: the run goes on tick after tick
// (a new one is validated, off the clock, when it ends).
static void ShownSteadyTickWithRepaint(benchmark::State &state)
{
    const Setting &s = kRunSettings[state.range(0)];
    ui::ScriptedDialogs dialogs;
    num::SeedRandom(3);
    decay::DecayWindow w;
    ui::ShowMaximized(&w);
    FreshFullRun(w, s);
    RepaintWhatChanged();
    double cpu = 0;
    for (auto _ : state) {
        if (!w.Model().running()) {
            state.PauseTiming();
            FreshFullRun(w, s);
            RepaintWhatChanged();
            state.ResumeTiming();
        }
        const double start = CpuSeconds();
        w.DecayTick();
        RepaintWhatChanged();
        cpu += CpuSeconds() - start;
    }
    state.SetLabel(s.name);
    const double interval = w.controls.tickTimer->Interval() / 1000.0;
    state.counters["percent_of_interval"] = 100 * cpu / static_cast<double>(state.iterations()) / interval;
}
BENCHMARK(ShownSteadyTickWithRepaint)->Arg(0)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);

// The whole screen drawn again (axes, graduations and 100000 dots), as a validation and a repaint
// draw it.
static void RedrawOfFullField(benchmark::State &state)
{
    ui::ScriptedDialogs dialogs;
    num::SeedRandom(3);
    decay::DecayWindow w;
    w.controls.initialCountField->setText(QStringLiteral("100000"));
    w.controls.validateButton->click();
    for (auto _ : state)
        w.DrawDecayScreen();
}
BENCHMARK(RedrawOfFullField)->Unit(benchmark::kMillisecond);
