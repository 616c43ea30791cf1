#include "sinusoids/sinesum.h"

#include <cmath>

#include "ui/numbers.h"

namespace sinusoids {

double SineSum::AmplitudeOfScroll(int value, int max) { return 1 - static_cast<double>(value) / max * 2; }

int SineSum::ScrollOfAmplitude(double amplitude, int max) { return num::RoundToInteger(max * (1 - amplitude) / 2); }

double SineSum::BoardScaleOfScroll(int value, int max) { return static_cast<double>(max - value) / max / 2; }

float SineSum::Sine(int k, double tau) const
{
    return static_cast<float>(sineAmplitude[k] * std::sin(k * omega * tau));
}

double SineSum::Sample(double tau)
{
    double sum = 0;
    for (int k = 1; k <= sineCount; ++k) {
        sineValue[k] = Sine(k, tau);
        sum += sineValue[k];
    }
    return sum;
}

double SineSum::BarHeight(double amplitude) { return barHalfHeight * std::fabs(amplitude); }

double SineSum::BarTop(double amplitude)
{
    const double sign = amplitude > 0 ? 1 : amplitude < 0 ? -1 : 0;
    return barZero - (0.5 * sign + 0.5) * BarHeight(amplitude);
}

double SineSum::ReadoutTime(double x, double width)
{
    return num::RoundHalfEven(boardPeriods * basePeriod * x / width, 2);
}

} // namespace sinusoids
