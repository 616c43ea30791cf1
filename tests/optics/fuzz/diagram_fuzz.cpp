// libFuzzer target: any bytes as a diagram file. Each input gets a verdict: refused with a reason,
// or accepted, in which case it must write back canonically, read back the same, and put on a
// bench a drawing whose every segment is made of finite numbers. Built and run by `make fuzz`
// under AddressSanitizer and UndefinedBehaviorSanitizer.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "optics/diagramfile.h"
#include "optics/rays.h"

namespace {

std::uint64_t accepted = 0;
std::uint64_t refused = 0;

void Report()
{
    std::printf("Verdicts: %llu files accepted, %llu refused, %llu in all\n",
                static_cast<unsigned long long>(accepted), static_cast<unsigned long long>(refused),
                static_cast<unsigned long long>(accepted + refused));
}

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    std::atexit(Report);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace optics;
    Diagram diagram;
    const DiagramCheck check = DecodeDiagram(data, size, diagram);
    if (!check.Accepted()) {
        ++refused;
        Check(!RefusalReason(check).empty());
        return 0;
    }
    ++accepted;
    Check(size >= kDiagramMinimumSize);

    // Written back: 7040 bytes that read back as the same diagram.
    const std::vector<unsigned char> bytes = EncodeDiagram(diagram);
    Check(bytes.size() == kDiagramFileSize);
    Diagram again;
    Check(DecodeDiagram(bytes.data(), bytes.size(), again).Accepted());
    Check(again == diagram);

    // Put on a bench with every ray, as the window would draw it.
    BenchState s;
    LoadBench(s, 1000, 344);
    ResetBench(s);
    for (int slot = 1; slot <= kSlotCount; ++slot)
        s.element[slot].active = diagram.integer[19 + slot] == 1; // records 20..22
    const bool atInfinity = diagram.integer[16] == 1;
    ApplyDiagramValues(diagram, atInfinity, s);
    s.centredObject = 1;
    s.objectPresent = 1;
    SetRayColours(s);
    ComputeScales(s, diagram.integer[19] == 1);
    Check(std::isfinite(s.kx) && s.kx != 0 && s.ky > 0);
    ComputeImageChain(s);
    Check(s.stepCount >= 0 && s.stepCount <= s.chain.n);
    RayChoices choices;
    choices.box = {false, true, true, true, true, true};
    choices.objectAtInfinity = atInfinity;
    choices.virtualObject = choices.virtualImages = true;
    choices.screenPlaced = diagram.integer[19] == 1;
    std::vector<RaySegment> segments;
    TraceAllRays(s, choices, segments);
    for (const RaySegment &seg : segments)
        Check(std::isfinite(seg.x1) && std::isfinite(seg.y1) && std::isfinite(seg.x2) && std::isfinite(seg.y2));
    // The precision list and graduations are written for any limits.
    for (const std::string &choice : StepChoices(s))
        Check(!choice.empty());
    Check(!GraduationText(s, 7).empty());
    return 0;
}
