// What every window of the catalogue keeps in memory: the home window is shown, then each window
// is opened from it in the order of its entries, painted, and quit; the resident memory of the
// process is read after each step. A window's share is what the process grew by when it was
// opened and quit (it stays in memory, hidden, for as long as the program runs).
//
// Run it on the platform in use (for example under Xvfb) to see that platform's figures; by
// default it runs on Qt's offscreen platform with a 1280 x 1024 screen.
#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>

#include "app/windowcatalog.h"
#include "shell/simulationwindow.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace {

struct Memory {
    double rss = 0;   // MB
    double anon = 0;  // MB
    double shmem = 0; // MB
};

Memory ReadMemory()
{
    Memory m;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return m;
    for (const QByteArray &line : status.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() < 2)
            continue;
        const double mb = parts[1].toDouble() / 1024.0;
        if (parts[0] == "VmRSS:")
            m.rss = mb;
        else if (parts[0] == "RssAnon:")
            m.anon = mb;
        else if (parts[0] == "RssShmem:")
            m.shmem = mb;
    }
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

shell::HomeWindow *home = nullptr;
ui::ScriptedDialogs *dialogs = nullptr;
Memory before;

void Report(benchmark::State &state, const Memory &now, const Memory &start)
{
    state.counters["RSS_MB"] = now.rss;
    state.counters["share_MB"] = now.rss - start.rss;
    state.counters["anon_MB"] = now.anon - start.anon;
    state.counters["shmem_MB"] = now.shmem - start.shmem;
}

void HomeWindow(benchmark::State &state)
{
    for (auto _ : state) {
        before = ReadMemory();
        home = new shell::HomeWindow(app::Windows());
        ui::ShowMaximized(home);
        Settle();
    }
    Report(state, ReadMemory(), before);
}

// Opens one window from the home window, paints it, quits it (the quit prompt answered so that it
// hides), and reports what the process kept.
void OpenAndQuit(benchmark::State &state, const QString &name)
{
    Memory start;
    for (auto _ : state) {
        start = ReadMemory();
        home->OpenWindow(name);
        Settle();
        shell::SimulationWindow *w = home->Window(name);
        if (!w) {
            state.SkipWithError("the window did not open");
            return;
        }
        w->QuitCommand(); // the scripted prompt answers the button that quits
        Settle();
    }
    Report(state, ReadMemory(), start);
}

void Totals(benchmark::State &state)
{
    for (auto _ : state)
        Settle();
    Report(state, ReadMemory(), before);
}

} // namespace

int main(int argc, char **argv)
{
    // Qt's offscreen platform with a screen of 1280 x 1024, as the tests use, unless one was chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ORVELANE_OFFSCREEN_CONFIG);
    QApplication app(argc, argv);
    ui::PrepareApplication(app);
    ui::ScriptedDialogs scripted;
    dialogs = &scripted;

    benchmark::RegisterBenchmark("Home", HomeWindow)->Iterations(1)->Unit(benchmark::kMillisecond);
    const shell::WindowCatalog catalog = app::Windows();
    for (const shell::HomeEntry &entry : shell::HomeEntries()) {
        const QString name = QString::fromUtf8(entry.window);
        if (catalog.count(name) == 0)
            continue;
        benchmark::RegisterBenchmark(("Open/" + name.toStdString()).c_str(),
                                     [name](benchmark::State &state) { OpenAndQuit(state, name); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("AllWindowsOpened", Totals)->Iterations(1)->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete home;
    return 0;
}
