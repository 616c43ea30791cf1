// The changes the controls make to the bench: the "+" and "-" buttons stepped by the precision,
// with the limits of the eye, and the values typed in the fields read by "VALIDATION". Every
// change keeps the bench drawable and its diagram file readable: no length beyond a million
// metres is taken from a field, the bench keeps a width, and the vertical scale stays within a
// million times either way of its default.
#pragma once

#include <array>
#include <optional>

#include "optics/bench.h"

namespace optics {

constexpr double kLengthLimit = 1e6; // m, the largest length taken from a field or a radius "+"
constexpr double kZoomReach = 1e6;   // the vertical scale stays within this factor of its default

// A length a field may give: a number no farther than kLengthLimit from 0.
bool AcceptedLength(double value);

// The vertical scale of a reset bench, px per m.
double DefaultVerticalScale(const BenchState &state);

// sign -1 for "-", +1 for "+".
// The focal length of a slot by one step; then the crystalline lens is kept between half the
// retina distance and the retina distance, whichever slot was changed.
void StepFocalLength(BenchState &state, int slot, int sign);
void StepAbscissa(BenchState &state, int slot, int sign);
// The radius times 0.9 (never below 0) or 1.1 (ignored beyond kLengthLimit).
void ScaleRadius(BenchState &state, int slot, int sign);
// The retina distance by one step, in single precision; a "-" that would make it negative is undone.
void StepRetinaDistance(BenchState &state, int sign);
void StepObjectSize(BenchState &state, int sign);
void StepObjectPosition(BenchState &state, int sign);
// The screen by one step, and its pixel abscissa with it.
void StepScreen(BenchState &state, int sign);
// The vertical scale times 0.9 or 1.1, ignored when it would leave its range.
void ZoomVertical(BenchState &state, int sign);
// The object at infinity tilted by 10 m of height at 1000 m: the inclination moves by 0.01.
void TiltObject(BenchState &state, int sign);

// The fields "VALIDATION" reads: a value for each field that is enabled, none for the others.
struct TypedValues {
    std::array<std::optional<double>, kSlotCount + 1> focalLength{}, abscissa{}, radius{}; // [1..3]
    std::optional<double> retinaDistance;
    std::optional<double> objectSize, objectPosition;
    std::optional<double> xMin, xMax;
    std::optional<double> screenPosition;
};

// Applies the typed values in the order of the fields. A value that is not an accepted length
// keeps the previous one (the field is then rewritten by the refresh), and so do limits that
// would leave the bench without width, reversed, or equal once rounded as a diagram file keeps
// them. A typed crystalline focal length at or beyond the retina distance becomes that distance.
void ValidateTypedValues(BenchState &state, const TypedValues &typed);

} // namespace optics
