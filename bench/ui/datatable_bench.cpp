// "Copier les données" with the most rows a window keeps, 100000: the recorder turned into a
// table, the table written as tab-separated text, the text handed to Qt and put on the clipboard,
// as the frame does it; each stage alone, then the whole copy. Two widths: the decay's 4 columns
// and 6 columns of positions and speeds, every value with its full 17 digits.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <cmath>

#include "ui/datatable.h"

#include <benchmark/benchmark.h>

namespace {

// A recorder full of rows as a simulation leaves them: times summed tick by tick, counts, and
// values of no short decimal form.
table::Recorder FullRecorder(int columns)
{
    std::vector<std::string> headers = {"t (s)", "x (m)", "y (m)", "r (m)", "v (m/s)", "F (N)"};
    headers.resize(static_cast<std::size_t>(columns));
    table::Recorder recorder(headers);
    double t = 0;
    for (std::size_t i = 0; i < table::kMaxRows; ++i) {
        const double count = 100000 - static_cast<double>(i / 7);
        if (columns == 4)
            recorder.Add({t, count, 100000 - count, 100000 * std::exp2(-t / 2)});
        else
            recorder.Add({t, std::cos(t), std::sin(t), 6.4e6 + std::sin(3 * t), 7.9e3 * std::cos(t / 3),
                          -9.81 * std::sin(t / 7)});
        t += 0.05;
    }
    return recorder;
}

} // namespace

static void RecorderToTable(benchmark::State &state)
{
    const table::Recorder recorder = FullRecorder(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(recorder.ToTable());
}
BENCHMARK(RecorderToTable)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond);

static void TableToText(benchmark::State &state)
{
    const table::Table data = FullRecorder(static_cast<int>(state.range(0))).ToTable();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = table::ToText(data, '\t');
        bytes = text.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(TableToText)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond);

static void TextToClipboard(benchmark::State &state)
{
    const std::string text = table::ToText(FullRecorder(static_cast<int>(state.range(0))).ToTable(), '\t');
    for (auto _ : state)
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}
BENCHMARK(TextToClipboard)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond);

// The whole copy, as SimulationWindow::CopyData runs it (goal: 200 ms at most).
static void CopyHundredThousandRows(benchmark::State &state)
{
    const table::Recorder recorder = FullRecorder(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const table::Table data = recorder.ToTable();
        QGuiApplication::clipboard()->setText(QString::fromStdString(table::ToText(data, '\t')));
    }
}
BENCHMARK(CopyHundredThousandRows)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond);
