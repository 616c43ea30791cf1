#include "ui/timer.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "ui/diagnostics.h"
#include "ui/numbers.h"

namespace ui {
namespace {
std::vector<Timer *> &AllTimers()
{
    static std::vector<Timer *> timers;
    return timers;
}

void DefaultEnd() { QCoreApplication::exit(0); }
void (*endHook)() = DefaultEnd;
} // namespace

Timer::Timer(QObject *parent, const QString &name, int intervalMs, bool enabled) : QObject(parent)
{
    setObjectName(name);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::fire);
    interval_ = std::max(intervalMs, 0);
    enabled_ = enabled;
    AllTimers().push_back(this);
    restart();
}

Timer::~Timer()
{
    auto &all = AllTimers();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void Timer::SetInterval(int ms)
{
    interval_ = std::max(ms, 0);
    restart();
}

void Timer::SetInterval(double ms) { SetInterval(static_cast<int>(num::RoundToInteger(ms))); }

void Timer::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    restart();
}

void Timer::restart()
{
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}

void Timer::fire()
{
    const diagnostics::TickScope scope; // counts a tick that starts while another one runs
    if (running_) { // a nested event loop delivered a tick during the handler: merge it
        pending_ = true;
        return;
    }
    running_ = true;
    do {
        pending_ = false;
        emit Tick();
    } while (pending_ && enabled_ && interval_ > 0);
    running_ = false;
}

void Timer::StopAll()
{
    for (Timer *t : AllTimers()) {
        t->enabled_ = false;
        t->timer_.stop();
    }
}

void EndProgram()
{
    Timer::StopAll();
    for (QWidget *w : QApplication::topLevelWidgets())
        w->hide();
    endHook();
}

void SetEndProgramHook(void (*hook)()) { endHook = hook ? hook : DefaultEnd; }

} // namespace ui
