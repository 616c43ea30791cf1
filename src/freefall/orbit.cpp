#include "freefall/orbit.h"

#include <cmath>

#include "earth/geometry.h"
#include "ui/numbers.h"

namespace freefall {

Orbit::Orbit()
{
    circularSpeed = std::sqrt(gravity * earthMass / launchRadius);
    maxSpeed = 1.2 * circularSpeed;
    launchSpeed = circularSpeed / 2 + 0.1;
    ResetThrow();
}

void Orbit::ResetThrow()
{
    const double v0 = launchSpeed;
    const double r0 = launchRadius;
    // Faster than the circular speed, the launch point is the perigee; otherwise the apogee.
    phase = v0 > circularSpeed ? -piValue / 2 : piValue / 2;
    GM = gravity * earthMass;
    C = v0 * r0;
    E = v0 * v0 * 0.5 - GM / r0;
    p = C * C / GM;
    // e² = 1 + 2 E C² / GM² = (r0 v0² / GM - 1)² for a horizontal launch.
    e = earth::EccentricityOf(C * C * 2 * E / (GM * GM) + 1);
    orbitRadius = r0;
    orbitAngle = piValue / 2;
    UpdatePosition();
}

void Orbit::SwitchGravitation()
{
    gravity = gravity == gravityOff ? gravityOn : gravityOff;
    circularSpeed = std::sqrt(gravity * earthMass / launchRadius);
}

double Orbit::SpeedOfScroll(int value, int max) const { return 0.1 + maxSpeed * (max - value) / max; }

int Orbit::ScrollOfSpeed(double speed, int max) const
{
    return num::RoundToInteger(max * (maxSpeed - speed) / maxSpeed);
}

void Orbit::UpdatePosition()
{
    const double r = orbitRadius;
    X = r * std::cos(orbitAngle);
    Y = r * std::sin(orbitAngle);
    // a = GM r / r³ along the radius; the force on the body points the other way, to the centre.
    aX = X * GM / (r * r * r);
    aY = Y * GM / (r * r * r);
}

void Orbit::Advance()
{
    // Law of areas over one step: dtheta = C dt / r², with this step's r. Then the conic's equation.
    orbitAngle -= timeStep * C / (orbitRadius * orbitRadius);
    orbitRadius = p / (1 + e * std::cos(orbitAngle + phase));
}

double Orbit::Speed() const { return std::sqrt(std::fmax(0.0, 2 * (E + GM / orbitRadius))); }

void ThrowRecord::Drawn(const Orbit &orbit)
{
    if (newThrow_) {
        newThrow_ = false;
        rows_.Clear();
        steps_ = 0;
        // The launch point as launched, straight above the centre: the drawing's cosine of the
        // ten-digit pi over 2 would put it 1.7 mm to the left.
        rows_.Add({0, 0, launchRadius / 1000, launchRadius / 1000, orbit.Speed()});
        return;
    }
    ++steps_;
    rows_.Add({table::StepTime(steps_, timeStep), orbit.X / 1000, orbit.Y / 1000, orbit.orbitRadius / 1000,
               orbit.Speed()});
}

} // namespace freefall
