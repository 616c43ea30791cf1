// Twenty-one molecules in a spherical flask standing in a bath: they move in straight lines and
// pass through one another; the wall, at the bath's temperature, sends each one that reaches it back
// inwards in a random direction with a random speed. Lengths in layout units (15 per pixel) of the
// drawing surface, times in simulated seconds.
#pragma once

#include <array>
#include <cstdint>

#include "gases/thermostat.h"

namespace gases {

class Flask {
public:
    static constexpr double tempmax = 100; // °C at the top of the scale
    static constexpr double vomax = 3000;  // speed scale
    static constexpr double pi = 3.14159;
    static constexpr double rayon = 60;   // radius of a molecule
    static constexpr double dt = 0.2;     // s per tick
    static constexpr double rc = 2516;    // radius of the region the centres may occupy
    static constexpr double xc = 5312;    // centre of the flask
    static constexpr float yc = 3026;
    static constexpr int nommol = 20;     // index of the last molecule
    static constexpr int count = nommol + 1;
    // The thermometer's column: its foot, and its top at the hottest.
    static constexpr double mercuryX = 8580;
    static constexpr double mercuryFoot = 4830;

    // `random` feeds every draw; an empty source means the program's generator.
    explicit Flask(RandomSource random = {});

    // Load: the temperature read from the scroll bar, then the molecules placed and launched,
    // each drawing, in this order, its distance from the centre (uniform, so that the molecules
    // start denser near the centre), its polar angle and its two velocity components.
    void Load(int value, int min);

    // A move of the scroll bar. The molecules keep their velocities: the new temperature acts at
    // their next contact with the wall.
    void SetTemperature(int value, int min) { bath_.Change(value, min); }

    // One tick: every molecule, in index order, moves by dt × its velocity, or is put back on the
    // wall and relaunched inwards when its move would leave the region of radius rc.
    void Step();
    // Ticks since the load.
    std::int64_t Ticks() const { return ticks_; }
    // The molecules' mean speed, in layout units per second.
    double MeanSpeed() const;

    const Thermostat &bath() const { return bath_; }
    float temperature() const { return bath_.temperature(); }
    double vmax() const { return bath_.vmax(); }

    // The top of the thermometer's column for a scroll bar value: 585 at 100 °C.
    static double MercuryTop(int value, int min) { return 585 + 4395 * (1 - static_cast<double>(value) / min); }

    std::array<double, count> molX{};
    std::array<double, count> molY{};
    std::array<double, count> molVX{};
    std::array<float, count> molVY{};

private:
    void Reflect(int i);

    RandomSource random_;
    Thermostat bath_{tempmax, vomax};
    std::int64_t ticks_ = 0;
};

// The numbers of the bath for a spreadsheet, one row per tick from the load: t (s), the bath's
// temperature T (°C) and the molecules' mean speed (m/s, the model's layout units per second
// turned into metres by their scale).
table::Recorder BathRecorder();
void RecordBath(table::Recorder &recorder, const Flask &flask);
// The recorded rows as a table, the temperature with a float's digits.
table::Table BathTable(const table::Recorder &recorder);

} // namespace gases
