#include "gases/thermostat.h"

#include <gtest/gtest.h>

#include "gases/cylinder.h"
#include "gases/flask.h"

using namespace gases;

namespace {

// The temperature and the speed scale from the scroll bar, for the bath (vomax 3000) and the
// piston (vomax 2500). sqrt(0.5) x 3000 = 2121.32 and x 2500 = 1767.77, plus a tenth of vomax.
TEST(Thermostat, TemperatureAndSpeedScaleFromTheScrollBar)
{
    const struct {
        double vomax;
        bool atLoad;
        int value;
        float temperature;
        double vmax;
    } cases[] = {
        {Flask::vomax, true, 50, 50, 2421.32},  {Flask::vomax, false, 100, 100, 3300},
        {Flask::vomax, false, 1, 1, 600},       {Flask::vomax, false, 50, 50, 2421.32},
        {Cylinder::vomax, true, 50, 50, 2017.77}, {Cylinder::vomax, false, 100, 100, 2750},
        {Cylinder::vomax, false, 1, 1, 500},
    };
    for (const auto &c : cases) {
        Thermostat bath(100, c.vomax);
        if (c.atLoad)
            bath.Load(c.value, 100);
        else
            bath.Change(c.value, 100);
        EXPECT_EQ(bath.temperature(), c.temperature) << c.vomax << " " << c.value;
        EXPECT_NEAR(bath.vmax(), c.vmax, 0.005) << c.vomax << " " << c.value;
    }
}

TEST(Thermostat, WallSpeedsRunFromATenthOfVmaxToOnePointOneVmax)
{
    Thermostat bath(100, Flask::vomax);
    bath.Change(100, 100);
    EXPECT_DOUBLE_EQ(bath.WallSpeed(0), 330);
    EXPECT_DOUBLE_EQ(bath.WallSpeed(0.5F), 1980);
    EXPECT_LT(bath.WallSpeed(1 - 1.0F / 16777216), 3630);
}

// The load caption and the scroll caption differ in their spacing; NumberToText puts a blank
// before a positive value.
TEST(Thermostat, CaptionsKeepTheirTwoSpacings)
{
    EXPECT_EQ(LoadCaption(50), "T=  50 \u00B0C.");
    EXPECT_EQ(ScrollCaption(100), "T = 100\u00B0C.");
    EXPECT_EQ(ScrollCaption(1), "T = 1\u00B0C.");
}

TEST(Thermostat, SeededSequencesRepeatAndStayInTheUnitInterval)
{
    RandomSource a = SeededRandom(7);
    RandomSource b = SeededRandom(7);
    RandomSource c = SeededRandom(8);
    int differences = 0;
    for (int i = 0; i < 10000; ++i) {
        const float x = a();
        EXPECT_EQ(x, b());
        EXPECT_GE(x, 0.0F);
        EXPECT_LT(x, 1.0F);
        differences += x != c();
    }
    EXPECT_GT(differences, 9900);
}

} // namespace
