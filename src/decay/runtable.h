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

// Records one tick of `sample` whose result is `tick` (nothing when it did not tick). A tick at
// t = 0 starts a run: the recorder restarts with the row of t = 0, the count before any decay.
// Every tick then adds the state it leaves, at the time it reached: the count the field and the
// readout show, at the time of the next point of the curve. The rows thus hold every point of the
// curve and, last, the state of the run as it stands now (after the end of a run, a time just
// beyond the duration). Costs a few arithmetic operations and a copy of four numbers.
void RecordTick(table::Recorder &run, const TickResult &tick, const Sample &sample);

// N0·2^(-t/T½); N0 at t = 0, and 0 after it for a half-life of 0.
double ExpectedCount(double initialCount, double time, double halfLife);

} // namespace decay
