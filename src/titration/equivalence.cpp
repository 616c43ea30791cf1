#include "titration/equivalence.h"

#include "titration/legend.h"
#include "ui/numbers.h"

#include <algorithm>
#include <cmath>

namespace titration {

namespace {

// Step of the differences taken on the balance V(pH), pH units. The balance is exact to a few
// units of the last digit, so at this step dV/dpH and d²V/dpH² keep about eight digits, while the
// error of the differences themselves (of order step²) stays far below that.
constexpr double kDifferenceStep = 1e-4;
constexpr int kBisections = 60; // halvings of a grid step: far below a double's resolution

// V(pH) and its first two derivatives at one pH, from the balance.
struct Shape {
    double V = 0;
    double dV = 0;  // dV/dpH, mL per pH unit
    double d2V = 0; // d²V/dpH²
    bool valid = false;

    // |dV/dpH| = 1/|dpH/dV|: small where the curve is steep.
    double Flatness() const { return std::abs(dV); }
    // d|dV/dpH|/dpH: negative below an inflection, positive above it.
    double FlatnessChange() const { return dV > 0 ? d2V : -d2V; }
    // Curvature of the curve drawn in (V, pH), mL and pH units.
    double Curvature() const { return std::abs(d2V) / std::pow(1 + dV * dV, 1.5); }
};

Shape ShapeAt(const TitrationBalance &balance, double pH)
{
    constexpr double h = kDifferenceStep;
    const double below = balance.VolumeAtPh(pH - h);
    const double at = balance.VolumeAtPh(pH);
    const double above = balance.VolumeAtPh(pH + h);
    Shape shape;
    shape.V = at;
    shape.dV = (above - below) / (2 * h);
    shape.d2V = (above - 2 * at + below) / (h * h);
    shape.valid = std::isfinite(shape.V) && std::isfinite(shape.dV) && std::isfinite(shape.d2V) && shape.dV != 0;
    return shape;
}

// The shape of the balance at every point of the curve.
struct Samples {
    std::vector<double> pH;
    std::vector<Shape> shape;

    // Neighbours on the pH grid: nothing lies between them on the curve.
    bool Adjacent(std::size_t i) const
    {
        return i + 1 < pH.size() && shape[i].valid && shape[i + 1].valid &&
               num::RoundToInteger((pH[i + 1] - pH[i]) / kPhStep) == 1;
    }
    // The largest flatness (gentlest slope) among the points first..last.
    double Flattest(std::size_t first, std::size_t last) const
    {
        double flattest = 0;
        for (std::size_t i = first; i <= last && i < shape.size(); ++i)
            if (shape[i].valid)
                flattest = std::max(flattest, shape[i].Flatness());
        return flattest;
    }
};

Samples Sample(const TitrationBalance &balance, const TitrationCurve &curve)
{
    Samples samples;
    samples.pH.reserve(curve.points.size());
    samples.shape.reserve(curve.points.size());
    for (const TitrationPoint &p : curve.points) {
        samples.pH.push_back(p.pH);
        samples.shape.push_back(ShapeAt(balance, p.pH));
    }
    return samples;
}

// The pH between a and b where f changes sign (f(a) and f(b) of opposite signs or zero).
template <typename F> double Bisect(double a, double b, F f)
{
    double fa = f(a);
    for (int i = 0; i < kBisections; ++i) {
        const double m = (a + b) / 2;
        if (m == a || m == b)
            break;
        const double fm = f(m);
        if ((fm < 0) == (fa < 0)) {
            a = m;
            fa = fm;
        } else {
            b = m;
        }
    }
    return (a + b) / 2;
}

struct Candidate {
    std::size_t bracket; // the inflection lies between samples bracket and bracket + 1
    EquivalencePoint point;
};

// Walks from the bracket of an inflection outward while the curve flattens; returns the last index
// reached (the gentlest point of that side, or the end of the curve). step is −1 or +1.
std::size_t FlatteningEnd(const Samples &samples, std::size_t start, int step)
{
    std::size_t i = start;
    while (true) {
        const std::size_t next = i + step;
        if (next >= samples.pH.size()) // also wraps below 0
            return i;
        if (!samples.Adjacent(std::min(i, next)) ||
            samples.shape[next].Flatness() < samples.shape[i].Flatness())
            return i;
        i = next;
    }
}

} // namespace

std::vector<EquivalencePoint> FindEquivalences(const TitrationInputs &inputs, const TitrationCurve &curve)
{
    const std::optional<TitrationBalance> balance = BalanceOf(inputs);
    if (!balance || curve.pointCount() < 3)
        return {};
    const Samples samples = Sample(*balance, curve);

    // An inflection of pH(V) is a minimum of |dV/dpH|: its change goes from negative to positive.
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i + 1 < samples.pH.size(); ++i) {
        if (!samples.Adjacent(i))
            continue;
        if (!(samples.shape[i].FlatnessChange() < 0 && samples.shape[i + 1].FlatnessChange() >= 0))
            continue;
        const double pH = Bisect(samples.pH[i], samples.pH[i + 1],
                                 [&](double p) { return ShapeAt(*balance, p).FlatnessChange(); });
        const Shape shape = ShapeAt(*balance, pH);
        if (!shape.valid)
            continue;
        candidates.push_back({i, {shape.V, pH, 1 / shape.Flatness()}});
    }

    // Keep the peaks that stand out: drop the weakest of those that do not, until all do (dropping
    // one merges the valleys on either side of it).
    const auto standing = [&](std::size_t k) {
        const std::size_t first = k == 0 ? 0 : candidates[k - 1].bracket + 1;
        const std::size_t last = k + 1 == candidates.size() ? samples.pH.size() - 1 : candidates[k + 1].bracket;
        const double flat = candidates[k].point.slope; // 1/flatness at the peak
        const double left = samples.Flattest(first, candidates[k].bracket);
        const double right = samples.Flattest(candidates[k].bracket + 1, last);
        return std::min(left, right) * flat;
    };
    while (!candidates.empty()) {
        std::size_t weakest = 0;
        for (std::size_t k = 1; k < candidates.size(); ++k)
            if (standing(k) < standing(weakest))
                weakest = k;
        if (standing(weakest) >= kEquivalenceProminence)
            break;
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(weakest));
    }

    std::vector<EquivalencePoint> points;
    for (const Candidate &c : candidates)
        points.push_back(c.point);
    return points;
}

std::optional<double> PhAtVolume(const TitrationInputs &inputs, const TitrationCurve &curve, double V)
{
    const std::optional<TitrationBalance> balance = BalanceOf(inputs);
    if (!balance || !std::isfinite(V))
        return std::nullopt;
    const auto &p = curve.points;
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (p[i].V == V)
            return p[i].pH;
        if (i + 1 < p.size() && (p[i].V - V) * (p[i + 1].V - V) < 0)
            return Bisect(p[i].pH, p[i + 1].pH, [&](double pH) { return balance->VolumeAtPh(pH) - V; });
    }
    return std::nullopt;
}

std::vector<HalfEquivalencePoint> FindHalfEquivalences(const TitrationInputs &inputs, const TitrationCurve &curve,
                                                       const std::vector<EquivalencePoint> &equivalences)
{
    const std::optional<TitrationBalance> balance = BalanceOf(inputs);
    if (!balance)
        return {};
    const CatalogueEntry &solute = *balance->solute;
    const CatalogueEntry &titrant = *balance->titrant;
    if (solute.IsStrong() || !titrant.IsStrong())
        return {};

    // Millilitres of titrant per proton exchanged by the whole sample.
    const double perProton = balance->c0 * balance->v0 / balance->Ct;
    // In the order of the volume poured (a base titrated by an acid meets them in decreasing pH).
    std::vector<EquivalencePoint> poured = equivalences;
    std::sort(poured.begin(), poured.end(), [](const auto &a, const auto &b) { return a.V < b.V; });
    std::vector<HalfEquivalencePoint> points;
    int previousProtons = 0;
    double previousV = 0;
    for (const EquivalencePoint &e : poured) {
        const double exchanged = e.V / perProton;
        const int protons = num::RoundToInteger(exchanged);
        if (protons < 1 || std::abs(exchanged - protons) > 0.25) {
            previousProtons = -1; // not an exchange of whole protons: no half-way point after it
            continue;
        }
        // A strong base takes the protons of the pairs above the form introduced, a strong acid
        // gives protons to the pairs below it.
        const int pair = titrant.kind == -1 ? solute.addedForm + protons : solute.addedForm - protons + 1;
        if (protons == previousProtons + 1 && pair >= 1 && pair <= solute.kind - 1) {
            const double V = (previousV + e.V) / 2;
            if (const std::optional<double> pH = PhAtVolume(inputs, curve, V))
                points.push_back({V, *pH, pair, PkaValue(solute, pair)});
        }
        previousProtons = protons;
        previousV = e.V;
    }
    return points;
}

std::optional<TangentConstruction> ParallelTangents(const TitrationInputs &inputs, const TitrationCurve &curve,
                                                    const EquivalencePoint &equivalence)
{
    const std::optional<TitrationBalance> balance = BalanceOf(inputs);
    if (!balance || curve.pointCount() < 3)
        return std::nullopt;
    const Samples samples = Sample(*balance, curve);
    // The samples on either side of the inflection.
    std::size_t below = 0;
    while (below + 1 < samples.pH.size() && samples.pH[below + 1] < equivalence.pH)
        ++below;
    if (below + 1 >= samples.pH.size() || samples.pH[below] >= equivalence.pH || !samples.Adjacent(below))
        return std::nullopt;
    const std::size_t above = below + 1;

    // On each side, the bend: the point of greatest curvature between the jump and where the curve
    // stops flattening (a buffer zone, the next jump or the end of the curve).
    const auto bend = [&](std::size_t from, int step) {
        const std::size_t end = FlatteningEnd(samples, from, step);
        std::size_t best = from;
        for (std::size_t i = from;; i += step) {
            if (samples.shape[i].Curvature() > samples.shape[best].Curvature())
                best = i;
            if (i == end)
                break;
        }
        return std::pair{best, end};
    };
    const auto [bendBelow, endBelow] = bend(below, -1);
    const auto [bendAbove, endAbove] = bend(above, +1);
    if (bendBelow == endBelow && bendBelow == below)
        return std::nullopt;
    if (bendAbove == endAbove && bendAbove == above)
        return std::nullopt;

    // One slope for both, the gentler of the two bends': the lines then reach out to where the curve
    // has turned on both sides, as a pupil draws them. The other side touches the curve beyond its
    // own bend; if it flattens no further than that within its reach, the steeper slope is taken.
    const auto touch = [&](std::size_t from, std::size_t end, int step, double flatness) -> std::optional<double> {
        if (samples.shape[from].Flatness() >= flatness)
            return samples.pH[from];
        for (std::size_t i = from; i != end;) {
            const std::size_t next = i + step;
            if (samples.shape[next].Flatness() >= flatness)
                return Bisect(samples.pH[i], samples.pH[next],
                              [&](double p) { return ShapeAt(*balance, p).Flatness() - flatness; });
            i = next;
        }
        return std::nullopt;
    };
    const double flatBelow = samples.shape[bendBelow].Flatness(), flatAbove = samples.shape[bendAbove].Flatness();
    std::optional<double> pH1, pH2;
    for (const double flatness : {std::max(flatBelow, flatAbove), std::min(flatBelow, flatAbove)}) {
        pH1 = touch(below, endBelow, -1, flatness);
        pH2 = touch(above, endAbove, +1, flatness);
        if (pH1 && pH2)
            break;
    }
    // A tangent that touches the curve on its first or last stretch finds no bend there: the jump
    // starts or ends with the curve (a burette far more concentrated than the beaker).
    if (!pH1 || !pH2 || *pH1 < samples.pH[1] || *pH2 > samples.pH[samples.pH.size() - 2])
        return std::nullopt;

    TangentConstruction c;
    const Shape first = ShapeAt(*balance, *pH1);
    const Shape second = ShapeAt(*balance, *pH2);
    if (!first.valid || !second.valid)
        return std::nullopt;
    c.slope = 1 / first.dV;
    c.V1 = first.V;
    c.pH1 = *pH1;
    c.V2 = second.V;
    c.pH2 = *pH2;
    // The middle line crosses the curve once between the two points of contact: the curve lies
    // under it at the first (it rises more steeply than the tangents after it) and over it at the
    // second.
    const auto gap = [&](double p) { return p - c.MiddleLine(balance->VolumeAtPh(p)); };
    if ((gap(c.pH1) < 0) == (gap(c.pH2) < 0))
        return std::nullopt;
    c.pHc = Bisect(c.pH1, c.pH2, gap);
    c.Vc = balance->VolumeAtPh(c.pHc);
    if (!std::isfinite(c.Vc))
        return std::nullopt;
    return c;
}

std::string TwoDecimals(double value)
{
    double rounded = num::RoundHalfEven(value, 2);
    if (rounded == 0)
        rounded = 0; // no "-0,00"
    std::string text = num::NumberToLocalText(rounded);
    if (text.find_first_of("EN") != std::string::npos) // a huge value in scientific form
        return text;
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos)
        return text + ",00";
    return text + std::string(2 - std::min<std::size_t>(2, text.size() - comma - 1), '0');
}

std::string EquivalenceText(const EquivalencePoint &point)
{
    return "V_E = " + TwoDecimals(point.V) + " mL ; pH_E = " + TwoDecimals(point.pH);
}

std::string HalfEquivalenceText(const HalfEquivalencePoint &point)
{
    // Compared as shown, two decimals each: the claim holds for the values a pupil reads.
    const bool agree = std::abs(num::RoundHalfEven(point.pH, 2) - point.pKa) <= kPhMatchesPka + 1e-9;
    return "pH = " + TwoDecimals(point.pH) + (agree ? " (≈ pKa)" : "") + " ; pKa = " + TwoDecimals(point.pKa);
}

} // namespace titration
