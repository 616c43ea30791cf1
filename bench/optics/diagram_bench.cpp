// Diagram files: checking a file in memory, and reading one from the disk and checking it, which
// "Ouvrir" does before anything reaches the bench; then writing one.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "optics/diagramfile.h"

namespace {

// Builds the encoded bytes of a diagram from a bench loaded at 1000 x 344 and reset, with every
// box record from 1 to kBoxRecordCount set except number 16; both reading benchmarks start from
// these bytes.
std::vector<unsigned char> EverythingOn()
{
    optics::BenchState s;
    optics::LoadBench(s, 1000, 344);
    optics::ResetBench(s);
    optics::DiagramBoxes boxes{};
    for (int k = 1; k <= optics::kBoxRecordCount; ++k)
        boxes[k] = k != 16;
    optics::SetRayColours(s);
    optics::Diagram d;
    optics::DiagramOfBench(s, boxes, d);
    return optics::EncodeDiagram(d);
}

} // namespace

static void CheckInMemory(benchmark::State &state)
{
    // The bytes are made once, before the timed loop, so only DecodeDiagram is measured; d is
    // filled again by each iteration.
    const std::vector<unsigned char> bytes = EverythingOn();
    optics::Diagram d;
    for (auto _ : state) {
        const optics::DiagramCheck check = optics::DecodeDiagram(bytes.data(), bytes.size(), d);
        benchmark::DoNotOptimize(check);
    }
}
BENCHMARK(CheckInMemory)->Unit(benchmark::kMicrosecond);

static void ReadAndCheckFile(benchmark::State &state)
{
    const std::vector<unsigned char> bytes = EverythingOn();
    // The process id in the name keeps two runs at once from sharing a file; if fopen fails no
    // file exists, each read is refused and the run reports "refused".
    const std::string path = "/tmp/orvelane-bench-" + std::to_string(getpid()) + ".opt";
    if (std::FILE *f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    std::vector<unsigned char> read;
    optics::Diagram d;
    for (auto _ : state) {
        optics::DiagramCheck check = optics::ReadDiagramBytes(path, read);
        // Decoding runs only on bytes the read accepted, so one check value tells whether either
        // step refused the file.
        if (check.Accepted())
            check = optics::DecodeDiagram(read.data(), read.size(), d);
        if (!check.Accepted())
            state.SkipWithError("refused");
    }
    std::remove(path.c_str());
}
BENCHMARK(ReadAndCheckFile)->Unit(benchmark::kMicrosecond);

static void WriteInMemory(benchmark::State &state)
{
    optics::BenchState s;
    optics::LoadBench(s, 1000, 344);
    optics::ResetBench(s);
    // Value-initialised, every box is false here, unlike the bytes the other two benchmarks read.
    const optics::DiagramBoxes boxes{};
    optics::Diagram d;
    // Each iteration fills d from the bench and then encodes it, so the time covers both steps.
    for (auto _ : state) {
        optics::DiagramOfBench(s, boxes, d);
        benchmark::DoNotOptimize(optics::EncodeDiagram(d));
    }
}
BENCHMARK(WriteInMemory)->Unit(benchmark::kMicrosecond);
