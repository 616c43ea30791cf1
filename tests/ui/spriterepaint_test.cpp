#include "ui/canvas.h"

#include <QPaintEvent>
#include <QTest>
#include <gtest/gtest.h>

using namespace ui;

namespace {

// Collects the regions the canvas is asked to paint.
struct PaintSpy : QObject {
    QRegion painted;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

void Deliver()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

TEST(SpriteRepaint, AMovedSpriteRepaintsItsOldAndNewPlacesOnly)
{
    Form form;
    form.resize(600, 400);
    ShapeSprite *gauge = form.AddShape(QStringLiteral("Niveau"));
    gauge->SetBackColor(RGB(255, 0, 0));
    gauge->SetBorderWidth(0);
    gauge->Move(100, 200, 20, 50);
    LineSprite *line = form.AddLine(QStringLiteral("Line1"));
    line->SetBorderWidth(3);
    line->Move(300, 50, 400, 80);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    Deliver();

    PaintSpy spy;
    form.installEventFilter(&spy);
    gauge->Move(100, 180, 20, 70); // grows upward by 20 px
    Deliver();
    const QRect grown = spy.painted.boundingRect();
    EXPECT_TRUE(grown.contains(QRect(100, 180, 20, 70))) << "the new place is repainted";
    EXPECT_LE(grown.width() * grown.height(), 30 * 80) << "and little else";

    spy.painted = {};
    line->Move(300, 60, 420, 60);
    Deliver();
    const QRect moved = spy.painted.boundingRect();
    EXPECT_TRUE(moved.contains(QRect(300, 50, 120, 31))) << "old and new places of the line";
    EXPECT_LE(moved.width() * moved.height(), 130 * 45);

    spy.painted = {};
    gauge->SetVisible(false);
    Deliver();
    EXPECT_TRUE(spy.painted.boundingRect().contains(QRect(100, 180, 20, 70)));

    // What the screen shows follows: the line at its new place, the gauge gone.
    const QImage shown = form.Grab();
    EXPECT_EQ(shown.pixel(360, 60), qRgb(0, 0, 0));
    EXPECT_NE(shown.pixel(350, 70), qRgb(0, 0, 0)) << "the old line is erased";
    EXPECT_NE(shown.pixel(110, 200), qRgb(255, 0, 0));

    // A sprite sent to a non-finite place repaints the whole canvas rather than nothing.
    spy.painted = {};
    line->Move(std::nan(""), 0, 10, 10);
    Deliver();
    EXPECT_EQ(spy.painted.boundingRect(), form.rect());
}
