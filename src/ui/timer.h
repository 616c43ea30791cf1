// A timer driving an animation. Precise; an interval of 0 never ticks; a tick that falls due while
// the handler runs is delivered once after it, never re-entrantly and never queued twice. It keeps
// ticking while its window is hidden.
//
// A timer that keeps time (SetKeepsTime) counts its ticks against the time elapsed since it started
// instead: the k-th tick falls due k intervals after the start, and every tick that fell due is
// delivered, back to back when the program was late, so that a run of n ticks lasts n intervals.
// Faster than the frames (20 ms), it wakes once per frame, when the screen may show what the ticks
// drew, and delivers the ticks due since, each one as a tick of its own: a 1-ms timer costs 50
// wake-ups a second, not 1000.
#pragma once

#include <QObject>
#include <QTimer>

namespace ui {

class Timer : public QObject {
    Q_OBJECT
public:
    Timer(QObject *parent, const QString &name, int intervalMs = 0, bool enabled = false);
    ~Timer() override;

    int Interval() const { return interval_; }
    void SetInterval(int ms);        // restarts the count
    void SetInterval(double ms);     // rounded half to even
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);   // switching on restarts the count

    void SetKeepsTime(bool keeps);   // restarts the count
    bool KeepsTime() const { return keepsTime_; }
    // For a timer that keeps time: its handler stops it at the n-th tick from now (the end of a
    // run), so that tick is delivered when it falls due rather than with the next frame's.
    void SetTicksLeft(int n);
    // True while a timer keeping time delivers a tick that another one follows at once, before
    // anything is shown: a handler may leave what only the screen shows (a readout) to the last.
    bool MoreTicksFollow() const { return moreTicksFollow_; }
    // The ticks delivered since the count last restarted.
    qint64 TicksDelivered() const { return delivered_; }
    // When a timer keeping time next wakes, in ms on its clock (SetClock).
    qint64 NextWakeMs() const { return wakeMs_; }

    // The clock (ms) that timers keeping time count against; tests put in their own, nullptr
    // brings back the real one.
    static void SetClock(qint64 (*nowMs)());
    // Every timer of the program, for the one command that ends it.
    static void StopAll();

signals:
    void Tick();

private:
    void restart();
    void fire();
    void fireKeepingTime();
    void scheduleWake();

    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = false;
    bool running_ = false;
    bool pending_ = false;
    bool keepsTime_ = false;
    bool moreTicksFollow_ = false;
    qint64 startMs_ = 0;     // when the count last restarted
    qint64 delivered_ = 0;   // ticks since then
    qint64 lastTick_ = 0;    // the tick after which the handler stops the timer (0: unknown)
    qint64 lastWakeMs_ = 0;  // when it last woke (or restarted)
    qint64 wakeMs_ = 0;      // when it wakes next
    unsigned restarts_ = 0;  // tells a burst of ticks that its handler restarted the count
};

// Ends the program at once: every timer stops, every window goes away, the event loop returns.
// Tests replace the last step to observe it without leaving.
void EndProgram();
void SetEndProgramHook(void (*hook)());

} // namespace ui
