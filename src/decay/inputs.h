// The three typed inputs of a decay run and their checks.
#pragma once

#include <limits>
#include <string_view>

#include "ui/settings.h"

namespace decay {

constexpr int maximumNucleusCount = 100000; // nuclei
constexpr int stepsPerObservation = 100;    // timer ticks into which the observation duration is divided
// A run ticks every D / 100 s; shorter durations would need a 0 ms timer, which never ticks, and
// longer ones a tick every few weeks. Both are refused.
constexpr double shortestDuration = 0.1; // s, a 1 ms tick
constexpr double longestDuration = 1e8;  // s, a tick every 1e6 s, well within what a timer accepts

// What a teacher sets in the window: the three typed inputs, as the last validation accepted them.
constexpr settings::Real kObservationDuration{"durée d'observation", "s", 10, shortestDuration, longestDuration};
constexpr settings::Real kHalfLife{"demi-vie", "s", 2, 0, std::numeric_limits<double>::max()};
constexpr settings::Real kInitialCount{"nombre initial de noyaux", "", 10, 1, maximumNucleusCount};

struct Settings {
    double observationDuration = kObservationDuration.defaultValue; // s
    double halfLife = kHalfLife.defaultValue;                       // s
    double initialCount = kInitialCount.defaultValue;               // nuclei (its integer part is created)

    template <class Self, class Visitor> static void Visit(Self &self, Visitor &&visit)
    {
        visit(kObservationDuration, self.observationDuration);
        visit(kHalfLife, self.halfLife);
        visit(kInitialCount, self.initialCount);
    }
    bool operator==(const Settings &) const = default;
};

// Which message a validation shows; the checks run in this order and stop at the first failure.
enum class InputError { none, count, duration, halfLife, durationRange };

InputError CheckInputs(double duration, double halfLife, double count);

// The French message of an error, shown in a box titled "Avertissement"; empty for none.
std::string_view ErrorMessage(InputError error);

// Timer interval in ms: one hundredth of the duration, rounded down.
int TickInterval(double duration);

// Nuclei created for a typed count: only its integer part.
int NucleusCount(double count);

} // namespace decay
