// A body launched horizontally from a fixed point above the Earth, under the Earth's gravitation
// alone. The path is the exact conic of two-body motion through the launch point, computed once per
// launch; each step advances the polar angle by the law of areas and reads the distance from the
// conic's equation. Plain C++, SI units.
#pragma once

#include <cstdint>

#include "ui/datatable.h"

namespace freefall {

constexpr double gravityOn = 6.67E-11;     // G, S.I.
constexpr double gravityOff = 6.67E-20;    // G "without gravitation": never 0, so every formula stays finite
constexpr double earthMass = 6E+24;        // kg
constexpr double launchRadius = 8500000;   // m from the Earth's centre
constexpr double impactRadius = 6400000;   // m: below this the body has reached the Earth
constexpr double timeStep = 50;            // simulated s per tick
constexpr double piValue = 3.141592654;
constexpr double pixelsPerMetre = 94.0 / 6400000.0; // the Earth's 6400 km radius spans 94 px
constexpr double earthCentreX = 300;       // px on the drawing
constexpr double earthCentreY = 185;       // px
constexpr double bodyRadius = 5;           // px
constexpr double vectorScale = 7;          // px per m/s² of the drawn force vector

class Orbit {
public:
    Orbit();

    double gravity = gravityOn;  // current G
    double circularSpeed = 0;    // m/s, speed of the circular orbit through the launch point
    double maxSpeed = 0;         // m/s, top of the speed scale, fixed at start with G on
    double launchSpeed = 0;      // m/s, v0

    // Elements of the conic, from ResetThrow.
    double GM = 0;     // m³/s²
    double C = 0;      // m²/s, twice the areal speed
    double E = 0;      // J/kg
    double p = 0;      // m, parameter of the conic
    double e = 0;      // eccentricity
    double phase = 0;  // rad: -pi/2 when the launch point is the perigee, +pi/2 the apogee

    // Where the body is.
    double orbitRadius = launchRadius; // m
    double orbitAngle = piValue / 2;   // rad, counter-clockwise from the horizontal, y upwards
    double X = 0, Y = launchRadius;    // m
    double aX = 0, aY = 0;             // m/s², the gravitational acceleration's components (towards -X, -Y)

    // Puts the body back at the launch point with the elements of the current launch speed and G.
    void ResetThrow();
    // Switches G between its two values and recomputes the circular speed.
    void SwitchGravitation();
    bool GravitationOn() const { return gravity != gravityOff; }
    // The speed a position of the speed scroll bar stands for (0.1 m/s at Max, maxSpeed + 0.1 at 0).
    double SpeedOfScroll(int value, int max) const;
    // The scroll bar position of a speed.
    int ScrollOfSpeed(double speed, int max) const;

    bool Landed() const { return orbitRadius < impactRadius; }
    // Position and acceleration from the current radius and angle.
    void UpdatePosition();
    // One time step along the conic (the motion is clockwise on the screen).
    void Advance();

    // The speed on the conic at the current distance, in m/s: the energy E stays, so
    // v = sqrt(2 (E + GM / r)).
    double Speed() const;

    // The body's position on the drawing, in pixels.
    double ScreenX() const { return earthCentreX + X * pixelsPerMetre; }
    double ScreenY() const { return earthCentreY - Y * pixelsPerMetre; }
};

// The numbers of the current throw for a spreadsheet: t (s) since the launch, the body's x and y (km,
// from the Earth's centre, y upwards), its distance r (km) and its speed v (m/s, the unit of the
// launch speed shown), one row per position drawn, the launch point first, at (0, 8500 km) exactly.
// The throw shown stays until the body is drawn after a new launch.
class ThrowRecord {
public:
    // The body is back at the launch point: the next position drawn starts a new throw.
    void BackAtLaunchPoint() { newThrow_ = true; }
    // The body has been drawn where `orbit` puts it.
    void Drawn(const Orbit &orbit);
    table::Table ToTable() const { return rows_.ToTable(); }

private:
    table::Recorder rows_{{"t (s)", "x (km)", "y (km)", "r (km)", "v (m/s)"}};
    bool newThrow_ = true;
    std::int64_t steps_ = 0; // steps since the launch: the time is steps_ × timeStep
};

} // namespace freefall
