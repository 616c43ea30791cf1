// The surface primitives at the size of the free-fall scene (645 x 509 outer).
#include <benchmark/benchmark.h>

#include "ui/surface.h"

namespace {
// One surface at the scene's size, built on the first call and shared by every benchmark here;
// each call sets the draw mode, fill and colours again, but leaves DrawWidth as it was.
ui::Surface &Scene()
{
    static ui::Surface surface(nullptr, 645, 509);
    surface.DrawMode = ui::Surface::Xor;
    surface.FillStyle = ui::Surface::FillSolid;
    surface.FillColor = ui::RGB(255, 0, 0);
    surface.ForeColor = ui::RGB(255, 255, 255);
    return surface;
}
} // namespace

static void BM_XorLine(benchmark::State &state)
{
    ui::Surface &s = Scene();
    s.DrawWidth = static_cast<int>(state.range(0));
    for (auto _ : state)
        s.Line(10, 20, 600, 480);
    // Put back to 1 because Scene() does not reset DrawWidth for the next benchmark.
    s.DrawWidth = 1;
}
BENCHMARK(BM_XorLine)->Arg(1)->Arg(2);

static void BM_XorCircle(benchmark::State &state)
{
    ui::Surface &s = Scene();
    for (auto _ : state)
        s.Circle(300, 185, static_cast<double>(state.range(0)));
}
BENCHMARK(BM_XorCircle)->Arg(5)->Arg(94);

static void BM_Cls(benchmark::State &state)
{
    ui::Surface &s = Scene();
    // Cls is timed with a black picture set on the surface.
    QImage picture(641, 505, QImage::Format_RGB32);
    picture.fill(Qt::black);
    s.SetPicture(picture);
    for (auto _ : state)
        s.Cls();
}
BENCHMARK(BM_Cls);
