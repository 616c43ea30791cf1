#include "satellites/orbit.h"

#include <cmath>

#include "ui/numbers.h"

namespace satellites {

Scene Scene::Of(int scaleWidth, int scaleHeight, double earthRadiiAcross)
{
    Scene s;
    s.centreX = static_cast<float>(scaleWidth) / 2;
    s.centreY = static_cast<float>(scaleHeight) / 2;
    s.pixelsPerMetre = scaleWidth / (earthRadiiAcross * earthRadius);
    s.bodyRadius = static_cast<float>(scaleWidth) / 100;
    return s;
}

Orbit::Orbit(double step, double radiusKm) : timeStep(step), launchRadiusKm(radiusKm) { ResetOrbit(); }

void Orbit::ResetOrbit()
{
    const double r0 = 1000 * launchRadiusKm; // m
    const double v0 = 1000 * launchSpeedKms; // m/s
    // C = r0 v0, p = C² / GM, E = v0² / 2 - GM / r0, e² = 1 + 2 E (C / GM)². Faster than the circular
    // speed sqrt(GM / r0), the launch point is the perigee, otherwise the apogee.
    C = 1000000 * launchRadiusKm * launchSpeedKms;
    p = C * C / GM;
    E = v0 * v0 / 2 - GM / r0;
    // e² = 1 + 2 E (C / GM)² = (r0 v0² / GM - 1)²: e from the ratio, which a near circle does not
    // round to a negative square.
    launchRatio = r0 * v0 * v0 / GM;
    e = std::fabs(launchRatio - 1);
    orbitPhase = r0 * v0 * v0 > GM ? piValue / 2 : 3 * piValue / 2;
    // The perigee of an apogee launch is r0 launchRatio / (2 - launchRatio).
    falling = launchRatio < 1 && r0 * launchRatio < earthRadius * (2 - launchRatio);
    restoreLaunchPoint();
    X = previousX = 0;
    Y = previousY = r0;
    radialRate = 0;
    angularSpeed = v0 / r0;
    satelliteSpeed = std::fabs(launchSpeedKms);
    earthRotation = piValue / 2;
}

void Orbit::restoreLaunchPoint()
{
    orbitRadius = 1000 * launchRadiusKm;
    orbitAngle = piValue / 2;
    fallTime = 0;
}

namespace {
// 1 - cos(psi), without the loss of digits of a small angle.
double OneMinusCos(double psi)
{
    const double s = std::sin(psi / 2);
    return 2 * s * s;
}
} // namespace

double Orbit::ConicRadius(double theta) const
{
    // p = r0 launchRatio and e cos(theta - phase) = (launchRatio - 1) cos(psi) whichever end of the
    // axis the launch point is, so 1 + e cos(theta - phase) = launchRatio (1 - (1 - cos psi)
    // (1 - 1 / launchRatio)). On the side of the launch point the sum stays at or below 1 for a
    // perigee and at or above 1 for an apogee, so r never crosses r0 by a rounding.
    const double psi = theta - piValue / 2;
    return 1000 * launchRadiusKm / (1 - OneMinusCos(psi) * (1 - 1 / launchRatio));
}

Orbit::Step Orbit::Advance()
{
    if (orbitRadius < earthRadius) {
        // The next launch starts again from the launch point with the same elements; the body
        // stays where it was.
        restoreLaunchPoint();
        return Step::Landed;
    }
    if (falling)
        return advanceFalling();
    // The law of areas over one step, with the r of the previous step (clockwise on the screen for
    // v0 > 0), then the conic's equation.
    const double theta = orbitAngle - timeStep * C / (orbitRadius * orbitRadius);
    const double r = ConicRadius(theta);
    if (!(r > 0) || !std::isfinite(r) || !std::isfinite(theta)) {
        // Past the asymptote of an open orbit the equation gives a negative distance, the point
        // opposite the body: the motion ends here, as at an impact.
        restoreLaunchPoint();
        return Step::Escaped;
    }
    orbitAngle = theta;
    orbitRadius = r;
    updateSpeeds();
    previousX = X;
    previousY = Y;
    X = r * std::cos(theta);
    Y = r * std::sin(theta);
    return Step::Moved;
}

void Orbit::updateSpeeds()
{
    // dtheta/dt = C / r²; dr/dt from the conic, with the opposite sign.
    // dr/dtheta = r² sin(psi) (1 - 1 / launchRatio) / r0 from the conic above, so that the radial
    // rate C / r² dr/dtheta is v0 sin(psi) (1 - 1 / launchRatio).
    const double r = orbitRadius;
    const double psi = orbitAngle - piValue / 2;
    angularSpeed = C / (r * r);
    radialRate = 1000 * launchSpeedKms * std::sin(psi) * (1 - 1 / launchRatio);
    satelliteSpeed = std::sqrt((angularSpeed * r) * (angularSpeed * r) + radialRate * radialRate) / 1000;
}

Orbit::Step Orbit::advanceFalling()
{
    // From the apogee at r0 along an ellipse of eccentricity e = 1 - launchRatio, down to the ground
    // (a straight fall when the body starts from rest, e = 1): with the eccentric anomaly u counted from the apogee,
    // r = a (1 + e cos u) and the time since the launch is (u + e sin u) / n, n = sqrt(GM / a³).
    // The time is counted, never stepped, so every tick lands where Kepler's law puts it.
    fallTime += timeStep;
    const double r0 = 1000 * launchRadiusKm;
    const double eccentricity = 1 - launchRatio;
    const double a = r0 / (2 - launchRatio);
    const double n = std::sqrt(GM / (a * a * a));
    const double meanAnomaly = std::fmin(n * fallTime, piValue);
    // u + e sin u grows with u from 0 to pi (past pi the body would be beyond the perigee, deep
    // inside the Earth): halving the bracket finds u to the last digit.
    double low = 0, high = piValue;
    for (int i = 0; i < 64; ++i) {
        const double u = (low + high) / 2;
        if (u + eccentricity * std::sin(u) < meanAnomaly)
            low = u;
        else
            high = u;
    }
    const double u = (low + high) / 2;
    const double r = a * (1 + eccentricity * std::cos(u));
    // The angle turned from the apogee: tan of it = sqrt(1 - e²) sin u / (cos u + e), on the side the
    // body was launched to (clockwise for v0 > 0); nothing at all from rest.
    const double turned =
        std::atan2(std::sqrt(launchRatio * (2 - launchRatio)) * std::sin(u), std::cos(u) + eccentricity);
    const double theta = piValue / 2 - (launchSpeedKms < 0 ? -turned : turned);
    orbitAngle = theta;
    orbitRadius = r;
    angularSpeed = C / (r * r);
    // dr/dt = -a e n sin u · a / r: the body comes down, radialRate (its opposite) is positive.
    radialRate = a * a * eccentricity * n * std::sin(u) / r;
    satelliteSpeed = std::sqrt((angularSpeed * r) * (angularSpeed * r) + radialRate * radialRate) / 1000;
    previousX = X;
    previousY = Y;
    X = r * std::cos(theta);
    Y = r * std::sin(theta);
    return Step::Moved;
}

void Orbit::SetGravitation(bool on)
{
    gravity = on ? gravityOn : gravity / gravityOffDivisor;
    GM = earthMass * gravity;
}

int Orbit::ForceFactor() const { return num::RoundToInteger(10 * gravity / gravityOn); }

namespace {
std::string Km(double km) { return num::NumberToText(km) + " km"; }
std::string Kms(double kms) { return num::NumberToText(kms) + " km/s"; }
} // namespace

std::string Orbit::SpeedCaption() const { return "V=" + Kms(num::Floor(1000 * launchSpeedKms) / 1000); }
std::string Orbit::RadiusCaption() const { return "R=" + Km(num::Floor(launchRadiusKm)); }
std::string Orbit::LaunchDistance() const { return Km(num::Floor(launchRadiusKm)); }
std::string Orbit::LaunchSpeed() const { return Kms(num::Floor(100 * launchSpeedKms) / 100); }
std::string Orbit::Distance() const { return Km(num::Floor(orbitRadius / 1000)); }
std::string Orbit::Speed() const { return Kms(num::Floor(1000 * satelliteSpeed) / 1000); }
std::string Orbit::ImpactDistance() { return Km(earthRadius / 1000); }

std::optional<Arrow> Orbit::ForceArrow(const Scene &s, int forceFactor) const
{
    const double xt = ScreenX(s), yt = ScreenY(s);
    const double d = std::hypot(s.centreX - xt, s.centreY - yt);
    if (!(d > 0) || !std::isfinite(d))
        return std::nullopt;
    // f = factor (R / r)²: the arrow is f d long, ten pixel radii of the Earth at the ground.
    const double ratio = s.pixelsPerMetre * earthRadius / d;
    const double f = forceFactor * ratio * ratio;
    const Arrow arrow = earth::ArrowFigure(xt, yt, xt + f * (s.centreX - xt), yt + f * (s.centreY - yt), 3);
    if (!earth::IsFinite(arrow))
        return std::nullopt;
    return arrow;
}

std::optional<Arrow> Orbit::SpeedArrow(const Scene &s) const
{
    const double xt = ScreenX(s), yt = ScreenY(s);
    const double d = std::hypot(s.centreX - xt, s.centreY - yt);
    if (!(d > 0) || !std::isfinite(d))
        return std::nullopt;
    // (u, w) points to the centre on the screen (y downwards); the radial part of the velocity is
    // -radialRate along it, the transverse part r dtheta/dt across it.
    const double u = (s.centreX - xt) / d;
    const double w = (s.centreY - yt) / d;
    const double transverse = angularSpeed * orbitRadius;
    const double xh = xt + speedVectorScale * u * radialRate + speedVectorScale * w * transverse;
    const double yh = yt + speedVectorScale * w * radialRate - speedVectorScale * u * transverse;
    const Arrow arrow = earth::ArrowFigure(xt, yt, xh, yh, 3);
    if (!earth::IsFinite(arrow))
        return std::nullopt;
    return arrow;
}

Segment Orbit::Mark(const Scene &s) const
{
    const double length = earthRadius * s.pixelsPerMetre;
    return {s.centreX, s.centreY, s.centreX + std::cos(earthRotation) * length,
            s.centreY - std::sin(earthRotation) * length};
}

std::string Chronometer::Text() const { return num::NumberToLocalText(elapsedTime); }

namespace {

std::vector<std::string> FlightHeaders(FlightRecord::Flights flights)
{
    std::vector<std::string> headers{"t (s)", "x (km)", "y (km)", "r (km)", "v (km/s)"};
    if (flights == FlightRecord::Flights::numbered)
        headers.emplace_back("vol");
    return headers;
}

} // namespace

FlightRecord::FlightRecord(Flights flights) : rows_(FlightHeaders(flights)) {}

void FlightRecord::Stepped(const Orbit &orbit)
{
    if (next_ == Next::newTable) {
        rows_.Clear();
        flight_ = 0;
    }
    if (next_ != Next::sameFlight) {
        next_ = Next::sameFlight;
        ++flight_;
        steps_ = 0;
        // A record of one flight has no "vol" column: the recorder leaves out the number.
        rows_.Add({0, 0, orbit.launchRadiusKm, orbit.launchRadiusKm, std::fabs(orbit.launchSpeedKms),
                   static_cast<double>(flight_)});
    }
    ++steps_;
    rows_.Add({table::StepTime(steps_, orbit.timeStep), orbit.X / 1000, orbit.Y / 1000, orbit.orbitRadius / 1000,
               orbit.satelliteSpeed, static_cast<double>(flight_)});
}

std::optional<double> AcceptSpeed(std::string_view answer)
{
    if (answer.empty())
        return std::nullopt;
    // A typed 0 becomes 0.0009 km/s; a typed -0.0009 would be 0, and the prompt's 40 km/s bounds the
    // size of negative speeds too.
    const double v = num::TextToNumber(answer) + speedAddend;
    if (!(std::fabs(v) >= speedAddend && std::fabs(v) < maxSpeedKms))
        return std::nullopt;
    return v;
}

std::optional<double> AcceptRadius(std::string_view answer)
{
    const double r = num::TextToNumber(answer);
    if (!(r > earthRadius / 1000 && r < maxRadiusKm))
        return std::nullopt;
    return r;
}

int FasterInterval(int interval) { return interval > 15 ? interval - 10 : interval; }
int SlowerInterval(int interval) { return interval <= maxTimerInterval - 10 ? interval + 10 : interval; }

} // namespace satellites
