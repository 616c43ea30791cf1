#include "ui/timer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <functional>
#include <vector>
#include <gtest/gtest.h>

using namespace ui;

TEST(Timer, IntervalZeroNeverTicks)
{
    Timer timer(nullptr, QStringLiteral("Timer1"), 0, true);
    QSignalSpy ticks(&timer, &Timer::Tick);
    QTest::qWait(60);
    EXPECT_EQ(ticks.count(), 0);
    timer.SetInterval(2.5); // rounded half to even: 2 ms
    EXPECT_EQ(timer.Interval(), 2);
    EXPECT_TRUE(ticks.wait(1000));
}

TEST(Timer, LateTicksAreMergedNeverReentrant)
{
    Timer timer(nullptr, QStringLiteral("Timer1"), 5, true);
    int depth = 0;
    int deepest = 0;
    int count = 0;
    QObject::connect(&timer, &Timer::Tick, [&] {
        ++depth;
        deepest = std::max(deepest, depth);
        ++count;
        if (count == 1) {
            // A handler that lets the event loop run (as a modal dialog would) for many intervals.
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < 60)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        --depth;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return count >= 2; }, 1000));
    timer.SetEnabled(false);
    EXPECT_EQ(deepest, 1);
    // The ticks that fell due during the long handler came as one, right after it.
    EXPECT_EQ(count, 2);
}

namespace {
int ended = 0;
void CountEnd() { ++ended; }
} // namespace

TEST(Timer, EndProgramStopsEveryTimerAndWindow)
{
    Timer a(nullptr, QStringLiteral("a"), 10, true);
    Timer b(nullptr, QStringLiteral("b"), 50, true);
    QWidget hiddenWindow;
    QWidget shownWindow;
    shownWindow.show();
    SetEndProgramHook(CountEnd);
    EndProgram();
    SetEndProgramHook(nullptr);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(a.Enabled());
    EXPECT_FALSE(b.Enabled());
    EXPECT_FALSE(shownWindow.isVisible());
    QSignalSpy ticks(&a, &Timer::Tick);
    QTest::qWait(40);
    EXPECT_EQ(ticks.count(), 0);
}

namespace {
qint64 fakeNow = 0; // ms
qint64 FakeClock() { return fakeNow; }

// A timer keeping time at `interval` ms on the fake clock, counting its ticks.
struct TimeKeeper {
    explicit TimeKeeper(int interval) : timer(nullptr, QStringLiteral("Timer1"), interval, false)
    {
        fakeNow = 0;
        Timer::SetClock(FakeClock);
        timer.SetKeepsTime(true);
        QObject::connect(&timer, &Timer::Tick, [this] {
            ++ticks;
            if (onTick)
                onTick();
        });
    }
    ~TimeKeeper() { Timer::SetClock(nullptr); }
    // Lets the timer wake once (in real time) and returns the ticks it delivered.
    int Wake()
    {
        const int before = ticks;
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticks != before; }, 2000));
        return ticks - before;
    }
    Timer timer;
    int ticks = 0;
    std::function<void()> onTick;
};
} // namespace

TEST(TimerKeepingTime, DeliversEveryTickThatFellDueOncePerFrame)
{
    TimeKeeper keeper(1);
    keeper.timer.SetEnabled(true);
    // A 1-ms timer wakes a frame (20 ms) after it started, not at every millisecond.
    EXPECT_EQ(keeper.timer.NextWakeMs(), 20);
    // However late the wake, every tick due by then comes, each as a tick of its own; the handler
    // knows which ones another follows at once (all but the last).
    std::vector<bool> follows;
    keeper.onTick = [&] { follows.push_back(keeper.timer.MoreTicksFollow()); };
    fakeNow = 35;
    EXPECT_EQ(keeper.Wake(), 35);
    EXPECT_EQ(std::count(follows.begin(), follows.end(), true), 34);
    EXPECT_FALSE(follows.back());
    keeper.onTick = nullptr;
    EXPECT_EQ(keeper.timer.NextWakeMs(), 55);
    fakeNow = 37;
    EXPECT_EQ(keeper.Wake(), 2);

    // Handlers slower than the timer: a frame's worth of them, then the screen, then the rest.
    keeper.onTick = [] { fakeNow += 3; };
    fakeNow = 100; // 63 ticks due
    EXPECT_EQ(keeper.Wake(), 7) << "a frame (20 ms) of handlers at 3 ms each";
    keeper.onTick = nullptr;
    EXPECT_EQ(keeper.Wake(), 121 - 44) << "the rest, and those that fell due meanwhile";

    // A stall far longer than a frame (a suspended machine) is not made up.
    fakeNow = 10'000;
    EXPECT_EQ(keeper.Wake(), 1);
    fakeNow = 10'020;
    EXPECT_EQ(keeper.Wake(), 20);

    // Stopping, and switching on again, restarts the count.
    keeper.timer.SetEnabled(false);
    fakeNow = 20'000;
    keeper.timer.SetEnabled(true);
    EXPECT_EQ(keeper.timer.TicksDelivered(), 0);
    fakeNow = 20'005;
    EXPECT_EQ(keeper.Wake(), 5);
}

TEST(TimerKeepingTime, ARunEndsWhenItsLastTickFallsDue)
{
    // A run of 90 ticks of 1 ms whose handler stops the timer at the last one: the timer wakes for
    // that tick, not for the next frame's (at 100 ms), and delivers nothing after it.
    TimeKeeper keeper(1);
    keeper.onTick = [&keeper] {
        if (keeper.ticks == 90)
            keeper.timer.SetEnabled(false);
    };
    keeper.timer.SetEnabled(true);
    keeper.timer.SetTicksLeft(90);
    for (qint64 wake = 20; wake <= 80; wake += 20) {
        EXPECT_EQ(keeper.timer.NextWakeMs(), wake);
        fakeNow = wake;
        EXPECT_EQ(keeper.Wake(), 20);
    }
    EXPECT_EQ(keeper.timer.NextWakeMs(), 90);
    fakeNow = 130; // late: only the ticks of the run
    EXPECT_EQ(keeper.Wake(), 10);
    EXPECT_FALSE(keeper.timer.Enabled());
    EXPECT_EQ(keeper.ticks, 90);

    // A timer slower than the frames wakes at every tick, and a handler that restarts the count
    // (a new interval during the run) ends the burst: the new count starts from there.
    TimeKeeper slow(40);
    slow.timer.SetEnabled(true);
    EXPECT_EQ(slow.timer.NextWakeMs(), 40);
    slow.onTick = [&slow] {
        if (slow.ticks == 2)
            slow.timer.SetInterval(20);
    };
    fakeNow = 200; // 5 due
    EXPECT_EQ(slow.Wake(), 2);
    EXPECT_EQ(slow.timer.TicksDelivered(), 0);
    fakeNow = 260;
    EXPECT_EQ(slow.Wake(), 3);
}
