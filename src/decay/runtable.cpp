#include "decay/runtable.h"

#include <cmath>

namespace decay {

table::Recorder RunRecorder()
{
    return table::Recorder({"t (s)", "noyaux restants", "noyaux désintégrés", "N0·2^(-t/T½)"});
}

double ExpectedCount(double initialCount, double time, double halfLife)
{
    if (time == 0)
        return initialCount;
    return halfLife == 0 ? 0 : initialCount * std::exp2(-time / halfLife);
}

void RecordTick(table::Recorder &run, const TickResult &tick, const Sample &sample)
{
    if (!tick.ticked)
        return;
    const double halfLife = sample.halfLife();
    if (tick.pointTime == 0) {
        run.Clear();
        run.Add({0, tick.pointCount, 0, tick.pointCount});
    }
    // Every row holds N and N0 - N: N0 is read back from the oldest row kept.
    const double initialCount = run.At(0, 1) + run.At(0, 2);
    // The model adds the same interval to its time, then sets it back to 0 at the end of a run.
    const double time = tick.pointTime + sample.tickInterval() / 1000.0;
    const double remaining = sample.remainingCount();
    run.Add({time, remaining, initialCount - remaining, ExpectedCount(initialCount, time, halfLife)});
}

} // namespace decay
