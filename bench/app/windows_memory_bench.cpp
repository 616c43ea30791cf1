// What the program keeps in memory at a projector's factor (1.40625, the automatic one at
// 1920 x 1080, set here before Qt starts; ORVELANE_SCALE chooses another): the home window is
// shown, then every window is opened as a pupil opens it (the catalogue's from the home window, the
// two satellite windows from their chooser, the superposition and the rope's options from the rope
// window), painted and quit; the resident memory of the process (/proc/self/statm) is read after
// each step. A window's share is what the process grew by when it was first opened and quit (it
// stays in memory, hidden, for as long as the program runs); its drawings are the images of its
// surfaces. Then every window is opened and quit again, cycle after cycle, and the quit prompt is
// shown and dismissed with Escape many times: the process must not grow with them.
//
// On Qt's offscreen platform with a 1920 x 1080 screen, or under X when DISPLAY is set (xvfb-run)
// to include what the X platform keeps. ORVELANE_BENCH_CYCLES sets the number of cycles (100),
// ORVELANE_BENCH_IDLE_SECONDS how long the hidden windows run alone before them (20).
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <functional>
#include <optional>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/windowcatalog.h"
#include "satellites/chooserwindow.h"
#include "satellites/farwindow.h"
#include "satellites/nearwindow.h"
#include "shell/homewindow.h"
#include "shell/simulationwindow.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/surface.h"
#include "waves/ropeoptionsdialog.h"
#include "waves/ropewindow.h"
#include "waves/superpositionwindow.h"

namespace {

struct Memory {
    double resident = 0; // KB
    double heap = 0;     // KB the allocator has handed out and not had back
};

Memory ReadMemory()
{
    Memory m;
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (statm.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> fields = statm.readAll().simplified().split(' ');
        if (fields.size() > 1)
            m.resident = fields[1].toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
    }
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    m.heap = static_cast<double>(info.uordblks + info.hblkhd) / 1024.0;
#endif
    return m;
}

// Lets Qt paint and deliver what the last step posted, as the event loop would.
void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents();
    }
}

// Runs the event loop long enough for what a hidden window gives back (its native window, its
// drawings packed, the freed memory returned to the system, some 50 ms after the hiding).
void SettleAfterQuitting()
{
    Settle();
    QEventLoop loop;
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
}

shell::HomeWindow *home = nullptr;
std::optional<ui::ScriptedDialogs> scripted; // "Oui" or "OK" at every quit prompt
Memory atStart;

// A window as a pupil opens it, and the widget that shows it.
struct Opening {
    std::string name;
    std::function<QWidget *()> open; // opens it (its opener first), returns it shown
    std::function<void()> quit;      // quits it (and its opener)
};

shell::SimulationWindow *OpenFromHome(const QString &name)
{
    home->OpenWindow(name);
    return home->Window(name);
}

void Quit(QWidget *window)
{
    if (auto *simulation = qobject_cast<shell::SimulationWindow *>(window))
        simulation->QuitCommand();
    else
        window->hide();
}

std::vector<Opening> Openings()
{
    std::vector<Opening> all;
    const shell::WindowCatalog catalog = app::Windows();
    for (const shell::HomeEntry &entry : shell::HomeEntries()) {
        const QString name = QString::fromUtf8(entry.window);
        if (catalog.count(name) == 0)
            continue;
        all.push_back({name.toStdString(), [name] { return OpenFromHome(name); }, [name] { Quit(home->Window(name)); }});
    }
    auto chooser = [] { return static_cast<satellites::ChooserWindow *>(OpenFromHome(QStringLiteral("Gravintro"))); };
    auto rope = [] { return static_cast<waves::RopeWindow *>(OpenFromHome(QStringLiteral("Ondeprogressive1"))); };
    all.push_back({"Gravintro>Near",
                   [chooser] {
                       chooser()->onNearClicked();
                       return chooser()->Near();
                   },
                   [chooser] {
                       Quit(chooser()->Near());
                       Quit(chooser());
                   }});
    all.push_back({"Gravintro>Far",
                   [chooser] {
                       chooser()->onFarClicked();
                       return chooser()->Far();
                   },
                   [chooser] {
                       Quit(chooser()->Far());
                       Quit(chooser());
                   }});
    all.push_back({"Ondeprogressive1>Ondeprogressive3",
                   [rope] {
                       rope()->onSuperpositionTriggered();
                       return static_cast<QWidget *>(rope()->OpenedSuperpositionWindow());
                   },
                   [rope] {
                       Quit(rope()->OpenedSuperpositionWindow());
                       Quit(rope());
                   }});
    all.push_back({"Ondeprogressive1>Ondeprogressive2",
                   [rope] {
                       rope()->onRopeSettingsTriggered();
                       return static_cast<QWidget *>(rope()->OpenedOptionsDialog());
                   },
                   [rope] {
                       rope()->OpenedOptionsDialog()->controls.okButton->click();
                       Quit(rope());
                   }});
    return all;
}

// The memory a window's drawings hold: its surfaces' images and background pictures.
double DrawingsKB(const QWidget *window)
{
    double bytes = 0;
    for (const ui::Surface *s : window->findChildren<ui::Surface *>())
        bytes += static_cast<double>(s->MemoryBytes());
    return bytes / 1024.0;
}

void HomeWindow(benchmark::State &state)
{
    for (auto _ : state) {
        atStart = ReadMemory();
        home = new shell::HomeWindow(app::Windows());
        ui::ShowMaximized(home);
        Settle();
    }
    const Memory now = ReadMemory();
    state.counters["resident_MB"] = now.resident / 1024;
    state.counters["share_MB"] = (now.resident - atStart.resident) / 1024;
}

// Opens a window, paints it, quits it (the quit prompt answered so that it hides), and reports
// what the process kept.
void OpenAndQuit(benchmark::State &state, const Opening &opening)
{
    Memory start;
    double shown = 0, kept = 0;
    for (auto _ : state) {
        start = ReadMemory();
        QWidget *window = opening.open();
        Settle();
        if (!window || !window->isVisible()) {
            state.SkipWithError("the window did not open");
            return;
        }
        shown = DrawingsKB(window);
        opening.quit();
        SettleAfterQuitting();
        kept = DrawingsKB(window);
    }
    const Memory now = ReadMemory();
    state.counters["share_MB"] = (now.resident - start.resident) / 1024;
    state.counters["heap_MB"] = (now.heap - start.heap) / 1024;
    state.counters["drawings_shown_MB"] = shown / 1024;
    state.counters["drawings_kept_MB"] = kept / 1024;
    state.counters["resident_MB"] = now.resident / 1024;
}

void AllWindowsOpened(benchmark::State &state)
{
    for (auto _ : state)
        SettleAfterQuitting();
    const Memory now = ReadMemory();
    state.counters["resident_MB"] = now.resident / 1024;
    state.counters["since_start_MB"] = (now.resident - atStart.resident) / 1024;
}

// The heap's growth per second while every window is hidden and nothing is opened: the windows
// whose timers go on while hidden (the gases, the inertia game) record their run for "Données",
// up to the rows a table may hold. The reopening cycles are measured against it.
double idleHeapKBPerSecond = 0;

void HiddenWindowsRunning(benchmark::State &state)
{
    const int asked = qEnvironmentVariableIntValue("ORVELANE_BENCH_IDLE_SECONDS");
    const int seconds = asked > 0 ? asked : 20;
    Memory before, after;
    for (auto _ : state) {
        before = ReadMemory();
        QEventLoop loop;
        QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        after = ReadMemory();
    }
    idleHeapKBPerSecond = (after.heap - before.heap) / seconds;
    state.counters["seconds"] = seconds;
    state.counters["heap_KB_per_s"] = idleHeapKBPerSecond;
    state.counters["growth_MB"] = (after.resident - before.resident) / 1024;
}

int Cycles()
{
    const int cycles = qEnvironmentVariableIntValue("ORVELANE_BENCH_CYCLES");
    return cycles > 0 ? cycles : 100;
}

// Every window opened and quit again, cycle after cycle: the growth over the cycles after the
// first (which creates any window not opened yet), and per cycle from the fifth one (the first
// ones still fill Qt's caches).
void ReopenEveryWindow(benchmark::State &state, const std::vector<Opening> &openings)
{
    const int cycles = Cycles();
    Memory first, fifth, last;
    QElapsedTimer clock;
    qint64 fifthMs = 0;
    for (auto _ : state) {
        for (int cycle = 1; cycle <= cycles; ++cycle) {
            for (const Opening &opening : openings) {
                opening.open();
                Settle();
                opening.quit();
                SettleAfterQuitting();
            }
            scripted->ClearLog(); // the script's own record of the prompts is not the program's
            if (cycle == 1)
                first = ReadMemory();
            if (cycle == 5) {
                fifth = ReadMemory();
                clock.start();
            }
        }
        last = ReadMemory();
        fifthMs = clock.isValid() ? clock.elapsed() : 0;
    }
    const double cycleSeconds = fifthMs / 1000.0 / std::max(cycles - 5, 1);
    state.counters["cycles"] = cycles;
    state.counters["growth_MB"] = (last.resident - first.resident) / 1024;
    state.counters["per_cycle_KB"] = (last.resident - fifth.resident) / std::max(cycles - 5, 1);
    state.counters["heap_per_cycle_KB"] = (last.heap - fifth.heap) / std::max(cycles - 5, 1);
    state.counters["seconds_per_cycle"] = cycleSeconds;
    // What the openings themselves leave, beyond what the hidden windows record meanwhile.
    state.counters["heap_per_cycle_beyond_idle_KB"] =
        (last.heap - fifth.heap) / std::max(cycles - 5, 1) - idleHeapKBPerSecond * cycleSeconds;
}

// The decay window's quit prompt, a real message box, dismissed with Escape again and again, as a
// pupil who changes their mind does: the growth per prompt.
void QuitPrompts(benchmark::State &state)
{
    const int prompts = Cycles();
    const QString name = QString::fromUtf8("désintégration");
    scripted.reset();
    QTimer escape; // presses Escape in any message box shown
    QObject::connect(&escape, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(box, &press);
            QApplication::sendEvent(box, &release);
        }
    });
    escape.start(5);
    Memory first, fifth, last;
    for (auto _ : state) {
        shell::SimulationWindow *window = OpenFromHome(name);
        SettleAfterQuitting();
        first = ReadMemory();
        for (int prompt = 1; prompt <= prompts; ++prompt) {
            window->QuitCommand();
            Settle();
            if (prompt == 5) {
                SettleAfterQuitting();
                fifth = ReadMemory();
            }
        }
        SettleAfterQuitting();
        last = ReadMemory();
        if (!window->isVisible())
            state.SkipWithError("Escape quit the window");
        scripted.emplace();
        window->QuitCommand();
        Settle();
    }
    escape.stop();
    state.counters["prompts"] = prompts;
    state.counters["growth_MB"] = (last.resident - first.resident) / 1024;
    state.counters["per_prompt_KB"] = (last.resident - fifth.resident) / std::max(prompts - 5, 1);
    state.counters["heap_per_prompt_KB"] = (last.heap - fifth.heap) / std::max(prompts - 5, 1);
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
    scripted.emplace();

    auto add = [](const std::string &name, auto function) {
        benchmark::RegisterBenchmark(name.c_str(), function)->Iterations(1)->Unit(benchmark::kMillisecond);
    };
    add("Home", HomeWindow);
    static const std::vector<Opening> openings = Openings();
    for (const Opening &opening : openings)
        add("Open/" + opening.name, [&opening](benchmark::State &state) { OpenAndQuit(state, opening); });
    add("AllWindowsOpened", AllWindowsOpened);
    add("HiddenWindowsRunning", HiddenWindowsRunning);
    add("ReopenEveryWindow", [](benchmark::State &state) { ReopenEveryWindow(state, openings); });
    add("QuitPrompts", QuitPrompts);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    scripted.reset();
    delete home;
    return 0;
}
