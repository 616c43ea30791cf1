/*
 * Checks that RandomUniform yields floats in [0, 1) whose mean lies near one half, that reseeding
 * with the same value replays the same draws, and that SecondsSinceMidnight falls within one day.
 */
#include "ui/random.h"

#include <gtest/gtest.h>

using namespace num;

TEST(Random, UniformInUnitIntervalAndReplayable)
{
    SeedRandom(42);
    double sum = 0;
    float first[5];
    constexpr int draws = 100000;
    for (int i = 0; i < draws; ++i) {
        const float r = RandomUniform();
        ASSERT_GE(r, 0.0F);
        ASSERT_LT(r, 1.0F);
        if (i < 5)
            first[i] = r;
        sum += r;
    }
    // Mean of 10^5 uniform draws: standard deviation 1/sqrt(12 * 10^5) = 0.0009; allow 5 of them.
    EXPECT_NEAR(sum / draws, 0.5, 0.0046);
    SeedRandom(42);
    for (float f : first)
        EXPECT_EQ(RandomUniform(), f);
}

TEST(Random, ClockIsWithinTheDay)
{
    const float s = SecondsSinceMidnight();
    EXPECT_GE(s, 0.0F);
    EXPECT_LT(s, 86401.0F);
}
