#include "satellites/orbit.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace satellites;

namespace {

// The far window's drawing: 747 x 619 outer, 743 x 615 inside, the Earth's radius a fortieth of the
// width; the near window's, a quarter.
const Scene far = Scene::Of(743, 615, 40);
const Scene near = Scene::Of(743, 615, 4);

Orbit FarOrbit(double radiusKm, double speedKms)
{
    Orbit orbit(farTimeStep, radiusKm);
    orbit.launchSpeedKms = speedKms;
    orbit.ResetOrbit();
    return orbit;
}

double Length(const Segment &s) { return std::hypot(s.x2 - s.x1, s.y2 - s.y1); }

// How far the body is ahead of the Earth-rotation mark, in (-pi, pi].
double AheadOfMark(const Orbit &orbit) { return std::remainder(orbit.orbitAngle - orbit.earthRotation, 2 * piValue); }

} // namespace

TEST(SatelliteOrbit, FarWindowAtLoad)
{
    const Orbit orbit(farTimeStep, farLaunchRadiusKm);
    EXPECT_FLOAT_EQ(far.centreX, 371.5f);
    EXPECT_FLOAT_EQ(far.centreY, 307.5f);
    EXPECT_FLOAT_EQ(far.bodyRadius, 7.43f);
    // 70000 km at 743 / (40 x 6400 km) px per km: 203.164 px above the centre.
    EXPECT_NEAR(far.centreY - orbit.ScreenY(far), 203.164, 0.0005);
    EXPECT_DOUBLE_EQ(orbit.ScreenX(far), far.centreX);
    EXPECT_EQ(orbit.RadiusCaption(), "R= 70000 km");
    EXPECT_EQ(orbit.SpeedCaption(), "V= 1.5 km/s");
    EXPECT_EQ(orbit.LaunchDistance(), " 70000 km");
    EXPECT_EQ(orbit.LaunchSpeed(), " 1.5 km/s");
    // Slower than the circular speed there (2.39 km/s): the launch point is the apogee.
    EXPECT_DOUBLE_EQ(orbit.orbitPhase, 3 * piValue / 2);

    // The velocity arrow at the launch point: horizontal, to the right, 0.02 px per m/s = 30 px,
    // its barbs a third of that at 0.5 rad, pointing back.
    const auto speed = orbit.SpeedArrow(far);
    ASSERT_TRUE(speed);
    EXPECT_NEAR(speed->shaft.x2 - speed->shaft.x1, 30, 1e-9);
    EXPECT_NEAR(speed->shaft.y2 - speed->shaft.y1, 0, 1e-9);
    for (const Segment &barb : {speed->barb1, speed->barb2}) {
        EXPECT_NEAR(Length(barb), 10, 1e-6);
        EXPECT_LT(barb.x2, barb.x1);
        EXPECT_NEAR(std::fabs(barb.y2 - barb.y1), 10 * std::sin(0.5), 1e-4);
    }
}

TEST(SatelliteOrbit, NearWindowStartsAThousandKilometresUp)
{
    const Orbit orbit(nearTimeStep, nearLaunchRadiusKm);
    EXPECT_EQ(orbit.RadiusCaption(), "R= 7400 km");
    EXPECT_EQ(orbit.LaunchDistance(), " 7400 km");
    // The Earth's radius spans a quarter of the width; the launch point lies inside the drawing.
    EXPECT_NEAR(near.centreY - orbit.ScreenY(near), 7400.0 / 6400 * 743 / 4, 1e-9);
    EXPECT_GT(orbit.ScreenY(near), near.bodyRadius);
}

TEST(SatelliteOrbit, ForceArrowFollowsTheInverseSquare)
{
    const double earthPixels = 743.0 / 40; // the Earth's radius on the far drawing
    const struct { double radiusKm; double length; } cases[] = {
        // factor (R / r)² of the distance r: ten Earth radii long at the ground, one at ten radii.
        {64000, earthPixels},
        {6401, 10 * earthPixels * 6400 / 6401},
        {32000, earthPixels * 2},
    };
    for (const auto &c : cases) {
        const Orbit orbit = FarOrbit(c.radiusKm, 1.5);
        const auto force = orbit.ForceArrow(far, orbit.ForceFactor());
        ASSERT_TRUE(force) << c.radiusKm;
        EXPECT_NEAR(Length(force->shaft), c.length, 1e-6) << c.radiusKm;
        // Straight down to the centre, barbs a third of the length.
        EXPECT_NEAR(force->shaft.x2, far.centreX, 1e-6);
        EXPECT_GT(force->shaft.y2, force->shaft.y1);
        EXPECT_NEAR(Length(force->barb1), c.length / 3, 1e-4) << c.radiusKm;
    }
}

TEST(SatelliteOrbit, GravitationSwitch)
{
    Orbit orbit = FarOrbit(farLaunchRadiusKm, 1.5);
    EXPECT_EQ(orbit.ForceFactor(), 10);
    orbit.SetGravitation(false);
    EXPECT_DOUBLE_EQ(orbit.gravity, 6.67E-17);
    EXPECT_DOUBLE_EQ(orbit.GM, 6E+24 * 6.67E-17);
    EXPECT_EQ(orbit.ForceFactor(), 0);
    orbit.ResetOrbit();
    const auto force = orbit.ForceArrow(far, orbit.ForceFactor());
    ASSERT_TRUE(force);
    EXPECT_EQ(Length(force->shaft), 0); // no force, an arrow of zero length

    // Without gravitation the body runs along the line perpendicular to the launch radius, at v0
    // (what is left of G bends it by a few metres). Each step turns the angle with the radius of its
    // start, so the run is a little ahead of v0 t: within 1 % over these 20 steps.
    for (int tick = 1; tick <= 20; ++tick) {
        ASSERT_EQ(orbit.Advance(), Orbit::Step::Moved);
        EXPECT_NEAR(orbit.Y, 70000e3, 10.0);
        EXPECT_NEAR(orbit.X, 1500.0 * farTimeStep * tick, 1500.0 * farTimeStep * tick * 1e-2);
        EXPECT_NEAR(orbit.satelliteSpeed, 1.5, 1e-3);
    }
    orbit.SetGravitation(true);
    EXPECT_DOUBLE_EQ(orbit.gravity, 6.67E-11);
    EXPECT_EQ(orbit.ForceFactor(), 10);
}

TEST(SatelliteOrbit, ImpactEndsTheMotionAndGoesBackToTheLaunchPoint)
{
    // From 6401 km at 1.5 km/s the first tick takes the body below the ground; the second one ends.
    Orbit orbit = FarOrbit(6401, 1.5);
    ASSERT_EQ(orbit.Advance(), Orbit::Step::Moved);
    EXPECT_LT(orbit.orbitRadius, earthRadius);
    const double landedX = orbit.X, landedY = orbit.Y;
    EXPECT_EQ(orbit.Advance(), Orbit::Step::Landed);
    EXPECT_EQ(orbit.orbitRadius, 6401e3);
    EXPECT_DOUBLE_EQ(orbit.orbitAngle, piValue / 2);
    EXPECT_EQ(orbit.X, landedX); // the body stays drawn where it was
    EXPECT_EQ(orbit.Y, landedY);
    EXPECT_EQ(Orbit::ImpactDistance(), " 6400 km");
    EXPECT_EQ(orbit.Advance(), Orbit::Step::Moved); // the next launch starts from the launch point
}

TEST(SatelliteOrbit, EarthMarkTurnsOnceIn172Point85Ticks)
{
    Orbit orbit = FarOrbit(farLaunchRadiusKm, 1.5);
    const Segment top = orbit.Mark(far);
    EXPECT_NEAR(top.x2, far.centreX, 1e-6);
    EXPECT_NEAR(top.y1 - top.y2, 743.0 / 40, 1e-6); // from the centre up to the ground
    // 2 pi / (500 s x 0.0000727 rad/s) = 172.85 ticks, clockwise.
    for (int tick = 0; tick < 172; ++tick)
        orbit.TurnEarth();
    EXPECT_GT(orbit.earthRotation, piValue / 2 - 2 * piValue);
    orbit.TurnEarth();
    EXPECT_LT(orbit.earthRotation, piValue / 2 - 2 * piValue);
    EXPECT_NEAR(2 * piValue / (farTimeStep * earthRotationRate), 172.85, 0.005);
    // A quarter turn brings the mark to the right of the centre.
    orbit.ResetOrbit();
    for (int tick = 0; tick < 43; ++tick)
        orbit.TurnEarth();
    const Segment right = orbit.Mark(far);
    EXPECT_GT(right.x2, right.x1 + 18);
}

TEST(SatelliteOrbit, GeostationaryOrbitStaysWithTheMark)
{
    // 42300 km with a typed 3.075 km/s (3.0759 used): a near circle turning with the Earth. The
    // periods differ by a little: the body drifts about 0.0012 rad a turn behind the mark.
    Orbit orbit = FarOrbit(42300, *AcceptSpeed("3.075"));
    EXPECT_DOUBLE_EQ(orbit.launchSpeedKms, 3.0759);
    EXPECT_LT(orbit.e, 1e-4);
    for (int turn = 1; turn <= 5; ++turn) {
        for (int tick = 0; tick < 173; ++tick) {
            ASSERT_EQ(orbit.Advance(), Orbit::Step::Moved);
            orbit.TurnEarth();
            ASSERT_LT(std::fabs(AheadOfMark(orbit)), 0.0015 * turn) << turn;
            // Launched at its perigee, it never comes closer than 42300 km: the readout stays put.
            ASSERT_GE(orbit.orbitRadius, 42300e3) << turn << " " << tick;
            ASSERT_NE(orbit.Distance(), " 42299 km") << turn << " " << tick;
        }
    }
    EXPECT_LT(std::fabs(AheadOfMark(orbit)), 0.006);
}

// Time to fall from rest at r0 to r under GM: sqrt(r0³ / (2GM)) (sqrt(x (1 - x)) + arccos(sqrt(x))),
// x = r / r0.
double RadialFallTime(double r0, double r, double GM)
{
    const double x = r / r0;
    return std::sqrt(r0 * r0 * r0 / (2 * GM)) * (std::sqrt(x * (1 - x)) + std::acos(std::sqrt(x)));
}

TEST(SatelliteOrbit, FromRestOrAlmostTheBodyFallsAtTheRateOfARadialFall)
{
    // Both windows' steps and launch radii; 0 exactly has no angle to step at all.
    const struct { double timeStep, radiusKm; } windows[] = {{nearTimeStep, nearLaunchRadiusKm},
                                                             {farTimeStep, farLaunchRadiusKm}};
    for (const auto &w : windows) {
        for (const double speed : {0.0, 1e-9, -1e-9, 0.0009, 0.01}) {
            Orbit orbit(w.timeStep, w.radiusKm);
            orbit.launchSpeedKms = speed;
            orbit.ResetOrbit();
            const double r0 = 1000 * w.radiusKm;
            const double landing = RadialFallTime(r0, earthRadius, orbit.GM) / w.timeStep; // ticks
            int tick = 0;
            double previous = r0;
            while (orbit.orbitRadius >= earthRadius && tick < 1000) {
                ASSERT_EQ(orbit.Advance(), Orbit::Step::Moved) << speed;
                ++tick;
                // Straight down, never faster than the fall from rest allows.
                ASSERT_LT(orbit.orbitRadius, previous) << speed << " tick " << tick;
                ASSERT_GT(orbit.orbitRadius, 0) << speed;
                ASSERT_LT(std::fabs(orbit.X), 0.01 * r0) << speed;
                if (orbit.orbitRadius >= earthRadius) {
                    ASSERT_LE(tick, landing) << speed;
                }
                previous = orbit.orbitRadius;
            }
            EXPECT_NEAR(tick, landing, 1.0) << w.radiusKm << " km, " << speed << " km/s";
            EXPECT_EQ(orbit.Advance(), Orbit::Step::Landed);
            EXPECT_EQ(orbit.orbitRadius, r0);
        }
    }
    // From rest at 7400 km the body falls about 9 km in the first 50 s (g t² / 2, g = 7.3 m/s²).
    Orbit near(nearTimeStep, nearLaunchRadiusKm);
    near.launchSpeedKms = *AcceptSpeed("0");
    near.ResetOrbit();
    near.Advance();
    EXPECT_EQ(near.Distance(), " 7390 km");
    EXPECT_NEAR(near.satelliteSpeed, 0.365, 0.002); // g t
}

// Time from the apogee r0 down to the distance r on the ellipse of a launch at launchRatio
// r0 v0² / GM below 1: a = r0 / (2 - ratio), e = 1 - ratio, r = a (1 + e cos u), t = (u + e sin u) / n.
double KeplerFallTime(double r0, double r, double launchRatio, double GM)
{
    const double a = r0 / (2 - launchRatio);
    const double e = 1 - launchRatio;
    const double u = std::acos((r / a - 1) / e);
    return (u + e * std::sin(u)) / std::sqrt(GM / (a * a * a));
}

TEST(SatelliteOrbit, EveryLaunchThatMeetsTheEarthLandsWhenKeplersLawSays)
{
    // Both sides of r0 v0² / GM = 0.01 (0.2391 km/s at 70000 km, 0.7354 km/s at 7400 km), both ways
    // round, and orbits that graze the ground or meet it on the far side.
    const struct { double timeStep, radiusKm, speedKms; } launches[] = {
        {farTimeStep, 70000, 0.2391},   {farTimeStep, 70000, 0.239108}, {farTimeStep, 70000, 0.2392},
        {farTimeStep, 70000, -0.239108}, {farTimeStep, 70000, 0.5},     {farTimeStep, 70000, 0.9},
        {farTimeStep, 42300, 1.0},      {farTimeStep, 99999, 0.5},      {farTimeStep, 6401, 1.5},
        {nearTimeStep, 7400, 0.735},    {nearTimeStep, 7400, 0.7355},   {nearTimeStep, 7400, 1.5},
        {nearTimeStep, 7400, -2.0},     {nearTimeStep, 7400, 6.8},
    };
    for (const auto &l : launches) {
        Orbit orbit(l.timeStep, l.radiusKm);
        orbit.launchSpeedKms = l.speedKms;
        orbit.ResetOrbit();
        const std::string launch = std::to_string(l.radiusKm) + " km, " + std::to_string(l.speedKms) + " km/s";
        const double r0 = 1000 * l.radiusKm;
        const double landing = KeplerFallTime(r0, earthRadius, orbit.launchRatio, orbit.GM) / l.timeStep;
        int tick = 0;
        while (orbit.orbitRadius >= earthRadius && tick < 1000) {
            ASSERT_EQ(orbit.Advance(), Orbit::Step::Moved) << launch;
            ++tick;
            // Along the conic of the launch, at the time Kepler's law gives.
            ASSERT_NEAR(orbit.orbitRadius, orbit.ConicRadius(orbit.orbitAngle), 1e-6 * r0) << launch;
            if (orbit.orbitRadius >= earthRadius) {
                ASSERT_NEAR(KeplerFallTime(r0, orbit.orbitRadius, orbit.launchRatio, orbit.GM), tick * l.timeStep,
                            1e-3 * l.timeStep)
                    << launch << " tick " << tick;
            }
        }
        EXPECT_EQ(tick, static_cast<int>(std::ceil(landing))) << launch;
        EXPECT_EQ(orbit.Advance(), Orbit::Step::Landed) << launch;
    }
}

TEST(SatelliteOrbit, ReadoutTexts)
{
    const struct { const char *typed; const char *caption; const char *launchSpeed; } speeds[] = {
        {"2", "V= 2 km/s", " 2 km/s"},        // 2.0009 truncated
        {"0", "V= 0 km/s", " 0 km/s"},        // 0.0009 used, 0 shown
        {"-1.5", "V=-1.5 km/s", "-1.5 km/s"}, // the other way round
        {"3.075", "V= 3.075 km/s", " 3.07 km/s"},
        {"39.99", "V= 39.99 km/s", " 39.99 km/s"},
    };
    Orbit orbit(farTimeStep, farLaunchRadiusKm);
    for (const auto &s : speeds) {
        orbit.launchSpeedKms = *AcceptSpeed(s.typed);
        orbit.ResetOrbit();
        EXPECT_EQ(orbit.SpeedCaption(), s.caption) << s.typed;
        EXPECT_EQ(orbit.LaunchSpeed(), s.launchSpeed) << s.typed;
    }
    orbit.orbitRadius = 42300999.9;
    orbit.satelliteSpeed = 3.07599;
    EXPECT_EQ(orbit.Distance(), " 42300 km");
    EXPECT_EQ(orbit.Speed(), " 3.075 km/s");

    Chronometer chrono;
    EXPECT_EQ(chrono.Text(), "0");
    for (int tick = 0; tick < 3; ++tick)
        chrono.Count(nearTimeStep);
    EXPECT_EQ(chrono.Text(), "150");
    for (int tick = 0; tick < 4000; ++tick)
        chrono.Count(farTimeStep);
    EXPECT_EQ(chrono.Text(), "2000150"); // whole seconds, never a decimal separator
    chrono.frozen = true;
    chrono.Reset();
    EXPECT_FALSE(chrono.frozen);
    EXPECT_EQ(chrono.Text(), "0");
}

TEST(SatelliteOrbit, TypedAnswers)
{
    const struct { const char *typed; std::optional<double> speed; } speeds[] = {
        {"", std::nullopt},
        {"0", 0.0009},           // a typed 0 moves, slowly
        {"abc", 0.0009},         // not a number: read as 0
        {"39.99", 39.9909},
        {"45", std::nullopt},    // above the 40 km/s of the prompt
        {"40", std::nullopt},
        {"-45", std::nullopt},   // too fast the other way as well
        {"-39", -38.9991},
        {"-0.0009", std::nullopt}, // 0 km/s: no orbit at all
        {"-0.0005", std::nullopt},
        {"-0.0018", -0.0009},
        {"-1e400", 0.0009},        // beyond any double: unreadable, read as 0 like "abc"
        {"1e400", 0.0009},
        {"0,5", 0.5009},           // a comma between digits is a decimal point
        {",5", 0.0009},            // anywhere else it ends the number
    };
    for (const auto &s : speeds) {
        const auto taken = AcceptSpeed(s.typed);
        ASSERT_EQ(taken.has_value(), s.speed.has_value()) << s.typed;
        if (taken)
            EXPECT_NEAR(*taken, *s.speed, 1e-12) << s.typed;
    }
    const struct { const char *typed; std::optional<double> radius; } radii[] = {
        {"", std::nullopt},      {"abc", std::nullopt},   {"6400", std::nullopt}, {"6401", 6401.0},
        {"99999", 99999.0},      {"100000", std::nullopt}, {"-70000", std::nullopt}, {"1e400", std::nullopt},
        {"42 300", 42300.0},     // blanks are skipped
    };
    for (const auto &r : radii)
        EXPECT_EQ(AcceptRadius(r.typed), r.radius) << r.typed;
}

TEST(SatelliteOrbit, AnimationInterval)
{
    const struct { int interval, faster, slower; } cases[] = {
        {10, 10, 20}, {15, 15, 25}, {20, 10, 30}, {16, 6, 26},
        {65520, 65510, 65530}, {65530, 65520, 65530}, // the timer takes 65535 ms at most
    };
    for (const auto &c : cases) {
        EXPECT_EQ(FasterInterval(c.interval), c.faster) << c.interval;
        EXPECT_EQ(SlowerInterval(c.interval), c.slower) << c.interval;
    }
}

// Faults of the plain computation, mended.
TEST(SatelliteOrbit, NearlyCircularLaunchStaysFinite)
{
    // 94628 km at a typed 2.0556 km/s: r0 v0² / GM - 1 = 1.06E-8, whose square 1 + 2 E (C / GM)²
    // computes as -2.2E-16. The orbit is an ellipse within 2 m of a circle, and stays finite.
    Orbit orbit = FarOrbit(94628, *AcceptSpeed("2.0556"));
    EXPECT_NEAR(orbit.e, 1.0577e-8, 1e-12);
    for (int tick = 0; tick < 400; ++tick) {
        ASSERT_EQ(orbit.Advance(), Orbit::Step::Moved);
        ASSERT_GE(orbit.orbitRadius, 94628e3);
        ASSERT_LE(orbit.orbitRadius, 94628e3 + 2.01);
        ASSERT_TRUE(std::isfinite(orbit.satelliteSpeed) && std::isfinite(orbit.radialRate));
    }
    EXPECT_EQ(orbit.Distance(), " 94628 km");
    EXPECT_TRUE(orbit.SpeedArrow(far));
}

TEST(SatelliteOrbit, NoArrowForABodyAtTheCentre)
{
    Orbit orbit = FarOrbit(farLaunchRadiusKm, 1.5);
    orbit.X = orbit.Y = 0;
    EXPECT_FALSE(orbit.ForceArrow(far, 10));
    EXPECT_FALSE(orbit.SpeedArrow(far));
}

TEST(SatelliteOrbit, PassingTheAsymptoteEndsTheMotion)
{
    // Close to the Earth and faster than about 22 km/s, one tick of 500 s passes the asymptote of the
    // hyperbola, where the conic's distance turns negative (the point opposite the body).
    const struct { double radiusKm, speedKms; } cases[] = {{7000, 25}, {6500, 39}, {10000, 39}, {6500, 23}};
    for (const auto &c : cases) {
        Orbit orbit = FarOrbit(c.radiusKm, c.speedKms);
        const std::string before = orbit.Distance();
        int ticks = 0;
        Orbit::Step step;
        while ((step = orbit.Advance()) == Orbit::Step::Moved && ticks < 1000) {
            ++ticks;
            ASSERT_GT(orbit.orbitRadius, 0);
            ASSERT_NE(orbit.Distance()[0], '-');
        }
        EXPECT_EQ(step, Orbit::Step::Escaped) << c.radiusKm << " " << c.speedKms;
        EXPECT_EQ(orbit.orbitRadius, 1000 * c.radiusKm);
        EXPECT_DOUBLE_EQ(orbit.orbitAngle, piValue / 2);
        if (ticks == 0)
            EXPECT_EQ(orbit.Distance(), before);
    }
}

TEST(SatelliteOrbit, EveryAcceptedLaunchStaysFinite)
{
    // A sweep of the inputs the windows accept, both ways round, with gravitation on and off.
    for (const bool gravitation : {true, false}) {
        for (const double radiusKm : {6400.001, 7400.0, 42300.0, 99999.999}) {
            for (const double speed : {0.0009, -0.0009, 0.5, 3.0759, 11.2, -25.0, 39.9999}) {
                Orbit orbit(farTimeStep, radiusKm);
                orbit.SetGravitation(gravitation);
                orbit.launchSpeedKms = speed;
                orbit.ResetOrbit();
                for (int tick = 0; tick < 300; ++tick) {
                    if (orbit.Advance() != Orbit::Step::Moved)
                        break;
                    ASSERT_TRUE(std::isfinite(orbit.X) && std::isfinite(orbit.Y) && orbit.orbitRadius > 0)
                        << radiusKm << " " << speed;
                    ASSERT_TRUE(std::isfinite(orbit.satelliteSpeed)) << radiusKm << " " << speed;
                }
            }
        }
    }
}
