// The progressive wave along a 5 m rope: the four disturbance shapes of the source at its left end,
// the displacement of every mark computed afresh from the source at the retarded time, with a
// damper or a fixed end at the right end, and where each mark stands on the rope surface.
// Plain C++: no Qt.
#pragma once

#include <array>
#include <span>
#include <string>

#include "ui/datatable.h"

namespace waves {

constexpr double ropeLength = 5;     // m, L
constexpr double ticksPerSecond = 20; // of simulated time
constexpr double timeStep = 1 / ticksPerSecond; // s of simulated time per tick: 0.05
constexpr double maxAmplitude = 0.5; // m, L/10: the right end of every amplitude scroll bar
constexpr double pulseDelay = 1.25;  // s: L/4 taken as seconds, centre of the bell pulse
constexpr double maxSpeed = 2;       // m/s: the right end of the speed scroll bar
// s: duration (shapes 1, 2) or period (shapes 3, 4) at the right end of each time scroll bar,
// 0.05 × 20 and 0.05 × 300 kept in single precision; index 0 is unused.
constexpr std::array<float, 5> maxShapeTime{0.0F, 1.0F, 1.0F, 15.0F, 15.0F};
constexpr float piValue = 3.1415925F; // the value of pi the shapes use, single precision

constexpr int markSlots = 101; // the marks 0 to 100 a rope surface holds
constexpr int minMarkCount = 20;
constexpr int maxMarkCount = 100;
constexpr int minMarkSize = 1;   // surface units
constexpr int maxMarkSize = 150; // surface units

// The rope surface's scale: 990 units across its inner width, 291 down (about one unit per pixel).
constexpr double ropeScaleWidth = 990;
constexpr double ropeScaleHeight = 291;

enum Shape { noShape = 0, bellShape = 1, symmetricShape = 2, periodicShape = 3, sinusoidalShape = 4 };

// The source at the left end of the rope.
struct Source {
    int shape = sinusoidalShape;
    std::array<double, 5> amplitude{0, 0.25, 0.25, 0.125, 0.125}; // m, shapes 1 to 4
    std::array<double, 5> shapeTime{0, 0.125, 0.125, 3.75, 3};     // s: duration (1, 2), period (3, 4)

    // Displacement of the source (m) at time tau (s) after the start; 0 before the start.
    double Deformation(double tau) const;
};

// 1 for tau >= 0, 0 for tau < 0 (written (tau/|tau| + 1)/2 away from 0).
double Step(double tau);

// The scroll bars' values as quantities.
double AmplitudeOfScroll(int value, int max);         // m
double ShapeTimeAtLoad(int shape, int value, int max); // s, as the load computes it
double ShapeTimeOfScroll(int shape, int value, int max); // s, as a scroll computes it
double SpeedOfScroll(int value, int max);             // m/s
int ScrollOfSpeed(double speed, int max);

// Where a mark stands on the rope, in metres: x along the rope from the source at rest, y above the
// rope at rest.
struct MarkPosition {
    double x = 0;
    double y = 0;
};

// The rope as it stands, one row per mark: x (m) and y (m).
table::Table RopeTable(std::span<const MarkPosition> marks);

// A mark: a vertical segment in the rope surface's units.
struct MarkSegment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double centreX() const { return x1; }
    double centreY() const { return (y1 + y2) / 2; }
};

class Rope {
public:
    explicit Rope(double scaleWidth = ropeScaleWidth, double scaleHeight = ropeScaleHeight);

    Source source;
    double speed = 1;  // m/s, v
    int transverse = 1; // 1 transverse, 0 longitudinal
    int fixedEnd = 0;  // R: 0 damper, 1 fixed end reflecting the wave inverted
    double time = 0;   // s, t

    // Geometry of the surface: the rope runs from ropeLeft to ropeRight at height ropeCentreY.
    double ropeLeft() const { return ropeLeft_; }       // x0 = W/22, stands for 0.25 m
    double ropeRight() const { return ropeRight_; }     // W - x0
    double unitsPerMetre() const { return unitsPerMetre_; } // k
    double ropeCentreY() const { return ropeCentreY_; } // H/2

    // The marks the rope shows from now on (the stop and reset step applies them): the count is
    // held in 20..100 and the size in 1..150. Every tick uses these, never a count chosen elsewhere
    // and not yet applied.
    void ApplyMarks(int count, int size);
    int markCount() const { return markCount_; }
    int markSize() const { return markSize_; }
    double markSpacing() const { return ropeLength / (markCount_ - 1); } // m

    // Abscissa of mark i on the rope (m): L·i/(N - 1), exactly 0 and L at both ends.
    double MarkAbscissa(int i) const;
    // A mark index held on the rope, 0 to N - 1.
    int HeldMark(int index) const;

    // Displacement (m) of the point of the rope at abscissa x (m) at the current time:
    // y = s(t - x/v) - R·s(t - (2L - x)/v), the second term being the wave reflected once,
    // inverted, at the fixed end.
    double Displacement(double x) const;

    // Mark i at rest, and at the current time (transverse: raised by the displacement y;
    // longitudinal: moved along the rope by y), in metres and on the surface.
    MarkPosition RestPosition(int i) const { return {MarkAbscissa(i), 0}; }
    MarkPosition Position(int i) const;
    MarkSegment SegmentOf(const MarkPosition &position) const;
    MarkSegment RestSegment(int i) const { return SegmentOf(RestPosition(i)); }
    MarkSegment Segment(int i) const { return SegmentOf(Position(i)); }

    // The mark nearest at rest to the abscissa X (surface units) where a marked point was dropped,
    // ties to the even index, held on the rope.
    int NearestMark(double X) const;

    void Advance() { time += timeStep; }

private:
    double ropeLeft_;
    double ropeRight_;
    double unitsPerMetre_;
    double ropeCentreY_;
    int markCount_ = 50;
    int markSize_ = 2;
};

// The two marked points of the rope.
enum class Marker { none, red, blue };

// The colour a mark keeps when the marked point `leaving` leaves it or is switched off: the other
// point's colour when that one is on over the same mark, none (black) otherwise.
Marker MarkerLeft(int mark, Marker leaving, bool redOn, int redIndex, bool blueOn, int blueIndex);

// The oscilloscope screen: the displacement of the marked points against time, 30 s across.
class Oscilloscope {
public:
    explicit Oscilloscope(double scaleWidth = 381, double scaleHeight = 191);

    int sampleCount = 0; // samples since the screen was last cleared

    float unitsPerSecond() const { return unitsPerSecond_; } // horizontal scale
    double unitsPerMetre() const { return unitsPerMetre_; }  // vertical scale of the traces
    float timeBase() const { return timeBase_; }             // s per division, 10 divisions

    // Counts one sample. True when it would reach the right edge: the screen is then cleared and
    // the count starts again from 0, so that this sample lies at the left edge.
    bool NextSample();
    void Clear() { sampleCount = 0; }
    double SampleX() const; // abscissa of the current sample
    // Height of a displacement y (m) on the red trace (centred at a third of the height) or the
    // blue one (two thirds).
    double TraceY(Marker trace, double y) const;

private:
    double width_;
    double height_;
    float unitsPerSecond_;
    double unitsPerMetre_;
    float timeBase_;
};

// The readouts shown while a mouse button is held on the rope or on the screen.
std::string RopeReadout(double X, double unitsPerMetre); // " x = " ... " m"
std::string ScopeReadout(double X, float unitsPerSecond); // " t = " ... " s"

} // namespace waves
