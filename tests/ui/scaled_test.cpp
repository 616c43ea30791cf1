// The interface scaled as on a projector (QT_SCALE_FACTOR set by the test's registration: 1.5 and
// an odd 1.4): surfaces keep their design geometry, draw at the device resolution, and stay sharp.
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

#include "ui/label.h"
#include "ui/numbers.h"
#include "ui/sprites.h"
#include "ui/surface.h"

using namespace ui;

namespace {

double Factor() { return qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(); }

struct Scaled : ::testing::Test {
    Surface surface{nullptr, 645, 509};
    Scaled()
    {
        surface.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&surface));
    }
    // Device pixels of the given colour in each column (or row) that holds any.
    std::map<int, int> Counts(QRgb colour, bool columns) const
    {
        std::map<int, int> counts;
        const QImage &image = surface.Image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == colour)
                    ++counts[columns ? x : y];
        return counts;
    }
};

// Every count equal, the ends of the line aside.
void ExpectUniform(const std::map<int, int> &counts, int expected)
{
    ASSERT_GT(counts.size(), 4u);
    auto first = std::next(counts.begin()), last = std::prev(counts.end());
    for (auto it = first; it != last; ++it)
        EXPECT_EQ(it->second, expected) << "at " << it->first;
}

} // namespace

TEST_F(Scaled, SurfacesKeepTheirDesignGeometryAndDrawAtTheDeviceResolution)
{
    const double f = Factor();
    ASSERT_GT(f, 1.0);
    EXPECT_NEAR(surface.devicePixelRatioF(), f, 1e-4);
    EXPECT_NEAR(surface.DeviceScale(), f, 1e-4);
    EXPECT_EQ(surface.ScaleWidth(), 641);
    EXPECT_EQ(surface.ScaleHeight(), 505);
    EXPECT_EQ(surface.Image().size(), QSize(num::RoundToInteger(641 * f), num::RoundToInteger(505 * f)));
    // Shown pixel for pixel: the surface's grab holds the image's pixels at the same places.
    surface.ForeColor = RGB(0, 0, 255);
    surface.DrawWidth = 3;
    surface.Line(10, 10, 300, 200);
    const QImage shown = surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int border = num::RoundToInteger(2 * f);
    int same = 0, drawn = 0;
    for (int y = 0; y < surface.Image().height(); y += 3)
        for (int x = 0; x < surface.Image().width(); x += 3)
            if (surface.Image().pixel(x, y) == 0xFF0000FF) {
                ++drawn;
                same += shown.pixel(x + border, y + border) == 0xFF0000FF;
            }
    EXPECT_GT(drawn, 20);
    EXPECT_GE(same, drawn - 1);
}

TEST_F(Scaled, LinesKeepOneWidthAlongTheirLength)
{
    const int width1 = Canvas::DeviceWidth(1, Factor());
    surface.ForeColor = RGB(255, 0, 0);
    surface.Line(20, 100, 600, 100); // horizontal
    ExpectUniform(Counts(0xFFFF0000, true), width1);
    surface.Cls();
    surface.Line(20, 20, 420, 420); // diagonal
    ExpectUniform(Counts(0xFFFF0000, true), width1);
    surface.Cls();
    surface.Line(30, 10, 130, 410); // steep
    ExpectUniform(Counts(0xFFFF0000, false), width1);
    surface.Cls();
    surface.DrawWidth = 3; // a wide pen: a whole number of device pixels, the same everywhere
    surface.Line(20, 100, 600, 100);
    ExpectUniform(Counts(0xFFFF0000, true), Canvas::DeviceWidth(3, Factor()));
}

TEST_F(Scaled, CirclesStayRoundAndDotsSquare)
{
    surface.ForeColor = RGB(0, 255, 0);
    surface.Circle(300, 250, 100);
    const auto columns = Counts(0xFF00FF00, true);
    const auto rows = Counts(0xFF00FF00, false);
    const int wide = columns.rbegin()->first - columns.begin()->first;
    const int high = rows.rbegin()->first - rows.begin()->first;
    EXPECT_EQ(wide, high);
    EXPECT_NEAR(wide, 200 * Factor(), 2.0);

    surface.Cls();
    surface.PSet(50, 60);
    const auto dotColumns = Counts(0xFF00FF00, true);
    const auto dotRows = Counts(0xFF00FF00, false);
    EXPECT_EQ(dotColumns.size(), dotRows.size());
    for (const auto &[x, n] : dotColumns)
        EXPECT_EQ(n, static_cast<int>(dotRows.size())) << x;
}

TEST_F(Scaled, ExclusiveOrFiguresDrawnTwiceRestoreEveryDevicePixel)
{
    QImage picture(641, 505, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    surface.SetPicture(picture);
    surface.Cls();
    const QImage before = surface.Image();
    surface.DrawMode = Surface::Xor;
    surface.FillStyle = Surface::FillSolid;
    surface.FillColor = RGB(255, 0, 0);
    auto figures = [&] {
        for (int width : {1, 2, 3, 8, 9}) {
            surface.DrawWidth = width;
            surface.ForeColor = RGB(17 * width, 255 - width, 90);
            surface.Line(5, 7 * width, 633, 400 - 9 * width);
            surface.Line(320, 3, 300 + width, 500);
            surface.Circle(200 + 20 * width, 250, 5.5 * width);
            surface.PSet(100 + 11 * width, 80);
        }
        surface.DrawWidth = 1;
        surface.DrawStyle = Surface::Dotted;
        surface.Line(0, 0, 640, 504);
        surface.DrawStyle = Surface::Solid;
        surface.FillRect(10, 10, 40, 30, RGB(0, 128, 255));
    };
    figures();
    EXPECT_NE(surface.Image(), before);
    figures();
    EXPECT_EQ(surface.Image(), before);
}

TEST_F(Scaled, TheMouseAndTheLabelsSpeakDesignPixels)
{
    QSignalSpy down(&surface, &Canvas::MouseDown);
    QTest::mousePress(&surface, Qt::LeftButton, {}, QPoint(302, 187)); // 2-pixel border
    ASSERT_EQ(down.count(), 1);
    EXPECT_DOUBLE_EQ(down[0][2].toDouble(), 300.0);
    EXPECT_DOUBLE_EQ(down[0][3].toDouble(), 185.0);

    // A label placed at (100, 50) in a scale of 15 layout units per pixel lands where the scale
    // says, at the device resolution: its first pixel is the first of design pixel (102, 52).
    surface.SetScaleMode(1);
    Label label(&surface, QStringLiteral("Etiquette"), QStringLiteral("x"));
    label.SetBackColor(RGB(255, 0, 255));
    label.Move(1500, 750, 300, 150);
    label.show();
    const QImage shown = surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double f = Factor();
    const int x = num::RoundToInteger(102 * f), y = num::RoundToInteger(52 * f);
    EXPECT_EQ(shown.pixel(x, y), 0xFFFF00FF);
    EXPECT_NE(shown.pixel(x - 1, y), 0xFFFF00FF);
    EXPECT_NE(shown.pixel(x, y - 1), 0xFFFF00FF);
}

TEST_F(Scaled, LineSpritesAreDrawnSharpToo)
{
    LineSprite *line = surface.AddLine(QStringLiteral("Line1"));
    line->SetBorderColor(RGB(255, 0, 0));
    line->Move(20, 100, 600, 100);
    const QImage shown = surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::map<int, int> counts;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) == 0xFFFF0000)
                ++counts[x];
    ExpectUniform(counts, Canvas::DeviceWidth(1, Factor()));
}
