#include "inertia/game.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace inertia;

namespace {

// The table as the window has it: 824 x 592 outside, a 2-pixel border, so 820 x 588 inside, and a
// pull zone of 140 x 140.
struct Table : ::testing::Test {
    Game game{820, 588, 140, 140};

    // The pointer dx, dy pixels from the zone's centre.
    bool Pull(double dx, double dy) { return game.SetPull(70 + dx, 70 + dy); }
    void Run(int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            game.Step();
    }
};

TEST_F(Table, ScalesFollowTheSurfaces)
{
    EXPECT_DOUBLE_EQ(game.pixelsPerMetre, 164);
    EXPECT_DOUBLE_EQ(game.zoneCentreX, 70);
    EXPECT_DOUBLE_EQ(game.zoneCentreY, 70);
    EXPECT_DOUBLE_EQ(game.zoneRadius, 70);
    EXPECT_DOUBLE_EQ(game.newtonsPerPixel, 20.0 / 70);
    EXPECT_EQ(game.Mass(), 5);
    EXPECT_DOUBLE_EQ(game.X(), 1);
    EXPECT_DOUBLE_EQ(game.Y(), 1);
}

TEST_F(Table, BallSizeAndLimitsFollowTheMass)
{
    // d = 2 (3 m / (4 pi 7870))^(1/3), to the millimetre as the figures are given; in pixels to the
    // hundredth (164 px per metre).
    const struct { int mass; double metres; double pixels; } cases[] = {
        {1, 0.062, 10.23}, {5, 0.107, 17.49}, {6, 0.113, 18.59}, {50, 0.230, 37.69}};
    for (const auto &c : cases) {
        game.SetMass(c.mass);
        EXPECT_EQ(game.Mass(), c.mass);
        EXPECT_NEAR(game.Diameter(), c.metres, 0.0005) << c.mass;
        EXPECT_NEAR(game.Diameter() * 164, c.pixels, 0.005) << c.mass;
        const double half = game.Diameter() / 2.0;
        EXPECT_DOUBLE_EQ(game.MinX(), half);
        EXPECT_DOUBLE_EQ(game.MinY(), half);
        EXPECT_DOUBLE_EQ(game.MaxX(), 5 - half);
        EXPECT_DOUBLE_EQ(game.MaxY(), 588.0 / 164 - half);
    }
    // The mass scroll bar cannot go beyond 1 and 50 kg; the model holds to them too, so that the
    // division by the mass is always defined.
    game.SetMass(0);
    EXPECT_EQ(game.Mass(), 1);
    game.SetMass(1000);
    EXPECT_EQ(game.Mass(), 50);
}

TEST_F(Table, PullGivesSpeedPerTick)
{
    // dv per tick = 0.02 F / m, F = 20/70 N per pixel from the centre.
    const struct { int mass; double dx, dy; double gain; } cases[] = {
        {1, 70 - 1e-9, 0, 0.4}, // a full 20 N on 1 kg: 20 m/s² x 0.02 s
        {5, 0, -35, 0.04},      // 10 N upwards on 5 kg
        {50, -21, 28, 0.004},   // 10 N on 50 kg
    };
    for (const auto &c : cases) {
        game.SetMass(c.mass);
        game.Reset();
        ASSERT_TRUE(Pull(c.dx, c.dy)) << c.mass;
        game.Step();
        EXPECT_NEAR(game.Speed(), c.gain, 1e-9) << c.mass;
        game.Step();
        EXPECT_NEAR(game.Speed(), 2 * c.gain, 1e-9) << c.mass;
    }
    // The pull's direction is the pointer's, in screen orientation (y downwards).
    game.Reset();
    Pull(0, -35);
    EXPECT_DOUBLE_EQ(game.FX(), 0);
    EXPECT_DOUBLE_EQ(game.FY(), -10);
    game.Step();
    EXPECT_LT(game.VY(), 0);
    EXPECT_LT(game.Y(), 1);
}

TEST_F(Table, PullIsSetOnlyStrictlyInsideTheZone)
{
    ASSERT_TRUE(Pull(10, 20));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct { double x, y; } refused[] = {
        {140, 70}, {0, 70}, {70, 0}, {70 + 42, 70 + 56}, // on the circle
        {139, 139}, {-5, 70}, {nan, 70}, {70, nan}, {inf, 70}, {-inf, -inf}};
    for (const auto &p : refused) {
        EXPECT_FALSE(game.SetPull(p.x, p.y)) << p.x << " " << p.y;
        // The last pull set inside stays.
        EXPECT_DOUBLE_EQ(game.FX(), 10 * 20.0 / 70);
        EXPECT_DOUBLE_EQ(game.FY(), 20 * 20.0 / 70);
    }
    game.ReleasePull();
    EXPECT_EQ(game.PullStrength(), 0);
}

TEST_F(Table, ReleasedBallKeepsAStraightLineAtConstantSpeed)
{
    Pull(30, 20);
    Run(20);
    game.ReleasePull();
    const double vx = game.VX(), vy = game.VY();
    const double x0 = game.X(), y0 = game.Y();
    Run(25);
    EXPECT_DOUBLE_EQ(game.VX(), vx);
    EXPECT_DOUBLE_EQ(game.VY(), vy);
    EXPECT_NEAR(game.X(), x0 + 25 * 0.02 * vx, 1e-12);
    EXPECT_NEAR(game.Y(), y0 + 25 * 0.02 * vy, 1e-12);
}

TEST_F(Table, WithoutReflectionTheBallComesBackOnTheOppositeLimit)
{
    // Launched to the right at 2 m/s, then to the bottom.
    Pull(35, 0);
    Run(100); // 10 N on 5 kg for 2 s
    game.ReleasePull();
    ASSERT_NEAR(game.VX(), 4, 1e-9);
    int ticks = 0;
    double before = game.X();
    while (game.X() >= before && ticks < 1000) {
        before = game.X();
        game.Step();
        ++ticks;
    }
    EXPECT_DOUBLE_EQ(game.X(), game.MinX());
    EXPECT_NEAR(game.VX(), 4, 1e-9); // the same velocity
    EXPECT_GT(before, game.MaxX() - 0.02 * 4);

    game.Reset();
    Pull(0, -35);
    Run(10);
    game.ReleasePull();
    for (int i = 0; i < 1000 && game.Y() <= 1; ++i)
        game.Step();
    EXPECT_DOUBLE_EQ(game.Y(), game.MaxY()); // left by the top, back at the bottom
    EXPECT_LT(game.VY(), 0);
}

// Fault mended: pulled against an edge, the reflecting ball used to leave the table, and once let go
// stayed beyond the edge for ever, its velocity reversed on every tick.
TEST_F(Table, ReflectingEdgesKeepTheBallOnTheTable)
{
    game.reflectEdges = true;
    const auto onTable = [this] {
        return game.X() >= game.MinX() && game.X() <= game.MaxX() && game.Y() >= game.MinY() &&
               game.Y() <= game.MaxY();
    };
    const struct { double dx, dy; } pulls[] = {{69, 0}, {-69, 0}, {0, 69}, {0, -69}, {48, 48}, {-48, -48}};
    for (const auto &p : pulls) {
        game.Reset();
        Pull(p.dx, p.dy);
        for (int i = 0; i < 800; ++i) { // 16 s of pulling, bouncing on the edge like a dropped ball
            game.Step();
            ASSERT_TRUE(onTable()) << p.dx << " " << p.dy << " tick " << i;
        }
        // Let go: it goes on bouncing from edge to edge, never beyond, and its velocity is never
        // reversed on two ticks running.
        game.ReleasePull();
        double vx = game.VX(), vy = game.VY();
        bool flipped = false;
        for (int i = 0; i < 400; ++i) {
            game.Step();
            ASSERT_TRUE(onTable()) << p.dx << " " << p.dy << " tick " << i;
            const bool flips = game.VX() != vx || game.VY() != vy;
            ASSERT_FALSE(flips && flipped) << p.dx << " " << p.dy << " tick " << i;
            flipped = flips;
            vx = game.VX();
            vy = game.VY();
        }
    }

    // A free ball bounces: the component that pointed out comes back reversed, the other kept, and
    // the centre stands on the edge.
    game.Reset();
    Pull(35, 20);
    Run(50);
    game.ReleasePull();
    const double vx = game.VX(), vy = game.VY();
    while (game.VX() > 0)
        game.Step();
    EXPECT_DOUBLE_EQ(game.X(), game.MaxX());
    EXPECT_DOUBLE_EQ(game.VX(), -vx);
    EXPECT_DOUBLE_EQ(game.VY(), vy);
}

// A heavier ball set while its centre lies between the old and the new limit comes back on the
// table instead of flipping there for ever.
TEST_F(Table, GrowingBallAtAReflectingEdgeComesBackInside)
{
    game.reflectEdges = true;
    game.SetMass(1);
    Pull(-10, 0);
    Run(10);
    game.ReleasePull();
    while (game.X() > 0.09)
        game.Step();
    ASSERT_GT(game.X(), game.MinX());
    ASSERT_LT(game.VX(), 0);
    game.SetMass(50); // the left limit moves from 0.031 to 0.115 m
    game.Step();
    EXPECT_DOUBLE_EQ(game.X(), game.MinX());
    EXPECT_GT(game.VX(), 0);
    Run(10);
    EXPECT_GT(game.X(), game.MinX());
    EXPECT_GT(game.VX(), 0);
}

// Without reflection, a ball that has just come in by the left edge and grows heavier goes on from
// that edge, instead of being sent back to the right one, which it did not cross again.
TEST_F(Table, GrowingBallAgainstAWrappingEdgeStaysOnIt)
{
    game.SetMass(1);
    Pull(10, 0);
    Run(9); // 0.51 m/s to the right
    game.ReleasePull();
    double before = game.X();
    while (game.X() >= before) {
        before = game.X();
        game.Step();
    }
    ASSERT_DOUBLE_EQ(game.X(), game.MinX());
    const double vx = game.VX();
    game.SetMass(50); // the left limit moves from 0.031 to 0.115 m
    EXPECT_DOUBLE_EQ(game.X(), game.MinX());
    game.Step();
    EXPECT_NEAR(game.X(), game.MinX() + 0.02 * vx, 1e-12);
    EXPECT_DOUBLE_EQ(game.VX(), vx);
}

TEST_F(Table, TrailKeepsTheLastFiftyPositionsBeforeEachMove)
{
    for (const TrailPoint &p : game.Trail()) {
        EXPECT_EQ(p.x, 1.0f);
        EXPECT_EQ(p.y, 1.0f);
    }
    Pull(35, 35);
    double xs[60], ys[60];
    for (int i = 0; i < 60; ++i) {
        xs[i] = game.X();
        ys[i] = game.Y();
        game.Step();
    }
    // Entry 49 is the position before the last step, entry 0 the one 50 steps before.
    for (int k = 0; k < trailLength; ++k) {
        EXPECT_EQ(game.Trail()[k].x, static_cast<float>(xs[10 + k]));
        EXPECT_EQ(game.Trail()[k].y, static_cast<float>(ys[10 + k]));
    }
    game.Reset();
    EXPECT_EQ(game.Trail().front().x, 1.0f);
    EXPECT_EQ(game.Trail().back().y, 1.0f);
}

TEST_F(Table, ClipSegmentCutsToTheRectangle)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct { double x1, y1, x2, y2; bool kept; double cx2, cy2; } cases[] = {
        {10, 10, 50, 60, true, 50, 60},           // inside: untouched
        {100, 100, 1e12, 100, true, 200, 100},    // far to the right: ends on the side
        {100, 100, 100, -1e300, true, 100, 0},    // far up
        {100, 100, 1e6, 1e6, true, 200, 200},     // through the corner
        {300, 300, 400, 400, false, 0, 0},        // wholly outside
        {100, 100, nan, 100, false, 0, 0},        // not a number
    };
    for (const auto &c : cases) {
        double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        ASSERT_EQ(ClipSegment(x1, y1, x2, y2, 0, 0, 200, 200), c.kept) << c.x2 << " " << c.y2;
        if (!c.kept)
            continue;
        EXPECT_DOUBLE_EQ(x1, c.x1);
        EXPECT_DOUBLE_EQ(y1, c.y1);
        EXPECT_NEAR(x2, c.cx2, 1e-6);
        EXPECT_NEAR(y2, c.cy2, 1e-6);
    }
}

// A player who steers the ball to a pixel of the table: a damped spring on the pull,
// a = 4 (target - x) - 4 v, held under 20 N.
struct Marks : Table {
    StepEvents SteerTowards(double px, double py)
    {
        double fx = game.Mass() * (4 * (px / 164 - game.X()) - 4 * game.VX());
        double fy = game.Mass() * (4 * (py / 164 - game.Y()) - 4 * game.VY());
        const double f = std::hypot(fx, fy);
        if (f > 19) {
            fx *= 19 / f;
            fy *= 19 / f;
        }
        game.SetPull(70 + fx / game.newtonsPerPixel, 70 + fy / game.newtonsPerPixel);
        return game.Step();
    }
    // Steers until the ball rests at the pixel.
    void DriveTo(double px, double py)
    {
        for (int i = 0; i < 5000; ++i) {
            SteerTowards(px, py);
            if (std::hypot(164 * game.X() - px, 164 * game.Y() - py) < 1 && game.Speed() < 0.05)
                return;
        }
    }
};

TEST_F(Marks, MarkIsTouchedOnlyWithTheCentreStrictlyInside)
{
    EXPECT_EQ(game.RedCount(), 0);
    EXPECT_FALSE(game.ChronoStarted());
    // Mark 2 spans 288 < px < 313, 240 < py < 265.
    DriveTo(300, 200);
    EXPECT_EQ(game.RedCount(), 0);
    DriveTo(300, 252);
    EXPECT_TRUE(game.MarkRed(2));
    EXPECT_EQ(game.RedCount(), 1);
    EXPECT_TRUE(game.ChronoStarted());
    EXPECT_FALSE(game.Finished());
    EXPECT_FALSE(game.MarkRed(0));
}

TEST_F(Marks, ChronometerRunsFromTheFirstMarkToTheFifth)
{
    const double centres[5][2] = {{132.5, 84.5}, {300.5, 252.5}, {156.5, 492.5}, {540.5, 372.5}, {564.5, 108.5}};
    std::int64_t firstTick = -1;
    for (int k = 0; k < 5; ++k) {
        // Steps one at a time so that the tick each mark turns red is seen.
        const double tx = centres[k][0], ty = centres[k][1];
        const int before = game.RedCount();
        for (int i = 0; i < 5000 && game.RedCount() == before; ++i) {
            const StepEvents events = SteerTowards(tx, ty);
            if (game.RedCount() > before) {
                EXPECT_TRUE(events.onMark);
                EXPECT_EQ(events.finished, k == 4);
                EXPECT_EQ(events.allRed, k == 4);
            }
        }
        ASSERT_EQ(game.RedCount(), before + 1) << k;
        if (k == 0) {
            firstTick = game.Ticks();
            EXPECT_DOUBLE_EQ(game.RunningChrono(), 0);
            // Counted in ticks, ten ticks are 0.2 s (ten sums of 0.02 make 0.19999... and would show 0,1).
            Run(9);
            EXPECT_DOUBLE_EQ(game.RunningChrono(), 0.1);
            Run(1);
            EXPECT_DOUBLE_EQ(game.RunningChrono(), 0.2);
            Run(4);
            EXPECT_DOUBLE_EQ(game.RunningChrono(), 0.2);
        }
        if (k == 2) {
            // The running display is the elapsed time cut to the tenth below.
            const std::int64_t elapsed = game.Ticks() - firstTick;
            EXPECT_DOUBLE_EQ(game.RunningChrono(), static_cast<double>(elapsed / 5) / 10);
        }
    }
    ASSERT_TRUE(game.Finished());
    const std::int64_t finish = game.Ticks();
    // The final time is exact to the tick: 0.02 s per tick, shown to the hundredth.
    EXPECT_DOUBLE_EQ(game.FinalTime(), static_cast<double>(2 * (finish - firstTick)) / 100);
    EXPECT_GT(game.FinalTime(), 1);

    // Play on: the chronometer keeps its time, whatever marks are crossed again.
    const double final = game.FinalTime();
    DriveTo(300.5, 252.5);
    EXPECT_DOUBLE_EQ(game.FinalTime(), final);
    EXPECT_DOUBLE_EQ(game.RunningChrono(), static_cast<double>((finish - firstTick) / 5) / 10);

    // A new game: marks yellow, chronometer at 0 and stopped.
    game.Reset();
    EXPECT_EQ(game.RedCount(), 0);
    EXPECT_FALSE(game.ChronoStarted());
    EXPECT_FALSE(game.Finished());
    EXPECT_EQ(game.FinalTime(), 0);
    EXPECT_EQ(game.Ticks(), 0);
}

TEST_F(Table, ReadoutsAreCutBelow)
{
    Pull(69, 0); // 19.71 N
    EXPECT_DOUBLE_EQ(game.PullReadout(), 19);
    game.SetMass(1);
    Run(3); // 3 x 0.3943 = 1.1829 m/s
    EXPECT_DOUBLE_EQ(game.SpeedReadout(), 1.1);
}

} // namespace
