// |dpH/dV| along a titration curve, for the derivative plot and the exported table. Plain C++, no Qt.
#pragma once

#include "titration/titration.h"

#include <vector>

namespace titration {

struct DerivativePoint {
    int index = 0;    // position of the point in the curve's list (from 0)
    double V = 0;     // mL, volume of that point
    double slope = 0; // |dpH/dV| there, pH units per mL
};

struct Derivative {
    std::vector<DerivativePoint> points; // in the curve's order
    double maximum = 0;                  // largest slope, 0 when there is none

    // The plot scales the steepest point to half its height, which needs a slope above 0.
    bool Drawable() const { return maximum > 0; }
};

// Central differences over the stored order, for every point that has a neighbour on each side:
//   d_i = |(pH_{i+1} − pH_{i−1}) / (V_{i+1} − V_{i−1})|
// A point whose two neighbours have the same volume has no slope and is left out, as is any slope
// too large for a double.
Derivative ComputeDerivative(const TitrationCurve &curve);

} // namespace titration
