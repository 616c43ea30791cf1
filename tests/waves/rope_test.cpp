// The rope model: shapes, geometry, the travelling and reflected waves, marked points, the
// oscilloscope and the readouts.
#include "waves/rope.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace waves;

namespace {

TEST(Rope, GeometryOfTheSurface)
{
    const Rope rope;
    EXPECT_DOUBLE_EQ(rope.ropeLeft(), 45);
    EXPECT_DOUBLE_EQ(rope.ropeRight(), 945);
    EXPECT_DOUBLE_EQ(rope.unitsPerMetre(), 180);
    EXPECT_DOUBLE_EQ(rope.ropeCentreY(), 145.5);
    EXPECT_EQ(rope.markCount(), 50);
    // A mark of size 2 at rest: from yc - 1 to yc + 1, mark 49 at the rope's end.
    const MarkSegment last = rope.RestSegment(49);
    EXPECT_DOUBLE_EQ(last.x1, 945);
    EXPECT_DOUBLE_EQ(last.y1, 144.5);
    EXPECT_DOUBLE_EQ(last.y2, 146.5);
}

TEST(Rope, ShapesAndScrollBars)
{
    // The scroll bars' quantities, at load and after a scroll.
    EXPECT_DOUBLE_EQ(AmplitudeOfScroll(10, 20), 0.25);
    EXPECT_DOUBLE_EQ(AmplitudeOfScroll(5, 20), 0.125);
    EXPECT_DOUBLE_EQ(ShapeTimeAtLoad(1, 5, 40), 0.125);
    EXPECT_DOUBLE_EQ(ShapeTimeAtLoad(3, 10, 40), 3.75);
    EXPECT_DOUBLE_EQ(ShapeTimeAtLoad(4, 100, 500), 3);
    EXPECT_DOUBLE_EQ(ShapeTimeOfScroll(1, 7, 40), 0.175);
    EXPECT_DOUBLE_EQ(ShapeTimeOfScroll(3, 11, 40), 4.125);
    EXPECT_DOUBLE_EQ(ShapeTimeOfScroll(4, 10, 500), 0.3);
    EXPECT_DOUBLE_EQ(SpeedOfScroll(10, 50), 0.4);
    EXPECT_EQ(ScrollOfSpeed(1, 50), 25);

    const struct {
        int shape;
        double amplitude, time, tau, expected, tolerance;
        const char *why;
    } cases[] = {
        {bellShape, 0.25, 0.125, 1.25, 0.25, 0, "the bell's peak, 1.25 s after the start"},
        {bellShape, 0.25, 0.125, 0, 9.3166e-7, 1e-10, "the shortest bell starts from almost 0"},
        {bellShape, 0.25, 1, 0, 0.0524028, 1e-7, "the longest bell already has exp(-1.5625) of A"},
        {bellShape, 0.25, 1, -0.01, 0, 0, "nothing before the start"},
        {symmetricShape, 0.25, 0.125, 0.625, 0.25 * (1 - std::exp(-6.25)), 1e-15, "first lobe"},
        {symmetricShape, 0.25, 0.125, 1.25, 0.25 * (std::exp(-6.25) - 1), 1e-15, "second lobe"},
        // With 6.14 for 2 pi the higher terms do not vanish at a quarter period (0.125 with 2 pi).
        {periodicShape, 0.125, 3.75, 3.75 / 4, 0.1116107, 1e-7, "periodic, quarter period"},
        {sinusoidalShape, 0.125, 3, 0.75, 0.125, 1e-9, "sinusoid, quarter period"},
        {sinusoidalShape, 0.125, 3, 0, 0, 0, "sinusoid at the start"},
        {noShape, 0.125, 3, 0.75, 0, 0, "no shape: the source rests"},
    };
    for (const auto &c : cases) {
        Source s;
        s.shape = c.shape;
        if (c.shape != noShape) {
            s.amplitude[c.shape] = c.amplitude;
            s.shapeTime[c.shape] = c.time;
        }
        EXPECT_NEAR(s.Deformation(c.tau), c.expected, c.tolerance) << c.why;
    }
}

// Ticks until `ticks` have run, returning the tick at which mark i was highest.
int TickOfHighest(Rope &rope, int i, int ticks)
{
    int best = 0;
    double highest = -1;
    for (int tick = 0; tick < ticks; ++tick) {
        const double y = rope.Displacement(rope.MarkAbscissa(i));
        if (y > highest) {
            highest = y;
            best = tick;
        }
        rope.Advance();
    }
    return best;
}

TEST(Rope, PulsesTravelAndLeaveOrComeBackInverted)
{
    Rope rope;
    rope.source.shape = bellShape;
    // The bell's peak leaves the source at 1.25 s and reaches the end (5 m at 1 m/s) at 6.25 s,
    // the 125th tick; with 21 marks the middle one (mark 10, 2.5 m) at 3.75 s.
    EXPECT_EQ(TickOfHighest(rope, 49, 200), 125);
    rope.time = 0;
    rope.ApplyMarks(21, 2);
    EXPECT_EQ(TickOfHighest(rope, 10, 200), 75);
    rope.ApplyMarks(50, 2);

    // At time 0 only mark 0 has a retarded time of 0.
    rope.time = 0;
    rope.source.shapeTime[bellShape] = 1;
    EXPECT_LT(rope.Segment(0).y1, rope.RestSegment(0).y1 - 9); // up by 180·0.0524 units
    EXPECT_DOUBLE_EQ(rope.Segment(1).y1, rope.RestSegment(1).y1);

    // With the damper the pulse leaves the rope and the rope comes back to rest.
    rope.source.shapeTime[bellShape] = 0.125;
    rope.time = 12;
    for (int i = 0; i < rope.markCount(); ++i)
        EXPECT_NEAR(rope.Displacement(rope.MarkAbscissa(i)), 0, 1e-12) << i;

    // With the fixed end it comes back inverted: the middle again at 1.25 + 7.5 s, below the rope.
    rope.fixedEnd = 1;
    rope.time = 8.75;
    EXPECT_NEAR(rope.Displacement(2.5), -0.25, 1e-12);
}

TEST(Rope, FixedEndMakesStandingWavesAndItsLastMarkNeverMoves)
{
    Rope rope;
    rope.fixedEnd = 1;
    rope.source.shape = periodicShape;
    // 78 marks: 77·(5/77) is not 5, L·77/77 is.
    rope.ApplyMarks(78, 2);
    EXPECT_EQ(rope.MarkAbscissa(77), ropeLength);
    for (int tick = 0; tick < 600; ++tick, rope.Advance()) {
        const MarkSegment last = rope.Segment(77);
        ASSERT_EQ(last.x1, rope.ropeRight()) << tick;
        ASSERT_EQ(last.y1, rope.ropeCentreY() - 1) << tick;
    }

    // A sinusoid of period 3 s at 1 m/s: nodes every half wavelength (1.5 m) from the fixed end,
    // antinodes between them of twice the amplitude, once the reflection has come back (10 s).
    rope.source.shape = sinusoidalShape;
    double node = 0, antinode = 0;
    for (rope.time = 10; rope.time < 20; rope.Advance()) {
        node = std::max({node, std::fabs(rope.Displacement(3.5)), std::fabs(rope.Displacement(2))});
        antinode = std::max(antinode, std::fabs(rope.Displacement(4.25)));
    }
    EXPECT_LT(node, 1e-6);
    EXPECT_NEAR(antinode, 0.25, 0.002);
}

TEST(Rope, LongitudinalMarksMoveAlongTheRope)
{
    Rope rope;
    rope.transverse = 0;
    rope.time = 0.75; // a quarter period of the sinusoid: mark 0 is 0.125 m along
    const MarkSegment mark = rope.Segment(0);
    EXPECT_NEAR(mark.x1, 45 + 180 * 0.125, 1e-6);
    EXPECT_DOUBLE_EQ(mark.y1, 144.5);
}

TEST(Rope, DroppedMarkersStayOnTheRope)
{
    Rope rope;
    const struct {
        int count;
        double X;
        int expected;
    } cases[] = {
        {100, 990, 99},   // the right edge: 104 before holding
        {100, 944, 99},
        {20, 980, 19},    // on the damper, beyond the last mark
        {50, 0, 0},       // the left edge
        {50, 45, 0},
        {50, 261, 12},    // 1.2 m: index 11.76
        {21, 607.5, 12},  // halfway between 12 and 13: ties to even
        {21, 652.5, 14},  // halfway between 13 and 14
        {50, std::nan(""), 0},
    };
    for (const auto &c : cases) {
        rope.ApplyMarks(c.count, 2);
        EXPECT_EQ(rope.NearestMark(c.X), c.expected) << c.count << " marks, X = " << c.X;
    }
    // Counts and sizes outside the dialog's ranges are held in them.
    rope.ApplyMarks(5, 0);
    EXPECT_EQ(rope.markCount(), 20);
    EXPECT_EQ(rope.markSize(), 1);
    rope.ApplyMarks(1000, 999);
    EXPECT_EQ(rope.markCount(), 100);
    EXPECT_EQ(rope.markSize(), 150);
    EXPECT_EQ(rope.HeldMark(104), 99);
    EXPECT_EQ(rope.HeldMark(-3), 0);
}

TEST(Rope, MarkLeftByAMarkedPointKeepsTheOtherOnesColour)
{
    const struct {
        Marker leaving;
        bool redOn;
        int red;
        bool blueOn;
        int blue;
        Marker expected;
    } cases[] = {
        {Marker::red, true, 16, true, 16, Marker::blue},   // blue still on the mark
        {Marker::blue, true, 16, true, 16, Marker::red},
        {Marker::red, true, 16, true, 33, Marker::none},   // the other one elsewhere
        {Marker::red, true, 16, false, 16, Marker::none},  // the other one switched off
        {Marker::blue, false, 16, true, 16, Marker::none},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MarkerLeft(16, c.leaving, c.redOn, c.red, c.blueOn, c.blue), c.expected);
}

TEST(Oscilloscope, ScalesSamplesAndClearing)
{
    Oscilloscope scope;
    EXPECT_FLOAT_EQ(scope.unitsPerSecond(), 12.7F); // 30 s across 381 units
    EXPECT_DOUBLE_EQ(scope.unitsPerMetre(), 76.4);  // 0.4 × 191
    EXPECT_FLOAT_EQ(scope.timeBase(), 3);
    EXPECT_DOUBLE_EQ(scope.TraceY(Marker::red, 0), 191.0 / 3);
    EXPECT_DOUBLE_EQ(scope.TraceY(Marker::blue, 0.5), 2 * 191.0 / 3 - 38.2);
    EXPECT_FALSE(scope.NextSample());
    EXPECT_NEAR(scope.SampleX(), 0.635, 1e-6);
    // The 599th sample (29.95 s) would reach the right edge: the screen is cleared and the
    // sample lies at the left edge.
    for (int n = 2; n <= 598; ++n)
        ASSERT_FALSE(scope.NextSample()) << n;
    EXPECT_TRUE(scope.NextSample());
    EXPECT_EQ(scope.sampleCount, 0);
    EXPECT_DOUBLE_EQ(scope.SampleX(), 0);
}

TEST(Readouts, AbscissaOnTheRopeAndTimeOnTheScreen)
{
    EXPECT_EQ(RopeReadout(45, 180), " x =  .25 m");
    EXPECT_EQ(RopeReadout(495, 180), " x =  2.75 m");
    EXPECT_EQ(RopeReadout(945, 180), " x =  5.25 m");
    EXPECT_EQ(RopeReadout(0, 180), " x =  0 m");
    EXPECT_EQ(ScopeReadout(127, 12.7F), " t =  10 s");
    EXPECT_EQ(ScopeReadout(3, 12.7F), " t =  .24 s");
}

} // namespace
