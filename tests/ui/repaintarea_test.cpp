// What a change on a surface or a canvas asks Qt to repaint: the pixels it touched, not the whole
// surface; many sprites moved by one handler as one box; ticks shown at most once per frame. And in
// every case the screen ends up holding what a full repaint draws.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "ui/surface.h"
#include "ui/timer.h"

using namespace ui;

namespace {

// Collects the regions a widget is asked to paint, and how many times.
struct PaintSpy : QObject {
    QRegion painted;
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent *>(event)->region();
            ++paints;
        }
        return false;
    }
};

void Deliver()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The event loop as the program runs it (QTest::qWait sleeps between its rounds).
void RunEventLoop(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// At factor 1 the window system's copy can be compared pixel for pixel with a full repaint.
void ExpectScreenShowsFullRepaint(QWidget &widget, QImage full, const char *what)
{
    if (widget.devicePixelRatioF() != 1.0)
        return;
    const QImage onScreen =
        widget.screen()->grabWindow(widget.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(onScreen, full) << what;
}

} // namespace

TEST(RepaintArea, SurfaceFiguresAndClsRepaintOnlyWhatTheyTouch)
{
    Surface surface(nullptr, 404, 304); // 400 x 300 inside a border of 2
    surface.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&surface));
    Deliver();
    PaintSpy spy;
    surface.installEventFilter(&spy);

    struct Figure {
        const char *name;
        QRect box; // the figure's design pixels, inner coordinates
        std::function<void()> draw;
    };
    const Figure figures[] = {
        {"thin line", QRect(50, 40, 30, 20), [&] { surface.DrawWidth = 1; surface.Line(50, 40, 80, 60); }},
        {"dotted line", QRect(100, 100, 38, 1), // its last two pixels are a gap
         [&] { surface.DrawStyle = Surface::Dotted; surface.Line(100, 100, 140, 100); surface.DrawStyle = Surface::Solid; }},
        {"wide line", QRect(200, 200, 40, 40), [&] { surface.DrawWidth = 9; surface.Line(204, 204, 236, 236); surface.DrawWidth = 1; }},
        {"circle", QRect(290, 40, 41, 41), [&] { surface.Circle(310, 60, 20); }},
        {"filled circle", QRect(20, 220, 41, 41),
         [&] { surface.FillStyle = Surface::FillSolid; surface.Circle(40, 240, 20); surface.FillStyle = Surface::FillNone; }},
        {"rectangle", QRect(150, 250, 31, 21), [&] { surface.FillRect(150, 250, 180, 270, RGB(0, 0, 255)); }},
    };
    QRegion drawn;
    for (const Figure &f : figures) {
        surface.DrawMode = Surface::Copy;
        spy.painted = {};
        f.draw();
        Deliver();
        const QRect box = f.box.translated(2, 2); // widget pixels
        const QRect painted = spy.painted.boundingRect();
        EXPECT_TRUE(painted.contains(box)) << f.name << ": the figure is repainted";
        EXPECT_TRUE(box.adjusted(-12, -12, 12, 12).contains(painted)) << f.name << ": and nothing far from it";
        drawn += painted;
        ExpectScreenShowsFullRepaint(surface, surface.Grab(), f.name);
    }

    // Erasing with the same background repaints what was drawn since the last erase, nothing else.
    spy.painted = {};
    surface.Cls();
    Deliver();
    EXPECT_TRUE(spy.painted.boundingRect().contains(drawn.boundingRect()));
    EXPECT_LT(spy.painted.boundingRect().width(), 400) << "the untouched margins stay";
    ExpectScreenShowsFullRepaint(surface, surface.Grab(), "after Cls");

    spy.paints = 0;
    surface.Cls(); // nothing drawn since: nothing changes
    Deliver();
    EXPECT_EQ(spy.paints, 0);

    // A new back colour changes every pixel.
    spy.painted = {};
    surface.SetBackColor(RGB(255, 255, 0));
    surface.PSet(10, 10, RGB(0, 0, 0));
    surface.Cls();
    Deliver();
    EXPECT_EQ(spy.painted.boundingRect(), surface.rect());
    ExpectScreenShowsFullRepaint(surface, surface.Grab(), "after a new back colour");
}

TEST(RepaintArea, SpritesMovedByOneHandlerAreRepaintedAsOneBox)
{
    Form form;
    form.resize(1000, 300);
    std::vector<LineSprite *> marks;
    for (int i = 0; i < 101; ++i) {
        LineSprite *mark = form.AddLine();
        mark->SetBorderWidth(5);
        mark->Move(45 + 9 * i, 140, 45 + 9 * i, 160);
        marks.push_back(mark);
    }
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    Deliver();
    PaintSpy spy;
    form.installEventFilter(&spy);

    for (int step = 1; step <= 3; ++step) {
        spy.painted = {};
        spy.paints = 0;
        for (int i = 0; i < 101; ++i) // a wave along the rope
            marks[i]->Move(45 + 9 * i, 140 + 10 * std::sin(i * 0.2 + step), 45 + 9 * i, 160 + 10 * std::sin(i * 0.2 + step));
        Deliver();
        EXPECT_EQ(spy.paints, 1);
        EXPECT_LE(spy.painted.rectCount(), 8) << "not a hundred clipping rectangles";
        EXPECT_TRUE(spy.painted.boundingRect().contains(QRect(45, 130, 901, 41)));
        ExpectScreenShowsFullRepaint(form, form.Grab(), "after the marks moved");
    }

    // A mark put where it already is asks for nothing.
    spy.paints = 0;
    marks[7]->Move(marks[7]->X1(), marks[7]->Y1(), marks[7]->X2(), marks[7]->Y2());
    Deliver();
    EXPECT_EQ(spy.paints, 0);
}

TEST(RepaintArea, TicksAreShownAtMostOncePerFrameAndAllOfThemAreShown)
{
    Surface surface(nullptr, 404, 104);
    surface.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&surface));
    Deliver();
    PaintSpy spy;
    surface.installEventFilter(&spy);

    Timer timer(nullptr, QStringLiteral("Timer1"), 1, false);
    int ticks = 0;
    QObject::connect(&timer, &Timer::Tick, [&] {
        surface.PSet(ticks % 400, 10 + ticks / 400, RGB(255, 0, 0));
        ++ticks;
    });
    QElapsedTimer clock;
    clock.start();
    timer.SetEnabled(true);
    RunEventLoop(400);
    timer.SetEnabled(false);
    const qint64 elapsed = clock.elapsed();
    RunEventLoop(50); // the last frame
    Deliver();

    ASSERT_GT(ticks, 20);
    // One repaint per frame of 20 ms at most, whatever the number of ticks.
    EXPECT_LE(spy.paints, elapsed / 20 + 3) << ticks << " ticks in " << elapsed << " ms";
    // Nothing a tick drew is held back for good.
    ExpectScreenShowsFullRepaint(surface, surface.Grab(), "after the ticks");
}
