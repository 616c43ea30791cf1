// The program's one pseudo-random generator and its clock. Plain C++, no Qt.
#pragma once

#include <cstdint>

namespace num {

// Uniform pseudo-random number in [0, 1), of single precision: a multiple of 2^-24.
float RandomUniform();

// Reseeds the generator from the clock, so that each run of a simulation differs.
void Reseed();

// Puts the generator in a known state; tests use it to replay a run.
void SeedRandom(std::uint64_t seed);

// While set, Reseed takes this seed instead of the clock: tests fix what a window draws when it
// reseeds at load. Cleared by ClearReseedSeed.
void FixReseedSeed(std::uint64_t seed);
void ClearReseedSeed();

// Seconds elapsed since midnight on the system clock, with fractions.
float SecondsSinceMidnight();

} // namespace num
