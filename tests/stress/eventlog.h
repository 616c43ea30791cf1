// The last events the driver sent, kept in fixed buffers so that a crash (a signal, a sanitizer's
// report, an abort) can print them with nothing but write(2), together with the seed that
// replays the run.
#pragma once

#include <cstdint>
#include <string>

namespace stress {

class EventLog {
public:
    static constexpr int kept = 40;   // lines shown on a failure (an event may take several)
    static constexpr int width = 300; // characters kept of each

    void Start(std::uint64_t seed);
    void Note(long index, const std::string &text);
    // The seed, the number of events and the last ones, safe to call from a signal handler.
    void Print(int fd, const char *why) const;
    long Events() const { return events_; }

private:
    std::uint64_t seed_ = 0;
    long events_ = 0;
    long lines_written_ = 0;
    char lines_[kept][width] = {};
};

EventLog &Log();

// Prints Log() on a fatal signal, an abort or a sanitizer's report, then lets the process die
// as it would have.
void InstallCrashReport();

} // namespace stress
