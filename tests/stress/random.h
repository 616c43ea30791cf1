// The driver's own random numbers: everything it chooses (events, targets, texts, answers) comes
// from one seeded generator, so that a seed replays a run event for event.
#pragma once

#include <QString>
#include <cstdint>
#include <random>
#include <vector>

namespace stress {

class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    int Below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(engine_); }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
    double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(engine_); }
    bool Chance(double p) { return Uniform(0, 1) < p; }
    template <typename T> const T &Pick(const std::vector<T> &items) { return items[Below(int(items.size()))]; }
    std::uint64_t Bits() { return engine_(); }

private:
    std::mt19937_64 engine_;
};

// A text a pupil might type, or a hostile one: empty, letters, "1e400", "-0", "NaN", "inf", long
// digit strings, "0,5", digits of other scripts, emoji, and plausible numbers of every size.
QString RandomText(Random &random);

} // namespace stress
