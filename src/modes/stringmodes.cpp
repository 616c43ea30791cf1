/*
 * Computes the five string modes, their sum and the oscilloscope trace from the header's
 * constants, and turns scroll-bar positions into model values. The constructor derives every pixel
 * scale from the screens' sizes. PointDisplacements caches the modes' shapes at the marked points
 * and recomputes only the swings at each tick. AdvanceScope moves the sweep one sample and returns
 * the segment to draw, starting again past the tenth division. ScopeRecord collects the samples
 * with their sweep numbers, and SpectrumTable lists each mode's frequency and amplitude.
 */
#include "modes/stringmodes.h"

#include <cmath>

#include "ui/numbers.h"

namespace modes {

StringModes::StringModes(double modeWidth, double modeHeight, double scopeWidth, double scopeHeight)
    : scopeHeight_(scopeHeight)
{
    // The sum is drawn at half a mode's scale: for a 93-px-high screen, modeScale is 46.5 px per
    // unit and sumScale is 23.25.
    pixelsPerMetre = modeWidth / stringLength;
    modeScale = modeHeight / 2;
    sumScale = modeScale / 2;
    scopeDivision = scopeWidth / scopeDivisions;
    scopeCentre = scopeHeight / 2;
    // At load the oscilloscope shows one unit over half its height, while its scroll bar stands at
    // the top; the bar's own scale (0.9 at the top) takes over once it moves.
    scopeScale = scopeHeight / 2;
}

float StringModes::AmplitudeOfScroll(int value, int max)
{
    return static_cast<float>(max - value) / static_cast<float>(max);
}

double StringModes::TimeBaseOfScroll(int value, int max)
{
    // Half-even rounding to two decimals: with Max 10, position 3 gives 0.6 s per division and
    // position 10 gives 2.
    return num::RoundHalfEven(timeBaseMax * value / max, 2);
}

int StringModes::ScrollOfTimeBase(int max) const
{
    return num::RoundToInteger(max * timeBase / timeBaseMax);
}

void StringModes::SetVerticalScaleFromScroll(int value, int max)
{
    scopeScale = (scopeHeight_ / 2) * (max - value) / max;
}

bool StringModes::SetMarkIntervals(double intervals)
{
    // The comparisons are false for NaN, which is therefore refused with the rest.
    if (!(intervals >= minMarkIntervals && intervals <= maxMarkIntervals))
        return false;
    markIntervals = intervals;
    return true;
}

int StringModes::PointCount() const
{
    // floor(M) + 1 points: 81 for M = 80. For M = 20.5 there are 21, the last at 20/20.5 of the
    // length, short of the far end.
    return static_cast<int>(num::Floor(markIntervals)) + 1;
}

double StringModes::Displacement(int n, double x, double t) const
{
    return modeAmplitude[n] * Shape(n, x) * Swing(n, t);
}

const std::vector<std::array<double, modeCount + 1>> &StringModes::PointDisplacements() const
{
    const int points = PointCount();
    // shapesIntervals_ starts at −1, which no accepted M equals, so the first call fills the
    // shapes; after that they are rebuilt only when the mark intervals change.
    if (shapesIntervals_ != markIntervals) {
        shapes_.resize(points);
        for (int i = 0; i < points; ++i)
            for (int n = 1; n <= modeCount; ++n)
                shapes_[i][n] = Shape(n, PointAbscissa(i));
        shapesIntervals_ = markIntervals;
    }
    std::array<double, modeCount + 1> swings{};
    for (int n = 1; n <= modeCount; ++n)
        swings[n] = Swing(n, animationTime);
    pointDisplacements_.resize(points);
    for (int i = 0; i < points; ++i)
        for (int n = 1; n <= modeCount; ++n)
            pointDisplacements_[i][n] = modeAmplitude[n] * shapes_[i][n] * swings[n];
    return pointDisplacements_;
}

double StringModes::Displacement(int n, double x) const { return Displacement(n, x, animationTime); }

double StringModes::ScopeDisplacement(double ts) const
{
    if (cursorScreen >= 1 && cursorScreen <= modeCount)
        return Displacement(cursorScreen, cursorPosition, ts);
    if (cursorScreen != sumScreen)
        return 0;
    double sum = 0;
    for (int k = 1; k <= modeCount; ++k)
        sum += Displacement(k, cursorPosition, ts);
    return sum;
}

void StringModes::PlaceCursor(int screen, double x)
{
    cursorScreen = screen;
    if (screen != 0)
        cursorPosition = x / pixelsPerMetre;
}

void StringModes::RestartSweep()
{
    sweepPosition = 0;
    previousSweepPosition = 0;
    sweepSamples = 0;
    previousScopeValue = static_cast<float>(ScopeDisplacement(0));
}

ScopeStep StringModes::AdvanceScope()
{
    ScopeStep step;
    previousSweepPosition = sweepPosition;
    // 0.02 s per sample at 1 s per division moves 0.02 divisions, so a sweep of ten divisions
    // takes 500 samples.
    sweepPosition += timeStep / timeBase;
    ++sweepSamples;
    if (sweepPosition > scopeDivisions) {
        RestartSweep();
        step.restarted = true;
    }
    // The scope's own time starts again at every sweep, so each sweep shows the same curve.
    const double ts = timeBase * sweepPosition;
    previousScopeValue = scopeValue;
    scopeValue = static_cast<float>(ScopeDisplacement(ts));
    step.firstSample = sweepPosition == timeStep / timeBase;
    step.fromX = scopeDivision * previousSweepPosition;
    step.fromY = scopeCentre + scopeScale * previousScopeValue;
    step.toX = scopeDivision * sweepPosition;
    step.toY = scopeCentre + scopeScale * scopeValue;
    return step;
}

void ScopeRecord::StartRun()
{
    rows_.Clear();
    sweep_ = 1;
    sweepSampled_ = false;
    nextSweep_ = false;
}

void ScopeRecord::Sampled(const StringModes &modes)
{
    // nextSweep_ is raised only once the run has a sample, so the first sample after a restart
    // opens the next number, and several restarts with no sample between them add one, not
    // several.
    if (nextSweep_) {
        ++sweep_;
        nextSweep_ = false;
    }
    rows_.Add({modes.SweepTime(), modes.scopeValue, static_cast<double>(sweep_)});
    sweepSampled_ = true;
}

table::Table ScopeRecord::ToTable() const
{
    table::Table trace = rows_.ToTable();
    trace.columns[1].singlePrecision = true; // the displacement is held as a float
    return trace;
}

table::Table SpectrumTable(const StringModes &modes)
{
    table::Table spectrum;
    table::Column &mode = spectrum.Add("mode");
    table::Column &frequency = spectrum.Add("f (Hz)");
    table::Column &amplitude = spectrum.Add("amplitude (cm)", true);
    for (int n = 1; n <= modeCount; ++n) {
        mode.numbers.push_back(n);
        // With T0 = 2 s the frequencies are 0.5, 1, 1.5, 2 and 2.5 Hz.
        frequency.numbers.push_back(n / fundamentalPeriod);
        amplitude.numbers.push_back(modes.modeAmplitude[n]);
    }
    return spectrum;
}

} // namespace modes
