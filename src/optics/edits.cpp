/*
 * Applies the bench's button clicks and typed field values to a BenchState. Each "+" or "-" moves
 * one value by the precision step, and some steps then pull a value back into range: the eye's
 * focal length, the retina distance, the radius and the vertical scale. ValidateTypedValues takes
 * each typed value only when AcceptedLength allows it. It sets the limits and kx before the
 * screen, so screenPixelX is always worked out with the current kx and xMin.
 */
#include "optics/edits.h"

#include <cmath>
#include <limits>

namespace optics {

bool AcceptedLength(double value)
{
    return std::isfinite(value) && std::fabs(value) <= kLengthLimit;
}

double DefaultVerticalScale(const BenchState &state)
{
    return state.SH / 0.4;
}

namespace {

// The crystalline lens after a focal-length button: relaxed at most (f'3 = retina distance), and
// more than half the retina distance. One step back brings it in.
void KeepEyeAfterPlus(BenchState &state)
{
    BenchElement &eye = state.element[kEyeSlot];
    // Only one step is undone, which brings the lens back only if it was in range before the
    // click.
    if (eye.focalLength > state.retinaDistance)
        eye.focalLength -= state.step;
}

void KeepEyeAfterMinus(BenchState &state)
{
    BenchElement &eye = state.element[kEyeSlot];
    if (eye.focalLength <= state.retinaDistance / 2.0)
        eye.focalLength += state.step;
}

} // namespace

void StepFocalLength(BenchState &state, int slot, int sign)
{
    state.element[slot].focalLength += sign * state.step;
    // The eye is checked whichever slot moved; a sign of 0 takes the minus check.
    if (sign > 0)
        KeepEyeAfterPlus(state);
    else
        KeepEyeAfterMinus(state);
}

void StepAbscissa(BenchState &state, int slot, int sign)
{
    state.element[slot].abscissa += sign * state.step;
}

void ScaleRadius(BenchState &state, int slot, int sign)
{
    double &radius = state.element[slot].radius;
    if (sign < 0) {
        radius *= 0.9;
        // Multiplying by 0.9 never changes the sign, so this only catches a radius that was
        // already negative.
        if (radius <= 0)
            radius = 0;
    } else if (std::fabs(radius * 1.1) <= kLengthLimit) {
        radius *= 1.1;
    }
}

void StepRetinaDistance(BenchState &state, int sign)
{
    const double moved = state.retinaDistance + sign * state.step;
    // A NaN fails this comparison too, and the bound keeps the float cast from overflowing.
    if (!(std::fabs(moved) <= std::numeric_limits<float>::max()))
        return;
    state.retinaDistance = static_cast<float>(moved);
    if (sign < 0 && state.retinaDistance < 0)
        state.retinaDistance = static_cast<float>(state.retinaDistance + state.step);
}

void StepObjectSize(BenchState &state, int sign)
{
    state.objectSize += sign * state.step;
}

void StepObjectPosition(BenchState &state, int sign)
{
    state.objectPosition += sign * state.step;
}

void StepScreen(BenchState &state, int sign)
{
    state.screenPosition += sign * state.step;
    state.screenPixelX = state.kx * (state.screenPosition - state.xMin);
}

void ZoomVertical(BenchState &state, int sign)
{
    const double scaled = state.ky * (sign < 0 ? 0.9 : 1.1);
    const double lowest = DefaultVerticalScale(state) / kZoomReach;
    const double highest = DefaultVerticalScale(state) * kZoomReach;
    // A click that would leave the range, or go farther out of it (a scale from a file), is ignored.
    if ((scaled > highest && scaled > state.ky) || (scaled < lowest && scaled < state.ky))
        return;
    state.ky = scaled;
}

void TiltObject(BenchState &state, int sign)
{
    state.objectSize += sign * kInfinity / 100;
    const double q = -state.objectSize / state.objectPosition;
    // An object position of 0 gives an infinite or NaN quotient, and the inclination then stays as
    // it was.
    if (std::isfinite(q) && std::fabs(q) <= std::numeric_limits<float>::max())
        state.inclination = static_cast<float>(q);
}

namespace {

void Take(double &target, const std::optional<double> &typed)
{
    if (typed && AcceptedLength(*typed))
        target = *typed;
}

// Limits a bench can have: a width that is a number, xMin before xMax, and still apart once each
// is rounded to single precision as a diagram file keeps them.
bool UsableLimits(double xMin, double xMax)
{
    // The limits 1.0 and 1.00000001 differ as doubles but are equal as floats, so they are
    // refused.
    return xMin < xMax && std::isfinite(xMax - xMin) && static_cast<float>(xMin) < static_cast<float>(xMax);
}

} // namespace

void ValidateTypedValues(BenchState &state, const TypedValues &typed)
{
    for (int i = 1; i <= kSlotCount; ++i) {
        BenchElement &e = state.element[i];
        Take(e.focalLength, typed.focalLength[i]);
        Take(e.abscissa, typed.abscissa[i]);
        Take(e.radius, typed.radius[i]);
    }
    if (typed.retinaDistance && AcceptedLength(*typed.retinaDistance))
        state.retinaDistance = static_cast<float>(*typed.retinaDistance);
    BenchElement &eye = state.element[kEyeSlot];
    if (eye.focalLength >= state.retinaDistance)
        eye.focalLength = state.retinaDistance;

    Take(state.objectSize, typed.objectSize);
    Take(state.objectPosition, typed.objectPosition);

    if (typed.xMin || typed.xMax) {
        double xMax = state.xMax;
        // Both limits are copied to locals first, so the pair is judged together and is taken or
        // kept as a whole.
        double xMin = state.xMin;
        Take(xMax, typed.xMax);
        Take(xMin, typed.xMin);
        if (UsableLimits(xMin, xMax)) {
            state.xMax = xMax;
            state.xMin = xMin;
            state.kx = state.SW / (state.xMax - state.xMin);
        }
    }
    if (typed.screenPosition) {
        Take(state.screenPosition, typed.screenPosition);
        state.screenPixelX = state.kx * (state.screenPosition - state.xMin);
    }
}

} // namespace optics
