#include "freefall/orbit.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace freefall;

TEST(Orbit, StartsAtTheLaunchPointWithHalfTheCircularSpeed)
{
    const Orbit orbit;
    EXPECT_NEAR(orbit.circularSpeed, 6861.66, 0.005); // sqrt(GM / r0), given to 2 decimals
    EXPECT_NEAR(orbit.maxSpeed, 8233.99, 0.005);
    EXPECT_NEAR(orbit.launchSpeed, 6861.66 / 2 + 0.1, 0.005);
    EXPECT_NEAR(orbit.ScreenX(), 300, 1e-6); // pi is stored with ten digits: cos(pi/2) is not quite 0
    EXPECT_NEAR(orbit.ScreenY(), 185 - 124.84375, 1e-9); // 8500 km at 94 px per 6400 km
    EXPECT_DOUBLE_EQ(orbit.phase, piValue / 2);           // slower than circular: the apogee
}

TEST(Orbit, ScrollPositionsAndSpeeds)
{
    const Orbit orbit;
    const struct { int value; double speed; } cases[] = {
        {1139, 6358.39}, {1138, 6360.03}, {833, 6862.31}, {5000, 0.1}, {0, 8234.09},
    };
    for (const auto &c : cases) {
        EXPECT_NEAR(orbit.SpeedOfScroll(c.value, 5000), c.speed, 0.005) << c.value;
        EXPECT_EQ(orbit.ScrollOfSpeed(orbit.SpeedOfScroll(c.value, 5000), 5000), c.value);
    }
}

TEST(Orbit, WithoutGravitationTheCircularSpeedIsTiny)
{
    Orbit orbit;
    orbit.SwitchGravitation();
    EXPECT_FALSE(orbit.GravitationOn());
    EXPECT_NEAR(orbit.circularSpeed, 0.217, 0.0005);
    orbit.launchSpeed = 5000;
    orbit.ResetThrow();
    // e is of the order of 10^8 and the path is in effect the horizontal line through the launch point.
    EXPECT_GT(orbit.e, 1e7);
    for (int i = 0; i < 20; ++i) {
        orbit.Advance();
        orbit.UpdatePosition();
        EXPECT_NEAR(orbit.Y, launchRadius, 1.0);
        // Each step turns the angle with the radius of its start, so the run along the line is a
        // little ahead of v0 t; within 1 % over these 20 steps.
        EXPECT_NEAR(orbit.X, 5000.0 * timeStep * (i + 1), 5000.0 * timeStep * (i + 1) * 1e-2);
    }
    orbit.SwitchGravitation();
    EXPECT_TRUE(orbit.GravitationOn());
    EXPECT_NEAR(orbit.circularSpeed, 6861.66, 0.005);
}

TEST(Orbit, EverySpeedOfTheScaleGivesFiniteElements)
{
    Orbit orbit;
    for (int value = 0; value <= 5000; value += 50) {
        orbit.launchSpeed = orbit.SpeedOfScroll(value, 5000);
        orbit.ResetThrow();
        ASSERT_TRUE(std::isfinite(orbit.e) && std::isfinite(orbit.p)) << value;
        for (int i = 0; i < 200; ++i)
            orbit.Advance();
        ASSERT_TRUE(std::isfinite(orbit.orbitRadius)) << value;
    }
}
