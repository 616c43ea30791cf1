#include "modes/stringmodes.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace modes;

namespace {

// The window's screens: 361 x 93 for the modes, 342 x 274 for the oscilloscope.
StringModes Loaded()
{
    StringModes m(361, 93, 342, 274);
    m.PlaceCursor(1, 248);
    return m;
}

TEST(StringModes, AtLoadOnlyTheFundamentalMovesAndItsEndsStay)
{
    StringModes m = Loaded();
    double largest = 0, endDrift = 0, others = 0;
    for (int tick = 0; tick < 100; ++tick) { // one period of the fundamental
        m.AdvanceAnimation();
        for (int i = 0; i < m.PointCount(); ++i) {
            const double x = m.PointAbscissa(i);
            const double px = m.ModeY(m.Displacement(1, x), 93) - 46.5;
            largest = std::max(largest, std::fabs(px));
            if (i == 0 || i == m.PointCount() - 1)
                endDrift = std::max(endDrift, std::fabs(px));
            for (int n = 2; n <= modeCount; ++n)
                others = std::max(others, std::fabs(m.Displacement(n, x)));
        }
    }
    EXPECT_NEAR(largest, 0.5 * 46.5, 1e-6); // the middle point at t = 2 s, cos(2 x 3.1415) = 1 - 2e-9
    EXPECT_LT(endDrift, 0.01); // sin(3.1415) = 9.3e-5: the ends stay on their pixel
    EXPECT_EQ(others, 0);
    EXPECT_DOUBLE_EQ(m.animationTime, 100 * 0.02);
}

TEST(StringModes, ModesUsePiAs31415)
{
    StringModes m = Loaded();
    m.modeAmplitude[3] = 1;
    // sin(3 x 3.1415 x 0.2) cos(3 x 2 x 3.1415 x 0.7 / 2), with 3.1415 and not pi.
    EXPECT_DOUBLE_EQ(m.Displacement(3, 0.2, 0.7), std::sin(3 * 3.1415 * 0.2) * std::cos(3 * 3.1415 * 0.7));
    EXPECT_NE(m.Displacement(3, 0.2, 0.7), std::sin(3 * M_PI * 0.2) * std::cos(3 * M_PI * 0.7));
}

TEST(StringModes, ACursorOnANodeGivesAFlatScopeLine)
{
    StringModes m = Loaded();
    m.modeAmplitude[2] = 1;
    struct Case {
        int screen;
        double x; // px on the screen
        double expectedSwing; // px, largest distance of the trace from the centre line
    } cases[] = {
        {2, 180.5, 0},       // x = 0.5 m, a node of 2f0
        {1, 180.5, 0.5 * 137}, // the same point on the fundamental, an antinode of amplitude 0.5
        {0, 0, 0},           // no cursor
    };
    for (const Case &c : cases) {
        m.PlaceCursor(c.screen, c.x);
        m.RestartSweep();
        double swing = 0;
        for (int tick = 0; tick < 600; ++tick) {
            const ScopeStep step = m.AdvanceScope();
            swing = std::max(swing, std::fabs(step.toY - m.scopeCentre));
        }
        // sin(2 x 3.1415 x 0.5) = 9.3e-5: 0.013 px; the antinode's largest is at ts = 0.
        EXPECT_NEAR(swing, c.expectedSwing, 0.02) << c.screen;
    }
    EXPECT_DOUBLE_EQ(m.cursorPosition, 0.5);
}

TEST(StringModes, SumScreenFollowsTheSumOfTheModes)
{
    StringModes m = Loaded();
    m.modeAmplitude = {0, 0.5f, 0.25f, 0, 1, 0.75f};
    m.PlaceCursor(sumScreen, 100);
    double sum = 0;
    for (int n = 1; n <= modeCount; ++n)
        sum += m.Displacement(n, 100.0 / 361, 0.3);
    EXPECT_DOUBLE_EQ(m.ScopeDisplacement(0.3), sum);
}

TEST(StringModes, SpectrumBarsAre129PixelsForAnAmplitudeOf1)
{
    StringModes m = Loaded();
    const struct { int value; double height; } cases[] = {{0, 129}, {50, 64.5}, {100, 0}, {90, 12.9}};
    for (const auto &c : cases) {
        m.modeAmplitude[2] = StringModes::AmplitudeOfScroll(c.value, 100);
        EXPECT_NEAR(m.SpectrumHeight(2), c.height, 1e-5) << c.value; // single-precision amplitude
    }
}

TEST(StringModes, PointsRunFrom0ToTheWholePartOfTheIntervals)
{
    StringModes m = Loaded();
    EXPECT_EQ(m.PointCount(), 81);
    EXPECT_DOUBLE_EQ(m.PointAbscissa(80), 1);
    ASSERT_TRUE(m.SetMarkIntervals(33.5));
    EXPECT_EQ(m.PointCount(), 34); // i = 0 to 33
    EXPECT_DOUBLE_EQ(m.PointAbscissa(33), 33 / 33.5);
    EXPECT_LT(m.PointAbscissa(33) * m.pixelsPerMetre, 361 - 5); // the last point falls short of the end
}

TEST(StringModes, OnlyANumberFrom20To100ChangesTheIntervals)
{
    const struct { double typed; bool accepted; } cases[] = {
        {20, true},
        {100, true},
        {33.5, true},
        {19.999, false},
        {100.001, false},
        {0, false}, // what text, an empty answer or Cancel reads as
        {-50, false},
        {std::numeric_limits<double>::quiet_NaN(), false},
        {std::numeric_limits<double>::infinity(), false},
        {-std::numeric_limits<double>::infinity(), false},
        {std::numeric_limits<double>::max(), false},
    };
    for (const auto &c : cases) {
        StringModes m = Loaded();
        EXPECT_EQ(m.SetMarkIntervals(c.typed), c.accepted) << c.typed;
        EXPECT_EQ(m.markIntervals, c.accepted ? c.typed : 80) << c.typed;
        EXPECT_TRUE(std::isfinite(m.PointAbscissa(m.PointCount() - 1))) << c.typed;
    }
}

TEST(StringModes, TheSweepTakesAboutTenDivisionsOfTheTimeBase)
{
    const struct { int scroll; double timeBase; int samples; } cases[] = {
        {1, 0.2, 100}, // 0.2 s per division: the screen in about 2 s
        {5, 1, 500},
        {10, 2, 1000}, // 2 s per division: about 20 s
    };
    for (const auto &c : cases) {
        StringModes m = Loaded();
        m.timeBase = StringModes::TimeBaseOfScroll(c.scroll, 10);
        EXPECT_DOUBLE_EQ(m.timeBase, c.timeBase);
        m.RestartSweep();
        int tick = 0;
        bool restarted = false;
        while (!restarted && tick < 5000) {
            const ScopeStep step = m.AdvanceScope();
            ++tick;
            restarted = step.restarted;
            if (tick == 1) {
                EXPECT_TRUE(step.firstSample); // a sweep starts with a dot
            } else if (!restarted) {
                EXPECT_FALSE(step.firstSample);
                EXPECT_LE(step.toX, 342.0 + 1e-9); // never beyond the screen's tenth division
            }
        }
        // The sample that passes the tenth division starts the next sweep, so `samples` draw one.
        EXPECT_NEAR(tick - 1, c.samples, 1) << c.scroll;
        EXPECT_EQ(m.sweepPosition, 0);
        // Each sweep starts from the value at ts = 0, whatever the animation's time.
        EXPECT_FLOAT_EQ(m.scopeValue, static_cast<float>(m.ScopeDisplacement(0)));
        const ScopeStep next = m.AdvanceScope();
        EXPECT_TRUE(next.firstSample);
    }
}

TEST(StringModes, ScalesOfTheScrollBars)
{
    StringModes m = Loaded();
    EXPECT_DOUBLE_EQ(m.scopeScale, 137); // Hs/2 at load
    m.SetVerticalScaleFromScroll(1, 10);
    EXPECT_DOUBLE_EQ(m.scopeScale, 0.9 * 137);
    m.SetVerticalScaleFromScroll(10, 10);
    EXPECT_EQ(m.scopeScale, 0); // the trace lies on the centre line
    EXPECT_EQ(m.ScrollOfTimeBase(10), 5);
    EXPECT_DOUBLE_EQ(StringModes::TimeBaseOfScroll(3, 10), 0.6);
    EXPECT_FLOAT_EQ(StringModes::AmplitudeOfScroll(67, 100), 0.33f);
}

} // namespace
