#include "optics/bench.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "ui/numbers.h"

namespace optics {

namespace {
constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kGreen = Rgb(0, 255, 0);
constexpr Colour kBlue = Rgb(0, 0, 255);
constexpr Colour kCyan = Rgb(0, 255, 255);
constexpr Colour kMagenta = Rgb(255, 0, 255);
} // namespace

void LoadBench(BenchState &state, double surfaceWidth, double surfaceHeight)
{
    state.SW = surfaceWidth;
    state.SH = surfaceHeight;
    state.yMin = -0.2;
    state.yMax = 0.2;
    state.ky = state.SH / (state.yMax - state.yMin);
    state.retinaDistance = kLoadRetinaDistance;
    state.screenPixelX = state.SW;
}

void ResetBench(BenchState &state)
{
    state.xMin = -1;
    state.xMax = 1;
    state.yMin = -0.2;
    state.yMax = 0.2;
    state.kx = state.SW / (state.xMax - state.xMin);
    state.ky = state.SH / (state.yMax - state.yMin);
    state.step = (state.xMax - state.xMin) / 100;

    state.objectPosition = -0.5;
    state.objectSize = kDefaultRadius / 2;
    state.savedObjectPosition = state.objectPosition;
    state.savedObjectSize = state.objectSize;

    state.element[1] = {0, 0.2, kDefaultRadius, false};
    state.element[2] = {0.5, 0.2, kDefaultRadius, false};
    state.element[3] = {0.75, state.retinaDistance, kDefaultRadius, false};
    state.screenPosition = 0.6;

    state.autoTrace = 1;
    state.raysFromObject = 1;
    state.showArrows = 1;
    state.stepCount = 0;
    state.singleColour = 0;
    state.centredObject = 0;
    state.raysPresent = 0;
    state.objectPresent = 1;
    state.rayColours = {0, kRed, kGreen, kBlue, kRed, kRed};
}

void SetRayColours(BenchState &state)
{
    if (state.singleColour == 1)
        state.rayColours = {0, kRed, kRed, kRed, kRed, kRed};
    else
        state.rayColours = {0, kRed, kGreen, kBlue, kCyan, kMagenta};
}

void ComputeScales(BenchState &state, bool screenPlaced)
{
    const double kx = state.SW / (state.xMax - state.xMin);
    if (std::isfinite(kx) && kx != 0)
        state.kx = kx;
    state.screenPixelX = screenPlaced ? state.kx * (state.screenPosition - state.xMin) : state.SW;
}

void ComputeImageChain(BenchState &state)
{
    ImageChain &c = state.chain;

    // The active slots in slot order, then a bubble sort on the abscissa. The strict comparison
    // keeps elements at equal abscissas in slot order.
    c.n = 0;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const BenchElement &e = state.element[slot];
        if (!e.active)
            continue;
        ++c.n;
        c.sortedPosition[c.n] = e.abscissa;
        c.sortedFocal[c.n] = e.focalLength;
        c.sortedSlot[c.n] = slot;
        // A negative radius is the same lens; the drawing and the rays use its size, held in
        // single precision (a size beyond its range is held at its largest value).
        c.sortedRadius[c.n] =
            static_cast<float>(std::min(std::fabs(e.radius), double(std::numeric_limits<float>::max())));
    }
    for (int pass = 1; pass < c.n; ++pass) {
        for (int i = 1; i < c.n; ++i) {
            if (c.sortedPosition[i] > c.sortedPosition[i + 1]) {
                std::swap(c.sortedPosition[i], c.sortedPosition[i + 1]);
                std::swap(c.sortedFocal[i], c.sortedFocal[i + 1]);
                std::swap(c.sortedRadius[i], c.sortedRadius[i + 1]);
                std::swap(c.sortedSlot[i], c.sortedSlot[i + 1]);
            }
        }
    }
    c.sortedPosition[c.n + 1] = state.xMin + state.SW / state.kx; // the right edge, xMax

    // Each image is the object of the next element, real or virtual:
    //   1/OA' - 1/OA = 1/f'  gives  OA' = OA f' / (OA + f'),  and  A'B' / AB = OA' / OA.
    c.imagePosition[0] = state.objectPosition;
    c.imageSize[0] = state.objectSize;
    for (int i = 1; i <= c.n; ++i) {
        const double p = c.imagePosition[i - 1];
        const double s = c.imageSize[i - 1];
        const double x = c.sortedPosition[i];
        const double f = c.sortedFocal[i];
        const double u = p - x;
        if (x == p) {
            // The object lies on the element: it is its own image.
            c.imagePosition[i] = p;
            c.imageSize[i] = s;
        } else if (x - f == p || u + f == 0) {
            // The object is in the object focal plane: its image is sent to "infinity". The second
            // test catches the abscissas for which x - f and p differ only by rounding while the
            // denominator below is exactly 0.
            c.imagePosition[i] = kInfinity;
            c.imageSize[i] = s * (f - kInfinity) / f;
        } else {
            c.imagePosition[i] = x + u * f / (u + f);
            c.imageSize[i] = s * (c.imagePosition[i] - x) / u;
        }
    }

    if (state.autoTrace == 1)
        state.stepCount = c.n;
    // After an element was unticked in step-by-step mode the count may exceed the elements left.
    if (state.stepCount > c.n)
        state.stepCount = c.n;
    if (state.stepCount < 0)
        state.stepCount = 0;
}

std::array<std::string, 3> StepChoices(const BenchState &state)
{
    const double width = state.xMax - state.xMin;
    return {num::NumberToText(width / 10), num::NumberToText(width / 100), num::NumberToText(width / 1000)};
}

std::string GraduationText(const BenchState &state, int i)
{
    const double value = state.xMin + i * (state.xMax - state.xMin) / kGraduationCount;
    return num::NumberToText(num::RoundHalfEven(value, 3));
}

void SendObjectToInfinity(BenchState &state)
{
    state.savedObjectPosition = state.objectPosition;
    state.savedObjectSize = state.objectSize;
    state.objectPosition = -kInfinity;
    state.objectSize = kInfinity / 10;
    state.inclination = static_cast<float>(-state.objectSize / state.objectPosition);
}

void RestoreFiniteObject(BenchState &state)
{
    state.objectPosition = state.savedObjectPosition;
    state.objectSize = state.savedObjectSize;
}

} // namespace optics
