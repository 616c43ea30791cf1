#include "sinusoids/sinesum.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace sinusoids;

namespace {

TEST(SineSum, EachScreenShows63kOverPiPeriods)
{
    for (int k = 1; k <= sineCount; ++k) {
        SineSum m;
        m.sineAmplitude = {};
        m.sineAmplitude[k] = 1;
        // Upward zero crossings, placed between their two samples by linear interpolation.
        int crossings = 0;
        double last = 0;
        float previous = m.Sine(k, 0);
        for (int j = 1; j <= boardSamples; ++j) {
            const float v = m.Sine(k, SineSum::SampleTime(j));
            if (previous < 0 && v >= 0) {
                ++crossings;
                last = SineSum::SampleTime(j - 1) + (SineSum::SampleTime(j) - SineSum::SampleTime(j - 1)) *
                                                        (-previous) / (v - previous);
            }
            previous = v;
        }
        EXPECT_EQ(crossings, 2 * k) << k;
        // 2k periods end before the board's 2 s: the board holds 2 x 2k / last of them.
        const double periods = 2 * 2 * k / last;
        EXPECT_NEAR(periods, 6.3 * k / M_PI, 0.002 * k) << k; // the interpolation's error
        EXPECT_GT(periods, 2 * k + 0.004 * k) << k;           // not 2k, as 2 pi would give
        // The last sample: sin(12.6 k) in single precision, past the start of a new period.
        EXPECT_EQ(m.Sine(k, 2), static_cast<float>(std::sin(12.6 * k))) << k;
        EXPECT_GT(m.Sine(k, 2), 0.03f * k) << k;
    }
}

TEST(SineSum, OddHarmonicsMakeASquareWave)
{
    const double wanted[] = {0, 1, 0, 1.0 / 3, 0, 1.0 / 5, 0, 1.0 / 7};
    const int scroll[] = {0, 0, 25, 17, 25, 20, 25, 21};
    SineSum m;
    for (int k = 1; k <= sineCount; ++k) {
        EXPECT_EQ(SineSum::ScrollOfAmplitude(wanted[k], 50), scroll[k]) << k;
        m.sineAmplitude[k] = SineSum::AmplitudeOfScroll(scroll[k], 50);
    }
    EXPECT_DOUBLE_EQ(m.sineAmplitude[3], 0.32);
    EXPECT_DOUBLE_EQ(m.sineAmplitude[5], 0.2);
    EXPECT_DOUBLE_EQ(m.sineAmplitude[7], 0.16);
    // Flat tops at about pi/4 over most of each half period (a lone sine runs from 0.48 to 1 there),
    // and steep edges between them.
    double topMin = 10, topMax = -10, bottomMin = 10, bottomMax = -10;
    for (int j = 0; j <= boardSamples; ++j) {
        const double tau = SineSum::SampleTime(j);
        const double s = m.Sample(tau);
        if (tau >= 0.08 && tau <= 0.42) {
            topMin = std::min(topMin, s);
            topMax = std::max(topMax, s);
        }
        if (tau >= 0.58 && tau <= 0.92) {
            bottomMin = std::min(bottomMin, s);
            bottomMax = std::max(bottomMax, s);
        }
    }
    EXPECT_GT(topMin, 0.65);
    EXPECT_LT(topMax, 0.9);
    EXPECT_LT(bottomMax, -0.65);
    EXPECT_GT(bottomMin, -0.9);
    EXPECT_GT(m.Sample(0.45) - m.Sample(0.55), 1.0); // the edge at half a period
    // The stored values are the seven sinusoids of the last sample.
    EXPECT_EQ(m.sineValue[3], m.Sine(3, 0.55));
}

TEST(SineSum, ReadoutGivesTheTimeUnderThePointer)
{
    // The board is 13155 layout units wide; the pointer lands on whole pixels of 15 units.
    const struct { double x; double t; } cases[] = {
        {0, 0}, {438 * 15, 1}, {876 * 15, 2}, {219 * 15, 0.5}, {13155, 2}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(SineSum::ReadoutTime(c.x, 13155), c.t) << c.x;
}

TEST(SineSum, BarsStandOnOrHangBelowTheZeroLine)
{
    const struct { int scroll; double amplitude, height, top; } cases[] = {
        {0, 1, 607.5, 2892.5 - 607.5},
        {50, -1, 607.5, 2892.5},
        {25, 0, 0, 2892.5},
        {10, 0.6, 364.5, 2892.5 - 364.5},
        {40, -0.6, 364.5, 2892.5},
    };
    for (const auto &c : cases) {
        const double a = SineSum::AmplitudeOfScroll(c.scroll, 50);
        EXPECT_NEAR(a, c.amplitude, 1e-12) << c.scroll;
        EXPECT_NEAR(SineSum::BarHeight(a), c.height, 1e-9) << c.scroll;
        EXPECT_NEAR(SineSum::BarTop(a), c.top, 1e-9) << c.scroll;
    }
}

TEST(SineSum, BoardScaleRunsFromHalfToNothing)
{
    EXPECT_EQ(SineSum::BoardScaleOfScroll(0, 10), 0.5);
    EXPECT_EQ(SineSum::BoardScaleOfScroll(5, 10), 0.25);
    EXPECT_EQ(SineSum::BoardScaleOfScroll(10, 10), 0);
}

} // namespace
