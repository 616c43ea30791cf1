#include "decay/sample.h"

#include "ui/random.h"

#include <cmath>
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
    elapsedTicks_ = 0;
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
    living_.resize(count);
    for (int i = 0; i < count; ++i) {
        living_[i] = i;
        nucleusX_[i] = static_cast<float>(num::RandomUniform() * width);
        nucleusY_[i] = static_cast<float>(num::RandomUniform() * height);
    }
}

int Sample::TicksLeft() const
{
    // The time summed as Tick sums it, in binary: a hundred steps of 0.1 s stay just below 10 s.
    // The interval is a whole millisecond at most D / 100, so a run has at most a few hundred ticks.
    const double step = tickInterval_ / 1000.0;
    if (!(step > 0) || !(observationDuration_ < 1e300))
        return 0;
    double time = elapsedTime_;
    int ticks = 0;
    do {
        time += step;
        ++ticks;
    } while (!(time > observationDuration_) && ticks < 1000000);
    return ticks;
}

double Sample::DecayProbability() const
{
    // A nucleus decays when floor(100 T½ (u / ln 2) / D) = 0, that is u < ln 2 (D / 100) / T½: the
    // probability ln 2 dt / T½ over one tick. A half-life of 0 makes every nucleus decay, without
    // dividing by it.
    if (halfLife_ == 0)
        return 1;
    const double p = std::numbers::ln2 * (observationDuration_ / stepsPerObservation) / halfLife_;
    return p >= 1 ? 1 : (p > 0 ? p : 0);
}

namespace {

// A uniform number in (0, 1] with 48 random bits, from two draws of RandomUniform (24 bits each):
// fine enough that the jumps below keep their law down to probabilities of 1e-14.
double OpenUniform()
{
    const double high = num::RandomUniform();
    const double low = num::RandomUniform();
    return 1.0 - (high + low / 16777216.0);
}

// Walks the positions 0..n-1 of a row of independent trials that each succeed with probability
// q (0 < q < 1) and calls hit(position) for every success, in increasing order. Rather than one
// draw per trial, it draws the number of failures before the next success, which follows the
// geometric law P(G = g) = (1 - q)^g q: G = floor(ln v / ln(1 - q)) for v uniform in (0, 1]. The
// successes are then distributed exactly as with one Bernoulli draw per trial, and the cost
// follows their number.
// Below this probability (and above 1 minus it) jumping costs less than drawing for every nucleus.
constexpr double jumpLimit = 0.08;

template <typename Hit> void GeometricWalk(int n, double q, Hit hit)
{
    const double logMiss = std::log1p(-q); // < 0
    double position = -1;
    for (;;) {
        // The jump is compared as a real first: for a tiny q it may exceed any int, or be infinite.
        const double jump = std::floor(std::log(OpenUniform()) / logMiss);
        position += jump + 1;
        if (!(position < n))
            return;
        hit(static_cast<int>(position));
    }
}

} // namespace

TickResult Sample::Tick(std::vector<int> &decayed)
{
    decayed.clear();
    if (!running_)
        return {};
    TickResult result{true, elapsedTime_, remainingCount_, elapsedTicks_, false};

    // Each living nucleus decays with probability p, independently of the others: the decays are a
    // row of Bernoulli trials over the living ones. When p is small the walk jumps from one decaying
    // nucleus to the next; when p is near 1 it jumps from one survivor to the next; in between
    // (where a jump, a logarithm and two draws, would cost more than the draws it saves) every
    // living nucleus draws once. A tick thus costs at most the smaller of the two numbers, and
    // never more than one draw per living nucleus.
    const double p = DecayProbability();
    const int n = static_cast<int>(living_.size());
    positions_.clear();
    if (p >= 1) {
        decayed = living_;
        living_.clear();
    } else if (p > 0 && p < jumpLimit) {
        GeometricWalk(n, p, [this](int position) { positions_.push_back(position); });
        for (const int position : positions_)
            decayed.push_back(living_[position]);
        // Removed from the last: each hole is filled by the last living one, never a decayed one.
        for (auto it = positions_.rbegin(); it != positions_.rend(); ++it) {
            living_[*it] = living_.back();
            living_.pop_back();
        }
    } else if (p > 1 - jumpLimit) {
        // The survivors are picked, with probability 1 - p; every other living nucleus decays.
        GeometricWalk(n, 1 - p, [this](int position) { positions_.push_back(position); });
        std::size_t next = 0; // the next survivor's place in positions_
        std::size_t kept = 0;
        for (int position = 0; position < n; ++position) {
            if (next < positions_.size() && positions_[next] == position) {
                living_[kept++] = living_[position];
                ++next;
            } else {
                decayed.push_back(living_[position]);
            }
        }
        living_.resize(kept);
    } else if (p > 0) {
        // Without a branch on the outcome, which is a coin toss here: each nucleus is written to
        // both lists and only the count of the right one moves on.
        decayed.resize(living_.size());
        std::size_t lost = 0;
        std::size_t kept = 0;
        for (std::size_t k = 0; k < living_.size(); ++k) {
            const int i = living_[k];
            const bool decays = num::RandomUniform() < p;
            decayed[lost] = i;
            living_[kept] = i; // kept <= k: never ahead of the reading
            lost += decays;
            kept += !decays;
        }
        decayed.resize(lost);
        living_.resize(kept);
    }
    for (const int i : decayed)
        nucleusAlive_[i] = 0;
    remainingCount_ -= static_cast<double>(decayed.size());

    elapsedTime_ += tickInterval_ / 1000.0;
    ++elapsedTicks_;
    if (elapsedTime_ > observationDuration_) {
        running_ = false;
        elapsedTime_ = 0;
        elapsedTicks_ = 0;
        result.runEnded = true;
    }
    return result;
}

} // namespace decay
