#include "gases/cylinder.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "scriptedrandom.h"

using namespace gases;
using gases::testing::Script;

namespace {

constexpr double kScaleWidth = 12900; // 860 pixels inside, at 15 layout units each

TEST(Cylinder, WallsStandAtATenthAndNineTenthsOfTheSurface)
{
    const Cylinder cylinder(kScaleWidth, Script({0}));
    EXPECT_DOUBLE_EQ(cylinder.xo(), 1290);
    EXPECT_DOUBLE_EQ(cylinder.wallEnd(), 11610);
    EXPECT_DOUBLE_EQ(cylinder.pistonMin(), 1410);
    EXPECT_EQ(cylinder.xp, 6000);
    EXPECT_EQ(cylinder.vp, 0);
}

// Each molecule draws x, y, then its two velocity components: 0.25 puts x a quarter of the way from
// xo + rayon to xp - rayon, 0.5 puts y half-way up, 0.75 and 0 give -vmax / 2 and vmax (2017.77 at
// 50 °C).
TEST(Cylinder, LoadDrawsPositionThenVelocities)
{
    Cylinder cylinder(kScaleWidth, Script({0.25F, 0.5F, 0.75F, 0.0F}));
    cylinder.Load(50, 100);
    for (int i : {0, Cylinder::nommol}) {
        EXPECT_DOUBLE_EQ(cylinder.molX[i], 1350 + 0.25 * 4590) << i;
        EXPECT_DOUBLE_EQ(cylinder.molY[i], 3000) << i;
        EXPECT_NEAR(cylinder.molVX[i], -1008.88, 0.005) << i;
        EXPECT_NEAR(cylinder.molVY[i], 2017.77, 0.005) << i;
    }
}

// Molecule 0 is sent at a wall; the others rest in the middle and draw nothing. The script gives
// the wall's two draws: 0.5 for the speed (vmax / 10 + vmax / 2 = 1210.66 at 50 °C) and 0.5 for
// the angle (straight off the piston and the end wall, straight up or down off the long walls).
TEST(Cylinder, EachWallSendsTheMoleculeBackAndOnlyThePistonIsPushed)
{
    constexpr double s = 201.777 + 1008.883;
    const struct {
        const char *wall;
        double x, y, vx, vy;                   // before
        double newX, newY, newVX, newVY;       // after
        double deltav;
    } cases[] = {
        {"piston", 5930, 3000, 1000, 0, 5940, 3000, -s, 0, s + 1000},
        {"fixed wall", 1360, 3000, -1000, 0, 1350, 3000, s, 0, 0},
        {"bottom", 3000, 3930, 0, 1000, 3000, 3940, 0, -s, 0},
        {"top", 3000, 2070, 0, -1000, 3000, 2060, 0, s, 0},
        // Towards the piston and the bottom at once: the piston comes first.
        {"corner", 5930, 3930, 1000, 1000, 5940, 3930, -s, 0, s + 1000},
    };
    for (const auto &c : cases) {
        Cylinder cylinder(kScaleWidth, Script({0.5F, 0.5F}));
        cylinder.Load(50, 100);
        cylinder.molX.fill(3000);
        cylinder.molY.fill(3000);
        cylinder.molVX.fill(0);
        cylinder.molVY.fill(0);
        cylinder.molX[0] = c.x;
        cylinder.molY[0] = c.y;
        cylinder.molVX[0] = c.vx;
        cylinder.molVY[0] = static_cast<float>(c.vy);
        cylinder.Step();
        EXPECT_DOUBLE_EQ(cylinder.molX[0], c.newX) << c.wall;
        EXPECT_DOUBLE_EQ(cylinder.molY[0], c.newY) << c.wall;
        EXPECT_NEAR(cylinder.molVX[0], c.newVX, 0.01) << c.wall;
        EXPECT_NEAR(cylinder.molVY[0], c.newVY, 0.01) << c.wall;
        EXPECT_NEAR(cylinder.deltav, c.deltav, 0.01) << c.wall;
        // The piston: vp = dt (deltav / dt - Fo) / m from rest, then xp moves by dt vp.
        const double vp = (c.deltav - 0.2 * 25000) / 10;
        EXPECT_NEAR(cylinder.vp, vp, 0.01) << c.wall;
        EXPECT_NEAR(cylinder.xp, 6000 + 0.2 * vp, 0.01) << c.wall;
    }
}

// Over a long seeded run every molecule that strikes the piston leaves it moving left, and deltav is
// the sum of the changes of their x velocities.
TEST(Cylinder, MoleculesAlwaysLeaveThePistonMovingLeft)
{
    Cylinder cylinder(kScaleWidth, SeededRandom(21));
    cylinder.Load(50, 100);
    int hits = 0;
    for (int tick = 0; tick < 500; ++tick) {
        const double face = cylinder.xp - Cylinder::rayon;
        const auto vx = cylinder.molVX;
        const auto x = cylinder.molX;
        cylinder.Step();
        double sum = 0;
        for (int i = 0; i <= Cylinder::nommol; ++i) {
            if (x[i] + Cylinder::dt * vx[i] <= face)
                continue;
            ++hits;
            ASSERT_LT(cylinder.molVX[i], 0);
            ASSERT_EQ(cylinder.molX[i], face);
            sum += std::fabs(cylinder.molVX[i] - vx[i]);
        }
        ASSERT_NEAR(cylinder.deltav, sum, 1e-6 * (1 + sum));
    }
    EXPECT_GT(hits, 1000);
}

// Where the piston settles: its mean position from the 1000th to the 4000th tick (50 s to 200 s of
// the window's time), for three seeds. The equilibrium is statistical, so the bands allow a few
// percent around the positions the constants give: near 5300 at 50 °C (swinging between about
// 4500 and 6200), 9900 to 10300 at 100 °C, 1580 just right of the fixed wall at 1 °C.
TEST(Cylinder, PistonSettlesWhereTheTemperatureHoldsIt)
{
    const struct {
        int value;
        double low, high;    // band for the mean
        double lowest, highest; // band for the swing
    } cases[] = {
        {50, 4950, 5650, 4000, 6800},
        {100, 9300, 10500, 7500, 11610},
        {1, 1500, 1660, 1410, 2000},
    };
    for (const auto &c : cases) {
        for (std::uint64_t seed : {1, 2, 3}) {
            Cylinder cylinder(kScaleWidth, SeededRandom(seed));
            cylinder.Load(50, 100);
            cylinder.SetTemperature(c.value, 100);
            double sum = 0, lowest = 1e9, highest = -1e9;
            for (int tick = 0; tick < 4000; ++tick) {
                cylinder.Step();
                if (tick < 1000)
                    continue;
                sum += cylinder.xp;
                lowest = std::min(lowest, cylinder.xp);
                highest = std::max(highest, cylinder.xp);
            }
            const double mean = sum / 3000;
            EXPECT_GT(mean, c.low) << c.value << " seed " << seed;
            EXPECT_LT(mean, c.high) << c.value << " seed " << seed;
            EXPECT_GT(lowest, c.lowest) << c.value << " seed " << seed;
            EXPECT_LT(highest, c.highest) << c.value << " seed " << seed;
        }
    }
}

void ExpectInside(const Cylinder &c, int tick)
{
    ASSERT_TRUE(std::isfinite(c.xp) && std::isfinite(c.vp)) << tick;
    ASSERT_GE(c.xp, c.pistonMin()) << tick;
    ASSERT_LE(c.xp, c.wallEnd()) << tick;
    for (int i = 0; i <= Cylinder::nommol; ++i) {
        ASSERT_TRUE(std::isfinite(c.molX[i]) && std::isfinite(c.molY[i])) << tick;
        ASSERT_TRUE(std::isfinite(c.molVX[i]) && std::isfinite(c.molVY[i])) << tick;
        ASSERT_GE(c.molX[i], c.xo() + Cylinder::rayon) << tick;
        ASSERT_LE(c.molX[i], c.wallEnd() - Cylinder::rayon) << tick;
        ASSERT_GE(c.molY[i], Cylinder::yo + Cylinder::rayon) << tick;
        ASSERT_LE(c.molY[i], Cylinder::yp - Cylinder::rayon) << tick;
        // Drawn, a molecule is never beyond the piston's face.
        ASSERT_GE(c.DrawnX(i), c.xo() + Cylinder::rayon) << tick;
        ASSERT_LE(c.DrawnX(i), c.xp - Cylinder::rayon) << tick;
    }
}

// The piston stops at the fixed wall plus one molecule's diameter and at the walls' right end,
// losing the velocity that pushed it there; thrown at either end, it keeps the molecules inside
// while the gas sends it back.
TEST(Cylinder, PistonStopsAtTheEndsOfTheCylinder)
{
    const struct {
        double vp;
        double stop;
    } cases[] = {{-1e6, 1410}, {1e6, 11610}};
    for (const auto &c : cases) {
        Cylinder cylinder(kScaleWidth, SeededRandom(4));
        cylinder.Load(50, 100);
        cylinder.vp = c.vp;
        cylinder.Step();
        EXPECT_EQ(cylinder.xp, c.stop);
        EXPECT_EQ(cylinder.vp, 0);
        ExpectInside(cylinder, 0);
        for (int tick = 1; tick < 2000; ++tick) {
            cylinder.Step();
            ExpectInside(cylinder, tick);
        }
        EXPECT_GT(cylinder.xp, 3000);
        EXPECT_LT(cylinder.xp, 8000);
    }
}

// The scroll bar thrown from top to bottom and back, from every tick to every 1000 ticks: the
// piston and the molecules stay inside the cylinder and every number stays finite. Held long
// enough at 1 °C then at 100 °C, the gas throws the piston out to the walls' end now and then
// (a third of the runs); the stop holds it there.
TEST(Cylinder, ExtremeTemperatureSequencesKeepEverythingInside)
{
    for (int period : {1, 10, 100}) {
        Cylinder cylinder(kScaleWidth, SeededRandom(static_cast<std::uint64_t>(period)));
        cylinder.Load(50, 100);
        for (int tick = 0; tick < 4000; ++tick) {
            if (tick % period == 0)
                cylinder.SetTemperature((tick / period) % 2 == 0 ? 100 : 1, 100);
            cylinder.Step();
            ExpectInside(cylinder, tick);
        }
    }
    int ticksAtTheEnd = 0;
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
        Cylinder cylinder(kScaleWidth, SeededRandom(seed));
        cylinder.Load(50, 100);
        for (int tick = 0; tick < 4000; ++tick) {
            if (tick % 1000 == 0)
                cylinder.SetTemperature((tick / 1000) % 2 == 0 ? 1 : 100, 100);
            cylinder.Step();
            ExpectInside(cylinder, tick);
            ticksAtTheEnd += cylinder.xp == cylinder.wallEnd();
        }
    }
    EXPECT_GT(ticksAtTheEnd, 0);
}

} // namespace
