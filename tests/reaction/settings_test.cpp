/*
 * Checks the stepping helpers behind the plus and minus buttons. Probability moves by 0.05 within
 * 0 to 1, the collision rate by 2 within 2 to 100, and the solvent count by 50 within 0 to 500.
 * The replay interval in milliseconds is derived from the rate.
 */
#include "reaction/settings.h"

#include "ui/numbers.h"

#include <gtest/gtest.h>

using namespace reaction;

TEST(ReactionSettings, ProbabilityStepsStayOnTheGridAndClamp)
{
    const struct {
        double from;
        int direction;
        double to;
    } cases[] = {
        {0.5, +1, 0.55}, {0.95, +1, 1.0}, {1.0, +1, 1.0}, {0.05, -1, 0.0}, {0.0, -1, 0.0}, {0.1, -1, 0.05},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StepProbability(c.from, c.direction), c.to) << c.from << " " << c.direction;

    // Twenty presses up from 0 and back down show every multiple of 5 percent, with no drift.
    double p = 0;
    for (int percent = 5; percent <= 100; percent += 5) {
        p = StepProbability(p, +1);
        EXPECT_EQ(num::RoundHalfEven(100 * p, 0), percent);
    }
    EXPECT_EQ(StepProbability(p, +1), 1.0);
    for (int percent = 95; percent >= 0; percent -= 5) {
        p = StepProbability(p, -1);
        EXPECT_EQ(num::RoundHalfEven(100 * p, 0), percent);
    }
    EXPECT_EQ(p, 0.0);
}

TEST(ReactionSettings, RateAndSolventClamp)
{
    const struct {
        double from;
        int direction;
        double to;
    } rates[] = {
        {20, +1, 22}, {20, -1, 18}, {4, -1, 2}, {2, -1, 2}, {98, +1, 100}, {100, +1, 100},
    };
    for (const auto &c : rates)
        EXPECT_EQ(StepCollisionRate(c.from, c.direction), c.to) << c.from << " " << c.direction;

    const struct {
        int from;
        int direction;
        int to;
    } solvents[] = {
        {0, +1, 50}, {0, -1, 0}, {50, -1, 0}, {450, +1, 500}, {500, +1, 500},
    };
    for (const auto &c : solvents)
        EXPECT_EQ(StepSolventCount(c.from, c.direction), c.to) << c.from << " " << c.direction;
}

TEST(ReactionSettings, ReplayIntervalFollowsTheRate)
{
    const struct {
        double rate;
        int interval;
    } cases[] = {{2, 50}, {20, 43}, {100, 10}, {50, 30}};
    for (const auto &c : cases)
        EXPECT_EQ(ReplayInterval(c.rate), c.interval) << "rate " << c.rate;
}
