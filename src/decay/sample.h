// A field of radioactive nuclei decaying at random, tick by tick, with the time of the run. The
// window draws what each call reports; its timer runs exactly while running() is true.
#pragma once

#include "decay/inputs.h"

#include <cstdint>
#include <vector>

namespace decay {

// What one tick gives the plot: its point is taken before the tick's decays.
struct TickResult {
    bool ticked = false;   // false when no run is going on: nothing happened
    double pointTime = 0;  // s
    double pointCount = 0; // nuclei not yet decayed
    int pointTick = 0;     // ticks of the run before this one: 0 for the point at t = 0
    bool runEnded = false; // the time went past the duration: the run stopped, time back to 0
};

class Sample {
public:
    // The state at the opening of the window: D = 10 s, T½ = 2 s, 10 nuclei placed at random in a
    // field of the given size in pixels, not yet validated.
    Sample(double fieldWidth, double fieldHeight);

    // "VALIDATION" with the typed values. The three values are kept even when a check fails, as the
    // last typed ones. On success the nuclei are placed anew and the time restarts at 0, and a
    // running run goes on with them. On failure the run stops: it must never go on with a
    // duration or a half-life that failed.
    InputError Validate(double duration, double halfLife, double count);

    // "démarrer"/"stop": starts or resumes a validated run, or pauses a running one. Returns
    // running().
    bool StartOrStop();

    // One timer tick: every living nucleus decays with the probability p = ln 2 dt / T½ (1 when
    // T½ = 0). The indices of the nuclei that decayed are written to `decayed` (cleared first), so
    // that only those are redrawn. Its cost follows the number of nuclei that decay (or that
    // survive, whichever is smaller), not the number alive: see DecayTick in sample.cpp.
    TickResult Tick(std::vector<int> &decayed);

    // The ticks left to the run, the one that takes the time past the duration included (101 from
    // t = 0 with the default duration: see DefaultRunTakes101Ticks).
    int TicksLeft() const;

    // The probability that a living nucleus decays at one tick, in [0, 1].
    double DecayProbability() const;

    // New random positions for `count` nuclei (x then y for each), all radioactive.
    void PlaceNuclei(int count, double width, double height);

    double observationDuration() const { return observationDuration_; }
    double halfLife() const { return halfLife_; }
    double remainingCount() const { return remainingCount_; }
    double nucleusCount() const { return nucleusCount_; }
    double elapsedTime() const { return elapsedTime_; }
    int tickInterval() const { return tickInterval_; }
    bool inputsValid() const { return inputsValid_; }
    bool running() const { return running_; }

    int placedCount() const { return static_cast<int>(nucleusX_.size()); }
    float nucleusX(int i) const { return nucleusX_[i]; }
    float nucleusY(int i) const { return nucleusY_[i]; }
    bool nucleusAlive(int i) const { return nucleusAlive_[i] != 0; }

private:
    double fieldWidth_;               // pixels
    double fieldHeight_;              // pixels
    double observationDuration_ = kObservationDuration.defaultValue; // s
    double halfLife_ = kHalfLife.defaultValue;                       // s
    double remainingCount_ = kInitialCount.defaultValue;             // nuclei
    double nucleusCount_ = kInitialCount.defaultValue; // nuclei created by the last accepted validation
    double elapsedTime_ = 0;          // s, summed tick by tick: the run ends when it passes D
    int elapsedTicks_ = 0;            // ticks since t = 0, for times written to the digit
    int tickInterval_ = 100;          // ms
    bool inputsValid_ = false;
    bool running_ = false;
    std::vector<float> nucleusX_; // pixels
    std::vector<float> nucleusY_; // pixels
    std::vector<std::uint8_t> nucleusAlive_;
    std::vector<int> living_;    // indices of the living nuclei, in no particular order
    std::vector<int> positions_; // scratch of Tick: positions in living_ picked by the jumps
};

// Pen width of the field's dots: small dots when there are many nuclei.
constexpr int DotWidth(double count)
{
    return count > 1000 ? 3 : 9;
}

} // namespace decay
