#include "ui/timer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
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
