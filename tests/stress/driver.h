// The random-input stress driver: from the home window it opens every simulation window of the
// catalogue, then sends random clicks, double clicks, drags, wheel turns, keys, typed text, menu
// commands and closes to whatever window is in front (the modal one, or an open popup), answers
// every dialog at random, runs the timers' handlers, and checks after each event that no drawing
// was given a non-finite value, that no timer handler was re-entered and that no shown value reads
// "nan" or "inf".
//
// Everything follows from the seed: the driver's choices, the simulations' random numbers (seeded
// anew before each event) and the timer ticks (run by the driver, never by the clock), so that a
// seed replays a run exactly.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <vector>

#include "random.h"
#include "randomdialogs.h"

class QWidget;

namespace shell {
class HomeWindow;
}

namespace stress {

class Driver {
public:
    Driver(shell::HomeWindow &home, std::uint64_t seed, const QString &folder);

    // Opens every window of the catalogue from the home window, one after the other, quitting each.
    void OpenEveryWindow();
    // Sends events until `events` are sent or `seconds` have passed (whichever is given, > 0).
    // Returns false at the first failed check, with Failure() saying which.
    bool Run(long events, double seconds);

    const QString &Failure() const { return failure_; }
    long EventsSent() const { return index_; }
    long DialogsAnswered() const { return dialogs_.Count(); }
    long TicksRun() const { return ticks_; }
    // How many events went to each window, by its name.
    QStringList WindowsVisited() const;

private:
    void step();
    QWidget *front();
    std::vector<QWidget *> targets(QWidget *top, bool controlsOnly);
    QWidget *pickTarget(QWidget *top);
    QPoint pickPoint(QWidget *w, bool mayLeave);

    void click(QWidget *top);
    void doubleClick(QWidget *top);
    void drag(QWidget *top);
    void hover(QWidget *top);
    void wheel(QWidget *top);
    void key(QWidget *top);
    void type(QWidget *top);
    void menu(QWidget *top);
    void openFromHome();
    void closeWindow(QWidget *top);
    void tickTimers(int rounds);

    void mouse(QWidget *w, int type, QPoint at, int button, int buttons, int modifiers);
    void keyPress(QWidget *w, int key, int modifiers, const QString &text);
    void settle();
    void note(const QString &what);
    bool check();
    QString badText(QWidget *top) const;
    static QString describe(const QWidget *w);

    shell::HomeWindow &home_;
    std::uint64_t seed_;
    Random random_;
    RandomDialogs dialogs_;
    long index_ = 0;
    long ticks_ = 0;
    long restarts_ = 0;
    QString failure_;
    std::vector<std::pair<QString, long>> visits_;
};

} // namespace stress
