// Writes the starting files of the diagram fuzzer into a folder: valid diagrams of several
// benches, and a few that are refused, so that mutations start from real files.
#include <cstdio>
#include <string>
#include <vector>

#include "optics/diagramfile.h"

namespace {

// A file that cannot be opened is skipped without any message.
void Write(const std::string &folder, const std::string &name, const std::vector<unsigned char> &bytes)
{
    const std::string path = folder + "/" + name;
    if (std::FILE *f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
}

// The default bench is built with boxes 10 to 12 ticked, and the given change is applied to it.
// Ray colours are set after the change so that the diagram matches the changed bench, and the
// result is encoded into file bytes.
std::vector<unsigned char> Bench(void (*change)(optics::BenchState &, optics::DiagramBoxes &))
{
    optics::BenchState s;
    optics::LoadBench(s, 1000, 344);
    optics::ResetBench(s);
    optics::DiagramBoxes boxes{};
    boxes[10] = boxes[11] = boxes[12] = 1;
    change(s, boxes);
    optics::SetRayColours(s);
    optics::Diagram d;
    optics::DiagramOfBench(s, boxes, d);
    return optics::EncodeDiagram(d);
}

} // namespace

int main(int argc, char **argv)
{
    // Without a folder argument, usage is printed and the program exits with status 2.
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s folder\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    Write(folder, "defaults.opt", Bench([](optics::BenchState &, optics::DiagramBoxes &b) { b[20] = 1; }));
    // Boxes 1 to 28 are ticked except box 16. Rays are shown and the step count is 3.
    Write(folder, "everything.opt", Bench([](optics::BenchState &s, optics::DiagramBoxes &b) {
              for (int k = 1; k <= 28; ++k)
                  b[k] = 1;
              b[16] = 0;
              s.raysPresent = 1;
              s.stepCount = 3;
          }));
    Write(folder, "infinity.opt", Bench([](optics::BenchState &s, optics::DiagramBoxes &b) {
              b[16] = b[20] = b[22] = b[5] = 1;
              optics::SendObjectToInfinity(s);
          }));
    // This bench has reversed limits, a focal length of 0 in slot 2, and 40 steps with automatic
    // tracing off.
    Write(folder, "reversed.opt", Bench([](optics::BenchState &s, optics::DiagramBoxes &b) {
              b[20] = b[21] = b[9] = b[19] = b[1] = 1;
              s.xMin = 2;
              s.xMax = -1;
              s.element[2].focalLength = 0;
              s.autoTrace = 0;
              s.stepCount = 40;
          }));
    // The diagram is cut to exactly the minimum size, which is the shortest file that can be
    // accepted, and then to one byte less, which must be refused.
    std::vector<unsigned char> shorter = Bench([](optics::BenchState &, optics::DiagramBoxes &b) { b[20] = 1; });
    shorter.resize(optics::kDiagramMinimumSize);
    Write(folder, "shortest.opt", shorter);
    shorter.resize(optics::kDiagramMinimumSize - 1);
    Write(folder, "truncated.opt", shorter);
    return 0;
}
