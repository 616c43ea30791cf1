/*
 * Converts between scroll bar positions and the amplitudes or board scale, evaluates the seven
 * single-precision sinusoids and their sum, places the amplitude bars and builds the copied
 * tables. Sample writes each component into sineValue as it sums, so a caller can plot the seven
 * values right after; Sum gives the same total and leaves the model untouched. The table builders
 * read the model only through its const methods and fields.
 */
#include "sinusoids/sinesum.h"

#include <cmath>
#include <string>

#include "ui/numbers.h"

namespace sinusoids {

// Value 0 gives 1, value 25 of 50 gives 0, value 50 gives -1.
double SineSum::AmplitudeOfScroll(int value, int max) { return 1 - static_cast<double>(value) / max * 2; }

// The inverse of AmplitudeOfScroll, rounded: with max 50, amplitude 1 gives 0, 0 gives 25 and -1
// gives 50.
int SineSum::ScrollOfAmplitude(double amplitude, int max) { return num::RoundToInteger(max * (1 - amplitude) / 2); }

// Value 0 gives 0.5, value 5 of 10 gives 0.25 and value 10 gives 0.
double SineSum::BoardScaleOfScroll(int value, int max) { return static_cast<double>(max - value) / max / 2; }

float SineSum::Sine(int k, double tau) const
{
    // k runs from 1 to 7 and indexes the amplitude directly; with k = 2 and tau = 0.25 the angle
    // is 3.15 rad.
    return static_cast<float>(sineAmplitude[k] * std::sin(k * omega * tau));
}

double SineSum::Sample(double tau)
{
    double sum = 0;
    for (int k = 1; k <= sineCount; ++k) {
        // Kept so that the drawing loop plots each sinusoid from the same value it added.
        sineValue[k] = Sine(k, tau);
        sum += sineValue[k];
    }
    return sum;
}

double SineSum::Sum(double tau) const
{
    double sum = 0;
    for (int k = 1; k <= sineCount; ++k)
        sum += Sine(k, tau);
    return sum;
}

double SineSum::BarHeight(double amplitude) { return barHalfHeight * std::fabs(amplitude); }

double SineSum::BarTop(double amplitude)
{
    // Amplitude 0.5 gives sign 1 and a top 303.75 units above barZero; -0.5 gives factor 0, so the
    // top stays on barZero and the bar hangs below; 0 gives height 0.
    const double sign = amplitude > 0 ? 1 : amplitude < 0 ? -1 : 0;
    return barZero - (0.5 * sign + 0.5) * BarHeight(amplitude);
}

double SineSum::ReadoutTime(double x, double width)
{
    // x = 439 on a width of 878 gives 2 x 1 x 0.5 = 1.00 s, rounded half-even to two decimals.
    return num::RoundHalfEven(boardPeriods * basePeriod * x / width, 2);
}

table::Table SumTable(const SineSum &sines, int columns)
{
    table::Table board;
    // Zero columns would divide by zero in the time step below.
    if (columns <= 0)
        return board;
    table::Column &time = board.Add("t (s)");
    table::Column &sum = board.Add("somme");
    // The seven components beside their sum, named as the small screens name them: fo to 7fo.
    std::array<table::Column *, sineCount + 1> component{};
    for (int k = 1; k <= sineCount; ++k)
        component[k] = &board.Add(k == 1 ? "fo" : std::to_string(k) + "fo", true);
    // The table covers 2 s; with 877 columns, row c stands at t = 2c/877 s, and the loop's
    // inclusive bound gives 878 rows.
    const double span = boardPeriods * basePeriod;
    for (int c = 0; c <= columns; ++c) {
        const double t = span * c / columns;
        time.numbers.push_back(t);
        double total = 0;
        for (int k = 1; k <= sineCount; ++k) {
            const float v = sines.Sine(k, t);
            component[k]->numbers.push_back(v);
            total += v;
        }
        sum.numbers.push_back(total);
    }
    return board;
}

table::Table ComponentsTable(const SineSum &sines)
{
    table::Table components;
    table::Column &rank = components.Add("rang");
    table::Column &frequency = components.Add("f (Hz)");
    table::Column &amplitude = components.Add("amplitude");
    for (int k = 1; k <= sineCount; ++k) {
        rank.numbers.push_back(k);
        // k / basePeriod with basePeriod 1 s gives k Hz.
        frequency.numbers.push_back(k / basePeriod);
        amplitude.numbers.push_back(sines.sineAmplitude[k]);
    }
    return components;
}

} // namespace sinusoids
