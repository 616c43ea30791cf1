/*
 * Computes the displacement of each mark on a rope that carries two waves sent in from opposite
 * ends, and turns a mark's position into a short vertical segment in drawing units. Changing the
 * mark total or the damping rate rebuilds the attenuation table that Displacement reads. The
 * current time and each vibrator's start time come from Reset, StartBoth and SwitchVibrator, so a
 * wave's term counts only from the moment its vibrator was switched on.
 */
#include "waves/superposition.h"

#include <algorithm>
#include <cmath>

namespace waves {

Superposition::Superposition(double scaleWidth, double scaleHeight)
    : ropeLeft_(scaleWidth / 22), unitsPerMetre_((scaleWidth - 2 * (scaleWidth / 22)) / ropeLength),
      ropeCentreY_(scaleHeight / 2)
{
    computeAttenuation();
}

void Superposition::SetMarkTotal(int count)
{
    markTotal_ = std::clamp(count, minMarkCount, maxMarkCount);
    computeAttenuation();
}

// Evenly spaced: mark 0 sits at 0 and mark N − 1 at ropeLength.
double Superposition::MarkAbscissa(int i) const { return ropeLength * i / (markTotal_ - 1); }

void Superposition::SetDampingRate(float rate)
{
    // NaN or infinite rates fall back to 0, so every attenuation becomes 1.
    dampingRate_ = std::isfinite(rate) ? std::clamp(rate, 0.0F, static_cast<float>(dampingMax)) : 0.0F;
    computeAttenuation();
}

void Superposition::computeAttenuation()
{
    // exp(-alpha·j/N) after j marks of travel, in single precision.
    attenuation_.fill(0);
    for (int j = 0; j < markTotal_; ++j)
        attenuation_[static_cast<std::size_t>(j)] =
            static_cast<float>(std::exp(-static_cast<double>(dampingRate_) * j / markTotal_));
}

void Superposition::SwitchVibrator(int k, bool on)
{
    vibratorOn_[index(k)] = on ? 1 : 0;
    // A wave counts from the moment its vibrator is switched on. Switching it off leaves its start
    // time as it was.
    if (on)
        startTime_[index(k)] = time;
}

void Superposition::Reset()
{
    time = 0;
    vibratorOn_ = {0, 0};
    startTime_ = {0, 0};
}

void Superposition::StartBoth()
{
    Reset();
    vibratorOn_ = {1, 1};
}

double Superposition::Deformation(double tau) const
{
    if (!std::isfinite(tau) || tau < 0)
        return 0;
    const double a = amplitude;
    const double t = period;
    // Written as !(t > 0) so that a NaN period also gives 0.
    if (!(t > 0))
        return 0;
    if (shapeKind == bellWave) {
        // A bell centred L/4 = 1.25 s after the start, of width parameter T/8.
        const double width = t / 8;
        const double u = tau - ropeLength / 4;
        return a * std::exp(-(u * u) / (width * width));
    }
    return a * std::sin(2 * twoWavePiValue * tau / t);
}

double Superposition::Displacement(int i) const
{
    // d = att(i)·s(t - t1 - x/v) + phase·att(N-1-i)·s(t - t2 - (L - x)/v), each term only while
    // its vibrator is on; the second wave is taken in single precision.
    if (i < 0 || i >= markTotal_)
        return 0;
    const double x = MarkAbscissa(i);
    const double t = time;
    double d = 0;
    if (vibratorOn_[0] != 0)
        d += attenuation(i) * Deformation(t - startTime_[0] - x / twoWaveSpeed);
    if (vibratorOn_[1] != 0) {
        // The second wave enters from the right end. It travels L − x and uses the mirrored
        // attenuation index N − 1 − i.
        const float s2 = static_cast<float>(Deformation(t - startTime_[1] - (ropeLength - x) / twoWaveSpeed));
        d += phaseFactor * attenuation(markTotal_ - 1 - i) * s2;
    }
    return d;
}

MarkPosition Superposition::Position(int i) const
{
    const double d = Displacement(i);
    if (transverse != 0)
        return {MarkAbscissa(i), d};
    // A longitudinal wave shifts the mark along the rope and leaves y at 0.
    return {d + MarkAbscissa(i), 0};
}

MarkSegment Superposition::SegmentOf(const MarkPosition &position) const
{
    MarkSegment s;
    // Drawing y grows downward, so a positive displacement lifts the segment. The segment is
    // vertical, markHeight tall and centred on the displaced point.
    s.y1 = (ropeCentreY_ - unitsPerMetre_ * position.y) - markHeight / 2.0;
    s.x1 = ropeLeft_ + unitsPerMetre_ * position.x;
    s.y2 = s.y1 + markHeight;
    s.x2 = s.x1;
    return s;
}

} // namespace waves
