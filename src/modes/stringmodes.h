// The first five eigenmodes of a string fixed at both ends, their sum, and the oscilloscope that
// follows one point of the string. Plain C++: lengths in metres, times in seconds, drawing positions
// in the pixels of the screens they are given.
//
// Mode n at abscissa x and time t: y_n(x, t) = a_n sin(n pi x / L) cos(n 2 pi t / T0), with pi taken
// as 3.1415 throughout, so that the ends of the string stay within a ten-thousandth of rest.
#pragma once

#include <array>
#include <cmath>
#include <vector>

#include "ui/datatable.h"

namespace modes {

constexpr double stringLength = 1;                        // m, L
constexpr double waveSpeed = 1;                           // m/s, c
constexpr double fundamentalPeriod = 2 * stringLength / waveSpeed; // s, T0
constexpr double timeStep = fundamentalPeriod / 100;      // simulated s per 20-ms tick
constexpr double piValue = 3.1415;
constexpr double timeBaseMax = 2;                         // s per division at the scroll bar's right end
constexpr int modeCount = 5;
constexpr int sumScreen = modeCount + 1;                  // screen 6 shows the sum of the modes
constexpr double spectrumFullHeight = 129;                // px, the bar of an amplitude of 1
constexpr double scopeDivisions = 10;                     // horizontal divisions of the oscilloscope
constexpr double minMarkIntervals = 20;
constexpr double maxMarkIntervals = 100;

// One step of the oscilloscope: the trace goes from `from` to `to` (pixels on its screen); a dot
// at `to` only when this is the first sample of a sweep. `restarted`: the screen must be cleared
// first, the sweep having passed its last division.
struct ScopeStep {
    bool restarted = false;
    bool firstSample = false;
    double fromX = 0, fromY = 0; // px
    double toX = 0, toY = 0;     // px
};

class StringModes {
public:
    // `modeWidth` x `modeHeight`: the inner size of the fundamental's screen, which sets the scales
    // of all six; `scopeWidth` x `scopeHeight`: the oscilloscope's.
    StringModes(double modeWidth, double modeHeight, double scopeWidth, double scopeHeight);

    // Amplitudes a_1 to a_5 (index 0 unused), single precision as the scroll bars give them.
    std::array<float, modeCount + 1> modeAmplitude{0, 0.5f, 0, 0, 0, 0};
    double markIntervals = 80;      // M: each screen draws the points i = 0 to M
    double animationTime = 0;       // s, t
    double timeBase = 1;            // s per division
    double sweepPosition = 0;       // divisions, u: 0 to 10
    double previousSweepPosition = 0;
    int sweepSamples = 0;           // samples since the sweep's left edge
    float scopeValue = 0;           // displacement at the current sample
    float previousScopeValue = 0;
    int cursorScreen = 1;           // 1 to 5 a mode, 6 the sum, 0 no cursor
    double cursorPosition = 0;      // m, x_c
    double scopeScale = 0;          // px per unit of displacement on the oscilloscope

    // Scales, from the screens' sizes.
    double pixelsPerMetre = 0;
    double modeScale = 0;           // px per unit of amplitude on screens 1 to 5
    double sumScale = 0;            // px per unit on screen 6
    double scopeDivision = 0;       // px per division
    double scopeCentre = 0;         // px, the oscilloscope's centre line

    // a_n from an amplitude scroll bar: (Max - Value) / Max, 1 at the top.
    static float AmplitudeOfScroll(int value, int max);
    // The time base of a position of its scroll bar, to the hundredth: 0.2 to 2 s per division.
    static double TimeBaseOfScroll(int value, int max);
    // The scroll bar position of the current time base.
    int ScrollOfTimeBase(int max) const;
    // The oscilloscope's vertical scale from its scroll bar (Min 1 at the top): (Hs/2)(Max - Value)/Max.
    void SetVerticalScaleFromScroll(int value, int max);

    // Accepts a number of intervals from 20 to 100 (whole or not); anything else, NaN and the
    // infinities included, leaves the current one and returns false.
    bool SetMarkIntervals(double intervals);
    // The points i = 0 to floor(M) and their abscissae i L / M.
    int PointCount() const;
    double PointAbscissa(int i) const { return i * stringLength / markIntervals; }

    // y_n(x, t) at the animation's time, and the drawing position of mode n's point on its screen,
    // whose inner height is `screenHeight` (a positive displacement is drawn below the centre line).
    double Displacement(int n, double x) const;
    double Displacement(int n, double x, double t) const;
    // y_1 to y_5 (index 0 unused) at every point i = 0 to PointCount() - 1 at the animation's time,
    // as Displacement gives them. The modes' shapes at the points change only with the mark
    // intervals and are kept from one call to the next: a tick works out one swing per mode.
    const std::vector<std::array<double, modeCount + 1>> &PointDisplacements() const;
    double ModeY(double y, double screenHeight) const { return screenHeight / 2 + modeScale * y; }
    double SumY(double sum, double screenHeight) const { return screenHeight / 2 + sumScale * sum; }

    void AdvanceAnimation() { animationTime += timeStep; }

    // The displacement of the followed point at scope time ts: the chosen mode's, the sum's on
    // screen 6, 0 without a cursor.
    double ScopeDisplacement(double ts) const;
    // Moves the cursor to the abscissa `x` (px) of screen `screen` (1 to 6), or removes it (0).
    void PlaceCursor(int screen, double x);
    // Puts the sweep back at its left edge; the window clears the oscilloscope with it.
    void RestartSweep();
    // One oscilloscope sample: the sweep advances by timeStep / timeBase divisions.
    ScopeStep AdvanceScope();
    // The scope's time of the current sample, counted in samples of timeStep from the sweep's left
    // edge and written to the digit (0,06, where the sum of the sweep's steps gives 0,060000000000000005).
    double SweepTime() const { return table::StepTime(sweepSamples, fundamentalPeriod, 100); }

    // The spectrum bar of mode n: its height (px) and its top above a base line.
    double SpectrumHeight(int n) const { return spectrumFullHeight * modeAmplitude[n]; }

private:
    // The two factors of y_n: its shape along the string, sin(n pi x / L), and its swing at time t,
    // cos(2 pi n t / T0); y_n is a_n times the first times the second, in that order.
    static double Shape(int n, double x) { return std::sin(n * piValue * x / stringLength); }
    static double Swing(int n, double t) { return std::cos(n * 2 * piValue * t / fundamentalPeriod); }

    double scopeHeight_;
    mutable std::vector<std::array<double, modeCount + 1>> shapes_; // at the points, for shapesIntervals_
    mutable double shapesIntervals_ = -1;
    mutable std::vector<std::array<double, modeCount + 1>> pointDisplacements_;
};

// The oscilloscope's samples for a spreadsheet, kept sweep after sweep while it runs: the scope's
// time t (s), which starts again from 0 at each sweep as the model's does, the followed point's
// displacement y (cm) as drawn, and the sweep's number, from 1. A sweep's restart is only how the
// screen is drawn: the samples before it stay. A new run (the oscilloscope switched on, another
// point followed) starts a new table; switching off keeps the last run's.
class ScopeRecord {
public:
    void StartRun();
    // The sweep has started again: the next sample opens the next sweep, if this one has any.
    void SweepRestarted() { nextSweep_ = sweepSampled_; }
    // After each sample of the oscilloscope.
    void Sampled(const StringModes &modes);
    table::Table ToTable() const;

private:
    table::Recorder rows_{{"t (s)", "y (cm)", "balayage"}};
    int sweep_ = 1;
    bool sweepSampled_ = false;
    bool nextSweep_ = false;
};

// The spectrum as a table: each mode's number, its frequency n/T0 (Hz) and its amplitude (cm, as
// the window's amplitude fields show it).
table::Table SpectrumTable(const StringModes &modes);

} // namespace modes
