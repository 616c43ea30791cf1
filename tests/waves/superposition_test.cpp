// The superposition of two waves: geometry, damping, phase and the vibrators' own start times.
#include "waves/superposition.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace waves;

namespace {

TEST(Superposition, StateAtLoad)
{
    const Superposition rope;
    EXPECT_DOUBLE_EQ(rope.ropeLeft(), 997.0 / 22);
    EXPECT_NEAR(rope.unitsPerMetre(), 181.27, 0.005);
    EXPECT_DOUBLE_EQ(rope.ropeCentreY(), 150.5);
    EXPECT_EQ(rope.markTotal(), 80);
    EXPECT_FLOAT_EQ(rope.dampingRate(), 4);
    EXPECT_FLOAT_EQ(rope.attenuation(0), 1);
    EXPECT_FLOAT_EQ(rope.attenuation(79), static_cast<float>(std::exp(-4.0 * 79 / 80)));
    EXPECT_FALSE(rope.AnyVibratorOn());
    EXPECT_EQ(rope.MarkAbscissa(79), ropeLength);
}

TEST(Superposition, MiddleMarkInPhaseAndInOpposition)
{
    // No damping, 81 marks: mark 40 is the middle (2.5 m), reached by both waves after 1.25 s.
    // At t = 2.5 s both sinusoids (period 1 s) are at a crest there.
    const struct {
        int phase;
        double expected;
        double tolerance;
    } cases[] = {{1, 0.5, 1e-6}, {-1, 0, 1e-7}};
    for (const auto &c : cases) {
        Superposition rope;
        rope.SetDampingRate(0);
        rope.SetMarkTotal(81);
        rope.phaseFactor = c.phase;
        rope.StartBoth();
        rope.time = 2.5F;
        EXPECT_NEAR(rope.Displacement(40), c.expected, c.tolerance) << c.phase;
        // Before the waves meet there, the middle is at rest.
        rope.time = 1.2F;
        EXPECT_EQ(rope.Displacement(40), 0) << c.phase;
    }
}

TEST(Superposition, DampingAcrossTheRope)
{
    Superposition rope;
    rope.SetDampingRate(20);
    EXPECT_FLOAT_EQ(rope.attenuation(79), static_cast<float>(std::exp(-19.75)));
    rope.SetDampingRate(0);
    for (int j = 0; j < rope.markTotal(); ++j)
        ASSERT_FLOAT_EQ(rope.attenuation(j), 1) << j;
    rope.SetMarkTotal(5); // held at 20
    EXPECT_EQ(rope.markTotal(), 20);
    EXPECT_EQ(rope.Displacement(20), 0); // a hidden mark has no displacement
    EXPECT_EQ(rope.Displacement(-1), 0);
}

TEST(Superposition, BellAndShapes)
{
    Superposition rope;
    rope.shapeKind = bellWave;
    rope.period = 0.25F; // width parameter 0.03125 s: a very narrow pulse
    EXPECT_FLOAT_EQ(static_cast<float>(rope.Deformation(1.25)), 0.25F);
    EXPECT_NEAR(rope.Deformation(1.25 + 0.03125), 0.25 * std::exp(-1.0), 1e-7);
    EXPECT_EQ(rope.Deformation(-0.1), 0);
    rope.shapeKind = sinusoidalWave;
    rope.period = 1;
    EXPECT_NEAR(rope.Deformation(0.25), 0.25, 1e-7);
}

TEST(Superposition, LateVibratorEntersFromItsOwnEnd)
{
    Superposition rope;
    rope.SetDampingRate(0);
    rope.SwitchVibrator(1, true);
    for (int tick = 0; tick < 30; ++tick)
        rope.Advance(); // 3 s: vibrator 1's wave covers the whole rope
    Superposition alone = rope;
    rope.SwitchVibrator(2, true);
    EXPECT_FLOAT_EQ(rope.StartTime(2), 3);
    // Switched on, vibrator 2's wave is nowhere on the rope yet ...
    for (int i = 0; i < rope.markTotal(); ++i)
        ASSERT_EQ(rope.Displacement(i), alone.Displacement(i)) << i;
    // ... and 0.5 s later it covers the last metre only (v = 2 m/s).
    for (int tick = 0; tick < 5; ++tick) {
        rope.Advance();
        alone.Advance();
    }
    int reached = 0;
    for (int i = 0; i < rope.markTotal(); ++i) {
        if (rope.Displacement(i) != alone.Displacement(i)) {
            ++reached;
            EXPECT_GE(rope.MarkAbscissa(i), ropeLength - 1 - 1e-9) << i;
        }
    }
    EXPECT_GT(reached, 10);
    // Switched off, its wave leaves the rope at once.
    rope.SwitchVibrator(2, false);
    for (int i = 0; i < rope.markTotal(); ++i)
        ASSERT_EQ(rope.Displacement(i), alone.Displacement(i)) << i;

    // A reset and a start together put both start times back at 0.
    rope.StartBoth();
    EXPECT_EQ(rope.time, 0);
    EXPECT_EQ(rope.StartTime(1), 0);
    EXPECT_EQ(rope.StartTime(2), 0);
    EXPECT_TRUE(rope.VibratorOn(1) && rope.VibratorOn(2));
}

TEST(Superposition, MarksTransverseAndLongitudinal)
{
    Superposition rope;
    rope.SwitchVibrator(1, true);
    rope.time = 0.25F; // vibrator 1 at its crest, 0.25 m
    const MarkSegment up = rope.Segment(0);
    EXPECT_NEAR(up.y1, 150.5 - rope.unitsPerMetre() * 0.25 - 1, 1e-4);
    EXPECT_DOUBLE_EQ(up.x1, rope.ropeLeft());
    rope.transverse = 0;
    const MarkSegment along = rope.Segment(0);
    EXPECT_DOUBLE_EQ(along.y1, 149.5);
    EXPECT_NEAR(along.x1, rope.ropeLeft() + rope.unitsPerMetre() * 0.25, 1e-4);
}

} // namespace
