/*
 * Tests the transformation model without any window. Counts are set with `SetInitialCount` and the
 * `parameters` fields. `StartRun` computes a first pass of `stepsPerPass` steps and stores it as a
 * plotted run, read back through `history(step, run)`. `ReplayStep` then walks that pass tick by
 * tick and reports in a `ReplayEvent` what needs redrawing. After the pass it computes further
 * passes into `series` from where the previous one ended, leaving the stored run untouched.
 */
#include "reaction/transformation.h"

#include "ui/random.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace reaction;

namespace {

// NaN marks a figure left unchecked. It is tested with `std::isnan` because NaN compares unequal
// to everything, itself included.
constexpr double unchecked = std::numeric_limits<double>::quiet_NaN();

// 500 A and 500 B, no C or D, at the initial rate of 20.
void SetUpMixture(Transformation &model, double probabilityCD, int solvent, bool removeC)
{
    model.SetInitialCount(kindA, 500);
    model.SetInitialCount(kindB, 500);
    model.parameters.probabilityAB = 0.5;
    model.parameters.probabilityCD = probabilityCD;
    model.parameters.solventCount = solvent;
    model.parameters.removeC = removeC;
}

} // namespace

TEST(Transformation, WorkedNumbers)
{
    // Expected values are the hand-checkable figures of the worked examples, given to 0.1 (0.01 for
    // the equilibrium and the first step with solvent): the tolerance is half their last digit.
    const struct {
        const char *what;
        double probabilityCD;
        int solvent;
        bool removeC;
        int step;
        double a, c, d, tolerance;
    } cases[] = {
        {"total, step 1", 0, 0, false, 1, 497.5, 2.5, 2.5, 1e-12},
        {"total, step 100", 0, 0, false, 100, 332.9, unchecked, unchecked, 0.05},
        {"total, step 1000", 0, 0, false, 1000, 83.2, 416.8, 416.8, 0.05},
        {"equilibrium", 0.5, 0, false, 1000, 250.01, 249.99, 249.99, 0.005},
        {"solvent, step 1", 0.5, 500, false, 1, unchecked, 1.11, 1.11, 0.005},
        {"solvent, step 1000", 0.5, 500, false, 1000, 252.9, unchecked, unchecked, 0.05},
        {"removal of C", 0.5, 0, true, 1000, 83.2, 0, 416.8, 0.05},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Transformation model;
        SetUpMixture(model, c.probabilityCD, c.solvent, c.removeC);
        model.StartRun();
        // Index 0 of the current count holds the total N, solvent included: 1000 + 500 with
        // solvent.
        EXPECT_EQ(model.currentCount()[0], 1000 + c.solvent); // N, solvent included
        const Counts &n = model.series(c.step);
        // A and B start equal and are consumed in pairs, so they stay equal at every step.
        EXPECT_EQ(n[kindA], n[kindB]);
        if (!std::isnan(c.a)) {
            EXPECT_NEAR(n[kindA], c.a, c.tolerance);
        }
        if (!std::isnan(c.c)) {
            EXPECT_NEAR(n[kindC], c.c, c.tolerance);
        }
        if (!std::isnan(c.d)) {
            EXPECT_NEAR(n[kindD], c.d, c.tolerance);
        }
        // With elimination on, C must be zero at every step of the pass, not only at the checked
        // one.
        for (int t = 1; c.removeC && t <= stepsPerPass; ++t)
            ASSERT_EQ(model.series(t)[kindC], 0) << "step " << t;
        // The first pass is copied into run 1's history, so the plot sees the same numbers as the
        // series.
        for (int k = kindA; k <= kindD; ++k)
            EXPECT_EQ(model.history(c.step, 1)[k], n[k]) << "first pass is kept for the plot";
    }
}

TEST(Transformation, NoEntityComputesNothing)
{
    Transformation model;
    SetUpMixture(model, 0, 0, false);
    model.StartRun();
    // Then every count back to 0 and no solvent: N = 0, and the replay shows zeros, not run 1.
    for (int k = kindA; k <= kindD; ++k)
        model.SetInitialCount(k, 0);
    // The second start has N = 0. Run 2 is all zeros and does not repeat run 1.
    model.StartRun();
    EXPECT_EQ(model.currentCount()[0], 0);
    for (int t : {0, 1, 500, 1000})
        for (int k = kindA; k <= kindD; ++k) {
            EXPECT_EQ(model.series(t)[k], 0) << "step " << t;
            EXPECT_EQ(model.history(t, 2)[k], 0) << "step " << t;
        }
}

TEST(Transformation, LaterPassWithoutEntityKeepsItsSeries)
{
    // Only C, removed at once: the first pass empties the mixture, so the next one has N = 0.
    Transformation model;
    model.SetInitialCount(kindC, 100);
    model.parameters.removeC = true;
    model.StartRun();
    EXPECT_EQ(model.currentCount()[0], 100);
    EXPECT_EQ(model.series(stepsPerPass)[kindC], 0);
    // The loop runs stepsPerPass + 1 times: steps 1 to 1000, then one more tick that starts pass 1
    // from an already empty mixture.
    for (int i = 0; i <= stepsPerPass; ++i)
        model.ReplayStep();
    EXPECT_EQ(model.replayPass(), 1);
    EXPECT_EQ(model.currentCount()[0], 0);
    for (int k = kindA; k <= kindD; ++k)
        EXPECT_EQ(model.series(500)[k], 0);
}

TEST(Transformation, ReplayStepsThroughThePassThenGoesOn)
{
    Transformation model;
    SetUpMixture(model, 0, 0, false);
    model.StartRun();
    int curvePoints = 0;
    int snapshots = 0;
    // Every tick of the first pass updates the gauges and adds a curve point. Snapshots fall only
    // on multiples of `snapshotPeriod`.
    for (int i = 1; i <= stepsPerPass; ++i) {
        const ReplayEvent event = model.ReplayStep();
        ASSERT_TRUE(event.gauges);
        ASSERT_FALSE(event.newPass);
        ASSERT_EQ(model.tick(), i);
        curvePoints += event.curvePoint;
        snapshots += event.snapshot;
        if (event.snapshot) {
            ASSERT_EQ(i % snapshotPeriod, 0) << "tick " << i;
        }
    }
    EXPECT_EQ(curvePoints, stepsPerPass);
    EXPECT_EQ(snapshots, stepsPerPass / snapshotPeriod);
    EXPECT_EQ(model.CurveStepsShown(), stepsPerPass);

    // Tick 1001 computes the next pass from where the first one ended, and draws nothing.
    const double a = model.history(stepsPerPass, 1)[kindA];
    const ReplayEvent next = model.ReplayStep();
    EXPECT_TRUE(next.newPass);
    EXPECT_FALSE(next.gauges || next.curvePoint || next.snapshot);
    EXPECT_EQ(model.replayPass(), 1);
    EXPECT_EQ(model.tick(), 0);
    EXPECT_EQ(model.subTick(), 0);
    // The new pass's step 1 applies the same rule as the first step to the end counts: a − 20 ×
    // 0.5 × a² / 1000².
    EXPECT_DOUBLE_EQ(model.series(1)[kindA], a - 20 * 0.5 * a * a / (1000.0 * 1000.0));
    EXPECT_EQ(model.history(1, 1)[kindA], 497.5) << "later passes leave the plotted run alone";

    const ReplayEvent later = model.ReplayStep();
    EXPECT_TRUE(later.gauges);
    EXPECT_FALSE(later.curvePoint);
    EXPECT_EQ(model.CurveStepsShown(), stepsPerPass);

    // Stopping moves the tick to the end of the pass, so the whole first pass counts as shown.
    model.StopReplay();
    EXPECT_EQ(model.tick(), stepsPerPass);
}

TEST(Transformation, EleventhRunDropsTheOldest)
{
    // Run r starts with 40 r of A and B, so each stored run can be recognised by its step 0.
    Transformation model;
    for (int r = 1; r <= 12; ++r) {
        model.SetInitialCount(kindA, 40 * r);
        model.SetInitialCount(kindB, 40 * r);
        // `StartRun` returns true only when storing the new run drops the oldest, which happens
        // from run 11 onward.
        EXPECT_EQ(model.StartRun(), r > largestRunNumber) << "run " << r;
        EXPECT_EQ(model.runNumber(), std::min(r, largestRunNumber));
    }
    // Runs 3..12 are kept as 1..10, each with its own curve.
    for (int run = 1; run <= largestRunNumber; ++run) {
        // Stored run 1 is the third run started, whose count was 40 × 3 = 120.
        EXPECT_EQ(model.history(0, run)[kindA], 40 * (run + 2)) << "run " << run;
        EXPECT_LT(model.history(stepsPerPass, run)[kindA], 40 * (run + 2)) << "run " << run;
    }

    model.ClearRuns();
    // After `ClearRuns` the next start becomes run 1 again and drops nothing. It uses the last
    // counts set, 40 × 12 = 480.
    EXPECT_FALSE(model.StartRun());
    EXPECT_EQ(model.runNumber(), 1);
    EXPECT_EQ(model.history(0, 1)[kindA], 480);
}

TEST(Transformation, SnapshotHasOneDotForFourEntities)
{
    Transformation model;
    // 0.25 n rounded half to even: 500 -> 125, 2 -> 0 (0.5), 6 -> 2 (1.5), 10 -> 2 (2.5).
    model.SetInitialCount(kindA, 500);
    model.SetInitialCount(kindB, 2);
    model.SetInitialCount(kindC, 6);
    model.SetInitialCount(kindD, 10);
    model.parameters.solventCount = 50;
    num::SeedRandom(7);
    // Dots are placed inside a 401 × 321 area and must all lie within it.
    const std::vector<Dot> dots = model.Particles(0, 401, 321);
    int byKind[kindCount + 1] = {};
    for (const Dot &dot : dots) {
        ++byKind[dot.kind];
        EXPECT_TRUE(dot.x >= 0 && dot.x < 401 && dot.y >= 0 && dot.y < 321);
    }
    EXPECT_EQ(byKind[kindA], 125);
    EXPECT_EQ(byKind[kindB], 0);
    EXPECT_EQ(byKind[kindC], 2);
    EXPECT_EQ(byKind[kindD], 2);
    // 50 solvent × 0.25 = 12.5, which rounds half to even to 12.
    EXPECT_EQ(byKind[solvent], 12); // 12.5
    // Dots are listed kind by kind, A first and solvent last.
    EXPECT_EQ(dots.front().kind, kindA);
    EXPECT_EQ(dots.back().kind, solvent);
}
