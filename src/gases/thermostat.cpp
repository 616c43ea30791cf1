/*
 * Supplies the random sources the gas models draw from, and the thermostat's mapping from
 * scroll-bar position to temperature and speed scale. WindowRandom keeps a given source, or else
 * reseeds the program generator and returns it. Load and Change both set temperature_ and vmax_,
 * which WallSpeed reads.
 */
#include "gases/thermostat.h"

#include <cmath>
#include <random>

#include "ui/numbers.h"
#include "ui/random.h"

namespace gases {

RandomSource ProgramRandom()
{
    return [] { return num::RandomUniform(); };
}

RandomSource WindowRandom(RandomSource given)
{
    if (given)
        return given;
    num::Reseed();
    return ProgramRandom();
}

RandomSource SeededRandom(std::uint64_t seed)
{
    // The top 24 bits of each draw make a float exactly, never rounded up to 1.
    return [engine = std::mt19937_64(seed)]() mutable {
        return static_cast<float>(engine() >> 40) * (1.0F / 16777216.0F);
    };
}

void Thermostat::Load(int value, int min)
{
    // Example: value 50 and min 100 give fraction 0.5, so T is tempmax / 2, and T / tempmax below
    // is that same fraction.
    const double fraction = 1.0 - static_cast<double>(value) / min;
    temperature_ = static_cast<float>(tempmax_ * fraction);
    vmax_ = vomax_ / 10 + std::sqrt(temperature_ / tempmax_) * vomax_;
}

void Thermostat::Change(int value, int min)
{
    const double fraction = static_cast<double>(value) / min;
    temperature_ = static_cast<float>(tempmax_ * fraction);
    vmax_ = vomax_ / 10 + std::sqrt(fraction) * vomax_;
}

std::string LoadCaption(float temperature)
{
    return "T= " + num::NumberToText(temperature) + " \u00B0C.";
}

std::string ScrollCaption(float temperature)
{
    return "T =" + num::NumberToText(temperature) + "\u00B0C.";
}

} // namespace gases
