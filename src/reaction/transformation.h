// The populations of A, B, C and D computed step by step from encounter probabilities, and the state
// of their replay on a timer. The window only draws what this model says.
#pragma once

#include "reaction/settings.h"
#include "ui/datatable.h"

#include <array>
#include <vector>

namespace reaction {

// Kinds are numbered as in the window's control arrays; 0 stands for the solvent in a snapshot.
enum Kind : int { solvent = 0, kindA = 1, kindB = 2, kindC = 3, kindD = 4 };
constexpr int kindCount = 4;

using Counts = std::array<double, kindCount + 1>; // entities by kind 1..4; index 0 holds N when used

// What the window does at one timer tick of the replay.
struct ReplayEvent {
    bool curvePoint = false; // first pass: set the points of step tick() of the current run
    bool gauges = false;     // the gauges show series(tick())
    bool snapshot = false;   // redraw the dots of step tick()
    bool newPass = false;    // the next pass was computed; nothing to draw at this tick
};

// One dot of a snapshot, in the box's own scale.
struct Dot {
    Kind kind = solvent;
    double x = 0;
    double y = 0;
};

class Transformation {
public:
    Transformation();

    Parameters parameters;

    // A scroll bar of the initial state: sets the initial number and step 0 of the series.
    void SetInitialCount(int kind, double count);
    double initialCount(int kind) const { return initialCount_[kind]; }

    // "SIMULATION ": a new run from the initial numbers, its first pass computed, the replay at
    // step 0. Returns true when the ten stored runs were full and the oldest was dropped to make
    // room: runs 2..10 became 1..9, so the window must redraw the curves.
    bool StartRun();

    // One pass of stepsPerPass steps from currentCount(); nothing when there is no entity at all.
    void ComputeRun();

    // One timer tick of the replay; after the last step it computes the next pass.
    ReplayEvent ReplayStep();

    // "ARRETER": the replay jumps to its last step.
    void StopReplay() { tick_ = stepsPerPass; }

    // "EFFACER": all runs are forgotten.
    void ClearRuns() { runNumber_ = 0; }

    // Numbers of the pass being replayed at step t (0..stepsPerPass).
    const Counts &series(int t) const { return series_[t]; }
    // Numbers of the first pass of run 1..runNumber() at step t.
    const Counts &history(int t, int run) const { return history_[run][t]; }
    // Working numbers: where the next pass starts; index 0 holds N of the last pass.
    const Counts &currentCount() const { return currentCount_; }

    int runNumber() const { return runNumber_; }
    int replayPass() const { return replayPass_; }
    int tick() const { return tick_; }
    int subTick() const { return subTick_; }
    // Steps of the current run's first pass already on the plot.
    int CurveStepsShown() const { return replayPass_ == 0 ? tick_ : stepsPerPass; }

    // A random picture of the mixture at step t in a box of the given size: the dots of A, B, C
    // and D, then the solvent's, each placed with two draws of RandomUniform, x then y.
    std::vector<Dot> Particles(int t, double width, double height) const;

private:
    using Series = std::vector<Counts>; // by step 0..stepsPerPass

    Counts initialCount_{};
    Counts currentCount_{};
    Series series_;
    std::vector<Series> history_; // by run 0..largestRunNumber; run 0 is unused
    int runNumber_ = 0;
    int replayPass_ = 0; // 0 during the first replay of a run, 1 afterwards
    int tick_ = 0;       // step being shown
    int subTick_ = 0;    // ticks since the last snapshot
};

// The runs on the plot as a table for a spreadsheet: for each stored run, oldest first, a block of
// five columns "essai r : temps" (the plot's word for its steps), "essai r : N(A)" ... "essai r :
// N(D)" holding the numbers of entities of its first pass, from step 0 (the initial numbers) to its
// last step on the plot (the current run up to the step being replayed). A shorter run leaves empty
// cells below its end. No run stored (none yet, or after "EFFACER"): an empty table.
table::Table RunsTable(const Transformation &model);

} // namespace reaction
