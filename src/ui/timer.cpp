#include "ui/timer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <limits>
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

qint64 (*testClock)() = nullptr;

// Milliseconds on a steady clock (or the test's).
qint64 Now()
{
    if (testClock)
        return testClock();
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

// A timer keeping time makes up for the ticks it was late by, but not for a stall far longer than a
// frame (the machine suspended, a debugger): after one, the count goes on from the next tick.
constexpr qint64 backlogLimitMs = 250;

// Ticks mark what they change; the screen shows it at most once per frame of 20 ms. Qt asks a
// window to repaint what its widgets marked by sending it an update request; after a tick, a
// request that comes before the next frame's time (one frame after the last repaint) is held back
// and sent again at that time, with everything the ticks marked meanwhile. A timer of 1 ms then
// costs its ticks and 50 repaints a second, not a repaint per tick. Every animation but the decay's
// and the satellites' ticks at 20 ms or slower, so each of its ticks still gets a frame of its
// own, while the decay's 1-ms run, which repaints its whole field at every frame, takes about half
// a point less of a core than at the display's 16 ms. Without ticks, repaints go as they come.
class FramePacer : public QObject {
public:
    static constexpr qint64 frameMs = 20;

    static FramePacer &Get()
    {
        static FramePacer *pacer = new FramePacer; // lives as long as the program
        QCoreApplication *app = QCoreApplication::instance();
        if (app && pacer->installedOn_ != app) {
            app->installEventFilter(pacer);
            pacer->installedOn_ = app;
        }
        return *pacer;
    }

    void Ticked() { tickedSinceRepaint_ = true; }
    // When the next frame may be shown (ms on Now()); a time already past when it may be now.
    qint64 NextFrame() const { return nextFrame_; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::UpdateRequest || !watched->isWidgetType())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        auto released = std::find(released_.begin(), released_.end(), window);
        if (released != released_.end()) { // sent again at its frame's time: let it through
            released_.erase(released);
            return false;
        }
        const qint64 now = Now();
        if (nextFrame_ > now + frameMs) // the clock was replaced (a test's)
            nextFrame_ = now;
        if (!tickedSinceRepaint_ || now >= nextFrame_ - slackMs) {
            repainted(now);
            return false;
        }
        // Qt sends no further request for this window until this one is handled: what the ticks
        // mark meanwhile waits with it.
        if (std::find(held_.begin(), held_.end(), window) == held_.end())
            held_.emplace_back(window);
        if (!frame_.isActive())
            frame_.start(static_cast<int>(nextFrame_ - now));
        return true;
    }

private:
    // A request that comes this close before its frame's time goes at once: a timer waking once
    // per frame comes a little before or after it, and holding it would cost a wake-up of its
    // own. The frames keep their times, so there are still no more than one per frame on average.
    static constexpr qint64 slackMs = 2;

    FramePacer()
    {
        frame_.setSingleShot(true);
        frame_.setTimerType(Qt::PreciseTimer);
        connect(&frame_, &QTimer::timeout, this, &FramePacer::release);
    }

    void repainted(qint64 now)
    {
        tickedSinceRepaint_ = false;
        nextFrame_ = std::max(nextFrame_, now) + frameMs;
    }

    void release()
    {
        repainted(Now());
        for (const QPointer<QWidget> &window : held_) {
            if (!window)
                continue;
            released_.emplace_back(window);
            QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
        }
        held_.clear();
        released_.erase(std::remove(released_.begin(), released_.end(), nullptr), released_.end());
    }

    QPointer<QCoreApplication> installedOn_;
    bool tickedSinceRepaint_ = false;
    qint64 nextFrame_ = 0; // ms on Now(): the time from which the next frame may be shown
    QTimer frame_;
    std::vector<QPointer<QWidget>> held_;
    std::vector<QPointer<QWidget>> released_;
};
} // namespace

Timer::Timer(QObject *parent, const QString &name, int intervalMs, bool enabled) : QObject(parent)
{
    setObjectName(name);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::fire);
    interval_ = std::max(intervalMs, 0);
    enabled_ = enabled;
    AllTimers().push_back(this);
    FramePacer::Get();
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

void Timer::SetKeepsTime(bool keeps)
{
    keepsTime_ = keeps;
    restart();
}

void Timer::SetTicksLeft(int n)
{
    lastTick_ = n > 0 ? delivered_ + n : 0;
    if (keepsTime_ && enabled_ && interval_ > 0 && !running_)
        scheduleWake();
}

void Timer::SetClock(qint64 (*nowMs)()) { testClock = nowMs; }

void Timer::restart()
{
    ++restarts_;
    moreTicksFollow_ = false;
    delivered_ = 0;
    lastTick_ = 0;
    timer_.setSingleShot(keepsTime_);
    if (!enabled_ || interval_ <= 0) {
        timer_.stop();
    } else if (keepsTime_) {
        startMs_ = lastWakeMs_ = Now();
        scheduleWake();
    } else {
        timer_.start(interval_);
    }
}

// The next wake: when the next tick falls due, but for a timer faster than the display no sooner
// than a frame after the last wake and than the frame the screen may next be shown at, so that what
// the burst draws is shown at once; and when the run's last tick falls due if that comes first.
// A wake that is already due comes as soon as the event loop has shown what the last burst drew.
void Timer::scheduleWake()
{
    const auto tickTime = [this](qint64 tick) { return startMs_ + tick * interval_; };
    const qint64 now = Now();
    wakeMs_ = tickTime(delivered_ + 1);
    if (interval_ < FramePacer::frameMs) {
        wakeMs_ = std::max(wakeMs_, lastWakeMs_ + FramePacer::frameMs);
        const qint64 frame = FramePacer::Get().NextFrame();
        if (frame > now && frame <= now + FramePacer::frameMs)
            wakeMs_ = std::max(wakeMs_, frame);
    }
    if (lastTick_ > delivered_)
        wakeMs_ = std::min(wakeMs_, tickTime(lastTick_));
    timer_.start(static_cast<int>(std::clamp<qint64>(wakeMs_ - now, 0, std::numeric_limits<int>::max())));
}

void Timer::fireKeepingTime()
{
    const diagnostics::TickScope scope;
    if (running_) // a nested event loop woke it during a handler: the burst under way delivers what is due
        return;
    running_ = true;
    FramePacer::Get().Ticked();
    const qint64 began = Now();
    lastWakeMs_ = began;
    qint64 due = (began - startMs_) / interval_;
    if ((due - delivered_) * interval_ > backlogLimitMs) {
        startMs_ = began - (delivered_ + 1) * interval_;
        due = delivered_ + 1;
    }
    const unsigned restarts = restarts_;
    while (delivered_ < due && enabled_ && restarts == restarts_) {
        ++delivered_;
        moreTicksFollow_ = delivered_ < due;
        emit Tick();
        moreTicksFollow_ = false;
        // Handlers slower than the timer: after a frame's worth of them the screen is shown, and
        // the ticks still due come with the next wake, at once.
        if (Now() - began >= FramePacer::frameMs)
            break;
    }
    running_ = false;
    if (enabled_ && interval_ > 0 && keepsTime_)
        scheduleWake();
}

void Timer::fire()
{
    if (keepsTime_) {
        fireKeepingTime();
        return;
    }
    const diagnostics::TickScope scope; // counts a tick that starts while another one runs
    if (running_) { // a nested event loop delivered a tick during the handler: merge it
        pending_ = true;
        return;
    }
    running_ = true;
    FramePacer::Get().Ticked();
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
