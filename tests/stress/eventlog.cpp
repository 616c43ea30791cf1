/*
 * Keeps a ring of the last `kept` event lines in fixed arrays and prints them, with the seed and
 * the event count, through nothing but write(2), so that Print can run from a signal handler or a
 * sanitizer's death callback. Start resets the ring for a seed, Note overwrites the oldest line,
 * and InstallCrashReport hooks OnSignal or OnSanitizerDeath so that a crash ends with Print on
 * stderr.
 */
#include "eventlog.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
#define ORVELANE_SANITIZED 1
#include <sanitizer/common_interface_defs.h>
#endif

namespace stress {

// A function-local static, so the driver and the crash handlers share one log, built on the first
// call.
EventLog &Log()
{
    static EventLog log;
    return log;
}

void EventLog::Start(std::uint64_t seed)
{
    seed_ = seed;
    events_ = 0;
    lines_written_ = 0;
    for (auto &line : lines_)
        line[0] = '\0';
}

void EventLog::Note(long index, const std::string &text)
{
    events_ = index + 1;
    // lines_written_ counts every line ever noted and the modulo picks its slot, so the 41st note
    // (count 40) overwrites slot 0; snprintf cuts text past width - 1 characters.
    char *line = lines_[lines_written_++ % kept];
    std::snprintf(line, width, "#%ld %s", index, text.c_str());
}

namespace {

void Write(int fd, const char *text)
{
    std::size_t left = std::strlen(text);
    // write may take fewer bytes than asked, so the loop resumes where it stopped; an error or a
    // zero return gives up rather than spin.
    while (left > 0) {
        const ssize_t n = ::write(fd, text, left);
        if (n <= 0)
            return;
        text += n;
        left -= static_cast<std::size_t>(n);
    }
}

// An unsigned number written without printf, which is not safe in a signal handler.
void WriteNumber(int fd, unsigned long long value)
{
    char digits[24];
    int n = 0;
    // A do-while so that zero still yields "0"; digits come least significant first, as 305 gives
    // '5','0','3', and are reversed into text below.
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    char text[24];
    for (int i = 0; i < n; ++i)
        text[i] = digits[n - 1 - i];
    text[n] = '\0';
    Write(fd, text);
}

} // namespace

void EventLog::Print(int fd, const char *why) const
{
    Write(fd, "\n==== stress: ");
    Write(fd, why);
    Write(fd, "\n==== seed ");
    WriteNumber(fd, seed_);
    Write(fd, ", ");
    WriteNumber(fd, static_cast<unsigned long long>(events_));
    Write(fd, " events sent; replay with: make stress SEED=");
    WriteNumber(fd, seed_);
    Write(fd, " EVENTS=");
    WriteNumber(fd, static_cast<unsigned long long>(events_));
    Write(fd, "\n==== the last events, the one that failed last:\n");
    // Once more than kept lines are written only the last kept remain: with 45 written, i runs 5
    // to 44, slots 5 to 39 then 0 to 4, oldest first.
    const long first = lines_written_ > kept ? lines_written_ - kept : 0;
    for (long i = first; i < lines_written_; ++i) {
        Write(fd, "  ");
        Write(fd, lines_[i % kept]);
        Write(fd, "\n");
    }
}

namespace {

void OnSignal(int signal)
{
    Log().Print(STDERR_FILENO, signal == SIGABRT ? "abort" : "fatal signal");
    // Restores the default action and raises again, so the process dies by the same signal it
    // would have without the report.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

#ifdef ORVELANE_SANITIZED
void OnSanitizerDeath() { Log().Print(STDERR_FILENO, "sanitizer report above"); }
#endif

} // namespace

void InstallCrashReport()
{
    // Under a sanitizer only abort is hooked here; otherwise the memory-fault signals are hooked
    // too.
    std::signal(SIGABRT, OnSignal);
#ifdef ORVELANE_SANITIZED
    // The sanitizers report memory faults themselves; the log follows their report.
    __sanitizer_set_death_callback(OnSanitizerDeath);
#else
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        std::signal(signal, OnSignal);
#endif
}

} // namespace stress
