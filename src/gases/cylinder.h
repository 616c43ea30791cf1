// A gas of 151 molecules in a cylinder closed on the left by a fixed wall and on the right by a
// piston of mass m, damped, pushed to the left by a constant force Fo. Every wall, the piston
// included, sends a molecule back with a random speed drawn from the temperature; the momentum the
// molecules give the piston during a tick pushes it to the right. Lengths in layout units (15 per
// pixel) of the drawing surface, times in simulated seconds; a molecule has unit mass.
#pragma once

#include <array>
#include <cstdint>

#include "gases/thermostat.h"

namespace gases {

class Cylinder {
public:
    static constexpr double tempmax = 100; // °C at the top of the scale
    static constexpr double vomax = 2500;  // speed scale
    static constexpr double rayon = 60;    // radius of a molecule
    static constexpr double dt = 0.2;      // s per tick
    static constexpr int nommol = 150;     // index of the last molecule
    static constexpr int count = nommol + 1;
    static constexpr float pi = 3.14159F;
    static constexpr double Fo = 25000; // outside force on the piston, to the left
    static constexpr double K = 40;     // damping coefficient of the piston
    static constexpr float m = 10;      // mass of the piston
    static constexpr float yo = 2000;   // top wall
    static constexpr double yp = 4000;  // bottom wall
    static constexpr double pistonInset = 80; // the piston is drawn from yo + 80 to yp - 80

    // `scaleWidth`: the inner width of the drawing surface (12900 for 860 pixels); the fixed wall
    // stands at a tenth of it and the horizontal walls end at nine tenths. `random` feeds every
    // draw; an empty source means the program's generator.
    explicit Cylinder(double scaleWidth, RandomSource random = {});

    // Load: the temperature read from the scroll bar, then the molecules placed at random between
    // the fixed wall and the piston (x, y, then the two velocity components).
    void Load(int value, int min);

    // A move of the scroll bar; the new temperature acts at the molecules' next contact with a wall.
    void SetTemperature(int value, int min) { bath_.Change(value, min); }

    // One tick: the molecules move or bounce, in index order, summing in deltav the changes of x
    // velocity of those that strike the piston; then the piston moves:
    //   vp += dt × ((deltav / dt - Fo - K × vp) / m),  xp += dt × vp (with the new vp).
    // The piston never passes the fixed wall plus one molecule's diameter nor the walls' right end,
    // so that however sharply the temperature changes the molecules stay between the two walls
    // and the piston inside the cylinder.
    void Step();
    // Ticks since the load.
    std::int64_t Ticks() const { return ticks_; }

    // Where molecule i is drawn: at its centre, or at the piston's face when the piston has just
    // overtaken it (the molecule is sent back at its next move; it is never shown beyond the piston).
    double DrawnX(int i) const;

    const Thermostat &bath() const { return bath_; }
    float temperature() const { return bath_.temperature(); }
    double vmax() const { return bath_.vmax(); }

    double xo() const { return xo_; }           // the fixed left wall
    double wallEnd() const { return wallEnd_; } // the right end of the horizontal walls
    double pistonMin() const { return xo_ + 2 * rayon; }

    double xp = 6000;  // the piston
    double vp = 0;     // its velocity, positive to the right
    double deltav = 0; // momentum given to the piston during the last tick

    std::array<double, count> molX{};
    std::array<double, count> molY{};
    std::array<double, count> molVX{};
    std::array<float, count> molVY{};

private:
    void MoveMolecule(int i);
    void MovePiston();

    RandomSource random_;
    Thermostat bath_{tempmax, vomax};
    double xo_;
    double wallEnd_;
    std::int64_t ticks_ = 0;
};

// The numbers of the piston for a spreadsheet, one row per tick from the load: t (s), the gas's
// temperature T (°C), the piston's position x (m, from the drawing's left edge, as the drawing
// places it) and its velocity v (m/s, positive to the right), the model's layout units turned
// into metres by their scale (metresPerLayoutUnit).
table::Recorder PistonRecorder();
void RecordPiston(table::Recorder &recorder, const Cylinder &cylinder);
// The recorded rows as a table, the temperature with a float's digits.
table::Table PistonTable(const table::Recorder &recorder);

} // namespace gases
