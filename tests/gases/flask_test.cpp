#include "gases/flask.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "scriptedrandom.h"

using namespace gases;
using gases::testing::Script;

namespace {

double Distance(const Flask &f, int i) { return std::hypot(f.molX[i] - Flask::xc, f.molY[i] - Flask::yc); }

// Each molecule draws its distance from the centre, its polar angle, then its two velocity
// components: 0.5 gives ri = 1258, 0.25 the angle pi / 2, 0.75 and 0 the components -vmax / 2 and
// vmax (2421.32 at 50 °C).
TEST(Flask, LoadDrawsDistanceAngleThenVelocities)
{
    Flask flask(Script({0.5F, 0.25F, 0.75F, 0.0F}));
    flask.Load(50, 100);
    EXPECT_EQ(flask.temperature(), 50);
    for (int i : {0, Flask::nommol}) {
        EXPECT_NEAR(flask.molX[i], Flask::xc, 0.01) << i;
        EXPECT_NEAR(flask.molY[i], Flask::yc + 1258, 1e-6) << i;
        EXPECT_NEAR(flask.molVX[i], -1210.66, 0.005) << i;
        EXPECT_NEAR(flask.molVY[i], 2421.32, 0.005) << i;
    }
}

// A fixture whose molecules all rest at the centre but molecule 0, sent outwards from a point near
// the wall; the script gives the wall's two draws, speed then direction.
struct WallContact : ::testing::Test {
    Flask Launch(double angle, float speedDraw, float directionDraw, int scrollValue)
    {
        Flask flask(Script({speedDraw, directionDraw}));
        flask.SetTemperature(scrollValue, 100);
        flask.molX.fill(Flask::xc);
        flask.molY.fill(Flask::yc);
        flask.molVX.fill(0);
        flask.molVY.fill(0);
        flask.molX[0] = Flask::xc + 2500 * std::cos(angle);
        flask.molY[0] = Flask::yc + 2500 * std::sin(angle);
        flask.molVX[0] = 1000 * std::cos(angle);
        flask.molVY[0] = static_cast<float>(1000 * std::sin(angle));
        flask.Step();
        return flask;
    }
};

// The molecule lands on the circle of radius rc at its own polar angle (to the 2.7e-6 rad by which
// 3.14159 misses pi, on the left half) and leaves inwards: 0.5 sends it straight to the centre at
// vmax / 10 + 0.5 vmax; any other direction draw keeps a component towards the centre.
TEST_F(WallContact, LandsOnTheCircleMovingInwards)
{
    const double angles[] = {0, 0.7, Flask::pi / 2, 2.5, 3.1, -2.0, -Flask::pi / 2, -0.3};
    for (double angle : angles) {
        for (float direction : {0.5F, 0.01F, 0.99F}) {
            const Flask flask = Launch(angle, 0.5F, direction, 100);
            EXPECT_NEAR(Distance(flask, 0), Flask::rc, 1e-9) << angle;
            const double polar = std::atan2(flask.molY[0] - Flask::yc, flask.molX[0] - Flask::xc);
            EXPECT_NEAR(std::remainder(polar - angle, 2 * M_PI), 0, 3e-6) << angle;
            const double radial = (flask.molVX[0] * std::cos(polar) + flask.molVY[0] * std::sin(polar));
            const double speed = std::hypot(flask.molVX[0], static_cast<double>(flask.molVY[0]));
            EXPECT_NEAR(speed, 330 + 0.5 * 3300, 1e-3) << angle;
            EXPECT_LT(radial, -0.03 * speed) << angle << " " << direction;
            if (direction == 0.5F) {
                EXPECT_NEAR(radial, -speed, 1e-3) << angle;
            }
            // The molecules at rest at the centre have not moved and drew nothing.
            EXPECT_EQ(flask.molX[1], Flask::xc);
        }
    }
}

// The speeds the wall gives, over a long seeded run: between vmax / 10 and 1.1 vmax, that is 330
// to 3630 at 100 °C and 60 to 660 at 1 °C, and spread over that whole range. The molecules keep
// their velocities when the temperature changes; only their next wall contact uses it.
TEST(Flask, SpeedsAfterAWallContactFollowTheTemperature)
{
    const struct {
        int value;
        double low, high;
    } cases[] = {{100, 330, 3630}, {1, 60, 660}};
    for (const auto &c : cases) {
        Flask flask(SeededRandom(13));
        flask.Load(50, 100);
        const auto before = flask.molVX;
        flask.SetTemperature(c.value, 100);
        EXPECT_EQ(flask.molVX, before);
        double lowest = 1e9, highest = 0;
        int contacts = 0;
        for (int tick = 0; tick < 3000; ++tick) {
            const auto vx = flask.molVX;
            const auto vy = flask.molVY;
            flask.Step();
            for (int i = 0; i <= Flask::nommol; ++i) {
                if (flask.molVX[i] == vx[i] && flask.molVY[i] == vy[i])
                    continue;
                ++contacts;
                ASSERT_NEAR(Distance(flask, i), Flask::rc, 1e-9);
                const double speed = std::hypot(flask.molVX[i], static_cast<double>(flask.molVY[i]));
                lowest = std::min(lowest, speed);
                highest = std::max(highest, speed);
            }
        }
        EXPECT_GT(contacts, 500) << c.value;
        // molVY is single precision: 1e-3 covers its rounding.
        EXPECT_GE(lowest, c.low - 1e-3) << c.value;
        EXPECT_LE(highest, c.high + 1e-3) << c.value;
        EXPECT_LT(lowest, c.low * 1.1) << c.value;
        EXPECT_GT(highest, c.high * 0.97) << c.value;
    }
}

// However the temperature is driven, every centre stays within the circle of radius rc and every
// number stays finite.
TEST(Flask, MoleculesNeverLeaveTheFlask)
{
    Flask flask(SeededRandom(5));
    flask.Load(50, 100);
    for (int tick = 0; tick < 4000; ++tick) {
        if (tick % 7 == 0)
            flask.SetTemperature(tick % 14 == 0 ? 100 : 1, 100);
        flask.Step();
        for (int i = 0; i <= Flask::nommol; ++i) {
            ASSERT_TRUE(std::isfinite(flask.molX[i]) && std::isfinite(flask.molY[i]));
            ASSERT_TRUE(std::isfinite(flask.molVX[i]) && std::isfinite(flask.molVY[i]));
            ASSERT_LE(Distance(flask, i), Flask::rc + 1e-9);
        }
    }
}

TEST(Flask, ThermometerColumnReaches585AtTheTop)
{
    EXPECT_DOUBLE_EQ(Flask::MercuryTop(100, 100), 585);
    EXPECT_DOUBLE_EQ(Flask::MercuryTop(50, 100), 2782.5);
    EXPECT_DOUBLE_EQ(Flask::MercuryTop(1, 100), 585 + 4395 * 0.99);
}

} // namespace
