// The optical bench: up to two thin lenses and an eye on an oriented axis, an object AB (or ABC
// centred on the axis, or at infinity) and a screen. This is the state of the bench, its defaults,
// the mapping between metres and the pixels of the drawing, and the chain of successive images.
// Plain C++: no Qt, so that the tests and benchmarks run without a display.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace optics {

// A colour as r + 256 g + 65536 b (the same value the drawing surfaces take).
using Colour = std::uint32_t;
constexpr Colour Rgb(int r, int g, int b)
{
    return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

constexpr double kInfinity = 1000;            // m: far object, image of a point in a focal plane
constexpr double kScreenHeight = 0.4;         // m, drawn height of the screen
constexpr double kRetinaHeight = 0.2;         // m, drawn height of the retina
constexpr int kGraduationCount = 20;          // intervals of the graduated axis
constexpr double kBarbLength = 10;            // px, barbs of a propagation arrow
constexpr int kRetinaGrey = 150;              // the retina is RGB(150,150,150)
constexpr double kDefaultRadius = 0.1;        // m, a quarter of the initial vertical extent
constexpr float kLoadRetinaDistance = 0.125f; // m, set when the window loads, kept by "Nouveau"
constexpr int kSlotCount = 3;                 // lens 1, lens 2, the eye's crystalline lens
constexpr int kEyeSlot = 3;

// One optional element: a thin lens, or the crystalline lens of the eye (slot 3).
struct BenchElement {
    double abscissa = 0;    // m, optical centre O
    double focalLength = 0; // m, signed image focal length f' (F at O - f', F' at O + f')
    double radius = 0;      // m, half-height; a ray meeting the plane farther off passes beside
    bool active = false;    // the slot's check box
};

// The active elements sorted by abscissa and the successive images of the object through them.
// Index 0 of the images is the object itself; indices 1..n are the elements and their images.
struct ImageChain {
    int n = 0;
    std::array<double, kSlotCount + 2> sortedPosition{}; // m, [1..n], and [n+1] the right edge
    std::array<double, kSlotCount + 1> sortedFocal{};    // m, [1..n]
    std::array<int, kSlotCount + 1> sortedSlot{};        // [1..n], the slot each element comes from
    std::array<float, kSlotCount + 1> sortedRadius{};    // m, [1..n], single precision, never negative
    std::array<double, kSlotCount + 1> imagePosition{};  // m, [0..n]
    std::array<double, kSlotCount + 1> imageSize{};      // m, [0..n], signed height of B_i

    // Image i lies before the element that forms it.
    bool Virtual(int i) const { return imagePosition[i] < sortedPosition[i]; }
};

// The whole state of one bench window.
struct BenchState {
    // The drawing surface's inner size, px (SW, SH); everything on it is computed from these.
    double SW = 0;
    double SH = 0;

    std::array<BenchElement, kSlotCount + 1> element{}; // slots 1..3; [0] unused
    float retinaDistance = kLoadRetinaDistance;         // m, crystalline lens to retina

    double objectPosition = 0;      // m, abscissa of A
    double objectSize = 0;          // m, signed height of B (C is at -objectSize)
    double savedObjectPosition = 0; // m, the finite object remembered while it is at infinity
    double savedObjectSize = 0;     // m
    float inclination = 0;          // rad, shown while the object is at infinity
    int objectPresent = 1;          // "Objet AB" or "Objet à l'infini" ticked
    int centredObject = 0;          // the object is B, A, C with A midway

    double screenPosition = 0; // m
    double screenPixelX = 0;   // px, the screen's abscissa when placed, else SW: rays stop there

    double xMin = 0, xMax = 0; // m, abscissas at the left and right inner edges
    double yMin = 0, yMax = 0; // m, set the vertical scale at reset
    double kx = 0;             // px per m, horizontal
    double ky = 0;             // px per m, vertical
    double step = 0;           // m, added or removed by the "+" and "-" buttons

    int raysPresent = 0;                // at least one ray family ticked
    int autoTrace = 1;                  // rays traced through every element; 0: step by step
    int stepCount = 0;                  // elements beyond which rays are drawn
    int raysFromObject = 1;             // rays start at the object when it lies before the first element
    int showArrows = 1;                 // propagation arrows on the rays
    int singleColour = 0;               // every ray red
    std::array<Colour, 6> rayColours{}; // [1..5]

    ImageChain chain; // derived, recomputed by ComputeImageChain

    // Metres on the bench to pixels of the drawing, and back. The axis is the line y = SH / 2.
    double Px(double X) const { return kx * (X - xMin); }
    double Py(double Y) const { return SH / 2 - ky * Y; }
    double BenchX(double x) const { return xMin + x / kx; }
    double BenchY(double y) const { return (SH / 2 - y) / ky; }
};

// What the window sets once when it loads, before ResetBench: the surface size, the vertical
// limits and scale, the retina distance and the screen's pixel abscissa (kept by "Nouveau").
void LoadBench(BenchState &state, double surfaceWidth, double surfaceHeight);

// The defaults of "Nouveau" and of the window's load, for every value the bench holds (the check
// boxes are the window's).
void ResetBench(BenchState &state);

// The colours of the five ray groups: red, green, blue, cyan, magenta, or all red.
void SetRayColours(BenchState &state);

// kx from the bench limits, then the screen's pixel abscissa (SW when no screen is placed). Limits
// that leave no finite, non-zero width keep the previous kx, so the drawing never divides by zero.
void ComputeScales(BenchState &state, bool screenPlaced);

// Sorts the active elements and computes the successive images; in automatic tracing stepCount
// becomes n, and it never exceeds n.
void ComputeImageChain(BenchState &state);

// The three precisions offered: (xMax - xMin) / 10, / 100, / 1000, as the program writes numbers.
std::array<std::string, 3> StepChoices(const BenchState &state);

// The value written under graduation i (0 .. 19) of the axis, rounded to 3 decimals.
std::string GraduationText(const BenchState &state, int i);

// The object sent to infinity and back ("Objet à l'infini" ticked, unticked), and the finite object
// brought back ("Objet AB" ticked).
void SendObjectToInfinity(BenchState &state);
void RestoreFiniteObject(BenchState &state);

} // namespace optics
