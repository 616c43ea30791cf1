// The run as a table for a spreadsheet: the curve's points with the decayed nuclei and the
// exponential law beside them, recorded tick by tick. Plain C++, no Qt.
#pragma once

#include "decay/sample.h"
#include "ui/datatable.h"

namespace decay {

// An empty recorder with the run's columns: "t (s)", "noyaux restants", "noyaux désintégrés"
// (since the start of the run) and "N0·2^(-t/T½)", the law the count follows on average, N0 being
// the count at t = 0 of the run.
table::Recorder RunRecorder();

// Records one tick of `sample` whose result is `tick` (nothing when it did not tick). The first
// tick of a run (its point at t = 0) restarts the recorder with the row of t = 0, the count before
// any decay. Every tick then adds the state it leaves at the time it reached, the tick's number
// times the interval: the count the field and the readout show, at the time of the next point of
// the curve. The table ends with the observation, at D: a last tick the run takes beyond D (its
// summed time may stay just below D after the hundredth tick) adds no row, as it adds no point
// to the plot. Costs a few arithmetic operations and a copy of four numbers.
void RecordTick(table::Recorder &run, const TickResult &tick, const Sample &sample);

// N0·2^(-t/T½); N0 at t = 0, and 0 after it for a half-life of 0.
double ExpectedCount(double initialCount, double time, double halfLife);

} // namespace decay
