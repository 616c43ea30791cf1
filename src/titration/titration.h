// The titration curve, computed exactly: for each pH of a regular grid, the balance of the mixture
// (conservation of matter, electroneutrality, equilibria) is solved in closed form for the volume
// poured. No iteration and no tolerance; the resolution is that of the pH grid. Plain C++, no Qt.
#pragma once

#include "titration/catalogue.h"

#include <array>
#include <optional>
#include <vector>

namespace titration {

constexpr int kPhSteps = 1120;              // N, points of the pH grid (pH 0 itself is not on it)
constexpr double kPhStep = 14.0 / kPhSteps; // pH units between grid points (0.0125)

// What the window accepts: a beaker of `solute` titrated by `titrant` from the burette. The
// defaults are the window's initial fields and selections.
struct TitrationInputs {
    int solute = 1;   // catalogue index of the beaker's species
    int titrant = 0;  // catalogue index of the burette's species
    double Cb = 0.01; // mol/L, concentration of the sample put in the beaker
    double Vp = 10;   // mL, volume sampled into the beaker
    double Vw = 0;    // mL, water added to the beaker
    double Ct = 0.01; // mol/L, concentration of the burette's solution
    double Vb = 25;   // mL, volume of the burette: the largest volume poured

    bool operator==(const TitrationInputs &) const = default; // the same inputs give the same curve
};

struct TitrationPoint {
    double V = 0;                   // mL poured, 0 <= V <= Vb
    double pH = 0;                  // a grid value i·kPhStep
    std::array<float, 5> percent{}; // [1..FormCount()] share of each form of the solute, tenths (10 = 100 %)
};

// Points in increasing pH order (so V decreases along the list when a base is in the beaker).
// Every stored value is finite.
struct TitrationCurve {
    std::vector<TitrationPoint> points;

    int pointCount() const { return static_cast<int>(points.size()); }
};

// The balance of the mixture for one set of inputs: the volume poured at which the mixture has a
// given [H3O+]. The curve samples it on the pH grid; the marks of the equivalences solve it between
// the grid points.
struct TitrationBalance {
    const CatalogueEntry *solute = nullptr;
    const CatalogueEntry *titrant = nullptr;
    double v0 = 0; // mL, the beaker before any titrant: sample and added water
    double c0 = 0; // mol/L, the solute's concentration there
    double Ct = 0; // mol/L, the titrant's concentration

    // Electroneutrality of the mixture at [H3O+] = h,
    //   h − Ke/h = (C0·V0·ns + Ct·V·nt)/(V0 + V),
    // solved for V (mL): V = −V0·A/B with A = h² − C0·ns·h − Ke, B = h² − Ct·nt·h − Ke. Not a
    // number where B = 0 (no volume reaches this pH, or every volume does). Not limited to the burette.
    double VolumeAtH(double h) const;
    double VolumeAtPh(double pH) const;
};

// The balance of these inputs; nullopt when an index lies outside the catalogue.
std::optional<TitrationBalance> BalanceOf(const TitrationInputs &inputs);

// The curve for these inputs, from the fixed catalogue. An index outside the catalogue gives an
// empty curve.
TitrationCurve ComputeTitration(const TitrationInputs &inputs);

} // namespace titration
