// What recording the run for "Données" adds to the decay's tick: one row per tick must stay a
// small share of the busiest tick's budget (1 ms, with D = 0.1 s, and 100000 nuclei). First the
// row alone, at the start of a run and into a full ring of 100000 rows; then the window's whole
// tick (draws, green dots, curve point, count and row) at 1 ms with 100000 nuclei, for comparison.
#include "decay/decaywindow.h"
#include "decay/runtable.h"

#include "ui/dialogs.h"
#include "ui/random.h"
#include "ui/timer.h"

#include <benchmark/benchmark.h>
#include <ctime>

namespace {

// Qt's offscreen platform with a screen of 1280 x 1024, as the tests use, unless one was chosen.
const bool screenChosen = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ORVELANE_OFFSCREEN_CONFIG);
    return true;
}();

constexpr double kTickBudget = 1e-3; // s: the interval of a run of D = 0.1 s

double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

// The CPU time of one iteration, over the whole loop, as a percentage of the tick's budget.
double PercentOfTick(double cpuSeconds, const benchmark::State &state)
{
    return 100 * cpuSeconds / static_cast<double>(state.iterations()) / kTickBudget;
}

} // namespace

// One row recorded, as DecayTick records it. Arg 0: runs of 101 ticks, each opening with its row of
// t = 0 (the recorder cleared); arg 1: a recorder already holding 100000 rows (more than a run
// records, filled directly), so that each row overwrites the oldest.
static void RecordOneTick(benchmark::State &state)
{
    num::SeedRandom(3);
    decay::Sample sample(461, 381);
    sample.Validate(0.1, 2, decay::maximumNucleusCount);
    table::Recorder run = decay::RunRecorder();
    const bool full = state.range(0) == 1;
    decay::TickResult tick{true, 0, sample.remainingCount(), 0, false};
    if (full) {
        decay::RecordTick(run, tick, sample);
        for (std::size_t i = 1; i < table::kMaxRows; ++i)
            run.Add({i * 1e-3, sample.remainingCount(), 0, sample.remainingCount()});
    }
    int i = 1;
    const double start = CpuSeconds();
    for (auto _ : state) {
        tick.pointTick = full ? 50 : i % 101; // tick 0 opens a run
        decay::RecordTick(run, tick, sample);
        benchmark::ClobberMemory();
        ++i;
    }
    state.counters["percent_of_1ms_tick"] = PercentOfTick(CpuSeconds() - start, state);
    state.SetLabel(full ? "ring of 100000 rows" : "runs of 101 ticks");
}
BENCHMARK(RecordOneTick)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

// The window's tick at 1 ms with 100000 nuclei, its row included, run after run (a new run is
// validated off the clock when one ends). Arg: T½ in hundredths of a second, which sets how many
// nuclei decay per tick (p = ln 2 x 0.001 / T½).
static void WindowTickAt1ms(benchmark::State &state)
{
    ui::ScriptedDialogs dialogs;
    num::SeedRandom(3);
    decay::DecayWindow w;
    const QString halfLife = QString::number(state.range(0) / 100.0);
    const auto freshRun = [&] {
        w.controls.durationField->setText(QStringLiteral("0.1"));
        w.controls.halfLifeField->setText(halfLife);
        w.controls.initialCountField->setText(QStringLiteral("100000"));
        w.controls.validateButton->click();
        if (!w.Model().running())
            w.controls.startStopButton->click();
        w.controls.tickTimer->SetEnabled(false); // the benchmark ticks it
    };
    freshRun();
    double cpu = 0;
    for (auto _ : state) {
        if (!w.Model().running()) {
            state.PauseTiming();
            freshRun();
            state.ResumeTiming();
        }
        const double start = CpuSeconds();
        w.DecayTick();
        cpu += CpuSeconds() - start;
    }
    state.counters["percent_of_1ms_tick"] = PercentOfTick(cpu, state);
    state.SetLabel(("T½ = " + halfLife + " s").toStdString());
}
BENCHMARK(WindowTickAt1ms)->Arg(200)->Arg(10)->Arg(1)->Unit(benchmark::kMicrosecond);
