#include "gases/cylinder.h"

#include <algorithm>
#include <cmath>

namespace gases {

Cylinder::Cylinder(double scaleWidth, RandomSource random)
    : random_(random ? std::move(random) : ProgramRandom()), xo_(0.1 * scaleWidth), wallEnd_(0.9 * scaleWidth)
{
}

void Cylinder::Load(int value, int min)
{
    bath_.Load(value, min);
    const double vmax = bath_.vmax();
    for (int i = 0; i <= nommol; ++i) {
        molX[i] = xo_ + rayon + random_() * (xp - xo_ - 2 * rayon);
        molY[i] = yp - rayon - random_() * (yp - yo - 2 * rayon);
        molVX[i] = (1 - 2 * random_()) * vmax;
        molVY[i] = static_cast<float>((1 - 2 * random_()) * vmax);
    }
}

void Cylinder::Step()
{
    ++ticks_;
    deltav = 0;
    for (int i = 0; i <= nommol; ++i)
        MoveMolecule(i);
    MovePiston();
}

void Cylinder::MoveMolecule(int i)
{
    // The first wall the candidate position passes decides; the speed's random number is drawn
    // before the angle's, and the coordinate along the wall keeps its old value for this tick.
    const double sx = molX[i] + dt * molVX[i];
    const double sy = molY[i] + dt * molVY[i];
    if (sx > xp - rayon) { // the piston: the molecule always leaves it to the left
        const double s = bath_.WallSpeed(random_());
        const double a = pi * (0.5 - random_());
        const double vx = -s * std::cos(a);
        molVY[i] = static_cast<float>(s * std::sin(a));
        molX[i] = xp - rayon;
        deltav += std::fabs(vx - molVX[i]);
        molVX[i] = vx;
    } else if (sx < xo_ + rayon) { // the fixed wall
        const double s = bath_.WallSpeed(random_());
        const double a = pi * (0.5 - random_());
        molVX[i] = s * std::cos(a);
        molVY[i] = static_cast<float>(s * std::sin(a));
        molX[i] = xo_ + rayon;
    } else if (sy > yp - rayon) { // the bottom wall
        const double s = bath_.WallSpeed(random_());
        const double a = pi * random_();
        molVX[i] = s * std::cos(a);
        molVY[i] = static_cast<float>(-s * std::sin(a));
        molY[i] = yp - rayon;
    } else if (sy < yo + rayon) { // the top wall
        const double s = bath_.WallSpeed(random_());
        const double a = pi * random_();
        molVX[i] = s * std::cos(a);
        molVY[i] = static_cast<float>(s * std::sin(a));
        molY[i] = yo + rayon;
    } else {
        molX[i] = sx;
        molY[i] = sy;
    }
}

void Cylinder::MovePiston()
{
    // The molecules' push is the momentum they gave the piston during the tick divided by the
    // tick's duration.
    vp = vp + dt * ((deltav / dt - Fo - K * vp) / m);
    xp = xp + dt * vp;
    // Stops at the ends of the cylinder: at the fixed wall plus one molecule's diameter there is
    // still room for the molecules between the wall and the piston; beyond the walls' right end the
    // piston would leave the cylinder. A stop takes away the velocity that pushed against it.
    if (xp < pistonMin()) {
        xp = pistonMin();
        vp = std::max(vp, 0.0);
    } else if (xp > wallEnd_) {
        xp = wallEnd_;
        vp = std::min(vp, 0.0);
    }
}

double Cylinder::DrawnX(int i) const
{
    return std::min(molX[i], xp - rayon);
}

table::Recorder PistonRecorder()
{
    return table::Recorder({"t (s)", "T (°C)", "x piston (m)", "v piston (m/s)"});
}

void RecordPiston(table::Recorder &recorder, const Cylinder &cylinder)
{
    recorder.Add({TickTime(cylinder.Ticks()), cylinder.temperature(), cylinder.xp * metresPerLayoutUnit,
                  cylinder.vp * metresPerLayoutUnit});
}

table::Table PistonTable(const table::Recorder &recorder)
{
    table::Table piston = recorder.ToTable();
    piston.columns[1].singlePrecision = true;
    return piston;
}

} // namespace gases
