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
    if (tick.pointTick == 0) {
        run.Clear();
        run.Add({0, tick.pointCount, 0, tick.pointCount});
    }
    // The tick's number times the interval, not the model's summed time, which drifts from the
    // decimal times (19,79999999999996 for 19,8). The model runs until its sum passes D, which may
    // take one tick beyond D: the observation, as the plot draws it, ends at D, and so does the table.
    const double time = table::StepTime(tick.pointTick + 1, sample.tickInterval(), 1000);
    if (time > sample.observationDuration())
        return;
    // Every row holds N and N0 - N: N0 is read back from the oldest row kept.
    const double initialCount = run.At(0, 1) + run.At(0, 2);
    const double remaining = sample.remainingCount();
    run.Add({time, remaining, initialCount - remaining, ExpectedCount(initialCount, time, sample.halfLife())});
}

} // namespace decay
