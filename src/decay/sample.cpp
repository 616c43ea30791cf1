#include "decay/sample.h"

#include "ui/random.h"

#include <numbers>

namespace decay {

Sample::Sample(double fieldWidth, double fieldHeight) : fieldWidth_(fieldWidth), fieldHeight_(fieldHeight)
{
    nucleusX_.reserve(maximumNucleusCount);
    nucleusY_.reserve(maximumNucleusCount);
    nucleusAlive_.reserve(maximumNucleusCount);
    tickInterval_ = TickInterval(observationDuration_);
    PlaceNuclei(NucleusCount(nucleusCount_), fieldWidth_, fieldHeight_);
}

InputError Sample::Validate(double duration, double halfLife, double count)
{
    inputsValid_ = false;
    observationDuration_ = duration;
    halfLife_ = halfLife;
    remainingCount_ = count;
    const InputError error = CheckInputs(duration, halfLife, count);
    if (error != InputError::none) {
        running_ = false;
        return error;
    }
    inputsValid_ = true;
    // Only whole nuclei exist: the count shown and plotted is the number of dots.
    const int created = NucleusCount(count);
    nucleusCount_ = created;
    remainingCount_ = created;
    tickInterval_ = TickInterval(duration);
    elapsedTime_ = 0;
    PlaceNuclei(created, fieldWidth_, fieldHeight_);
    return InputError::none;
}

bool Sample::StartOrStop()
{
    running_ = !running_ && inputsValid_;
    return running_;
}

void Sample::PlaceNuclei(int count, double width, double height)
{
    nucleusX_.resize(count);
    nucleusY_.resize(count);
    nucleusAlive_.assign(count, 1);
    for (int i = 0; i < count; ++i) {
        nucleusX_[i] = static_cast<float>(num::RandomUniform() * width);
        nucleusY_[i] = static_cast<float>(num::RandomUniform() * height);
    }
}

TickResult Sample::Tick(std::vector<int> &decayed)
{
    decayed.clear();
    if (!running_)
        return {};
    TickResult result{true, elapsedTime_, remainingCount_, false};

    // A nucleus decays when floor(100 T½ (u / ln 2) / D) = 0, that is u < ln 2 (D / 100) / T½:
    // the probability ln 2 dt / T½ over one tick. A half-life of 0 makes every nucleus decay.
    const bool all = halfLife_ == 0;
    const double threshold =
        all ? 0 : std::numbers::ln2 * (observationDuration_ / stepsPerObservation) / halfLife_;
    const int count = placedCount();
    for (int i = 0; i < count; ++i) {
        if (!nucleusAlive_[i])
            continue;
        const double u = num::RandomUniform();
        if (all || u < threshold) {
            nucleusAlive_[i] = 0;
            remainingCount_ -= 1;
            decayed.push_back(i);
        }
    }

    elapsedTime_ += tickInterval_ / 1000.0;
    if (elapsedTime_ > observationDuration_) {
        running_ = false;
        elapsedTime_ = 0;
        result.runEnded = true;
    }
    return result;
}

} // namespace decay
