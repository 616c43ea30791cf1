#include "reaction/transformation.h"

#include "ui/random.h"

#include <algorithm>
#include <string>

namespace reaction {

Transformation::Transformation()
    : series_(stepsPerPass + 1), history_(largestRunNumber + 1) // a run's numbers are kept once it starts
{
}

void Transformation::SetInitialCount(int kind, double count)
{
    initialCount_[kind] = count;
    series_[0][kind] = count;
}

bool Transformation::StartRun()
{
    const bool full = runNumber_ == largestRunNumber;
    if (full)
        std::rotate(history_.begin() + 1, history_.begin() + 2, history_.end());
    else
        ++runNumber_;
    replayPass_ = 0;
    currentCount_ = initialCount_;
    // Every step starts at the initial numbers: without any entity no pass is computed, and the
    // replay must then show those (empty) numbers, not the ones of an earlier run.
    history_[runNumber_].assign(stepsPerPass + 1, initialCount_);
    std::fill(series_.begin(), series_.end(), initialCount_);
    ComputeRun();
    tick_ = 0;
    subTick_ = 0;
    return full;
}

void Transformation::ComputeRun()
{
    Counts &n = currentCount_;
    // N counts the solvent too, and stays as it is for the whole pass, even when C is removed.
    n[0] = n[kindA] + n[kindB] + n[kindC] + n[kindD] + parameters.solventCount;
    const double total = n[0];
    if (total == 0)
        return;
    const double squared = total * total;
    const double rate = parameters.collisionRate;
    for (int t = 1; t <= stepsPerPass; ++t) {
        // f = rate pAB nA nB / N^2, b = rate pCD nC nD / N^2, from the numbers at the start of the step
        const double f = rate * parameters.probabilityAB * n[kindA] * n[kindB] / squared;
        const double b = rate * parameters.probabilityCD * n[kindC] * n[kindD] / squared;
        n[kindA] = n[kindA] - f + b;
        n[kindB] = n[kindB] - f + b;
        n[kindC] = parameters.removeC ? 0 : n[kindC] + f - b;
        n[kindD] = n[kindD] + f - b;
        for (int k = kindA; k <= kindD; ++k) {
            if (n[k] < 0)
                n[k] = 0;
            series_[t][k] = n[k];
            if (replayPass_ == 0)
                history_[runNumber_][t][k] = n[k];
        }
    }
}

ReplayEvent Transformation::ReplayStep()
{
    ReplayEvent event;
    ++tick_;
    ++subTick_;
    if (tick_ <= stepsPerPass) {
        event.curvePoint = replayPass_ == 0;
        event.gauges = true;
        if (subTick_ == snapshotPeriod) {
            event.snapshot = true;
            subTick_ = 0;
        }
        return event;
    }
    // The run goes on from where the pass ended; later passes draw no curve.
    replayPass_ = 1;
    tick_ = 0;
    subTick_ = 0;
    ComputeRun();
    event.newPass = true;
    return event;
}

std::vector<Dot> Transformation::Particles(int t, double width, double height) const
{
    std::vector<Dot> dots;
    const auto place = [&](Kind kind, int count) {
        for (int i = 0; i < count; ++i) {
            const double x = num::RandomUniform() * width;
            const double y = num::RandomUniform() * height;
            dots.push_back({kind, x, y});
        }
    };
    for (int k = kindA; k <= kindD; ++k)
        place(static_cast<Kind>(k), DotCount(series_[t][k]));
    place(solvent, DotCount(parameters.solventCount));
    return dots;
}

table::Table RunsTable(const Transformation &model)
{
    static const char *const names[] = {"", "N(A)", "N(B)", "N(C)", "N(D)"};
    table::Table data;
    for (int run = 1; run <= model.runNumber(); ++run) {
        const int last = run == model.runNumber() ? model.CurveStepsShown() : stepsPerPass;
        const std::string block = "essai " + std::to_string(run) + " : ";
        table::Column &step = data.Add(block + "temps"); // the plot's word for its steps
        for (int t = 0; t <= last; ++t)
            step.numbers.push_back(t);
        for (int k = kindA; k <= kindD; ++k) {
            table::Column &count = data.Add(block + names[k]);
            count.numbers.reserve(last + 1);
            for (int t = 0; t <= last; ++t)
                count.numbers.push_back(model.history(t, run)[k]);
        }
    }
    return data;
}

} // namespace reaction
