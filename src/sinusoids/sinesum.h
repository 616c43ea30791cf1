// Seven signed sinusoids of frequencies fo to 7fo and their sum, sampled across two periods of the
// fundamental. Plain C++: times in seconds, bar lengths in layout units (15 per pixel).
//
// Sinusoid k at time tau: v_k(tau) = a_k sin(k omega tau), rounded to single precision, with
// omega = 6.3 rad/s and not 2 pi: each screen shows 6.3 k / pi periods, slightly more than 2k.
#pragma once

#include <array>

#include "ui/datatable.h"

namespace sinusoids {

constexpr double basePeriod = 1;            // s, T0: fo = 1 Hz
constexpr double omega = 6.3 / basePeriod;  // rad/s
constexpr double boardPeriods = 2;          // the screens span 2 T0
constexpr int boardSamples = 1000;          // samples j = 0 to 1000
constexpr int sineCount = 7;
constexpr double barHalfHeight = 607.5;     // layout units, the bar of an amplitude of 1
constexpr double barZero = 3500 - 607.5;    // layout units from the window's top, the bars' zero line

class SineSum {
public:
    // a_1 to a_7 (index 0 unused), -1 to 1.
    std::array<double, sineCount + 1> sineAmplitude{0, 1, 0, 0, 0, 0, 0, 0};
    double boardScale = 0.25;  // a sum of 1 stands boardScale x the board's height above its centre
    // The last value computed of each sinusoid.
    std::array<float, sineCount + 1> sineValue{};

    // a_k from its scroll bar (Min 0 at the top): 1 - 2 Value / Max, +1 at the top, -1 at the bottom.
    static double AmplitudeOfScroll(int value, int max);
    // The scroll bar position nearest to an amplitude.
    static int ScrollOfAmplitude(double amplitude, int max);
    // The board's scale from its scroll bar: (Max - Value) / Max / 2, 0.5 at the top.
    static double BoardScaleOfScroll(int value, int max);

    // The time of sample j.
    static double SampleTime(int j) { return j * basePeriod * boardPeriods / boardSamples; }
    // v_k(tau), single precision.
    float Sine(int k, double tau) const;
    // Computes the seven values at tau into sineValue and returns their sum.
    double Sample(double tau);
    // The same sum of the same single-precision values, keeping none of them.
    double Sum(double tau) const;

    // The amplitude bar of a_k: its height and top, in layout units; a positive bar stands on the
    // zero line, a negative one hangs below it.
    static double BarHeight(double amplitude);
    static double BarTop(double amplitude);

    // The time under abscissa x of a board of width `width` (any unit), to the hundredth.
    static double ReadoutTime(double x, double width);
};

// The sum across the board's time span as a table, t (s), the sum ("somme") and its seven
// components v_k ("fo" to "7fo", the single-precision values it adds): one row at the time under
// each pixel column of a board `columns` pixels wide (its left edge), and one at the board's right
// edge, so that both ends of the span are in it.
table::Table SumTable(const SineSum &sines, int columns);
// The seven sinusoids: their rank k, their frequency k fo (Hz) and their signed amplitude.
table::Table ComponentsTable(const SineSum &sines);

} // namespace sinusoids
