#include "titration/titration.h"

#include <algorithm>
#include <cmath>

namespace titration {

namespace {

bool InCatalogue(int index)
{
    return index >= 0 && index < kCatalogueSize;
}

bool AllFinite(const std::array<float, 5> &values)
{
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

} // namespace

TitrationCurve ComputeTitration(const TitrationInputs &in)
{
    TitrationCurve curve;
    if (!InCatalogue(in.solute) || !InCatalogue(in.titrant))
        return curve;
    const CatalogueEntry &solute = Catalogue()[in.solute];
    const CatalogueEntry &titrant = Catalogue()[in.titrant];

    // The beaker before any titrant: the sample diluted by the added water.
    const double v0 = in.Vp + in.Vw;      // mL
    const double c0 = in.Cb * in.Vp / v0; // mol/L
    curve.points.reserve(kPhSteps);

    for (int i = 1; i <= kPhSteps; ++i) {
        const double pH = i * kPhStep;
        const double h = std::pow(10.0, -pH); // mol/L
        const double ns = ProtonsReleased(solute, h);
        const double nt = ProtonsReleased(titrant, h);
        // Electroneutrality of the mixture at this pH,
        //   h − Ke/h = (C0·V0·ns + Ct·V·nt)/(V0 + V),
        // solved for V:  V = −V0·A/B  with  A = h² − C0·ns·h − Ke,  B = h² − Ct·nt·h − Ke.
        const double a = h * h - c0 * ns * h - Ke;
        const double b = h * h - in.Ct * nt * h - Ke;
        // B = 0: no volume reaches this pH (and with A = 0 as well, every volume does); either way
        // there is no point to draw. NaN inputs fail the finiteness test below.
        if (b == 0)
            continue;
        const double v = -v0 * a / b;
        if (!std::isfinite(v) || v < 0 || v > in.Vb)
            continue;
        TitrationPoint point{v, pH, FormPercents(solute, h, c0)};
        // A strong solute's shares are relative to C0: with nothing in the beaker they are not numbers.
        if (!AllFinite(point.percent))
            continue;
        curve.points.push_back(point);
    }
    return curve;
}

} // namespace titration
