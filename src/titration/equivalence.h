// What a pupil reads on a titration curve: the equivalence points (where dpH/dV peaks), the
// half-equivalence points of a weak species titrated by a strong one (where pH ≈ pKa), and the
// construction of the parallel tangents. The curve is exact, so these points are solved for on the
// closed-form balance between the grid points, not read off the grid. Plain C++, no Qt.
#pragma once

#include "titration/titration.h"

#include <optional>
#include <string>
#include <vector>

namespace titration {

// A point where |dpH/dV| has a local maximum that stands out of the curve: an inflection.
struct EquivalencePoint {
    double V = 0;     // mL
    double pH = 0;
    double slope = 0; // |dpH/dV| there, pH units per mL
};

// Every equivalence that the curve crosses, in the curve's order (increasing pH). A peak counts
// when its slope is at least kEquivalenceProminence times the gentlest slope between it and each of
// its neighbouring peaks (or the ends of the curve): a jump that a pupil sees as one. `curve` is
// ComputeTitration(inputs).
constexpr double kEquivalenceProminence = 3;
std::vector<EquivalencePoint> FindEquivalences(const TitrationInputs &inputs, const TitrationCurve &curve);

// The half-equivalence of one exchange of a weak solute with a strong titrant: halfway in volume
// between the previous equivalence (or 0 mL) and this one, where the pair's acid and base are in
// equal amounts and pH ≈ pKa when the approximation holds.
struct HalfEquivalencePoint {
    double V = 0;  // mL
    double pH = 0; // of the exact curve at V
    int pair = 0;  // n of the pair's constant Ka_n
    double pKa = 0; // of that pair, as the legend shows it
};

// For a weak solute (kind 2 to 4) titrated by a strong acid or base only: one point per
// equivalence that exchanges one more proton than the previous one shown (the first from 0 mL).
std::vector<HalfEquivalencePoint> FindHalfEquivalences(const TitrationInputs &inputs, const TitrationCurve &curve,
                                                       const std::vector<EquivalencePoint> &equivalences);

// The pH of the exact curve at a volume poured, solved between the curve's points; nullopt outside
// the curve.
std::optional<double> PhAtVolume(const TitrationInputs &inputs, const TitrationCurve &curve, double V);

// The parallel-tangents construction around one equivalence, as a pupil draws it: two tangents of
// the same slope on either side of the jump, touching the curve at its bends, the line halfway
// between them, and where that line crosses the curve.
struct TangentConstruction {
    double slope = 0;         // pH per mL, signed: negative for a falling curve
    double V1 = 0, pH1 = 0;   // where the tangent before the jump touches the curve
    double V2 = 0, pH2 = 0;   // where the tangent after the jump touches it
    double Vc = 0, pHc = 0;   // crossing of the middle line with the curve

    // The three lines as pH = f(V).
    double FirstTangent(double V) const { return pH1 + slope * (V - V1); }
    double SecondTangent(double V) const { return pH2 + slope * (V - V2); }
    double MiddleLine(double V) const { return (FirstTangent(V) + SecondTangent(V)) / 2; }
};

// The construction around `equivalence` (one of FindEquivalences), or nullopt when the curve has no
// bend on one side of the jump where a tangent of the same slope touches it (also when the jump
// starts or ends with the curve, so that a tangent would touch its first or last stretch).
std::optional<TangentConstruction> ParallelTangents(const TitrationInputs &inputs, const TitrationCurve &curve,
                                                    const EquivalencePoint &equivalence);

// A value with two decimals, a decimal comma and no leading blank, as the marks show it: "10,00",
// "7,00", "-0,50". Rounded half to even.
std::string TwoDecimals(double value);

// "V_E = 10,00 mL ; pH_E = 7,00"
std::string EquivalenceText(const EquivalencePoint &point);
// "pH = 4,76 (≈ pKa) ; pKa = 4,75" when the pH read agrees with the pKa within kPhMatchesPka,
// "pH = 11,43 ; pKa = 12,40" otherwise (where the approximation does not hold: a dilute or a very
// weak species).
constexpr double kPhMatchesPka = 0.05;
std::string HalfEquivalenceText(const HalfEquivalencePoint &point);

} // namespace titration
