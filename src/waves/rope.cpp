/*
 * Works out the rope's wave and how it is drawn. Source::Deformation gives one of four shapes at a
 * time tau, and Step keeps it at 0 before the start. Rope::Displacement reads that source at the
 * retarded time t - x/v and, when the end is fixed, subtracts the wave reflected once. Position
 * and SegmentOf then turn each mark's displacement into a segment on the surface. Free functions
 * convert scroll-bar values and format readouts, and Oscilloscope steps its samples across the
 * screen, returning to the left edge at the right one.
 */
#include "waves/rope.h"

#include <algorithm>
#include <cmath>

#include "ui/numbers.h"

namespace waves {

double Step(double tau)
{
    // At tau = 0 the formula would divide 0 by 0, so the start itself counts as reached; for
    // example, tau = -2 gives (-1 + 1)/2 = 0.
    if (tau == 0)
        return 1;
    return (tau / std::fabs(tau) + 1) / 2;
}

double Source::Deformation(double tau) const
{
    // The shape is checked first because it indexes the five-entry amplitude and shapeTime arrays.
    if (shape < bellShape || shape > sinusoidalShape || !std::isfinite(tau))
        return 0;
    // Every shape is 0 before the start: a point the wave has yet to reach is at rest.
    const double h = Step(tau);
    if (h == 0)
        return 0;
    const double a = amplitude[shape];
    const double d = shapeTime[shape]; // duration D or period T
    // Written as !(d > 0) so that a NaN time is caught along with 0 and negatives, each of which
    // would divide by zero below.
    if (!(d > 0))
        return 0;
    switch (shape) {
    case bellShape:
        // A·exp(-(tau - 1.25)²/D): the duration divides the square as it stands.
        return a * h * std::exp(-(tau - pulseDelay) * (tau - pulseDelay) / d);
    case symmetricShape: {
        // A positive lobe at half the delay, then a negative one at the delay.
        const double first = tau - pulseDelay / 2;
        const double second = tau - pulseDelay;
        return a * h * (std::exp(-2 * first * first / d) - std::exp(-2 * second * second / d));
    }
    case periodicShape:
        // The two higher terms use 6.14 for 2 pi: close to, not exactly, the 2nd and 4th harmonics.
        return a * h *
               (std::sin(2 * piValue * tau / d) - 0.5 * std::sin(2 * 6.14 * tau / d) +
                0.5 * std::sin(4 * 6.14 * tau / d));
    default:
        return a * h * std::sin(2 * piValue * tau / d);
    }
}

double AmplitudeOfScroll(int value, int max) { return max != 0 ? maxAmplitude * value / max : 0; }

double ShapeTimeAtLoad(int shape, int value, int max)
{
    // Multiplies before dividing, while ShapeTimeOfScroll divides first, so the two may differ in
    // the last bit for the same bar value.
    if (shape < bellShape || shape > sinusoidalShape || max == 0)
        return 0;
    return maxShapeTime[shape] * static_cast<double>(value) / max;
}

double ShapeTimeOfScroll(int shape, int value, int max)
{
    if (shape < bellShape || shape > sinusoidalShape || max == 0)
        return 0;
    return static_cast<double>(value) / max * maxShapeTime[shape];
}

double SpeedOfScroll(int value, int max) { return max != 0 ? value * maxSpeed / max : 0; }

int ScrollOfSpeed(double speed, int max) { return num::RoundToInteger(max * speed / maxSpeed); }

Rope::Rope(double scaleWidth, double scaleHeight)
    : ropeLeft_(scaleWidth / 22), ropeRight_(scaleWidth - scaleWidth / 22),
      unitsPerMetre_((ropeRight_ - ropeLeft_) / ropeLength), ropeCentreY_(scaleHeight / 2)
{
}

void Rope::ApplyMarks(int count, int size)
{
    markCount_ = std::clamp(count, minMarkCount, maxMarkCount);
    markSize_ = std::clamp(size, minMarkSize, maxMarkSize);
}

// markCount_ is at least 20 after ApplyMarks, so N - 1 is never 0.
double Rope::MarkAbscissa(int i) const { return ropeLength * i / (markCount_ - 1); }

int Rope::HeldMark(int index) const { return std::clamp(index, 0, markCount_ - 1); }

double Rope::Displacement(double x) const
{
    // Catches zero, negative and NaN speeds before they are divided by.
    if (!(speed > 0))
        return 0;
    const double incident = source.Deformation(time - x / speed);
    if (fixedEnd == 0)
        return incident;
    // The reflected wave has travelled 2L - x. At x = L both terms read the same time, so with R =
    // 1 the fixed end never moves.
    return incident - fixedEnd * source.Deformation(time - (2 * ropeLength - x) / speed);
}

MarkPosition Rope::Position(int i) const
{
    const double x = MarkAbscissa(i);
    const double y = Displacement(x);
    if (transverse != 0)
        return {x, y};
    return {x + y, 0};
}

MarkSegment Rope::SegmentOf(const MarkPosition &position) const
{
    MarkSegment s;
    s.x1 = s.x2 = ropeLeft_ + unitsPerMetre_ * position.x;
    // The displacement is subtracted, so a positive y gives a smaller surface y. The segment is
    // centred on that height.
    s.y1 = ropeCentreY_ - unitsPerMetre_ * position.y - markSize_ / 2.0;
    s.y2 = s.y1 + markSize_;
    return s;
}

int Rope::NearestMark(double X) const
{
    // With the default scale, ropeLeft is 45 and unitsPerMetre is 180. For 50 marks the spacing is
    // 5/49 m, so X = 45 + 45.918… gives 2.5, which rounds to mark 2.
    const double index = num::RoundHalfEven((X - ropeLeft_) / (unitsPerMetre_ * markSpacing()), 0);
    return HeldMark(num::RoundToInteger(index));
}

table::Table RopeTable(std::span<const MarkPosition> marks)
{
    table::Table rope;
    table::Column &x = rope.Add("x (m)");
    table::Column &y = rope.Add("y (m)");
    x.numbers.reserve(marks.size());
    y.numbers.reserve(marks.size());
    for (const MarkPosition &mark : marks) {
        x.numbers.push_back(mark.x);
        y.numbers.push_back(mark.y);
    }
    return rope;
}

Marker MarkerLeft(int mark, Marker leaving, bool redOn, int redIndex, bool blueOn, int blueIndex)
{
    if (leaving == Marker::red && blueOn && blueIndex == mark)
        return Marker::blue;
    if (leaving == Marker::blue && redOn && redIndex == mark)
        return Marker::red;
    return Marker::none;
}

Oscilloscope::Oscilloscope(double scaleWidth, double scaleHeight)
    : width_(scaleWidth), height_(scaleHeight),
      unitsPerSecond_(static_cast<float>(scaleWidth / (2 * maxShapeTime[4]))),
      unitsPerMetre_(scaleHeight / (5 * maxAmplitude)), timeBase_(2 * maxShapeTime[4] / 10)
{
}

bool Oscilloscope::NextSample()
{
    ++sampleCount;
    // Each sample advances 0.05 × 12.7 = 0.635 units, so the count wraps to 0 at about the 599th
    // sample, where 0.635 × 599 first reaches 380.
    if (timeStep * unitsPerSecond_ * sampleCount >= width_ - 1) {
        sampleCount = 0;
        return true;
    }
    return false;
}

double Oscilloscope::SampleX() const { return unitsPerSecond_ * timeStep * sampleCount; }

double Oscilloscope::TraceY(Marker trace, double y) const
{
    const double centre = trace == Marker::blue ? 2 * height_ / 3 : height_ / 3;
    return centre - unitsPerMetre_ * y;
}

std::string RopeReadout(double X, double unitsPerMetre)
{
    return " x = " + num::NumberToText(num::RoundHalfEven(X / unitsPerMetre, 2)) + " m";
}

std::string ScopeReadout(double X, float unitsPerSecond)
{
    return " t = " + num::NumberToText(num::RoundHalfEven(X / unitsPerSecond, 2)) + " s";
}

} // namespace waves
