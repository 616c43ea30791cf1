#include "reaction/settings.h"

#include "ui/numbers.h"

#include <algorithm>

namespace reaction {

double StepProbability(double probability, int direction)
{
    // Counted in twentieths so that repeated presses never drift: 0.95 + 0.05 is exactly 1 and
    // 0.05 - 0.05 exactly 0, and the percentage shown is always a whole multiple of 5.
    constexpr int steps = 20; // 1 / probabilityStep
    const int k = num::RoundToInteger(probability * steps) + direction;
    return std::clamp(k, 0, steps) / static_cast<double>(steps);
}

double StepCollisionRate(double rate, int direction)
{
    return std::clamp(rate + direction * collisionRateStep, lowestCollisionRate, highestCollisionRate);
}

int StepSolventCount(int count, int direction)
{
    return std::clamp(count + direction * solventStep, 0, largestSolventCount);
}

int ReplayInterval(double collisionRate)
{
    // A linear map of the rates [2, 100] onto the intervals [50, 10] ms.
    return num::RoundToInteger(50.816326530612244 - 20 * collisionRate / 49);
}

double CountFromScrollValue(int value)
{
    return maximumCount * (100 - value) / 100;
}

int ScrollValueFromCount(double count)
{
    return num::RoundToInteger(100 * (1 - count / maximumCount));
}

int DotCount(double n)
{
    return num::RoundToInteger(num::RoundHalfEven(dotsPerEntity * n, 0));
}

} // namespace reaction
