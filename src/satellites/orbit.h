// A body launched perpendicular to an Earth radius, under the Earth's gravitation alone, shared by
// the near-Earth and far-from-Earth windows. The path is the exact conic of two-body motion through
// the launch point; each step advances the polar angle by the law of areas over a fixed simulated
// time and reads the distance from the conic's equation. A body whose ellipse meets the Earth is
// timed by Kepler's equation instead, so that it reaches the ground on the tick the exact motion
// gives. Also here: the chronometer, the inputs' tests, the readouts' texts and the geometry of
// what is drawn. Plain C++, SI units inside; the user
// types kilometres and km/s.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "earth/geometry.h"
#include "ui/datatable.h"

namespace satellites {

using earth::Arrow;
using earth::Segment;

constexpr double gravityOn = 6.67E-11;     // G, S.I.
constexpr double gravityOffDivisor = 1E6;  // "without gravitation" G is divided by this, never 0
constexpr double earthMass = 6E+24;        // kg
constexpr double earthRadius = 6400000;    // m: below this the body has reached the Earth
constexpr double piValue = 3.141592654;
constexpr double earthRotationRate = 0.0000727; // rad/s of the Earth-rotation mark
constexpr double speedVectorScale = 0.02;  // px per m/s of the velocity arrow
constexpr double speedAddend = 0.0009;     // km/s added to a typed speed, so that 0 is not 0
constexpr double maxSpeedKms = 40;         // km/s, the largest speed the prompt allows (excluded)
constexpr double maxRadiusKm = 100000;     // km, the largest launch radius (excluded)
constexpr double nearTimeStep = 50;        // simulated s per tick near the Earth
constexpr double farTimeStep = 500;        // simulated s per tick far from the Earth
constexpr double nearLaunchRadiusKm = 7400; // 1000 km above the ground
constexpr double farLaunchRadiusKm = 70000;
constexpr double initialSpeedKms = 1.5;

// Where the drawing puts the Earth and how large it draws it: the Earth's radius spans
// 1/earthRadiiAcross of the surface's width.
struct Scene {
    float centreX = 0, centreY = 0; // px, the Earth's centre
    double pixelsPerMetre = 0;
    float bodyRadius = 0;           // px

    static Scene Of(int scaleWidth, int scaleHeight, double earthRadiiAcross);
    double ScreenX(double X) const { return centreX + X * pixelsPerMetre; }
    double ScreenY(double Y) const { return centreY - Y * pixelsPerMetre; }
};

class Orbit {
public:
    enum class Step {
        Moved,   // one step along the conic
        Landed,  // the body had reached the Earth: put back at the launch point, nothing moved
        Escaped, // this step would pass the asymptote of an open orbit: as Landed
    };

    Orbit(double timeStep, double launchRadiusKm);

    double gravity = gravityOn; // current G
    double GM = gravityOn * earthMass;
    double timeStep;            // simulated s per tick
    double launchRadiusKm;      // r0, km from the Earth's centre
    double launchSpeedKms = initialSpeedKms; // v0, perpendicular to the radius; < 0 the other way

    // Elements of the conic, from ResetOrbit.
    double C = 0;          // m²/s, twice the areal speed
    double p = 0;          // m, parameter of the conic
    double E = 0;          // J/kg
    double e = 0;          // eccentricity
    double orbitPhase = 0; // rad: pi/2 when the launch point is the perigee, 3 pi/2 the apogee
    double launchRatio = 0; // r0 v0² / GM: 1 on a circle, below 1 the launch point is the apogee
    // The ellipse meets the Earth (launched from its apogee, with its perigee below the ground): the
    // motion is timed by Kepler's equation, not stepped by angle. Stepping the angle with the r of
    // the previous step lags behind a fall (and never starts from rest): a launch at 70000 km with
    // 0.239 km/s reached the ground two ticks late.
    bool falling = false;
    double fallTime = 0;    // s since the launch, while falling

    // Where the body is and how fast it goes.
    double orbitRadius = 0;    // m
    double orbitAngle = 0;     // rad, counter-clockwise from the horizontal, y upwards
    double angularSpeed = 0;   // rad/s
    double radialRate = 0;     // m/s, the radial velocity with the opposite sign
    double satelliteSpeed = 0; // km/s
    double X = 0, Y = 0;       // m
    double previousX = 0, previousY = 0; // m, the position before the last step
    double earthRotation = piValue / 2;  // rad, the Earth-rotation mark

    // Elements from r0, v0 and G; the body at the launch point; the mark back at the top.
    void ResetOrbit();
    // One time step: the body had reached the Earth, or passes the asymptote of an open orbit, or
    // moves on along the conic (by the law of areas, or by Kepler's equation towards the Earth).
    Step Advance();
    // The Earth-rotation mark turns clockwise by one time step.
    void TurnEarth() { earthRotation -= timeStep * earthRotationRate; }

    // Gravitation on: G = 6.67E-11; off: G divided by a million. GM follows.
    void SetGravitation(bool on);
    // Scale of the force arrow: 10 with gravitation on, 0 with it off.
    int ForceFactor() const;

    // The distance from the conic's equation at angle theta, r = p / (1 + e cos(theta - phase)),
    // written so that it is exactly r0 at the launch point and never divides by a vanishing sum on
    // a thin ellipse: r = r0 / (1 - 2 sin²(psi / 2) (1 - 1 / launchRatio)), psi = theta - pi/2.
    double ConicRadius(double theta) const;

    // Readouts.
    std::string SpeedCaption() const;     // "V= 1.5 km/s"
    std::string RadiusCaption() const;    // "R= 70000 km"
    std::string LaunchDistance() const;   // " 70000 km"
    std::string LaunchSpeed() const;      // " 1.5 km/s", truncated to 2 decimals
    std::string Distance() const;         // " 42300 km", the current distance
    std::string Speed() const;            // " 3.075 km/s", the current speed
    static std::string ImpactDistance();  // " 6400 km"

    // What is drawn, in the scene's pixels.
    double ScreenX(const Scene &s) const { return s.ScreenX(X); }
    double ScreenY(const Scene &s) const { return s.ScreenY(Y); }
    // From the body towards the Earth's centre, as long as ten Earth radii times the gravitational
    // acceleration in units of g at the ground; nothing when the body is at the centre.
    std::optional<Arrow> ForceArrow(const Scene &s, int forceFactor) const;
    // The body's velocity on the screen, 0.02 px per m/s; nothing when the body is at the centre.
    std::optional<Arrow> SpeedArrow(const Scene &s) const;
    // The Earth-rotation mark, from the centre to the ground.
    Segment Mark(const Scene &s) const;

private:
    void restoreLaunchPoint();
    void updateSpeeds();
    Step advanceFalling();
};

// The chronometer of simulated time: "STOP" freezes its display while the count goes on.
struct Chronometer {
    double elapsedTime = 0; // s
    bool frozen = false;

    void Count(double seconds) { elapsedTime += seconds; }
    void Reset()
    {
        elapsedTime = 0;
        frozen = false;
    }
    std::string Text() const; // whole seconds, in the French way
};

// The numbers of the current launch for a spreadsheet, in the readouts' units: t (s) since the
// flight left the launch point, the body's x and y (km, from the Earth's centre, y upwards), its
// distance r (km) and its speed v (km/s). A row at the launch point, then one per step. The table
// stays until the body leaves the launch point after a new launch (a new speed, radius or G, an
// impact, "Effacer"). A repaint that puts the body back at the launch point without a new launch
// keeps it: the motion from there is the next flight, numbered in a last column "vol" when the
// record numbers its flights (the near window's, whose repaint does that).
class FlightRecord {
public:
    enum class Flights { single, numbered };
    explicit FlightRecord(Flights flights = Flights::single);

    // A new launch: the next step starts a new table.
    void BackAtLaunchPoint() { next_ = Next::newTable; }
    // The body back at the launch point with the same launch: the next step starts the next flight
    // of the table (unless a new table is already due).
    void AgainFromLaunchPoint()
    {
        if (next_ == Next::sameFlight)
            next_ = Next::nextFlight;
    }
    // After a step that moved the body.
    void Stepped(const Orbit &orbit);
    table::Table ToTable() const { return rows_.ToTable(); }

private:
    enum class Next { sameFlight, nextFlight, newTable };

    table::Recorder rows_;
    Next next_ = Next::newTable;
    int flight_ = 0;         // the current flight's number, from 1
    std::int64_t steps_ = 0; // steps since the current flight left the launch point
};

// The typed launch speed plus 0.0009 km/s, if the answer is taken: not empty and 0.0009 <= |v| < 40.
std::optional<double> AcceptSpeed(std::string_view answer);
// The typed launch radius in km, if the answer is taken: 6400 < r < 100000.
std::optional<double> AcceptRadius(std::string_view answer);

// The animation's timer interval after "+" (faster) and "-" (slower), in ms.
constexpr int maxTimerInterval = 65535; // the largest interval the timer accepts
int FasterInterval(int interval);
int SlowerInterval(int interval);

} // namespace satellites
