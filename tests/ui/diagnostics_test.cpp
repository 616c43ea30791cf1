/*
 * Checks the diagnostics counters that drawing and timer code feed: a count of drawing calls given
 * a NaN or infinite value, with the name of the last such operation, and a count of timer ticks
 * delivered while another tick's handler is still running. ResetDiagnostics clears them, so each
 * test calls it just before the calls it measures.
 */
#include "ui/diagnostics.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <limits>

#include "ui/label.h"
#include "ui/surface.h"
#include "ui/timer.h"

using namespace ui;

TEST(Diagnostics, EveryDrawingOperationCountsANonFiniteValue)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Surface surface(nullptr, 104, 84);
    Label label(&surface, QStringLiteral("Label1"), QStringLiteral("x"));
    LineSprite *line = surface.AddLine();
    ShapeSprite *shape = surface.AddShape();
    const QImage before = surface.Image();

    // Reset after building the surface and sprites, so only the finite calls below are seen.
    ResetDiagnostics();
    surface.Line(1, 2, 30, 40);
    surface.PSet(5, 5);
    surface.Circle(50, 40, 1e300); // huge but finite: not counted
    surface.FillRect(0, 0, 3, 3, colors::Black);
    // The second point lies far off the surface but is finite, so it must not count.
    surface.PSets({QPointF(2, 2), QPointF(-1e9, 3)}, colors::Black);
    label.Move(3, 4, 20, 10);
    line->Move(0, 0, 10, 10);
    shape->Move(1, 1, 5, 5);
    EXPECT_EQ(NonFiniteDrawings(), 0);

    const struct {
        const char *operation;
        std::function<void()> call;
    } cases[] = {
        {"Surface::Line", [&] { surface.Line(nan, 0, 1, 1); }},
        {"Surface::PSet", [&] { surface.PSet(0, inf); }},
        {"Surface::Circle", [&] { surface.Circle(10, 10, nan); }},
        {"Surface::FillRect", [&] { surface.FillRect(0, 0, -inf, 3, colors::Black); }},
        {"Surface::PSets", [&] { surface.PSets({QPointF(1, 1), QPointF(nan, 1)}, colors::Black); }},
        {"Label::Move", [&] { label.Move(nan, 1); }},
        {"Label::Move", [&] { label.Move(1, 1, inf, 10); }},
        {"LineSprite::Move", [&] { line->Move(0, 0, 1, nan); }},
        {"ShapeSprite::Move", [&] { shape->Move(0, 0, 1, 1); shape->SetHeight(-inf); }},
    };
    // Each case must add exactly one and name itself as last; one that counted twice or not at all
    // would throw off the running total for every later case.
    long expected = 0;
    for (const auto &c : cases) {
        c.call();
        EXPECT_EQ(NonFiniteDrawings(), ++expected) << c.operation;
        EXPECT_EQ(LastNonFiniteDrawing(), c.operation);
    }
    ResetDiagnostics();
    EXPECT_EQ(NonFiniteDrawings(), 0);
    EXPECT_EQ(LastNonFiniteDrawing(), "");
}

TEST(Diagnostics, ATickDeliveredDuringAnotherTickIsCounted)
{
    ResetDiagnostics();
    Timer slow(nullptr, QStringLiteral("Timer1"), 5, true);
    Timer fast(nullptr, QStringLiteral("Timer2"), 1, true);
    int fastTicks = 0;
    QObject::connect(&fast, &Timer::Tick, [&] { ++fastTicks; });
    bool nested = false;
    QObject::connect(&slow, &Timer::Tick, [&] {
        // The guard keeps later slow ticks from pumping events again.
        if (nested)
            return;
        nested = true;
        // A handler that lets the event loop run, as a modal dialog would.
        QElapsedTimer clock;
        clock.start();
        // For 30 ms the handler pumps events, so fast ticks arrive while the slow tick is still
        // inside its handler.
        while (clock.elapsed() < 30)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return nested; }, 1000));
    EXPECT_GT(fastTicks, 0);
    EXPECT_GT(ReentrantTicks(), 0);

    // Ticks one after the other are not.
    slow.SetEnabled(false);
    // Reset only once the slow timer is off, so the count covers only ticks that come one after
    // another.
    ResetDiagnostics();
    const int before = fastTicks;
    EXPECT_TRUE(QTest::qWaitFor([&] { return fastTicks > before + 3; }, 1000));
    EXPECT_EQ(ReentrantTicks(), 0);
}
