// With Qt scaling the whole interface (QT_SCALE_FACTOR=1.5), surfaces keep their design size:
// the drawing stays exact in design pixels, is shown scaled, and the mouse speaks design pixels.
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "ui/surface.h"

using namespace ui;

TEST(ScaledInterface, SurfacesStayInDesignPixels)
{
    ASSERT_EQ(qgetenv("QT_SCALE_FACTOR"), "1.5");
    Surface surface(nullptr, 645, 509);
    surface.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&surface));
    EXPECT_DOUBLE_EQ(surface.devicePixelRatioF(), 1.5);
    EXPECT_EQ(surface.Image().size(), QSize(641, 505));
    EXPECT_EQ(surface.ScaleWidth(), 641);

    surface.DrawMode = Surface::Xor;
    surface.FillStyle = Surface::FillSolid;
    surface.FillColor = RGB(255, 0, 0);
    const QImage before = surface.Image();
    surface.Circle(300, 185, 5);
    surface.Circle(300, 185, 5);
    EXPECT_EQ(surface.Image(), before);

    QSignalSpy down(&surface, &Canvas::MouseDown);
    QTest::mousePress(&surface, Qt::LeftButton, {}, QPoint(302, 187));
    ASSERT_EQ(down.count(), 1);
    EXPECT_DOUBLE_EQ(down[0][2].toDouble(), 300.0);
    EXPECT_DOUBLE_EQ(down[0][3].toDouble(), 185.0);

    // What is shown is the design image enlarged: 1.5 device pixels per design pixel.
    surface.DrawMode = Surface::Copy;
    surface.ForeColor = RGB(0, 0, 255);
    surface.DrawWidth = 9;
    surface.PSet(100, 100);
    const QImage shown = surface.grab().toImage();
    EXPECT_NEAR(shown.width(), 645 * 1.5, 1.0);
    EXPECT_EQ(QColor(shown.pixel(QPoint(102 * 3 / 2, 102 * 3 / 2))), QColor(0, 0, 255));
}
