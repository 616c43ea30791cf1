#include "titration/plotdrawing.h"

#include <algorithm>

#include "ui/surface.h"

namespace titration {

namespace {

// Pixels kept beyond each edge: more than half the widest pen of the plots, so that cutting a
// segment there never changes a visible pixel of it.
constexpr double kMargin = 8;

struct Box {
    double left, top, right, bottom;
    bool Contains(double x, double y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

Box Neighbourhood(const ui::Surface &surface)
{
    return {-kMargin, -kMargin, surface.ScaleWidth() + kMargin, surface.ScaleHeight() + kMargin};
}

// Liang–Barsky: the part of P(t) = P1 + t·(P2 − P1), 0 ≤ t ≤ 1, inside the box, as [t0, t1].
bool ClipToBox(const Box &box, double x1, double y1, double dx, double dy, double &t0, double &t1)
{
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - box.left, box.right - x1, y1 - box.top, box.bottom - y1};
    t0 = 0;
    t1 = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

} // namespace

void PlotPoint(ui::Surface &surface, double x, double y)
{
    if (Neighbourhood(surface).Contains(x, y))
        surface.PSet(x, y);
}

void PlotSegment(ui::Surface &surface, double x1, double y1, double x2, double y2)
{
    const Box box = Neighbourhood(surface);
    if (box.Contains(x1, y1) && box.Contains(x2, y2)) {
        surface.Line(x1, y1, x2, y2);
        return;
    }
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    double t0 = 0, t1 = 1;
    if (!ClipToBox(box, x1, y1, dx, dy, t0, t1))
        return;
    surface.Line(x1 + t0 * dx, y1 + t0 * dy, x1 + t1 * dx, y1 + t1 * dy);
}

} // namespace titration
