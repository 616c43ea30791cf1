// The inertia game: an iron ball on a smooth horizontal table seen from above, pulled by a rigid
// thread whose direction and strength the player sets in a circular zone. Its acceleration is the
// pull divided by its mass; without a pull it keeps its velocity. Five marks are to be passed over
// as fast as possible, against a chronometer that runs from the first mark touched to the fifth.
// Plain C++: positions in metres (y downwards, as on the screen), the table and the zone measured in
// their own pixels, time in ticks of 0.02 s.
#pragma once

#include "ui/clip.h"
#include "ui/datatable.h"

#include <array>
#include <cstdint>

namespace inertia {

constexpr double timeStep = 0.02;        // simulated s per tick
constexpr int tickInterval = 20;         // ms between two ticks: Floor(1000 x timeStep)
constexpr double ballDensity = 7870;     // kg/m³, iron
constexpr double piValue = 3.141592654;
constexpr double tableWidthMetres = 5;   // m across the table
constexpr double maxForce = 20;          // N, the pull at the zone's edge
constexpr double ropeScale = 4;          // px of drawn thread per N
constexpr double speedLineScale = 30;    // px of drawn velocity per m/s
constexpr int trailLength = 50;          // positions kept in the trail
constexpr int markCount = 5;
constexpr double markSize = 25;          // px, side of a square mark
constexpr double startX = 1, startY = 1; // m, where a game starts
constexpr int minMass = 1, maxMass = 50; // kg
constexpr int defaultMass = 5;           // kg

// The marks' top-left corners on the table, in pixels.
struct Corner {
    float left, top;
};
constexpr std::array<Corner, markCount> markCorners = {{{120, 72}, {552, 96}, {288, 240}, {144, 480}, {528, 360}}};

// A trail position, in metres.
struct TrailPoint {
    float x, y;
};

// Diameter in metres of an iron ball of `mass` kg: 2 (3 m / (4 pi rho))^(1/3).
float BallDiameter(int mass);

// The drawn vectors grow with an unbounded velocity, so they are cut to the table (plus a margin)
// before they reach the screen.
using num::ClipSegment;

// What one tick did that the chronometer's display must follow.
struct StepEvents {
    bool onMark = false;   // the ball's centre was on a mark (the chronometer runs)
    bool allRed = false;   // ... and all five marks are red (the chronometer stops)
    bool finished = false; // this tick turned the fifth mark red: the game is over
};

class Game {
public:
    // The table's and the pull zone's inner sizes in pixels; the table is tableWidthMetres wide.
    Game(double tableWidthPx, double tableHeightPx, double zoneWidthPx, double zoneHeightPx);

    // Fixed by the sizes above.
    const double tableWidthPx, tableHeightPx;
    const double pixelsPerMetre;
    const double zoneCentreX, zoneCentreY; // px in the zone
    const double zoneRadius;               // px: presses and drags farther than this are ignored
    const double newtonsPerPixel;

    // Kept across games.
    bool reflectEdges = false; // edges reflect the ball, or send it to the opposite edge

    // The mass (held within 1 to 50 kg) sizes the ball and moves the limits at once; a ball that
    // now overlaps an edge is put back against it.
    void SetMass(int kg);
    int Mass() const { return mass_; }
    float Diameter() const { return diameter_; }
    double MinX() const { return minX_; }
    double MaxX() const { return maxX_; }
    double MinY() const { return minY_; }
    double MaxY() const { return maxY_; }

    // A new game: the ball at rest at (1 m, 1 m), no pull, the marks yellow, the chronometer at 0
    // and stopped, every trail position at the start.
    void Reset();

    // The pull for the pointer at (x, y) in the zone's pixels: from the zone's centre towards the
    // pointer, 20 N at the edge. A pointer not strictly inside the zone changes nothing (false).
    bool SetPull(double x, double y);
    // The pull set from the keyboard: as strong as at the zone's edge (20 N), in the direction
    // (dx, dy) (screen orientation, y downwards); no direction releases it.
    void PullTowards(double dx, double dy);
    void ReleasePull();

    // One tick: the trail records the position, then velocity and position advance, the edges act
    // and the marks are tested.
    StepEvents Step();

    // Where the ball is and how it moves.
    double X() const { return x_; }   // m
    double Y() const { return y_; }   // m
    double VX() const { return vx_; } // m/s
    double VY() const { return vy_; }
    double FX() const { return fx_; } // N
    double FY() const { return fy_; }
    double Speed() const;             // m/s
    double PullStrength() const;      // N

    // The trail, oldest first; its last entry is the position before the latest step.
    const std::array<TrailPoint, trailLength> &Trail() const { return trail_; }

    bool MarkRed(int i) const { return red_.at(static_cast<std::size_t>(i)); }
    int RedCount() const;
    // The tick that turned mark i red, -1 while it is yellow.
    std::int64_t RedTick(int i) const { return redTick_.at(static_cast<std::size_t>(i)); }

    // Time: simulated seconds since the reset, and the chronometer.
    std::int64_t Ticks() const { return ticks_; }
    double GameTime() const { return static_cast<double>(ticks_) * timeStep; }
    bool ChronoStarted() const { return markHits_ > 0; }
    bool Finished() const { return finishTick_ >= 0; }
    // The running display: the elapsed time since the first mark, cut to the tenth below.
    double RunningChrono() const;
    // The elapsed time between the first mark and the fifth, exact to the tick (0 until finished).
    double FinalTime() const;

    // Readouts as the window shows them: the speed cut to the tenth below, the pull to the newton.
    double SpeedReadout() const;
    double PullReadout() const;

private:
    void keepOnTable();
    StepEvents checkMarks();

    int mass_ = defaultMass;
    float diameter_ = 0;
    double minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
    double x_ = startX, y_ = startY;
    double vx_ = 0, vy_ = 0;
    double fx_ = 0, fy_ = 0;
    std::array<TrailPoint, trailLength> trail_{};
    std::array<bool, markCount> red_{};
    std::array<std::int64_t, markCount> redTick_{};
    std::int64_t ticks_ = 0;
    std::int64_t markHits_ = 0;    // ticks spent on marks since the reset
    std::int64_t firstMarkTick_ = 0;
    std::int64_t finishTick_ = -1; // the tick that turned the fifth mark red, -1 before
};

// The seconds of `ticks` ticks, 0.02 s each, to the digit (a sum of 0.02 would drift).
inline double TickTime(std::int64_t ticks) { return static_cast<double>(2 * ticks) / 100; }

// The numbers of the current game for a spreadsheet: t (s) since the reset, the ball's centre x and
// y (m, from the table's top-left corner, y downwards as on the screen), its speed v (m/s) and the
// pull F (N), one row per tick after the row of the start.
table::Recorder BallRecorder();
void RecordBall(table::Recorder &recorder, const Game &game);

// The marks reached in this game, in the order reached: "repère" (1 for the first), the time t (s)
// since the reset at which it turned red, and its centre x and y (m), as in the ball's table.
table::Table MarksTable(const Game &game);

} // namespace inertia
