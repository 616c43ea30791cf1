#include "ui/random.h"

#include <chrono>
#include <ctime>

namespace num {
namespace {

// xorshift64*, seeded through splitmix64: fast, statistically sound for these simulations, and its
// period (2^64 - 1) is far beyond the 10^7 draws of a long decay run.
std::uint64_t state = 0x9E3779B97F4A7C15ULL;

std::uint64_t SplitMix(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

} // namespace

float RandomUniform()
{
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    const std::uint64_t bits = state * 0x2545F4914F6CDD1DULL;
    // The top 24 bits make a float exactly: k / 2^24 lies in [0, 1) and is never rounded up to 1.
    return static_cast<float>(bits >> 40) * (1.0F / 16777216.0F);
}

void SeedRandom(std::uint64_t seed)
{
    state = SplitMix(seed);
    if (state == 0) // xorshift must never hold 0
        state = 0x9E3779B97F4A7C15ULL;
}

namespace {
bool fixedReseed = false;
std::uint64_t fixedReseedSeed = 0;
} // namespace

void FixReseedSeed(std::uint64_t seed)
{
    fixedReseed = true;
    fixedReseedSeed = seed;
}

void ClearReseedSeed() { fixedReseed = false; }

void Reseed()
{
    if (fixedReseed) {
        SeedRandom(fixedReseedSeed);
        return;
    }
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    SeedRandom(static_cast<std::uint64_t>(now));
}

float SecondsSinceMidnight()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const double fraction = duration<double>(now.time_since_epoch()).count() -
                            static_cast<double>(t);
    const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
    return static_cast<float>(seconds);
}

} // namespace num
