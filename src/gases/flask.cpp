#include "gases/flask.h"

#include <cmath>

namespace gases {

Flask::Flask(RandomSource random) : random_(random ? std::move(random) : ProgramRandom()) {}

void Flask::Load(int value, int min)
{
    bath_.Load(value, min);
    const double vmax = bath_.vmax();
    for (int i = 0; i <= nommol; ++i) {
        const double ri = random_() * rc;
        const double a = random_() * 2 * pi;
        molX[i] = xc + ri * std::cos(a);
        molY[i] = yc + ri * std::sin(a);
        molVX[i] = (1 - 2 * random_()) * vmax;
        molVY[i] = static_cast<float>((1 - 2 * random_()) * vmax);
    }
}

void Flask::Step()
{
    ++ticks_;
    for (int i = 0; i <= nommol; ++i) {
        const double sx = molX[i] + dt * molVX[i];
        const double sy = molY[i] + dt * molVY[i];
        const double ri = std::sqrt((sx - xc) * (sx - xc) + (sy - yc) * (sy - yc));
        if (ri <= rc) {
            molX[i] = sx;
            molY[i] = sy;
        } else {
            Reflect(i);
        }
    }
}

void Flask::Reflect(int i)
{
    // phi, the polar angle of the molecule's present centre: arctangent of dy / (dx + 0.000001),
    // turned by a half-turn on the left of the centre. The small addend keeps a molecule straight
    // above or below the centre off a division by zero; should dx + 0.000001 still be exactly 0,
    // the angle is that of the vertical.
    const double dx = molX[i] - xc + 0.000001;
    const double dy = molY[i] - yc;
    double phi = 0;
    if (dx != 0) {
        const double alpha = std::atan(dy / dx);
        const double sign = dx > 0 ? 1 : -1;
        phi = alpha - (sign - 1) * pi / 2;
    } else {
        phi = dy >= 0 ? pi / 2 : -pi / 2;
    }
    // The speed is drawn before the direction; the direction is uniform over the half-turn that
    // points into the flask.
    const double s = bath_.WallSpeed(random_());
    const double psi = phi + pi / 2 + random_() * pi;
    molVX[i] = s * std::cos(psi);
    molVY[i] = static_cast<float>(s * std::sin(psi));
    molX[i] = xc + rc * std::cos(phi);
    molY[i] = yc + rc * std::sin(phi);
}

double Flask::MeanSpeed() const
{
    double sum = 0;
    for (int i = 0; i <= nommol; ++i)
        sum += std::hypot(molVX[i], static_cast<double>(molVY[i]));
    return sum / count;
}

table::Recorder BathRecorder() { return table::Recorder({"t (s)", "T (°C)", "v moyenne (m/s)"}); }

void RecordBath(table::Recorder &recorder, const Flask &flask)
{
    recorder.Add({TickTime(flask.Ticks()), flask.temperature(), flask.MeanSpeed() * metresPerLayoutUnit});
}

table::Table BathTable(const table::Recorder &recorder)
{
    table::Table bath = recorder.ToTable();
    bath.columns[1].singlePrecision = true;
    return bath;
}

} // namespace gases
