/*
 * Checks a 104 x 84 Surface with a 2-pixel sunken border: its inner size and scale conversions,
 * copy and exclusive-or figures, pen sizes for dots, dotted lines, Cls and Refresh with a picture,
 * mouse and child placement in the surface's scale, and clipping of figures sent far away. Each
 * test gets a fresh surface from the fixture. Drawn pixels are read through Image or PixelAt in
 * inner coordinates. Grab returns the whole widget, so its coordinates are offset by the 2-pixel
 * border.
 */
#include "ui/surface.h"

#include <QSignalSpy>
#include <cmath>
#include <QTest>
#include <gtest/gtest.h>

#include "ui/label.h"

using namespace ui;

namespace {

// Scans every pixel and counts exact matches. QRgb compares alpha too, so opaque colours are
// written with the 0xFF prefix.
int CountPixels(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

struct SurfaceTest : ::testing::Test {
    Surface surface{nullptr, 104, 84}; // 100 x 80 inside a sunken border
};

TEST_F(SurfaceTest, InnerSizeAndScales)
{
    EXPECT_EQ(surface.InnerWidth(), 100);
    EXPECT_EQ(surface.InnerHeight(), 80);
    EXPECT_EQ(surface.ScaleWidth(), 100);
    // At 15 units per pixel, 100 pixels become 1500 units, and (150, 300) maps to pixel (10, 20).
    surface.SetScaleMode(1); // layout units, 15 a pixel
    EXPECT_EQ(surface.ScaleWidth(), 1500);
    EXPECT_EQ(surface.PixelOf(150, 300), QPoint(10, 20));
    // Across, 30 units per user unit at 15 per pixel gives 2 px per unit, so the width is 100 / 2
    // = 50. Down, 15 gives 1 px per unit, so the height stays 80 and (10, 10) maps to (20, 10).
    surface.SetUserScale(30, 15); // 30 layout units per unit across: 2 px a unit
    EXPECT_EQ(surface.ScaleWidth(), 50);
    EXPECT_EQ(surface.ScaleHeight(), 80);
    EXPECT_EQ(surface.PixelOf(10, 10), QPoint(20, 10));

    // With false as the last argument there is no border, so the inner size equals the widget
    // size.
    Surface bare(nullptr, 50, 40, false);
    EXPECT_EQ(bare.InnerWidth(), 50);
    EXPECT_EQ(bare.InnerHeight(), 40);
}

TEST_F(SurfaceTest, CopyAndExclusiveOrFigures)
{
    surface.SetBackColor(RGB(10, 20, 30));
    surface.Cls();
    const QImage clean = surface.Image();

    surface.ForeColor = RGB(255, 0, 0);
    surface.Line(10, 10, 20, 10); // width 1 stops short of its last pixel
    EXPECT_EQ(surface.PixelAt(10, 10), RGB(255, 0, 0));
    EXPECT_EQ(surface.PixelAt(19, 10), RGB(255, 0, 0));
    // The end pixel keeps the background, so a 10-unit line covers pixels 10 to 19.
    EXPECT_EQ(surface.PixelAt(20, 10), RGB(10, 20, 30));

    surface.Cls();
    surface.Line(30, 30, 30, 30); // zero length: nothing
    EXPECT_EQ(surface.Image(), clean);

    // Every figure drawn twice in exclusive-or mode restores every pixel, whatever its pen.
    surface.DrawMode = Surface::Xor;
    surface.FillStyle = Surface::FillSolid;
    surface.FillColor = RGB(0, 0, 255);
    for (int width : {1, 2, 3, 8, 9}) {
        surface.DrawWidth = width;
        surface.Line(5, 5, 90, 60);
        surface.Line(5, 5, 90, 60);
        surface.Circle(50, 40, 17.3);
        surface.Circle(50, 40, 17.3);
        surface.PSet(7, 70);
        surface.PSet(7, 70);
        // Each pair XORs the same colour in twice, so every touched pixel returns to clean. Any
        // pixel hit twice within one figure would break this.
        EXPECT_EQ(surface.Image(), clean) << "width " << width;
    }

    // An exclusive-or circle inverts its interior too, each pixel once: centre is fill XOR back.
    surface.DrawWidth = 1;
    surface.ForeColor = RGB(255, 255, 255);
    surface.Circle(50, 40, 10);
    EXPECT_EQ(surface.PixelAt(50, 40), RGB(10, 20, 30 ^ 255));
    EXPECT_EQ(surface.PixelAt(60, 40), RGB(10 ^ 255, 20 ^ 255, 30 ^ 255)); // on the rim
    EXPECT_EQ(surface.PixelAt(62, 40), RGB(10, 20, 30));                   // outside
}

TEST_F(SurfaceTest, DotsHaveTheDiameterOfThePen)
{
    surface.Cls();
    surface.ForeColor = RGB(0, 0, 0);
    // Widths 1 to 3 give full squares (1, 4, 9). Widths 8 and 9 give 52 and 69 pixels, fewer than
    // the 64 and 81 of a square, so corners are left out.
    const struct { int width; int pixels; } cases[] = {{1, 1}, {2, 4}, {3, 9}, {8, 52}, {9, 69}};
    for (const auto &c : cases) {
        surface.Cls();
        surface.DrawWidth = c.width;
        surface.PSet(50, 40);
        EXPECT_EQ(CountPixels(surface.Image(), 0xFF000000), c.pixels) << "width " << c.width;
        EXPECT_EQ(surface.PixelAt(50, 40), RGB(0, 0, 0));
    }
}

TEST_F(SurfaceTest, DottedOnlyAtWidthOne)
{
    surface.Cls();
    surface.DrawStyle = Surface::Dotted;
    surface.Line(0, 5, 40, 5);
    const int dotted = CountPixels(surface.Image(), 0xFF000000);
    EXPECT_EQ(dotted, 20); // two on, two off over 40 pixels
    surface.Cls();
    surface.DrawWidth = 2;
    surface.Line(0, 5, 40, 5);
    EXPECT_EQ(surface.PixelAt(21, 5), RGB(0, 0, 0)); // a wider pen draws solid
    EXPECT_EQ(surface.PixelAt(22, 5), RGB(0, 0, 0));
}

TEST_F(SurfaceTest, ClsKeepsThePictureAndRefreshErasesUnlessAutoRedraw)
{
    QImage picture(100, 80, QImage::Format_RGB32);
    picture.fill(qRgb(1, 2, 3));
    surface.SetPicture(picture);
    surface.Cls();
    surface.PSet(5, 5, RGB(255, 255, 0));
    QSignalSpy paint(&surface, &Surface::Paint);
    surface.AutoRedraw = true;
    // With AutoRedraw on, Refresh keeps what was drawn and emits no Paint.
    surface.Refresh();
    EXPECT_EQ(surface.PixelAt(5, 5), RGB(255, 255, 0));
    EXPECT_EQ(paint.count(), 0);
    surface.AutoRedraw = false;
    // With AutoRedraw off, Refresh goes back to the picture and emits Paint once.
    surface.Refresh();
    EXPECT_EQ(surface.PixelAt(5, 5), RGB(1, 2, 3));
    EXPECT_EQ(paint.count(), 1); // the owner redraws what it wants kept
    surface.PSet(6, 6, RGB(0, 0, 0));
    surface.Cls();
    EXPECT_EQ(surface.PixelAt(6, 6), RGB(1, 2, 3));
}

TEST_F(SurfaceTest, MouseEventsInTheSurfaceScale)
{
    surface.SetScaleMode(1);
    QSignalSpy down(&surface, &Canvas::MouseDown);
    QSignalSpy up(&surface, &Canvas::MouseUp);
    QTest::mousePress(&surface, Qt::RightButton, Qt::ShiftModifier, QPoint(12, 7)); // inner (10, 5)
    QTest::mouseRelease(&surface, Qt::LeftButton, {}, QPoint(12, 7));
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down[0][0].toInt(), RightButton);
    EXPECT_EQ(down[0][1].toInt(), ShiftKey);
    // Inner pixel (10, 5) times 15 units per pixel gives (150, 75).
    EXPECT_DOUBLE_EQ(down[0][2].toDouble(), 150.0);
    EXPECT_DOUBLE_EQ(down[0][3].toDouble(), 75.0);
    EXPECT_EQ(up[0][0].toInt(), LeftButton);
}

TEST_F(SurfaceTest, SpritesAndLabelsPlacedInTheScale)
{
    surface.SetScaleMode(1);
    Label label(&surface, QStringLiteral("étiquette"), QStringLiteral("12"));
    label.Move(300, 150);
    EXPECT_EQ(label.objectName(), QString::fromUtf8("étiquette"));
    EXPECT_EQ(label.pos(), QPoint(22, 12)); // 20, 10 pixels inside the 2-pixel border
    EXPECT_DOUBLE_EQ(label.Left(), 300);
    EXPECT_DOUBLE_EQ(label.Top(), 150);

    LineSprite *line = surface.AddLine(QStringLiteral("Line1"));
    line->Move(0, 600, 1500, 600); // y = 40 px
    line->SetBorderColor(RGB(0, 128, 0));
    surface.show();
    const QImage shown = surface.Grab();
    // The grab includes the border, so inner pixel (50, 40) appears at (52, 42).
    EXPECT_EQ(shown.pixel(2 + 50, 2 + 40), qRgb(0, 128, 0));
    EXPECT_EQ(surface.PixelAt(50, 40), RGB(255, 255, 255)); // sprites stay off the drawing
    // A hit test 1 pixel below the line finds it. One 10 pixels below finds nothing.
    EXPECT_NE(surface.LineAt(QPointF(50, 41)), nullptr);
    EXPECT_EQ(surface.LineAt(QPointF(50, 50)), nullptr);
}

} // namespace

namespace {
TEST_F(SurfaceTest, FiguresFarOffTheSurfaceAreClipped)
{
    // A tiny scale can send points to the far distance: only the visible part is drawn, at once,
    // and an erase still matches its draw.
    surface.Cls();
    const QImage clean = surface.Image();
    surface.DrawMode = Surface::Xor;
    surface.DrawWidth = 3;
    // The second pass XORs exactly what the first drew, so huge, infinite-radius-like and NaN
    // coordinates must each clip to the same pixels both times.
    for (int pass = 0; pass < 2; ++pass) {
        surface.Line(10, 10, 1e12, 1e12);
        surface.Line(-1e15, 40, 1e15, 40);
        surface.PSet(1e300, 5);
        surface.Circle(50, 40, 1e9);
        surface.Line(std::nan(""), 0, 5, 5);
    }
    EXPECT_EQ(surface.Image(), clean);
    surface.DrawMode = Surface::Copy;
    // In copy mode the line spanning ±1e15 covers the whole of row 40, from column 0 to 99.
    surface.Line(-1e15, 40, 1e15, 40);
    EXPECT_EQ(surface.PixelAt(0, 40), RGB(0, 0, 0));
    EXPECT_EQ(surface.PixelAt(99, 40), RGB(0, 0, 0));
}
} // namespace
