// What the two gas windows share: the temperature set by a scroll bar whose top is the hottest, the
// speeds the walls give back at that temperature, the captions of the temperature, and where the
// molecules' random numbers come from. Plain C++, no Qt.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/datatable.h"

namespace gases {

// Uniform numbers in [0, 1) of single precision. The windows draw from the program's generator,
// reseeded from the clock when they load; tests hand the models a sequence of their own.
using RandomSource = std::function<float()>;

// The program's generator (num::RandomUniform).
RandomSource ProgramRandom();

// The source a window draws from: the one given, or else the program's generator, reseeded here
// from the clock so that each opening of the program gives another run.
RandomSource WindowRandom(RandomSource given);

// A sequence fixed by `seed`, independent of the program's generator: multiples of 2^-24 in [0, 1).
RandomSource SeededRandom(std::uint64_t seed);

// The bath's temperature and the speed scale it gives. The scroll bar runs from Min (top, the
// hottest) to Max (bottom).
class Thermostat {
public:
    // tempmax in °C at the top of the scale; vomax the speed scale in layout units per second.
    Thermostat(double tempmax, double vomax) : tempmax_(tempmax), vomax_(vomax) {}

    // At load the temperature is read as tempmax × (1 - Value / Min), which is 50 °C for the
    // scroll bar's initial Value 50, and vmax = vomax / 10 + sqrt(T / tempmax) × vomax.
    void Load(int value, int min);

    // On every change of the scroll bar: T = tempmax × Value / Min (1 to 100 °C) and
    // vmax = vomax / 10 + sqrt(Value / Min) × vomax.
    void Change(int value, int min);

    float temperature() const { return temperature_; } // °C
    double vmax() const { return vmax_; }             // layout units per second

    // The speed a wall gives a molecule, from one random number u in [0, 1):
    // vmax / 10 + u × vmax, so between vmax / 10 and 1.1 × vmax.
    double WallSpeed(float u) const { return vmax_ / 10 + u * vmax_; }

private:
    double tempmax_;
    double vomax_;
    float temperature_ = 0;
    double vmax_ = 0;
};

// The drawings' lengths are layout units, 1/1440 inch (fifteen to a pixel): the scale the models'
// lengths are defined in, by which the tables give lengths in metres and speeds in metres per
// second (of simulated time).
constexpr double metresPerLayoutUnit = 0.0254 / 1440;

// The simulated seconds of `ticks` ticks of 0.2 s, to the digit (a sum of 0.2 would drift).
inline double TickTime(std::int64_t ticks) { return static_cast<double>(2 * ticks) / 10; }

// The caption written at load, "T= 50 °C.", and the one written on every move of the scroll bar,
// "T = 50°C.": the two spacings differ and are kept as they are. UTF-8.
std::string LoadCaption(float temperature);
std::string ScrollCaption(float temperature);

} // namespace gases
