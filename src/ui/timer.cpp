#include "ui/timer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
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

// Ticks mark what they change; the screen shows it at most once per display frame. Qt asks a
// window to repaint what its widgets marked by sending it an update request; after a tick, a
// request that comes sooner than one frame after the last repaint is held back and sent again at
// the frame's time, with everything the ticks marked meanwhile. A timer of 1 ms then costs its
// ticks and some 60 repaints a second, not a repaint per tick. Without ticks, repaints go as
// they come.
class FramePacer : public QObject {
public:
    static constexpr qint64 frameMs = 16;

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
        const qint64 since = lastRepaint_.isValid() ? lastRepaint_.elapsed() : frameMs;
        if (!tickedSinceRepaint_ || since >= frameMs) {
            tickedSinceRepaint_ = false;
            lastRepaint_.start();
            return false;
        }
        // Qt sends no further request for this window until this one is handled: what the ticks
        // mark meanwhile waits with it.
        if (std::find(held_.begin(), held_.end(), window) == held_.end())
            held_.emplace_back(window);
        if (!frame_.isActive())
            frame_.start(static_cast<int>(frameMs - since));
        return true;
    }

private:
    FramePacer()
    {
        frame_.setSingleShot(true);
        frame_.setTimerType(Qt::PreciseTimer);
        connect(&frame_, &QTimer::timeout, this, &FramePacer::release);
    }

    void release()
    {
        tickedSinceRepaint_ = false;
        lastRepaint_.start();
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
    QElapsedTimer lastRepaint_;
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
