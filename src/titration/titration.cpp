#include "titration/titration.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

double TitrationBalance::VolumeAtH(double h) const
{
    const double ns = ProtonsReleased(*solute, h);
    const double nt = ProtonsReleased(*titrant, h);
    const double a = h * h - c0 * ns * h - Ke;
    const double b = h * h - Ct * nt * h - Ke;
    if (b == 0)
        return std::numeric_limits<double>::quiet_NaN();
    return -v0 * a / b;
}

double TitrationBalance::VolumeAtPh(double pH) const
{
    return VolumeAtH(std::pow(10.0, -pH));
}

std::optional<TitrationBalance> BalanceOf(const TitrationInputs &in)
{
    if (!InCatalogue(in.solute) || !InCatalogue(in.titrant))
        return std::nullopt;
    TitrationBalance balance;
    balance.solute = &Catalogue()[in.solute];
    balance.titrant = &Catalogue()[in.titrant];
    // The beaker before any titrant: the sample diluted by the added water.
    balance.v0 = in.Vp + in.Vw;
    balance.c0 = in.Cb * in.Vp / balance.v0;
    balance.Ct = in.Ct;
    return balance;
}

TitrationCurve ComputeTitration(const TitrationInputs &in)
{
    TitrationCurve curve;
    const std::optional<TitrationBalance> balance = BalanceOf(in);
    if (!balance)
        return curve;
    curve.points.reserve(kPhSteps);

    for (int i = 1; i <= kPhSteps; ++i) {
        const double pH = i * kPhStep;
        const double h = std::pow(10.0, -pH); // mol/L
        // B = 0 gives no number, and NaN inputs fail the same finiteness test: no point to draw.
        const double v = balance->VolumeAtH(h);
        if (!std::isfinite(v) || v < 0 || v > in.Vb)
            continue;
        TitrationPoint point{v, pH, FormPercents(*balance->solute, h, balance->c0)};
        // A strong solute's shares are relative to C0: with nothing in the beaker they are not numbers.
        if (!AllFinite(point.percent))
            continue;
        curve.points.push_back(point);
    }
    return curve;
}

} // namespace titration
