// Constants and user settings of the reaction A+B = C+D, and the steps of their +/- buttons.
#pragma once

namespace reaction {

constexpr int stepsPerPass = 1000;     // time steps computed by one pass and replayed by the timer
constexpr double maximumCount = 500;   // entities of one kind at the top of a scroll bar, full scale
constexpr double dotsPerEntity = 0.25; // dots per entity in a snapshot: one dot for four entities
constexpr int snapshotPeriod = 8;      // timer ticks between two snapshots of the mixture
constexpr int largestRunNumber = 10;   // runs kept for the plot

constexpr double probabilityStep = 0.05; // per press of "+" or "-"
constexpr double collisionRateStep = 2;  // collisions per unit of time, per press
constexpr double lowestCollisionRate = 2;
constexpr double highestCollisionRate = 100;
constexpr int solventStep = 50; // molecules per press
constexpr int largestSolventCount = 500;

// What the user sets with the +/- buttons and the check box.
struct Parameters {
    double probabilityAB = 0.5; // probability that an encounter of A and B reacts
    double probabilityCD = 0;   // the same for C and D
    double collisionRate = 20;  // collisions per unit of time
    int solventCount = 0;       // inert molecules
    bool removeC = false;       // C is removed as soon as it forms
};

// The +/- buttons; direction is +1 for "+" and -1 for "-". Results stay in their ranges:
// probabilities in [0, 1] on the exact multiples of 0.05, rates in [2, 100], solvent in [0, 500].
double StepProbability(double probability, int direction);
double StepCollisionRate(double rate, int direction);
int StepSolventCount(int count, int direction);

// Replay timer interval in ms: 50 at rate 2, 43 at rate 20, 10 at rate 100.
int ReplayInterval(double collisionRate);

// Initial number of a kind for a scroll bar value (0 at the top gives 500) and back.
double CountFromScrollValue(int value);
int ScrollValueFromCount(double count);

// Dots standing for n entities in a snapshot.
int DotCount(double n);

} // namespace reaction
