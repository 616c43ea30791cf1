// Cost of what the window reads on a curve after each "CALCULER": every equivalence, the
// half-equivalences and the parallel tangents, for every pair of the catalogue with the window's
// initial inputs; and of reading the largest table of measured points.
#include "titration/equivalence.h"
#include "titration/measuredpoints.h"

#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <vector>

using namespace titration;

namespace {

TitrationInputs Pair(int solute, int titrant)
{
    TitrationInputs in;
    in.solute = solute;
    in.titrant = titrant;
    return in;
}

// Each pair timed on its own, its curve computed beforehand; the best time over the iterations is
// kept for each pair, and the slowest of these is reported with its pair as the label.
void BM_EquivalencesSlowestPair(benchmark::State &state)
{
    using Clock = std::chrono::steady_clock;
    std::vector<TitrationCurve> curves;
    for (int s = 0; s < kCatalogueSize; ++s)
        for (int t = 0; t < kCatalogueSize; ++t)
            curves.push_back(ComputeTitration(Pair(s, t)));
    std::array<std::array<double, kCatalogueSize>, kCatalogueSize> best; // µs
    for (auto &row : best)
        row.fill(1e300);
    for (auto _ : state)
        for (int s = 0; s < kCatalogueSize; ++s)
            for (int t = 0; t < kCatalogueSize; ++t) {
                const TitrationInputs in = Pair(s, t);
                const TitrationCurve &curve = curves[static_cast<std::size_t>(s * kCatalogueSize + t)];
                const auto start = Clock::now();
                const std::vector<EquivalencePoint> found = FindEquivalences(in, curve);
                benchmark::DoNotOptimize(FindHalfEquivalences(in, curve, found));
                if (!found.empty())
                    benchmark::DoNotOptimize(ParallelTangents(in, curve, found.front()));
                const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
                if (us < best[s][t])
                    best[s][t] = us;
            }
    int slowS = 0, slowT = 0;
    for (int s = 0; s < kCatalogueSize; ++s)
        for (int t = 0; t < kCatalogueSize; ++t)
            if (best[s][t] > best[slowS][slowT]) {
                slowS = s;
                slowT = t;
            }
    state.counters["slowest_us"] = best[slowS][slowT];
    state.SetLabel(Catalogue()[slowS].label + " / " + Catalogue()[slowT].label);
}
BENCHMARK(BM_EquivalencesSlowestPair)->Unit(benchmark::kMillisecond)->Iterations(10);

// Phosphoric acid by soda: the longest curve with two jumps.
void BM_EquivalencesPhosphoricAcid(benchmark::State &state)
{
    const TitrationInputs in = Pair(14, 0);
    const TitrationCurve curve = ComputeTitration(in);
    for (auto _ : state)
        benchmark::DoNotOptimize(FindEquivalences(in, curve));
}
BENCHMARK(BM_EquivalencesPhosphoricAcid)->Unit(benchmark::kMicrosecond);

// 10 000 rows with a header and decimal commas, as a data logger writes them.
void BM_ReadLargestMeasuredTable(benchmark::State &state)
{
    std::string text = "V (mL);pH\n";
    for (int i = 0; i < kMaxMeasuredPoints; ++i)
        text += std::to_string(i / 400) + "," + std::to_string(i % 400) + ";" + std::to_string(3 + i % 9) + ",25\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadMeasuredTable(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadLargestMeasuredTable)->Unit(benchmark::kMillisecond);

// Tables just under the size refused unread, made to be slow: a line of quotes after a letter (each
// quote once copied the whole cell), a number of four million digits, a line of four million empty
// cells and four million empty lines. Each is refused or read in one pass over its text.
void BM_ReadHostileMeasuredTable(benchmark::State &state)
{
    const std::size_t size = kMaxMeasuredTableBytes - 16;
    std::string text;
    switch (state.range(0)) {
    case 0:
        state.SetLabel("ligne de guillemets");
        text = "V;pH\nx" + std::string(size, '"') + ";7\n";
        break;
    case 1:
        state.SetLabel("nombre de 4 millions de chiffres");
        text = "V;pH\n" + std::string(size, '7') + ";7\n";
        break;
    case 2:
        state.SetLabel("ligne de cases vides");
        text = std::string(size, '\t');
        break;
    default:
        state.SetLabel("lignes vides");
        text = std::string(size, '\n');
        break;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadMeasuredTable(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadHostileMeasuredTable)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace
