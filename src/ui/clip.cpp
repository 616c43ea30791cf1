/*
 * Cuts a segment to an axis-aligned rectangle by narrowing the range [t0, t1] of its parameter one
 * side at a time, then moving only the ends that were cut.
 */
#include "ui/clip.h"

#include <algorithm>
#include <cmath>

namespace num {

bool ClipSegment(double &x1, double &y1, double &x2, double &y2, double left, double top, double right,
                 double bottom)
{
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return false;
    // The segment is x1 + t dx for t in [0, 1]; each side cuts that interval.
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - left, right - x1, y1 - top, bottom - y1};
    double t0 = 0, t1 = 1;
    for (int i = 0; i < 4; ++i) {
        // A zero p means the segment runs parallel to that side, and it lies wholly outside when q
        // is negative.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        // For (−10,5)-(10,5) in [0,20]×[0,10], the left side gives t = −10/−20 = 0.5, so x1
        // becomes 0.
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const double sx = x1, sy = y1;
    if (t0 > 0) {
        x1 = sx + t0 * dx;
        y1 = sy + t0 * dy;
    }
    if (t1 < 1) {
        x2 = sx + t1 * dx;
        y2 = sy + t1 * dy;
    }
    return true;
}

} // namespace num
