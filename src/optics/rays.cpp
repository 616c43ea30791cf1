#include "optics/rays.h"

#include <algorithm>
#include <cmath>

namespace optics {

namespace {
using P = RayRule::Point;
using S = RayRule::Slope;
using T = RayRule::Through;
using H = RayRule::Height;
} // namespace

// The parallel rays aim at their own height, the central ones at the optical centre, the focal ones
// and the marginal rays from B and C along their first line; the rays from A aim exactly at a rim.
// The small distances keep the first slope finite when the object lies above the point aimed at.
const std::array<RayRule, 12> kRayTable = {{
    {P::B, S::Horizontal, T::ObjectPoint, H::OfPoint, H::OfPoint, 1, 1e-7, true},
    {P::B, S::ToCentre, T::ObjectPoint, H::Zero, H::Zero, 1, 1e-7, true},
    {P::B, S::ToFocus, T::ObjectPoint, H::LineAtFirst, H::LineAtFirst, 1, 1e-7, false},
    {P::B, S::ToUpperRim, T::ObjectPoint, H::UpperRim, H::LineAtFirst, 3, 1e-6, false},
    {P::B, S::ToLowerRim, T::ObjectPoint, H::LowerRim, H::LineAtFirst, 3, 1e-7, false},
    {P::A, S::ToUpperRim, T::Aim, H::UpperRim, H::UpperRim, 2, 1e-6, false},
    {P::A, S::ToLowerRim, T::Aim, H::LowerRim, H::LowerRim, 2, 1e-7, false},
    {P::C, S::Horizontal, T::ObjectPoint, H::OfPoint, H::OfPoint, 4, 1e-7, true},
    {P::C, S::ToCentre, T::ObjectPoint, H::Zero, H::Zero, 4, 1e-7, true},
    {P::C, S::ToFocus, T::ObjectPoint, H::LineAtFirst, H::LineAtFirst, 4, 1e-7, false},
    {P::C, S::ToUpperRim, T::ObjectPoint, H::UpperRim, H::LineAtFirst, 5, 1e-6, false},
    {P::C, S::ToLowerRim, T::ObjectPoint, H::LowerRim, H::LineAtFirst, 5, 1e-7, false},
}};

RayRows RaysOf(RayFamily family)
{
    switch (family) {
    case RayFamily::ParallelB:
        return {0, 1, 4};
    case RayFamily::CentreB:
        return {1, 1, 2};
    case RayFamily::FocusB:
        return {2, 1, 3};
    case RayFamily::RimsB:
        return {3, 2, 5};
    case RayFamily::RimsA:
        return {5, 2, 1};
    case RayFamily::ParallelC:
        return {7, 1, 4};
    case RayFamily::CentreC:
        return {8, 1, 2};
    case RayFamily::FocusC:
        return {9, 1, 3};
    case RayFamily::RimsC:
        return {10, 2, 5};
    }
    return {};
}

bool FamilyDrawn(const BenchState &state, const RayChoices &choices, RayFamily family)
{
    const RayRows rows = RaysOf(family);
    if (!choices.box[rows.box] || state.objectPresent != 1 || state.chain.n < 1)
        return false;
    // A ray parallel to the axis from an object at infinity would never cross the bench.
    if ((family == RayFamily::ParallelB || family == RayFamily::ParallelC) && choices.objectAtInfinity)
        return false;
    return kRayTable[rows.first].from != RayRule::Point::C || state.centredObject == 1;
}

namespace {

bool Finite(double a, double b)
{
    return std::isfinite(a) && std::isfinite(b);
}

// Whether a ray at height h meets an element of radius R. A ray sent out parallel at a rim height
// (object in a focal plane) reaches the next element of the same radius at its rim give or take
// the rounding of the lens law: within a relative 1e-6 of the rim the ray meets it.
constexpr double kRimTolerance = 1e-6;
bool MeetsElement(double h, double R)
{
    return std::fabs(h) <= R + kRimTolerance * std::fabs(R);
}

// Traces rays on one bench into a list of segments.
class Tracer {
public:
    Tracer(const BenchState &state, const RayChoices &choices, std::vector<RaySegment> &out)
        : s_(state), c_(state.chain), choices_(choices), out_(out)
    {
    }

    void Trace(const RayRule &rule);

private:
    bool DrawRaySegment(RaySegment &segment);
    void AddArrow(const RaySegment &segment);
    RaySegment Segment(double X1, double Y1, double X2, double Y2, RaySegment::Kind kind) const
    {
        return {s_.Px(X1), s_.Py(Y1), s_.Px(X2), s_.Py(Y2), colour_, kind};
    }

    const BenchState &s_;
    const ImageChain &c_;
    const RayChoices &choices_;
    std::vector<RaySegment> &out_;
    Colour colour_ = 0;
};

void Tracer::Trace(const RayRule &rule)
{
    colour_ = s_.rayColours[rule.colour];
    const int n = c_.n;
    const double g1 = c_.sortedPosition[1];
    const double f1 = c_.sortedFocal[1];
    const double R1 = c_.sortedRadius[1];
    const double xA = s_.objectPosition;
    const double yP = rule.from == P::B ? s_.objectSize : rule.from == P::C ? -s_.objectSize : 0;
    const double eps = rule.epsilon;

    // The first line: its slope, then the point it passes through.
    // The small addend only stands in for a distance of zero (the object right above the point
    // aimed at): added to every distance, it would tilt the ray by a relative 1e-6 or so, and a
    // ray sent out parallel from a focal plane would then reach the next element just beyond
    // its rim and pass beside it.
    auto across = [eps](double distance) { return distance != 0 ? distance : eps; };
    double slope = 0;
    switch (rule.slope) {
    case S::Horizontal:
        slope = 0;
        break;
    case S::ToCentre:
        slope = yP / across(xA - g1);
        break;
    case S::ToFocus:
        slope = yP / across(xA - (g1 - f1));
        break;
    case S::ToUpperRim:
        slope = (yP - R1) / across(xA - g1);
        break;
    case S::ToLowerRim:
        slope = (yP + R1) / across(xA - g1);
        break;
    }
    double intercept = 0;
    auto heightAtFirst = [&](H h) {
        switch (h) {
        case H::OfPoint:
            return yP;
        case H::Zero:
            return 0.0;
        case H::LineAtFirst:
            return intercept + slope * g1;
        case H::UpperRim:
            return R1;
        case H::LowerRim:
            return -R1;
        }
        return 0.0;
    };
    // The rays from A run through their rim exactly; the others through their object point.
    intercept = rule.through == T::Aim ? heightAtFirst(rule.aim) - g1 * slope : yP - xA * slope;
    if (!Finite(slope, intercept))
        return;

    // From the object when it lies before the first element, else from the left edge.
    RaySegment first = Segment(xA, yP, g1, heightAtFirst(rule.aim), RaySegment::Kind::Propagation);
    if (!(s_.raysFromObject == 1 && xA < g1 && !choices_.objectAtInfinity)) {
        first.x1 = 0;
        first.y1 = s_.Py(intercept + slope * s_.xMin);
    }
    DrawRaySegment(first);

    // An object after the first element: the rays converge towards it, shown dotted from where the
    // first segment ended.
    if (choices_.virtualObject && xA > g1) {
        RaySegment toObject{first.x2, first.y2, s_.Px(xA), s_.Py(yP), colour_, RaySegment::Kind::Extension};
        DrawRaySegment(toObject);
    }

    // Through the elements. At each element the ray meets, the thin-lens law turns it:
    //   slope' = slope - h / f'.
    // A ray that came through the previous image leaves towards the next one, as in the classical
    // construction; a ray that passed beside an earlier element is turned where it really meets
    // this one. A lens of focal length 0 stops the rays that meet it.
    std::array<double, kSlotCount + 2> h{};
    std::array<double, kSlotCount + 1> slopeAfter{}, interceptAfter{};
    h[1] = heightAtFirst(rule.firstHeight);
    int reach = std::isfinite(h[1]) ? 1 : 0; // heights h[1..reach] are known and finite
    for (int i = 1; i <= n && reach == i; ++i) {
        const double g = c_.sortedPosition[i];
        if (MeetsElement(h[i], c_.sortedRadius[i])) {
            if (c_.sortedFocal[i] == 0)
                break;
            slope -= h[i] / c_.sortedFocal[i];
            intercept = h[i] - g * slope;
        }
        slopeAfter[i] = slope;
        interceptAfter[i] = intercept;
        h[i + 1] = intercept + slope * c_.sortedPosition[i + 1];
        if (Finite(slope, intercept) && std::isfinite(h[i + 1]))
            reach = i + 1;
    }

    const int last = std::min(s_.stepCount, reach - 1);
    for (int i = 1; i <= last; ++i) {
        const double g = c_.sortedPosition[i];
        RaySegment segment =
            Segment(g, h[i], c_.sortedPosition[i + 1], h[i + 1], RaySegment::Kind::Propagation);
        DrawRaySegment(segment);
        // Back from the element, dotted, to the virtual image it forms: the ray's own line, which
        // passes through the image point whenever the ray comes from the object point.
        const double w = c_.imagePosition[i];
        const double R = c_.sortedRadius[i];
        const bool meets = rule.strictExtension ? std::fabs(h[i]) < R : MeetsElement(h[i], R);
        if (choices_.virtualImages && w < g && meets) {
            RaySegment back =
                Segment(g, h[i], w, interceptAfter[i] + slopeAfter[i] * w, RaySegment::Kind::Extension);
            DrawRaySegment(back);
        }
    }
}

// The one segment drawer: cuts a segment at the screen (or the right edge), refuses absurd ones
// and adds the propagation arrow to a solid one. The caller sees the end point as cut.
bool Tracer::DrawRaySegment(RaySegment &g)
{
    if (!std::isfinite(g.x1) || !std::isfinite(g.y1) || !std::isfinite(g.x2) || !std::isfinite(g.y2))
        return false;
    // Light runs to the right: a propagation segment running back leftwards (an element beyond the
    // right edge) is never drawn.
    if (g.kind == RaySegment::Kind::Propagation && g.x2 < g.x1)
        return false;
    const double S = s_.screenPixelX;
    const double xLimit = 1000 * s_.kx;
    const double yLimit = 1000 * s_.ky;
    bool drawn = false;
    if (g.x1 < S && g.x1 != g.x2) {
        const double slope = (g.y1 - g.y2) / (g.x1 - g.x2);
        if (g.x2 > S) {
            // The ray stops on the screen, or at the right edge when there is none.
            g.y2 = g.y1 + (S - g.x1) * slope;
            g.x2 = S;
        }
        drawn = std::fabs(slope) <= 10 && std::fabs(g.y1) <= yLimit && std::fabs(g.y2) <= yLimit &&
                std::fabs(g.x1) <= xLimit && std::fabs(g.x2) <= xLimit;
    } else if (choices_.screenPlaced && S < s_.Px(s_.objectPosition) && s_.raysFromObject == 1 &&
               s_.objectPosition < c_.sortedPosition[1] && g.x1 != g.x2) {
        // A screen behind the object stops nothing.
        const double slope = (g.y1 - g.y2) / (g.x1 - g.x2);
        drawn = std::fabs(slope) < 10 && std::fabs(g.y1) < yLimit && std::fabs(g.y2) < yLimit &&
                std::fabs(g.x1) < xLimit && std::fabs(g.x2) < xLimit;
    }
    if (!drawn || !std::isfinite(g.y2))
        return false;
    out_.push_back(g);
    if (!g.Dotted() && s_.showArrows == 1)
        AddArrow(g);
    return true;
}

// Two barbs at the middle of the segment, opening backwards by 0.5 rad on each side, so that the
// head points from (x1, y1) towards (x2, y2).
void Tracer::AddArrow(const RaySegment &g)
{
    const double mx = (g.x1 + g.x2) / 2;
    const double my = (g.y1 + g.y2) / 2;
    const double theta = std::atan((my - g.y1) / (mx - g.x1 + 1e-6));
    const double s = mx >= g.x1 ? -kBarbLength : kBarbLength;
    for (const double side : {0.5, -0.5})
        out_.push_back({mx, my, mx + s * std::cos(theta + side), my + s * std::sin(theta + side), g.colour,
                        RaySegment::Kind::Barb});
}

} // namespace

void TraceRayFamily(const BenchState &state, const RayChoices &choices, RayFamily family,
                    std::vector<RaySegment> &out)
{
    if (!FamilyDrawn(state, choices, family))
        return;
    Tracer tracer(state, choices, out);
    const RayRows rows = RaysOf(family);
    for (int k = 0; k < rows.count; ++k)
        tracer.Trace(kRayTable[rows.first + k]);
}

void TraceAllRays(const BenchState &state, const RayChoices &choices, std::vector<RaySegment> &out)
{
    for (RayFamily family : kFamiliesOfB)
        TraceRayFamily(state, choices, family, out);
    for (RayFamily family : kFamiliesOfC)
        TraceRayFamily(state, choices, family, out);
}

} // namespace optics
