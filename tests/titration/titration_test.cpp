#include "titration/titration.h"

#include "ui/numbers.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

using namespace titration;

namespace {

// Catalogue indices used below.
constexpr int kSodiumHydroxide = 0, kHydrochloric = 1, kEthanoic = 5, kPhosphoric = 14, kCarbonDioxide = 20;

// The grid index i of a point (its pH is i·0.0125): points are found by index, never by comparing
// pH values as reals.
int GridIndex(const TitrationPoint &p)
{
    return num::RoundToInteger(p.pH / kPhStep);
}

std::optional<TitrationPoint> PointAtGrid(const TitrationCurve &curve, int grid)
{
    for (const TitrationPoint &p : curve.points)
        if (GridIndex(p) == grid)
            return p;
    return std::nullopt;
}

TitrationInputs Inputs(int solute, int titrant)
{
    TitrationInputs in;
    in.solute = solute;
    in.titrant = titrant;
    return in;
}

bool SameVolumes(const TitrationCurve &a, const TitrationCurve &b)
{
    if (a.pointCount() != b.pointCount())
        return false;
    for (int i = 0; i < a.pointCount(); ++i)
        if (a.points[i].V != b.points[i].V)
            return false;
    return true;
}

// What every curve must hold whatever its inputs: finite values, volumes inside the burette, pH
// values on the grid in strictly increasing order.
void ExpectWellFormed(const TitrationCurve &curve, const TitrationInputs &in)
{
    int previousGrid = 0;
    for (const TitrationPoint &p : curve.points) {
        ASSERT_TRUE(std::isfinite(p.V) && std::isfinite(p.pH));
        for (const float share : p.percent)
            ASSERT_TRUE(std::isfinite(share));
        ASSERT_GE(p.V, 0);
        ASSERT_LE(p.V, in.Vb);
        const int grid = GridIndex(p);
        ASSERT_NEAR(p.pH, grid * kPhStep, 1e-12);
        ASSERT_GT(grid, previousGrid);
        previousGrid = grid;
    }
}

} // namespace

// The worked titrations, 0.01 mol/L in the beaker (10 mL) and in a 25 mL burette. The expected
// volumes are given rounded to the digits shown, so each tolerance is half a unit of the last digit;
// "just above 0" is taken as below 1e-6 mL, far less than a drop.
TEST(ComputeTitration, WorkedCases)
{
    struct Checkpoint {
        int grid; // pH = grid · 0.0125
        double V; // mL
        double tolerance;
    };
    const struct {
        const char *name;
        int solute, titrant;
        int count;               // points of the curve (0: not stated)
        int firstGrid, lastGrid; // grid indices of the first and last stored points (0: not stated)
        int direction;           // +1 volumes increase along the list, −1 they decrease
        std::vector<Checkpoint> checkpoints;
    } cases[] = {
        // clang-format off
        {"HCl by NaOH", kHydrochloric, kSodiumHydroxide, 771, 160, 930, +1,
         {{160, 0, 1e-6}, {200, 5.195, 5e-4}, {560, 10, 1e-9}, {930, 24.58, 5e-3}}},
        {"acetic acid by NaOH", kEthanoic, kSodiumHydroxide, 0, 271, 0, +1, {{380, 4.97, 5e-3}}},
        {"NaOH by HCl", kSodiumHydroxide, kHydrochloric, 0, 190, 960, -1,
         {{190, 24.58, 5e-3}, {960, 0, 1e-6}}},
        {"CO2 by NaOH", kCarbonDioxide, kSodiumHydroxide, 565, 335, 899, +1,
         {{510, 5.03, 5e-3}, {668, 10.01, 5e-3}, {826, 15.57, 5e-3}}},
        {"H3PO4 by NaOH", kPhosphoric, kSodiumHydroxide, 708, 181, 0, +1,
         {{376, 9.96, 5e-3}, {577, 15.01, 5e-3}, {784, 20.19, 5e-3}}},
        // clang-format on
    };

    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TitrationInputs in = Inputs(c.solute, c.titrant);
        const TitrationCurve curve = ComputeTitration(in);
        ASSERT_GT(curve.pointCount(), 2);
        ExpectWellFormed(curve, in);
        EXPECT_EQ(GridIndex(curve.points.front()), c.firstGrid);
        if (c.lastGrid != 0) {
            EXPECT_EQ(GridIndex(curve.points.back()), c.lastGrid);
        }
        // A monotonic titration keeps one unbroken run of grid points.
        EXPECT_EQ(GridIndex(curve.points.back()) - GridIndex(curve.points.front()) + 1, curve.pointCount());
        for (int i = 1; i < curve.pointCount(); ++i)
            ASSERT_GT(c.direction * (curve.points[i].V - curve.points[i - 1].V), 0) << "point " << i;
        for (const Checkpoint &k : c.checkpoints) {
            const auto point = PointAtGrid(curve, k.grid);
            ASSERT_TRUE(point) << "no point at grid " << k.grid;
            EXPECT_NEAR(point->V, k.V, k.tolerance) << "at pH " << point->pH;
        }
        if (c.count != 0) {
            EXPECT_EQ(curve.pointCount(), c.count);
        }
        // Both ends are strictly inside the burette: no point sits exactly at V = 0.
        EXPECT_GT(std::min(curve.points.front().V, curve.points.back().V), 0);
    }
}

TEST(ComputeTitration, EveryPairOfTheCatalogueGivesAWellFormedCurve)
{
    for (int s = 0; s < kCatalogueSize; ++s)
        for (int t = 0; t < kCatalogueSize; ++t) {
            SCOPED_TRACE(Catalogue()[s].label + " / " + Catalogue()[t].label);
            const TitrationInputs in = Inputs(s, t);
            ExpectWellFormed(ComputeTitration(in), in);
        }
}

TEST(ComputeTitration, SameSolutionInBeakerAndBuretteGivesNoCurve)
{
    // With Ct = C0 the burette pours the very solution of the beaker: V = −V0 at every pH. Water
    // is added so that C0 differs from Cb.
    for (int e = 0; e < kCatalogueSize; ++e) {
        TitrationInputs in = Inputs(e, e);
        in.Vw = 5;
        in.Ct = in.Cb * in.Vp / (in.Vp + in.Vw);
        EXPECT_EQ(ComputeTitration(in).pointCount(), 0) << Catalogue()[e].label;
    }
}

TEST(ComputeTitration, ConjugateEntriesShareFractionsButNotCurves)
{
    // The fractions do not depend on the form introduced; the protons released, hence the volumes,
    // do.
    const struct {
        int acid, base;
    } pairs[] = {{kEthanoic, 29}, {kCarbonDioxide, 27}, {kPhosphoric, 40}, {23, 18}};
    for (const auto &pair : pairs) {
        const CatalogueEntry &acid = Catalogue()[pair.acid];
        const CatalogueEntry &base = Catalogue()[pair.base];
        SCOPED_TRACE(acid.label + " / " + base.label);
        for (int i = 1; i <= kPhSteps; ++i) {
            const double h = std::pow(10.0, -i * kPhStep);
            ASSERT_EQ(FormPercents(acid, h, 0.01), FormPercents(base, h, 0.01)) << "grid " << i;
        }
        const TitrationCurve a = ComputeTitration(Inputs(pair.acid, kSodiumHydroxide));
        const TitrationCurve b = ComputeTitration(Inputs(pair.base, kHydrochloric));
        const TitrationCurve bSameTitrant = ComputeTitration(Inputs(pair.base, kSodiumHydroxide));
        ASSERT_FALSE(a.points.empty());
        ASSERT_FALSE(b.points.empty());
        // The acid is titrated by the base and the base by the acid: opposite directions.
        EXPECT_LT(a.points.front().V, a.points.back().V);
        EXPECT_GT(b.points.front().V, b.points.back().V);
        // With the same titrant the two curves differ too.
        EXPECT_FALSE(SameVolumes(a, bSameTitrant));
    }
}

TEST(ComputeTitration, AddedWaterDilutesButKeepsTheEquivalence)
{
    // 15 mL of water on the 10 mL sample: C0 falls to 0.004 mol/L while C0·V0 = Cb·Vp, so the
    // equivalence of HCl by NaOH stays at 10 mL (pH 7), and the curve starts higher (pH 2.4 = −log 0.004).
    TitrationInputs in = Inputs(kHydrochloric, kSodiumHydroxide);
    in.Vw = 15;
    const TitrationCurve diluted = ComputeTitration(in);
    ExpectWellFormed(diluted, in);
    const auto equivalence = PointAtGrid(diluted, 560);
    ASSERT_TRUE(equivalence);
    EXPECT_NEAR(equivalence->V, 10, 1e-9); // h² − Ke is not exactly 0 on the grid; far below that
    EXPECT_EQ(GridIndex(diluted.points.front()), 192);

    // The shares of a weak acid at a given pH do not depend on the water.
    TitrationInputs acetic = Inputs(kEthanoic, kSodiumHydroxide);
    const TitrationCurve neat = ComputeTitration(acetic);
    acetic.Vw = 15;
    const TitrationCurve wet = ComputeTitration(acetic);
    int common = 0;
    for (const TitrationPoint &p : wet.points)
        if (const auto q = PointAtGrid(neat, GridIndex(p))) {
            EXPECT_EQ(p.percent, q->percent) << "at pH " << p.pH;
            ++common;
        }
    EXPECT_GT(common, 500);
}

// Inputs for which some grid point has no finite volume, or none at all, must still give a curve of
// finite values. 0.0999999999999 mol/L of NaOH in the burette (a value the window accepts) makes
// B = h² − Ct·nt·h − Ke exactly 0 at pH 13.
TEST(ComputeTitration, PointsWithoutFiniteVolumeAreSkipped)
{
    const double ct = num::TextToNumber("0.0999999999999");
    const double h13 = std::pow(10.0, -1040 * kPhStep);
    ASSERT_EQ(h13 * h13 - ct * -1.0 * h13 - Ke, 0.0) << "the case no longer reaches B = 0";

    const struct {
        const char *name;
        TitrationInputs in;
        int count; // −1: not checked
    } cases[] = {
        // V = −V0·A/0 at pH 13: that point cannot be drawn.
        {"HCl by NaOH at B = 0", {kHydrochloric, kSodiumHydroxide, 0.01, 10, 0, ct, 25}, -1},
        // A = B = 0 at pH 13 as well (V would be 0/0); elsewhere V = −V0, so nothing is left.
        {"NaOH by itself at B = 0", {kSodiumHydroxide, kSodiumHydroxide, ct, 10, 0, ct, 25}, 0},
        {"empty beaker", {kHydrochloric, kSodiumHydroxide, 0.01, 0, 0, 0.01, 25}, 0},
        // Shares of a strong acid are relative to its concentration, 0 here.
        {"water titrated by NaOH", {kHydrochloric, kSodiumHydroxide, 0, 10, 0, 0.01, 25}, 0},
        {"index outside the catalogue", {kCatalogueSize, kSodiumHydroxide, 0.01, 10, 0, 0.01, 25}, 0},
        {"negative index", {kHydrochloric, -1, 0.01, 10, 0, 0.01, 25}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TitrationCurve curve = ComputeTitration(c.in);
        ExpectWellFormed(curve, c.in);
        EXPECT_FALSE(PointAtGrid(curve, 1040));
        if (c.count >= 0) {
            EXPECT_EQ(curve.pointCount(), c.count);
        }
    }
}

TEST(ComputeTitration, KeepsThePointsAtBothEndsOfTheBurette)
{
    // A point whose volume is exactly Vb belongs to the curve: take Vb from a computed point.
    TitrationInputs in = Inputs(kHydrochloric, kSodiumHydroxide);
    const TitrationCurve full = ComputeTitration(in);
    const auto at = PointAtGrid(full, 600);
    ASSERT_TRUE(at);
    in.Vb = at->V;
    const TitrationCurve cut = ComputeTitration(in);
    ASSERT_FALSE(cut.points.empty());
    EXPECT_EQ(GridIndex(cut.points.back()), 600);
    EXPECT_EQ(cut.points.back().V, in.Vb);
}
