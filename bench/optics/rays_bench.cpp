// The image chain and the geometry of every ray on the fullest bench: two lenses and the eye, the
// centred object, all twelve rays with their extensions and arrows, a screen. Redrawn in full on
// every change and every step of a drag, so it must stay far below a frame.
#include <benchmark/benchmark.h>

#include "optics/rays.h"

namespace {

optics::BenchState FullBench()
{
    optics::BenchState s;
    optics::LoadBench(s, 1000, 344);
    optics::ResetBench(s);
    for (int i = 1; i <= optics::kSlotCount; ++i)
        s.element[i].active = true;
    s.centredObject = 1;
    s.raysPresent = 1;
    s.screenPosition = 0.95;
    optics::SetRayColours(s);
    optics::ComputeScales(s, true);
    return s;
}

} // namespace

static void ChainAndEveryRay(benchmark::State &state)
{
    optics::BenchState s = FullBench();
    optics::RayChoices choices;
    choices.box = {false, true, true, true, true, true};
    choices.virtualImages = choices.virtualObject = choices.screenPlaced = true;
    std::vector<optics::RaySegment> segments;
    segments.reserve(512);
    for (auto _ : state) {
        segments.clear();
        optics::ComputeImageChain(s);
        optics::TraceAllRays(s, choices, segments);
        benchmark::DoNotOptimize(segments.data());
    }
    state.counters["segments"] = static_cast<double>(segments.size());
}
BENCHMARK(ChainAndEveryRay)->Unit(benchmark::kMicrosecond);
