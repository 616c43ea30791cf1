// The optical bench window with everything drawn: both lenses and the eye, the centred object, all
// twelve rays with extensions and arrows, image arrows, screen, axis, graduations and every letter.
// The whole refresh runs on every change, the drag redraw on every movement of the pointer.
#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "optics/benchwindow.h"
#include "ui/dialogs.h"

namespace {

void EverythingOn(optics::BenchWindow &w)
{
    for (int i = 1; i <= optics::kSlotCount; ++i)
        w.controls.elementBox[i]->SetValue(1);
    w.controls.objectABBox->SetValue(1);
    w.controls.selectAllRaysBox->SetValue(1);   // every ray family, virtual object and images
    w.controls.selectAllPointsBox->SetValue(1); // every letter and the image arrows
    w.controls.drawAxisBox->SetValue(1);
    w.controls.showGraduationsBox->SetValue(1);
    w.controls.placeScreenBox->SetValue(1);
    w.MutableBench().screenPosition = 0.95;
    w.controls.centredObjectAction->trigger();
}

} // namespace

static void RefreshBenchFull(benchmark::State &state)
{
    ui::ScriptedDialogs dialogs;
    optics::BenchWindow w;
    EverythingOn(w);
    for (auto _ : state)
        w.RefreshBench();
}
BENCHMARK(RefreshBenchFull)->Unit(benchmark::kMicrosecond);

// The same on a shown window, with Qt's painting of the surface and of the letters that follows.
static void RefreshBenchAndPaint(benchmark::State &state)
{
    ui::ScriptedDialogs dialogs;
    optics::BenchWindow w;
    w.Open(nullptr);
    EverythingOn(w);
    QApplication::processEvents();
    for (auto _ : state) {
        w.RefreshBench();
        QApplication::processEvents();
    }
}
BENCHMARK(RefreshBenchAndPaint)->Unit(benchmark::kMicrosecond);

static void RedrawWhileDraggingFull(benchmark::State &state)
{
    ui::ScriptedDialogs dialogs;
    optics::BenchWindow w;
    EverythingOn(w);
    double x = -0.6;
    for (auto _ : state) {
        // The object moves a little at each step, as under the pointer.
        x = x < -0.4 ? x + 0.001 : -0.6;
        w.MutableBench().objectPosition = x;
        w.RedrawWhileDragging();
    }
}
BENCHMARK(RedrawWhileDraggingFull)->Unit(benchmark::kMicrosecond);

// One step of a drag as the pointer delivers it: the dragged letter moved, the bench updated, the
// lighter redraw with every ray family on.
static void DragStepOfTheLens(benchmark::State &state)
{
    ui::ScriptedDialogs dialogs;
    optics::BenchWindow w;
    EverythingOn(w);
    double x = 450;
    for (auto _ : state) {
        x = x < 560 ? x + 1 : 450;
        w.onBenchSurfaceDragOver(QStringLiteral("Olabel"), 2, x, 100);
    }
}
BENCHMARK(DragStepOfTheLens)->Unit(benchmark::kMicrosecond);

static void DragStepOfTheObject(benchmark::State &state)
{
    ui::ScriptedDialogs dialogs;
    optics::BenchWindow w;
    EverythingOn(w);
    double x = 100;
    for (auto _ : state) {
        x = x < 200 ? x + 1 : 100;
        w.onBenchSurfaceDragOver(QStringLiteral("Alabel"), -1, x, 100);
    }
}
BENCHMARK(DragStepOfTheObject)->Unit(benchmark::kMicrosecond);

// "Ouvrir" in full: the file read and checked, every box set with its handler, the refresh.
static void OpenDiagramInFull(benchmark::State &state)
{
    ui::ScriptedDialogs dialogs;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("banc.opt"));
    optics::BenchWindow w;
    EverythingOn(w);
    dialogs.AnswerFile(path);
    w.controls.saveAction->trigger();
    w.controls.newAction->trigger();
    for (auto _ : state) {
        // Onto a new bench: every box of the file changes and runs its handler.
        state.PauseTiming();
        w.controls.newAction->trigger();
        dialogs.AnswerFile(path);
        state.ResumeTiming();
        w.controls.openAction->trigger();
    }
}
BENCHMARK(OpenDiagramInFull)->Unit(benchmark::kMicrosecond);
