// A timer driving an animation. Precise; an interval of 0 never ticks; a tick that falls due while
// the handler runs is delivered once after it, never re-entrantly and never queued twice. It keeps
// ticking while its window is hidden.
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

    // Every timer of the program, for the one command that ends it.
    static void StopAll();

signals:
    void Tick();

private:
    void restart();
    void fire();

    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = false;
    bool running_ = false;
    bool pending_ = false;
};

// Ends the program at once: every timer stops, every window goes away, the event loop returns.
// Tests replace the last step to observe it without leaving.
void EndProgram();
void SetEndProgramHook(void (*hook)());

} // namespace ui
