// Geometry shared by the gravitation windows: the eccentricity of a conic from its square, and the
// arrows drawn for forces and velocities. Plain C++, no Qt.
#pragma once

#include <cmath>

namespace earth {

// e from e² = 1 + 2 E C² / GM². For a launch perpendicular to the radius e² = (r v² / GM - 1)², never
// negative, but the rounding of the sum makes an exactly circular launch give a tiny negative value:
// held at 0 so that the orbit stays a circle instead of turning into NaN.
inline double EccentricityOf(double eSquared) { return std::sqrt(std::fmax(eSquared, 0.0)); }

struct Segment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// An arrow on the screen (y downwards): its shaft from the tail to the head, and two barbs from the
// head, each 1/barbDivisor of the shaft's length and 0.5 rad off it.
struct Arrow {
    Segment shaft, barb1, barb2;
};

inline Arrow ArrowFigure(double xt, double yt, double xh, double yh, double barbDivisor)
{
    const double length = std::hypot(xh - xt, yh - yt);
    // The small addend keeps a vertical arrow finite; s turns the barbs back towards the tail.
    const double alpha = std::atan((yh - yt) / ((xh - xt) + 0.000001));
    const double s = xh - xt >= 0 ? -1 : 1;
    Arrow arrow;
    arrow.shaft = {xt, yt, xh, yh};
    arrow.barb1 = {xh, yh, xh + s * length * std::cos(alpha + 0.5) / barbDivisor,
                   yh + s * length * std::sin(alpha + 0.5) / barbDivisor};
    arrow.barb2 = {xh, yh, xh + s * length * std::cos(alpha - 0.5) / barbDivisor,
                   yh + s * length * std::sin(alpha - 0.5) / barbDivisor};
    return arrow;
}

inline bool IsFinite(const Segment &s)
{
    return std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) && std::isfinite(s.y2);
}

inline bool IsFinite(const Arrow &a) { return IsFinite(a.shaft) && IsFinite(a.barb1) && IsFinite(a.barb2); }

} // namespace earth
