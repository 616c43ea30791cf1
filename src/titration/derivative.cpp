/*
 * Takes central differences of pH over volume at each interior curve point and records the
 * steepest slope; maximum stays 0 when no slope survives.
 */
#include "titration/derivative.h"

#include <cmath>

namespace titration {

Derivative ComputeDerivative(const TitrationCurve &curve)
{
    Derivative result;
    const auto &p = curve.points;
    // Fewer than three points give no slopes.
    for (int i = 1; i + 1 < curve.pointCount(); ++i) {
        const double dV = p[i + 1].V - p[i - 1].V;
        if (dV == 0)
            continue;
        const double slope = std::abs((p[i + 1].pH - p[i - 1].pH) / dV);
        if (!std::isfinite(slope))
            continue;
        result.points.push_back({i, p[i].V, slope});
        if (slope > result.maximum)
            result.maximum = slope;
    }
    return result;
}

} // namespace titration
