#include "titration/equivalence.h"

#include "titration/derivative.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace titration;

namespace {

// Catalogue indices used below.
constexpr int kSodiumHydroxide = 0, kHydrochloric = 1, kEthanoic = 5, kHydrogenSulfate = 8, kNitric = 13,
              kPhosphoric = 14, kAmmonia = 18, kCarbonDioxide = 20, kAmmonium = 23, kCarbonate = 27;

TitrationInputs Inputs(int solute, int titrant, double Cb = 0.01, double Ct = 0.01, double Vb = 25)
{
    TitrationInputs in;
    in.solute = solute;
    in.titrant = titrant;
    in.Cb = Cb;
    in.Ct = Ct;
    in.Vb = Vb;
    return in;
}

struct EquivalenceCase {
    const char *name;
    TitrationInputs inputs;
    std::vector<std::pair<double, double>> expected; // (V mL, pH) in increasing pH; pH < 0: not checked
};

TEST(FindEquivalences, EveryVisibleJumpOfTheCatalogueCases)
{
    const EquivalenceCase cases[] = {
        // Strong by strong: V_E = Ca·Va/Cb and pH 7 at 25 °C.
        {"HCl by NaOH", Inputs(kHydrochloric, kSodiumHydroxide), {{10, 7}}},
        {"HCl 0,02 by NaOH 0,01", Inputs(kHydrochloric, kSodiumHydroxide, 0.02, 0.01), {{20, 7}}},
        {"HNO3 0,05 by NaOH 0,1", Inputs(kNitric, kSodiumHydroxide, 0.05, 0.1), {{5, 7}}},
        {"NaOH by HCl", Inputs(kSodiumHydroxide, kHydrochloric), {{10, 7}}},
        // Weak by strong: at the stoichiometric volume, on the basic (acidic) side.
        {"ethanoic acid by NaOH", Inputs(kEthanoic, kSodiumHydroxide), {{10, 8.22}}},
        {"ammonia by HCl", Inputs(kAmmonia, kHydrochloric), {{10, 5.78}}},
        // Polyacids: every exchange whose jump stands out.
        {"phosphoric acid by NaOH", Inputs(kPhosphoric, kSodiumHydroxide), {{10, 4.88}, {20, 9.33}}},
        // The second jump of carbonate ends on dissolved carbon dioxide: its inflection comes 0.006 mL early.
        {"carbonate by HCl", Inputs(kCarbonate, kHydrochloric), {{19.994, 4.44}, {10, 8.34}}},
        // Carbon dioxide's second jump (pKa2 10.32) is lost in the soda poured after it.
        {"carbon dioxide by NaOH", Inputs(kCarbonDioxide, kSodiumHydroxide), {{10, 8.34}}},
        // Dilute: the jump is weak but still seen, and its inflection leaves the stoichiometry.
        {"dilute ethanoic acid", Inputs(kEthanoic, kSodiumHydroxide, 1e-5, 1e-5), {{9.98, 7.04}}},
        // Too weak an acid to show a jump, and a burette that stops before it.
        {"ammonium by NaOH", Inputs(kAmmonium, kSodiumHydroxide), {}},
        {"burette stopped at 8 mL", Inputs(kHydrochloric, kSodiumHydroxide, 0.01, 0.01, 8), {}},
        {"nothing to titrate", Inputs(kEthanoic, kEthanoic), {}},
    };
    for (const EquivalenceCase &c : cases) {
        SCOPED_TRACE(c.name);
        const TitrationCurve curve = ComputeTitration(c.inputs);
        const std::vector<EquivalencePoint> found = FindEquivalences(c.inputs, curve);
        ASSERT_EQ(found.size(), c.expected.size());
        const TitrationBalance balance = *BalanceOf(c.inputs);
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_NEAR(found[i].V, c.expected[i].first, 0.005) << i; // to better than 0.01 mL
            EXPECT_NEAR(found[i].pH, c.expected[i].second, 0.005) << i;
            // A point of the exact curve, not of the grid.
            EXPECT_NEAR(balance.VolumeAtPh(found[i].pH), found[i].V, 1e-9) << i;
        }
    }
}

TEST(FindEquivalences, LiesAtThePeakOfTheDerivative)
{
    // The solved inflection lies where the derivative of the drawn points peaks, within a grid step.
    for (const TitrationInputs &in : {Inputs(kEthanoic, kSodiumHydroxide), Inputs(kHydrochloric, kSodiumHydroxide),
                                      Inputs(kAmmonia, kHydrochloric)}) {
        const TitrationCurve curve = ComputeTitration(in);
        const Derivative derivative = ComputeDerivative(curve);
        const DerivativePoint *steepest = nullptr;
        for (const DerivativePoint &d : derivative.points)
            if (d.slope == derivative.maximum)
                steepest = &d;
        ASSERT_NE(steepest, nullptr);
        const std::vector<EquivalencePoint> found = FindEquivalences(in, curve);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_NEAR(found[0].pH, curve.points[steepest->index].pH, kPhStep) << in.solute;
        EXPECT_GT(found[0].slope, 0.9 * derivative.maximum) << in.solute;
    }
}

struct HalfCase {
    const char *name;
    TitrationInputs inputs;
    std::vector<HalfEquivalencePoint> expected; // V, pH, pair, pKa; in volume order
};

TEST(FindHalfEquivalences, PhAgainstPkaWhereTheApproximationHoldsAndWhereNot)
{
    const HalfCase cases[] = {
        {"ethanoic acid: pH = pKa", Inputs(kEthanoic, kSodiumHydroxide), {{5, 4.75, 1, 4.75}}},
        {"ammonia by HCl: pH = pKa", Inputs(kAmmonia, kHydrochloric), {{5, 9.25, 1, 9.25}}},
        // The acid is too strong for its dissociation to be neglected: pH above pKa.
        {"hydrogen sulfate", Inputs(kHydrogenSulfate, kSodiumHydroxide), {{5, 2.64, 1, 1.9}}},
        // Too dilute: the water's own ions weigh in.
        {"dilute ethanoic acid", Inputs(kEthanoic, kSodiumHydroxide, 1e-5, 1e-5), {{4.99, 5.60, 1, 4.75}}},
        // A polyacid: halfway to the first equivalence, then halfway between the first and the second.
        {"phosphoric acid", Inputs(kPhosphoric, kSodiumHydroxide), {{5, 2.72, 1, 2.16}, {15, 7.21, 2, 7.21}}},
        // A dibase by an acid: the pairs from the least protonated down.
        {"carbonate by HCl", Inputs(kCarbonate, kHydrochloric), {{5, 10.27, 2, 10.32}, {15, 6.37, 1, 6.37}}},
        // No pKa to read: strong solute, or weak titrant.
        {"HCl by NaOH", Inputs(kHydrochloric, kSodiumHydroxide), {}},
        {"ethanoic acid by ammonia", Inputs(kEthanoic, kAmmonia), {}},
    };
    for (const HalfCase &c : cases) {
        SCOPED_TRACE(c.name);
        const TitrationCurve curve = ComputeTitration(c.inputs);
        const std::vector<HalfEquivalencePoint> found =
            FindHalfEquivalences(c.inputs, curve, FindEquivalences(c.inputs, curve));
        ASSERT_EQ(found.size(), c.expected.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_NEAR(found[i].V, c.expected[i].V, 0.005) << i;
            EXPECT_NEAR(found[i].pH, c.expected[i].pH, 0.005) << i;
            EXPECT_EQ(found[i].pair, c.expected[i].pair) << i;
            EXPECT_DOUBLE_EQ(found[i].pKa, c.expected[i].pKa) << i;
        }
    }
}

TEST(PhAtVolume, SolvesTheExactCurveBetweenItsPoints)
{
    const TitrationInputs in = Inputs(kHydrochloric, kSodiumHydroxide);
    const TitrationCurve curve = ComputeTitration(in);
    // Before any soda: the acid alone, pH 2 (the curve's first point is just above 0 mL).
    EXPECT_NEAR(*PhAtVolume(in, curve, curve.points.front().V), 2, 1e-9);
    // [H3O+] of 5 mL of soda in 10 mL of acid: 0.01·5/15 mol/L.
    EXPECT_NEAR(*PhAtVolume(in, curve, 5), -std::log10(0.01 * 5 / 15), 1e-9);
    EXPECT_FALSE(PhAtVolume(in, curve, 30)); // beyond the burette
    EXPECT_FALSE(PhAtVolume(in, curve, -1));
    EXPECT_FALSE(PhAtVolume(in, curve, std::nan("")));
}

TEST(ParallelTangents, AgreeWithTheInflectionOnTheUsualPairs)
{
    const TitrationInputs cases[] = {
        Inputs(kHydrochloric, kSodiumHydroxide), Inputs(kSodiumHydroxide, kHydrochloric),
        Inputs(kEthanoic, kSodiumHydroxide),     Inputs(kAmmonia, kHydrochloric),
        Inputs(kPhosphoric, kSodiumHydroxide),   Inputs(kCarbonDioxide, kSodiumHydroxide),
        Inputs(kEthanoic, kAmmonia),             Inputs(kEthanoic, kSodiumHydroxide, 1e-5, 1e-5),
    };
    for (const TitrationInputs &in : cases) {
        SCOPED_TRACE(std::to_string(in.solute) + " by " + std::to_string(in.titrant));
        const TitrationCurve curve = ComputeTitration(in);
        const std::vector<EquivalencePoint> found = FindEquivalences(in, curve);
        ASSERT_FALSE(found.empty());
        const std::optional<TangentConstruction> t = ParallelTangents(in, curve, found.front());
        ASSERT_TRUE(t);
        EXPECT_NEAR(t->Vc, found.front().V, 0.1);
        // Both lines touch the curve, on either side of the jump, with the curve's own slope there.
        const TitrationBalance balance = *BalanceOf(in);
        for (const auto &[V, pH] : {std::pair{t->V1, t->pH1}, std::pair{t->V2, t->pH2}}) {
            EXPECT_NEAR(balance.VolumeAtPh(pH), V, 1e-9);
            const double dV = balance.VolumeAtPh(pH + 1e-4) - balance.VolumeAtPh(pH - 1e-4);
            EXPECT_NEAR(2e-4 / dV, t->slope, 1e-4 * std::abs(t->slope));
        }
        EXPECT_LT(std::min(t->pH1, t->pH2), found.front().pH);
        EXPECT_GT(std::max(t->pH1, t->pH2), found.front().pH);
        // The crossing lies on the curve and on the middle line.
        EXPECT_NEAR(balance.VolumeAtPh(t->pHc), t->Vc, 1e-9);
        EXPECT_NEAR(t->MiddleLine(t->Vc), t->pHc, 1e-6);
    }
    // No construction where a tangent would touch the first or last point of the curve: the jump
    // starts with it (an acid a thousand times more dilute than the soda) or ends with it.
    for (const TitrationInputs &in : {Inputs(kHydrochloric, kSodiumHydroxide, 1e-5, 0.01),
                                      Inputs(kHydrochloric, kSodiumHydroxide, 1e-4, 0.01),
                                      Inputs(kAmmonia, kHydrochloric, 1e-5, 0.01)}) {
        const TitrationCurve curve = ComputeTitration(in);
        const std::vector<EquivalencePoint> found = FindEquivalences(in, curve);
        ASSERT_FALSE(found.empty());
        EXPECT_FALSE(ParallelTangents(in, curve, found.front())) << in.solute << " at " << in.Cb;
    }
    // A symmetric jump: the construction gives the equivalence itself.
    const TitrationInputs strong = Inputs(kHydrochloric, kSodiumHydroxide);
    const TitrationCurve curve = ComputeTitration(strong);
    EXPECT_NEAR(ParallelTangents(strong, curve, FindEquivalences(strong, curve).front())->Vc, 10, 1e-3);
}

TEST(MarkTexts, TwoDecimalsWithADecimalComma)
{
    const std::pair<double, const char *> values[] = {
        {10, "10,00"}, {7.0, "7,00"}, {6.99995, "7,00"}, {8.224814, "8,22"}, {0.125, "0,12"},
        {-0.5, "-0,50"}, {-0.001, "0,00"}, {4.7546, "4,75"}, {12.4, "12,40"}, {1e20, "1E+20"},
    };
    for (const auto &[value, text] : values)
        EXPECT_EQ(TwoDecimals(value), text) << value;
    EXPECT_EQ(EquivalenceText({9.999994, 6.99995, 1}), "V_E = 10,00 mL ; pH_E = 7,00");
}

TEST(MarkTexts, HalfEquivalenceClaimsPkaOnlyWhereThePhReadAgrees)
{
    const struct {
        HalfEquivalencePoint point; // V, pH, pair, pKa
        const char *text;
    } cases[] = {
        {{5, 4.7546, 1, 4.75}, "pH = 4,75 (≈ pKa) ; pKa = 4,75"},
        {{5, 4.7049, 1, 4.75}, "pH = 4,70 (≈ pKa) ; pKa = 4,75"}, // 0,05 apart as shown: still agree
        {{5, 4.8049, 1, 4.75}, "pH = 4,80 (≈ pKa) ; pKa = 4,75"},
        {{5, 4.806, 1, 4.75}, "pH = 4,81 ; pKa = 4,75"},
        {{5, 2.72, 1, 2.16}, "pH = 2,72 ; pKa = 2,16"},     // phosphoric acid: too strong a first acidity
        {{5, 11.43, 3, 12.4}, "pH = 11,43 ; pKa = 12,40"}, // phosphate by hydrochloric acid
    };
    for (const auto &c : cases)
        EXPECT_EQ(HalfEquivalenceText(c.point), c.text) << c.point.pH;
}

} // namespace
