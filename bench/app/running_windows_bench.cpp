// Every animated window as it runs in the program: shown maximised at a projector's factor
// (1.40625, the automatic one at 1920 x 1080, set here before Qt starts; ORVELANE_SCALE chooses
// another), at its heaviest settings, its own timers ticking and Qt painting what they changed to
// the screen, for a few seconds of real time. The figure is the whole process's CPU time (user and
// system, from getrusage) as a share of one core over that time, with the paint events it took.
//
// Run it under X (xvfb-run) to include the X server's share of the flush as the program sees it,
// or as it is on Qt's offscreen platform (a 1920 x 1080 screen). ORVELANE_BENCH_SECONDS sets the
// length of each run (3 s by default); ORVELANE_BENCH_PAINTS lists the paint events.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPaintEvent>
#include <cstdio>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <functional>
#include <memory>
#include <sys/resource.h>

#include "decay/decaywindow.h"
#include "freefall/freefallwindow.h"
#include "gases/bathwindow.h"
#include "gases/pistonwindow.h"
#include "inertia/inertiawindow.h"
#include "modes/modeswindow.h"
#include "satellites/farwindow.h"
#include "satellites/nearwindow.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/timer.h"
#include "waves/ropeoptionsdialog.h"
#include "waves/ropewindow.h"
#include "waves/superpositionwindow.h"

namespace {

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// Counts the paint events Qt delivers to any widget; with ORVELANE_BENCH_PAINTS set, lists each one
// (the widget and the area it paints) on standard error, to see what a frame repaints.
class PaintCounter : public QObject {
public:
    int paints = 0;
    const bool list = qEnvironmentVariableIsSet("ORVELANE_BENCH_PAINTS");
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        ++paints;
        if (list) {
            const QRect r = static_cast<QPaintEvent *>(event)->rect();
            std::fprintf(stderr, "%s %s %d,%d %dx%d (%d rectangles)\n", watched->metaObject()->className(),
                         qPrintable(watched->objectName()), r.x(), r.y(), r.width(), r.height(),
                         static_cast<QPaintEvent *>(event)->region().rectCount());
        }
        return false;
    }
};
PaintCounter *paintCounter = nullptr;

void RunEventLoop(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

int RunMilliseconds()
{
    const int seconds = qEnvironmentVariableIntValue("ORVELANE_BENCH_SECONDS");
    return 1000 * (seconds > 0 ? seconds : 3);
}

void StopTimers(QWidget *window)
{
    for (ui::Timer *t : window->findChildren<ui::Timer *>())
        t->SetEnabled(false);
}

// Shows the window, lets it settle, starts it with `start`, then measures `RunMilliseconds` of the
// program running.
template <class Window> void Measure(benchmark::State &state, const std::function<void(Window &)> &start)
{
    for (auto _ : state) {
        // Kept, hidden, as the program keeps every window it opened.
        auto *window = new Window();
        ui::ShowMaximized(window);
        RunEventLoop(500);
        start(*window);
        RunEventLoop(300); // the first repaint of the new settings is not the steady state
        const int paintsBefore = paintCounter->paints;
        const double cpuBefore = CpuSeconds();
        QElapsedTimer wall;
        wall.start();
        RunEventLoop(RunMilliseconds());
        const double cpu = CpuSeconds() - cpuBefore;
        const double seconds = wall.nsecsElapsed() * 1e-9;
        state.counters["cpu_percent"] = 100 * cpu / seconds;
        state.counters["paints_per_s"] = (paintCounter->paints - paintsBefore) / seconds;
        StopTimers(window);
        window->hide();
        RunEventLoop(50);
    }
}

// The decay window with 100000 nuclei, D and T½ as typed: the run is started again whenever it
// ends, and each run's length is compared with its nominal one (its ticks times the interval: 100
// ticks of 1 ms for D = 0.1 s, 101 of 100 ms for D = 10 s).
void Decay(benchmark::State &state, const char *duration, const char *halfLife)
{
    QElapsedTimer runClock;
    double runSeconds = 0, shortest = 1e9, longest = 0;
    int runs = 0;
    double nominal = 0; // s
    auto start = [&](decay::DecayWindow &w) {
        w.controls.durationField->setText(QString::fromUtf8(duration));
        w.controls.halfLifeField->setText(QString::fromUtf8(halfLife));
        w.controls.initialCountField->setText(QStringLiteral("100000"));
        w.controls.validateButton->click();
        nominal = w.Model().TicksLeft() * w.Model().tickInterval() / 1000.0;
        // Seen after each tick of the window's own (no polling timer of our own in the process):
        // the run that ended is timed and the next one started at once.
        QObject::connect(w.controls.tickTimer, &ui::Timer::Tick, &w, [&w, &runClock, &runSeconds, &shortest,
                                                                      &longest, &runs] {
            if (w.Model().running())
                return;
            const double run = runClock.nsecsElapsed() * 1e-9;
            runSeconds += run;
            shortest = std::min(shortest, run);
            longest = std::max(longest, run);
            ++runs;
            w.controls.startStopButton->click();
            runClock.start();
        });
        w.controls.startStopButton->click();
        runClock.start();
    };
    Measure<decay::DecayWindow>(state, start);
    if (runs > 0) {
        state.counters["run_ms"] = 1000 * runSeconds / runs;
        state.counters["run_min_ms"] = 1000 * shortest;
        state.counters["run_max_ms"] = 1000 * longest;
        state.counters["nominal_run_ms"] = 1000 * nominal;
    }
}

void Rope(benchmark::State &state)
{
    Measure<waves::RopeWindow>(state, [](waves::RopeWindow &w) {
        // 100 marks of thickness 150, the periodic shape, the fixed end, both traces.
        w.controls.ropeSettingsAction->trigger();
        waves::RopeOptionsDialog *dialog = w.OpenedOptionsDialog();
        dialog->controls.settingScroll[0]->SetValue(100);
        dialog->controls.settingScroll[1]->SetValue(150);
        dialog->controls.okButton->click();
        w.controls.shapeBox[3]->click();
        w.controls.fixedEndBox->click();
        w.controls.redTraceBox->click();
        w.controls.blueTraceBox->click();
        w.controls.startButton->click();
    });
}

void Superposition(benchmark::State &state)
{
    Measure<waves::SuperpositionWindow>(state, [](waves::SuperpositionWindow &w) {
        w.controls.markCountSlider->SetValue(100);
        w.onMarkCountSliderReleased();
        w.controls.animationSpeedSlider->SetValue(10);
        w.onAnimationSpeedSliderReleased();
        w.controls.startBothButton->click();
    });
}

void Modes(benchmark::State &state)
{
    Measure<modes::ModesWindow>(state, [](modes::ModesWindow &w) {
        for (int n = 1; n <= modes::modeCount; ++n)
            w.controls.amplitudeScrolls[n]->SetValue(0);
        ui::ScriptedDialogs dialogs;
        dialogs.AnswerInput(QStringLiteral("100"));
        w.onMarkCountTriggered();
        w.controls.showSumBox->click();
        w.onScreenMouseDown(modes::sumScreen, 1, 0, 100, 40);
        w.controls.timeBaseScroll->SetValue(1);
        w.onScopeSwitchClicked(0);
    });
}

void Near(benchmark::State &state)
{
    Measure<satellites::NearWindow>(state, [](satellites::NearWindow &w) {
        ui::ScriptedDialogs dialogs;
        dialogs.AnswerInput(QStringLiteral("7.35")); // a near circle that never ends
        w.controls.changeSpeedButton->click();
        w.controls.startStopButton->click();
        for (int i = 0; i < 4; ++i)
            w.controls.fasterButton->click();
    });
}

void Far(benchmark::State &state)
{
    Measure<satellites::FarWindow>(state, [](satellites::FarWindow &w) {
        ui::ScriptedDialogs dialogs;
        dialogs.AnswerInput(QStringLiteral("42300")); // the geostationary orbit, with both arrows
        w.controls.changeRadiusButton->click();
        dialogs.AnswerInput(QStringLiteral("3.075"));
        w.controls.changeSpeedButton->click();
        w.controls.speedVectorBox->click();
        w.controls.forceVectorBox->click();
        w.controls.startStopButton->click();
        for (int i = 0; i < 4; ++i)
            w.controls.fasterButton->click();
    });
}

void FreeFall(benchmark::State &state)
{
    Measure<freefall::FreeFallWindow>(state, [](freefall::FreeFallWindow &w) {
        w.controls.speedScroll->SetValue(833); // a near circle: the throw never ends
        w.controls.drawVectorButton->click();
        w.controls.fireButton->click();
    });
}

void Inertia(benchmark::State &state)
{
    Measure<inertia::InertiaWindow>(state, [](inertia::InertiaWindow &w) {
        w.controls.showMarksBox->click();
        w.controls.massScroll->SetValue(45);
        w.controls.reflectEdgesBox->click();
        w.onPullZoneMouseDown(1, 0, 110, 95);
    });
}

void Bath(benchmark::State &state)
{
    Measure<gases::BathWindow>(state, [](gases::BathWindow &w) { w.controls.temperatureScroll->SetValue(1); });
}

void Piston(benchmark::State &state)
{
    Measure<gases::PistonWindow>(state, [](gases::PistonWindow &w) { w.controls.temperatureScroll->SetValue(1); });
}

} // namespace

int main(int argc, char **argv)
{
    // The projector's factor, the interface scaled by it and by nothing else.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_FONT_DPI", "96");
    qputenv("QT_SCALE_FACTOR", qEnvironmentVariableIsEmpty("ORVELANE_SCALE") ? QByteArray("1.40625")
                                                                             : qgetenv("ORVELANE_SCALE"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ORVELANE_PROJECTOR_CONFIG);
    QApplication app(argc, argv);
    ui::PrepareApplication(app);
    ui::ScriptedDialogs scripted;
    PaintCounter counter;
    paintCounter = &counter;
    app.installEventFilter(&counter);

    auto add = [](const char *name, auto function) {
        benchmark::RegisterBenchmark(name, function)->Iterations(1)->Unit(benchmark::kMillisecond);
    };
    add("Decay/D=0.1 T=2 (1 ms)", [](benchmark::State &s) { Decay(s, "0.1", "2"); });
    add("Decay/D=0.1 T=0.1 (1 ms)", [](benchmark::State &s) { Decay(s, "0.1", "0.1"); });
    add("Decay/D=1 T=2 (10 ms)", [](benchmark::State &s) { Decay(s, "1", "2"); });
    add("Decay/D=10 T=2 (100 ms)", [](benchmark::State &s) { Decay(s, "10", "2"); });
    add("Rope", Rope);
    add("Superposition", Superposition);
    add("Modes", Modes);
    add("NearSatellites", Near);
    add("FarSatellites", Far);
    add("FreeFall", FreeFall);
    add("Inertia", Inertia);
    add("GasBath", Bath);
    add("GasPiston", Piston);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
