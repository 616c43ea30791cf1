#include "decay/sample.h"

#include "ui/random.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace decay;

namespace {

constexpr double fieldWidth = 465;  // pixels
constexpr double fieldHeight = 385; // pixels

// A validated sample ready to start, with the default duration and half-life unless told.
Sample Validated(double count, double duration = 10, double halfLife = 2)
{
    Sample sample(fieldWidth, fieldHeight);
    EXPECT_EQ(sample.Validate(duration, halfLife, count), InputError::none);
    return sample;
}

int AliveCount(const Sample &sample)
{
    int alive = 0;
    for (int i = 0; i < sample.placedCount(); ++i)
        alive += sample.nucleusAlive(i);
    return alive;
}

} // namespace

TEST(DecayInputs, ChecksInOrderWithTheirMessages)
{
    const struct {
        double duration, halfLife, count;
        InputError error;
    } cases[] = {
        {10, 2, 10, InputError::none},
        {10, 2, 100000, InputError::none},
        {10, 0, 10, InputError::none}, // a half-life of 0 is accepted
        {10, 2, 0, InputError::count},
        {10, 2, -5, InputError::count},
        {10, 2, 100001, InputError::count},
        {10, 2, 0.5, InputError::count}, // no whole nucleus
        {0, 2, 10, InputError::duration},
        {-1, 2, 10, InputError::duration},
        {10, -1, 10, InputError::halfLife},
        {0, -1, 0, InputError::count}, // several bad fields: only the first message
        {0, -1, 10, InputError::duration},
        {0.05, 2, 10, InputError::durationRange}, // would tick every 0 ms
        {0.05, -1, 10, InputError::halfLife},
        {0.1, 2, 10, InputError::none}, // ticks every 1 ms
        {1e8, 2, 10, InputError::none},
        {1.1e8, 2, 10, InputError::durationRange},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CheckInputs(c.duration, c.halfLife, c.count), c.error)
            << c.duration << " " << c.halfLife << " " << c.count;

    EXPECT_EQ(ErrorMessage(InputError::count),
              "Nombre initial de noyaux incorrect. Choisissez un nombre compris entre 1 et 100000.");
    EXPECT_EQ(ErrorMessage(InputError::duration), "Durée d'observation inférieure ou égale à zéro");
    EXPECT_EQ(ErrorMessage(InputError::halfLife), "Demi-vie du noyau inférieure à zéro");
    EXPECT_EQ(ErrorMessage(InputError::durationRange),
              "Durée d'observation incorrecte. Choisissez une durée comprise entre 0,1 et 100000000 s.");
    EXPECT_TRUE(ErrorMessage(InputError::none).empty());

    const struct {
        double duration;
        int interval; // ms
    } intervals[] = {{10, 100}, {0.1, 1}, {10.05, 100}, {1e8, 1000000000}};
    for (const auto &c : intervals)
        EXPECT_EQ(TickInterval(c.duration), c.interval) << c.duration;
}

TEST(DecaySample, ValidationPlacesWholeNucleiInTheField)
{
    num::SeedRandom(1);
    Sample sample(fieldWidth, fieldHeight);
    EXPECT_FALSE(sample.inputsValid()) << "nothing runs before a first validation";
    EXPECT_FALSE(sample.StartOrStop());
    EXPECT_EQ(sample.placedCount(), 10);

    EXPECT_EQ(sample.Validate(10, 2, 100000), InputError::none);
    EXPECT_TRUE(sample.inputsValid());
    EXPECT_EQ(sample.placedCount(), 100000);
    EXPECT_EQ(AliveCount(sample), 100000);
    for (int i = 0; i < sample.placedCount(); ++i) {
        ASSERT_TRUE(sample.nucleusX(i) >= 0 && sample.nucleusX(i) <= fieldWidth) << i;
        ASSERT_TRUE(sample.nucleusY(i) >= 0 && sample.nucleusY(i) <= fieldHeight) << i;
    }

    // A failed validation keeps the nuclei but takes the typed values, and nothing can start.
    EXPECT_EQ(sample.Validate(5, 1, 100001), InputError::count);
    EXPECT_FALSE(sample.inputsValid());
    EXPECT_FALSE(sample.StartOrStop());
    EXPECT_EQ(sample.placedCount(), 100000);
    EXPECT_EQ(sample.observationDuration(), 5);
    EXPECT_EQ(sample.remainingCount(), 100001);

    // A fractional count creates its integer part, and that is the count shown and plotted.
    EXPECT_EQ(sample.Validate(10, 2, 10.7), InputError::none);
    EXPECT_EQ(sample.placedCount(), 10);
    EXPECT_EQ(sample.nucleusCount(), 10);
    EXPECT_EQ(sample.remainingCount(), 10);
}

TEST(DecaySample, ZeroHalfLifeDecaysEverythingAtTheFirstTick)
{
    Sample sample = Validated(50, 10, 0);
    ASSERT_TRUE(sample.StartOrStop());
    std::vector<int> decayed;
    const TickResult tick = sample.Tick(decayed);
    EXPECT_TRUE(tick.ticked);
    EXPECT_EQ(tick.pointTime, 0);
    EXPECT_EQ(tick.pointCount, 50) << "the point is taken before the decays";
    ASSERT_EQ(decayed.size(), 50U);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(decayed[i], i);
    EXPECT_EQ(sample.remainingCount(), 0);
    EXPECT_EQ(AliveCount(sample), 0);
}

TEST(DecaySample, DefaultRunTakes101Ticks)
{
    // One hundred additions of 0.1 s stay just below 10 s, so a 101st tick runs.
    Sample sample = Validated(10);
    EXPECT_EQ(sample.tickInterval(), 100);
    ASSERT_TRUE(sample.StartOrStop());
    std::vector<int> decayed;
    int ticks = 0;
    TickResult tick;
    do {
        tick = sample.Tick(decayed);
        ASSERT_TRUE(tick.ticked);
        ++ticks;
    } while (!tick.runEnded && ticks < 1000);
    EXPECT_EQ(ticks, 101);
    EXPECT_NEAR(tick.pointTime, 10, 1e-12);
    EXPECT_LT(tick.pointTime, 10);
    EXPECT_FALSE(sample.running());
    EXPECT_EQ(sample.elapsedTime(), 0);

    // The end of a run keeps the nuclei: "démarrer" goes on with the remaining ones, from t = 0.
    const double remaining = sample.remainingCount();
    ASSERT_TRUE(sample.StartOrStop());
    EXPECT_EQ(sample.Tick(decayed).pointCount, remaining);
    EXPECT_EQ(sample.placedCount(), 10);
}

TEST(DecaySample, RunLengthInTicks)
{
    // A run lasts until its time, summed tick by tick in binary, goes past the duration: 100 ticks
    // of 1 ms for D = 0.1 s (the sum passes 0.1 at the 100th), 101 for D = 10 s. The window's timer
    // is told how many are left, so that the run ends on time.
    const struct {
        double duration; // s
        int interval;    // ms
        int ticks;
    } cases[] = {{10, 100, 101}, {0.1, 1, 100}, {1, 10, 100}, {5, 50, 101},
                 {0.199, 1, 199}, {123.456, 1234, 101}, {1e8, 1000000000, 101}};
    for (const auto &c : cases) {
        Sample sample = Validated(10, c.duration);
        EXPECT_EQ(sample.tickInterval(), c.interval) << c.duration;
        EXPECT_EQ(sample.TicksLeft(), c.ticks) << c.duration;
        ASSERT_TRUE(sample.StartOrStop());
        std::vector<int> decayed;
        int ticks = 0;
        bool agreed = true;
        while (ticks < 1000) {
            agreed = agreed && sample.TicksLeft() == c.ticks - ticks;
            ++ticks;
            if (sample.Tick(decayed).runEnded)
                break;
        }
        EXPECT_EQ(ticks, c.ticks) << c.duration;
        EXPECT_TRUE(agreed) << c.duration << ": one tick fewer left after each";
    }
}

TEST(DecaySample, HalfLifeStatistics)
{
    // Each tick a nucleus decays with p = ln 2 * 0.1 / 2 = 0.03466, so n ticks leave
    // 10000 (1 - p)^n on average: 4939 after 20 and 294 after 100. The remaining number is binomial;
    // the tolerance is 5 of its standard deviations sqrt(N q (1 - q)): 250 and 84.
    num::SeedRandom(2024);
    Sample sample = Validated(10000);
    ASSERT_TRUE(sample.StartOrStop());
    std::vector<int> decayed;
    double reported = 0;
    for (int tick = 1; tick <= 100; ++tick) {
        sample.Tick(decayed);
        reported += static_cast<double>(decayed.size());
        for (int i : decayed)
            ASSERT_FALSE(sample.nucleusAlive(i));
        if (tick == 20) {
            EXPECT_NEAR(sample.remainingCount(), 4939, 250);
        }
    }
    EXPECT_NEAR(sample.remainingCount(), 294, 84);
    EXPECT_EQ(sample.remainingCount(), AliveCount(sample));
    EXPECT_EQ(reported, 10000 - sample.remainingCount());
}

TEST(DecaySample, ValidationDuringARun)
{
    Sample sample = Validated(100);
    ASSERT_TRUE(sample.StartOrStop());
    std::vector<int> decayed;
    sample.Tick(decayed);
    sample.Tick(decayed);

    // A valid one goes on running with new nuclei, the time back at 0.
    EXPECT_EQ(sample.Validate(20, 4, 200), InputError::none);
    EXPECT_TRUE(sample.running());
    EXPECT_EQ(sample.elapsedTime(), 0);
    EXPECT_EQ(sample.tickInterval(), 200);
    EXPECT_EQ(AliveCount(sample), 200);
    const TickResult first = sample.Tick(decayed);
    EXPECT_EQ(first.pointTime, 0);
    EXPECT_EQ(first.pointCount, 200);

    // A failed one stops the run: it never goes on with a duration of 0.
    EXPECT_EQ(sample.Validate(0, 4, 200), InputError::duration);
    EXPECT_FALSE(sample.running());
    EXPECT_FALSE(sample.Tick(decayed).ticked);
    EXPECT_TRUE(decayed.empty());
    EXPECT_FALSE(sample.StartOrStop());
}

TEST(DecaySample, PauseKeepsTheRun)
{
    Sample sample = Validated(1000);
    ASSERT_TRUE(sample.StartOrStop());
    std::vector<int> decayed;
    sample.Tick(decayed);
    const double remaining = sample.remainingCount();
    EXPECT_FALSE(sample.StartOrStop());
    EXPECT_FALSE(sample.Tick(decayed).ticked);
    EXPECT_TRUE(sample.StartOrStop());
    const TickResult resumed = sample.Tick(decayed);
    EXPECT_DOUBLE_EQ(resumed.pointTime, 0.1);
    EXPECT_EQ(resumed.pointCount, remaining);
}

namespace {

// P(K = k) for K binomial(n, p), through logarithms so that large n stay in range.
double BinomialProbability(int n, double p, int k)
{
    const double logChoose = std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0);
    return std::exp(logChoose + k * std::log(p) + (n - k) * std::log1p(-p));
}

// The value a chi-square variable with `df` degrees of freedom exceeds with probability 0.001
// (Wilson-Hilferty: within 1 % of the tables from 3 degrees of freedom up).
double ChiSquareCritical(int df)
{
    const double z = 3.090; // the standard normal's 0.999 quantile
    const double a = 2.0 / (9.0 * df);
    return df * std::pow(1 - a + z * std::sqrt(a), 3);
}

} // namespace

TEST(DecaySample, DecaysPerTickFollowTheBinomialLaw)
{
    // Each living nucleus decays at a tick with p = ln 2 (D / 100) / T½, independently of the
    // others, so the number of decays of one tick among n living nuclei is binomial(n, p). Many
    // first ticks of fresh samples are counted and their histogram compared with that law by a
    // chi-square test at the 0.001 level, bins merged until each expects at least 10 ticks. The
    // cases cover the jumps from one decaying nucleus to the next (small p), their length across
    // a large sample, the draw for every nucleus (p between 0.08 and 0.92), and the jumps from one
    // survivor to the next (p near 1).
    const struct {
        int count;
        double duration, halfLife; // s
        int samples;
    } cases[] = {
        {1000, 10, 2, 3000},      // p = 0.0347: about 35 decays
        {200, 10, 0.1, 3000},     // p = 0.693: about 139 decays, 61 survivors
        {60, 10, 0.13862943611198905, 3000}, // p = 1/2
        {400, 10, 0.072963, 3000}, // p = 0.95: about 20 survivors
        {20000, 0.1, 0.4, 1500},  // p = 0.00173 over 20000 nuclei: jumps of about 580
        {5, 10, 2, 3000},         // a handful of nuclei: mostly no decay at all
    };
    num::SeedRandom(7);
    for (const auto &c : cases) {
        Sample sample(fieldWidth, fieldHeight);
        std::vector<int> histogram(c.count + 1, 0);
        std::vector<int> decayed;
        double p = 0;
        for (int s = 0; s < c.samples; ++s) {
            ASSERT_EQ(sample.Validate(c.duration, c.halfLife, c.count), InputError::none);
            p = sample.DecayProbability();
            if (!sample.running())
                sample.StartOrStop();
            sample.Tick(decayed);
            ++histogram[decayed.size()];
        }
        double chiSquare = 0;
        int bins = 0;
        double expected = 0, observed = 0;
        double below = 0; // P(K <= k)
        for (int k = 0; k <= c.count; ++k) {
            const double probability = BinomialProbability(c.count, p, k);
            below += probability;
            expected += c.samples * probability;
            observed += histogram[k];
            if ((expected >= 10 && c.samples * (1 - below) >= 10) || k == c.count) {
                chiSquare += (observed - expected) * (observed - expected) / expected;
                ++bins;
                expected = observed = 0;
            }
        }
        ASSERT_GE(bins, 3) << c.count;
        EXPECT_LT(chiSquare, ChiSquareCritical(bins - 1))
            << "n = " << c.count << ", p = " << p << ", " << bins << " bins";
    }
}

TEST(DecaySample, EveryDecayIsALivingNucleusOnce)
{
    // Over a whole run at p = 0.0347, then p = 0.693, each decayed index was alive, appears once,
    // and the remaining number is the number of nuclei still alive.
    num::SeedRandom(11);
    for (const double halfLife : {2.0, 0.1}) {
        Sample sample = Validated(5000, 10, halfLife);
        ASSERT_TRUE(sample.StartOrStop());
        std::vector<int> decayed;
        std::vector<bool> seen(5000, false);
        for (int tick = 0; tick < 60 && sample.running(); ++tick) {
            std::vector<bool> aliveBefore(5000);
            for (int i = 0; i < 5000; ++i)
                aliveBefore[i] = sample.nucleusAlive(i);
            sample.Tick(decayed);
            for (const int i : decayed) {
                ASSERT_TRUE(i >= 0 && i < 5000);
                ASSERT_TRUE(aliveBefore[i]) << i;
                ASSERT_FALSE(seen[i]) << i;
                seen[i] = true;
                ASSERT_FALSE(sample.nucleusAlive(i));
            }
            ASSERT_EQ(sample.remainingCount(), AliveCount(sample));
        }
    }
}
