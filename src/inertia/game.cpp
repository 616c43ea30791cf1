#include "inertia/game.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/numbers.h"

namespace inertia {

float BallDiameter(int mass)
{
    return static_cast<float>(2 * std::cbrt(3.0 * mass / (4 * piValue * ballDensity)));
}

Game::Game(double tableWidthPx, double tableHeightPx, double zoneWidthPx, double zoneHeightPx)
    : tableWidthPx(tableWidthPx), tableHeightPx(tableHeightPx), pixelsPerMetre(tableWidthPx / tableWidthMetres),
      zoneCentreX(zoneWidthPx / 2), zoneCentreY(zoneHeightPx / 2), zoneRadius(zoneWidthPx / 2),
      newtonsPerPixel(maxForce / (zoneWidthPx / 2))
{
    Reset();
}

void Game::SetMass(int kg)
{
    // SizeBall: the ball's size and the limits of its centre follow the mass.
    mass_ = std::clamp(kg, minMass, maxMass);
    diameter_ = BallDiameter(mass_);
    const double half = diameter_ / 2.0;
    minX_ = half;
    minY_ = half;
    maxX_ = tableWidthPx / pixelsPerMetre - half;
    maxY_ = tableHeightPx / pixelsPerMetre - half;
    // A ball grown against an edge grows inwards: left beyond the new limit, the next tick would
    // send it to the opposite edge though it crossed none.
    x_ = std::clamp(x_, minX_, maxX_);
    y_ = std::clamp(y_, minY_, maxY_);
}

void Game::Reset()
{
    markHits_ = 0;
    ticks_ = 0;
    firstMarkTick_ = 0;
    finishTick_ = -1;
    vx_ = vy_ = 0;
    fx_ = fy_ = 0;
    x_ = startX;
    y_ = startY;
    trail_.fill({static_cast<float>(startX), static_cast<float>(startY)});
    red_.fill(false);
    redTick_.fill(-1);
    SetMass(mass_);
}

bool Game::SetPull(double x, double y)
{
    const double dx = x - zoneCentreX;
    const double dy = y - zoneCentreY;
    // Written so that a pointer position that is not a number is refused too.
    if (!(dx * dx + dy * dy < zoneRadius * zoneRadius))
        return false;
    fx_ = newtonsPerPixel * dx;
    fy_ = newtonsPerPixel * dy;
    return true;
}

void Game::PullTowards(double dx, double dy)
{
    const double length = std::hypot(dx, dy);
    if (!(length > 0)) {
        ReleasePull();
        return;
    }
    const double edgePull = newtonsPerPixel * zoneRadius;
    fx_ = edgePull * dx / length;
    fy_ = edgePull * dy / length;
}

void Game::ReleasePull() { fx_ = fy_ = 0; }

double Game::Speed() const { return std::sqrt(vx_ * vx_ + vy_ * vy_); }
double Game::PullStrength() const { return std::sqrt(fx_ * fx_ + fy_ * fy_); }
double Game::SpeedReadout() const { return num::Floor(10 * Speed()) / 10; }
double Game::PullReadout() const { return num::Floor(PullStrength()); }

int Game::RedCount() const { return static_cast<int>(std::count(red_.begin(), red_.end(), true)); }

StepEvents Game::Step()
{
    // The trail keeps the position before the move; it is recorded whether it is shown or not, so
    // that showing it again draws where the ball has just been.
    std::copy(trail_.begin() + 1, trail_.end(), trail_.begin());
    trail_.back() = {static_cast<float>(x_), static_cast<float>(y_)};

    ++ticks_;
    // a = F / m; the position advances with the velocity just updated.
    vx_ += timeStep * fx_ / mass_;
    vy_ += timeStep * fy_ / mass_;
    x_ += timeStep * vx_;
    y_ += timeStep * vy_;
    keepOnTable();
    return checkMarks();
}

void Game::keepOnTable()
{
    if (reflectEdges) {
        // A component is reversed only while it points out of the table, and the centre goes back on
        // the edge it crossed: a ball pulled against an edge stays on it, and leaves it when let go.
        if (x_ > maxX_) {
            x_ = maxX_;
            vx_ = -std::fabs(vx_);
        }
        if (x_ < minX_) {
            x_ = minX_;
            vx_ = std::fabs(vx_);
        }
        if (y_ > maxY_) {
            y_ = maxY_;
            vy_ = -std::fabs(vy_);
        }
        if (y_ < minY_) {
            y_ = minY_;
            vy_ = std::fabs(vy_);
        }
        return;
    }
    // Leaving by one edge, the ball comes in again on the opposite limit with the same velocity.
    if (x_ > maxX_)
        x_ = minX_;
    if (x_ < minX_)
        x_ = maxX_;
    if (y_ > maxY_)
        y_ = minY_;
    if (y_ < minY_)
        y_ = maxY_;
}

StepEvents Game::checkMarks()
{
    StepEvents events;
    const double px = pixelsPerMetre * x_;
    const double py = pixelsPerMetre * y_;
    for (int i = 0; i < markCount; ++i) {
        const Corner &c = markCorners[static_cast<std::size_t>(i)];
        if (!(c.left < px && px < c.left + markSize && c.top < py && py < c.top + markSize))
            continue;
        // The chronometer starts on the first tick spent on any mark.
        if (++markHits_ == 1)
            firstMarkTick_ = ticks_;
        events.onMark = true;
        if (!red_[static_cast<std::size_t>(i)])
            redTick_[static_cast<std::size_t>(i)] = ticks_;
        red_[static_cast<std::size_t>(i)] = true;
        if (RedCount() == markCount) {
            events.allRed = true;
            if (finishTick_ < 0) {
                finishTick_ = ticks_;
                events.finished = true;
            }
        }
    }
    return events;
}

double Game::RunningChrono() const
{
    if (!ChronoStarted())
        return 0;
    const std::int64_t end = Finished() ? finishTick_ : ticks_;
    // Counted in ticks so that no sum of 0.02 s drifts across a tenth: a tenth is five ticks.
    const std::int64_t tenths = (end - firstMarkTick_) / 5;
    return static_cast<double>(tenths) / 10;
}

double Game::FinalTime() const
{
    if (!Finished())
        return 0;
    // Two hundredths per tick.
    return static_cast<double>(2 * (finishTick_ - firstMarkTick_)) / 100;
}

table::Recorder BallRecorder() { return table::Recorder({"t (s)", "x (m)", "y (m)", "v (m/s)", "F (N)"}); }

void RecordBall(table::Recorder &recorder, const Game &game)
{
    recorder.Add({TickTime(game.Ticks()), game.X(), game.Y(), game.Speed(), game.PullStrength()});
}

table::Table MarksTable(const Game &game)
{
    std::vector<int> reached;
    for (int i = 0; i < markCount; ++i)
        if (game.RedTick(i) >= 0)
            reached.push_back(i);
    std::sort(reached.begin(), reached.end(), [&](int a, int b) { return game.RedTick(a) < game.RedTick(b); });
    table::Table marks;
    table::Column &rank = marks.Add("repère");
    table::Column &time = marks.Add("t (s)");
    table::Column &x = marks.Add("x (m)");
    table::Column &y = marks.Add("y (m)");
    for (std::size_t k = 0; k < reached.size(); ++k) {
        const Corner &c = markCorners[static_cast<std::size_t>(reached[k])];
        rank.numbers.push_back(static_cast<double>(k + 1));
        time.numbers.push_back(TickTime(game.RedTick(reached[k])));
        x.numbers.push_back((c.left + markSize / 2) / game.pixelsPerMetre);
        y.numbers.push_back((c.top + markSize / 2) / game.pixelsPerMetre);
    }
    return marks;
}

} // namespace inertia
