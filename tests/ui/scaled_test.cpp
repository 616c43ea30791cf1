// The interface scaled as on a projector (QT_SCALE_FACTOR set by the test's registrations: 1.5, an
// odd 1.4, the 1.40625 of a 1920 x 1080 screen, and 1.75): surfaces keep their design geometry,
// draw at the device resolution, and stay sharp; thin lines stay unbroken and borders whole.
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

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

// The device pixels of one colour form a single piece, each joined to the next through its eight
// neighbours.
bool Unbroken(const QImage &image, QRgb colour)
{
    std::set<std::pair<int, int>> left;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                left.emplace(x, y);
    if (left.empty())
        return false;
    std::vector<std::pair<int, int>> todo{*left.begin()};
    left.erase(left.begin());
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        for (int j = -1; j <= 1; ++j)
            for (int i = -1; i <= 1; ++i)
                if (auto it = left.find({x + i, y + j}); it != left.end()) {
                    todo.push_back(*it);
                    left.erase(it);
                }
    }
    return left.empty();
}

// Where the window system shows a child widget: the device pixels between the rounded device
// positions of its edges in its window.
QRect DeviceRectOf(const QWidget *widget, double factor)
{
    const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
    const auto edge = [factor](int logical) { return qRound(logical * factor); };
    return {QPoint(edge(at.x()), edge(at.y())),
            QPoint(edge(at.x() + widget->width()) - 1, edge(at.y() + widget->height()) - 1)};
}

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

// Cls brings back the background wherever anything was drawn since the last one (it clears only
// what was drawn), for a picture of noise (kept as it is) and one of flat bands (kept as runs).
TEST_F(Scaled, ClsBringsBackTheBackgroundUnderEveryFigure)
{
    QImage noise(641, 505, QImage::Format_RGB32), bands(641, 505, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) {
            noise.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
            bands.setPixel(x, y, (x / 37 + y / 23) % 2 ? qRgb(250, 240, 200) : qRgb(20, 60, 120));
        }
    for (const QImage &picture : {noise, bands}) {
        surface.SetPicture(picture);
        surface.Cls();
        const QImage cleared = surface.Image();
        for (const int mode : {int(Surface::Copy), int(Surface::Xor)}) {
            surface.DrawMode = mode;
            surface.FillStyle = Surface::FillSolid;
            for (int width : {1, 2, 9}) {
                surface.DrawWidth = width;
                surface.Line(3, 500, 640, 2 * width, RGB(255, 0, 0));
                surface.Circle(600, 480, 7.5 * width);
                surface.PSet(1, 1, RGB(0, 255, 0));
                surface.PSet(644, 508, RGB(0, 255, 0));
            }
            surface.PSets({QPointF(10, 400), QPointF(639.6, 11.2), QPointF(320, 250)}, RGB(0, 0, 255));
            surface.FillRect(100, 100, 101, 480, RGB(0, 128, 255));
            surface.Cls();
            EXPECT_EQ(surface.Image(), cleared) << "mode " << mode;
        }
        surface.DrawMode = Surface::Copy;
    }
}

TEST_F(Scaled, TheMouseAndTheLabelsSpeakDesignPixels)
{
    QSignalSpy down(&surface, &Canvas::MouseDown);
    QTest::mousePress(&surface, Qt::LeftButton, {}, QPoint(302, 187)); // 2-pixel border
    ASSERT_EQ(down.count(), 1);
    EXPECT_DOUBLE_EQ(down[0][2].toDouble(), 300.0);
    EXPECT_DOUBLE_EQ(down[0][3].toDouble(), 185.0);

    // A label placed at (100, 50) in a scale of 15 layout units per pixel lands where the scale
    // says, at the device resolution: its first pixel is the first of design pixel (102, 52), as
    // the window system rounds a widget's place (halves up).
    surface.SetScaleMode(1);
    Label label(&surface, QStringLiteral("Etiquette"), QStringLiteral("x"));
    label.SetBackColor(RGB(255, 0, 255));
    label.Move(1500, 750, 300, 150);
    label.show();
    const QImage shown = surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double f = Factor();
    const int x = qRound(102 * f), y = qRound(52 * f);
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

TEST_F(Scaled, ThinLinesAndCurvesOfDotsStayUnbroken)
{
    // A line of design width 1 joins every device pixel between its ends, whatever its slope; so
    // does a curve drawn as many short lines, or as dots on neighbouring design pixels (the small
    // screens of the sinusoids), a ring, and a wide pen's curve of dots.
    const QRgb red = 0xFFFF0000;
    surface.ForeColor = RGB(255, 0, 0);
    const struct { double x1, y1, x2, y2; } lines[] = {
        {20, 100, 600, 100}, {20, 20, 420, 420}, {30, 10, 130, 410}, {10, 10, 620, 37},
        {300, 5, 301, 480},  {600, 400, 17, 390}, {5, 495, 6, 7},    {40, 30, 41.6, 31.4},
    };
    for (const auto &l : lines) {
        surface.Cls();
        surface.Line(l.x1, l.y1, l.x2, l.y2);
        EXPECT_TRUE(Unbroken(surface.Image(), red)) << l.x1 << "," << l.y1 << " to " << l.x2 << "," << l.y2;
    }
    const auto sine = [](double j, double amplitude) { return 250 - amplitude * std::sin(j * 6.3 * 2 / 1000); };
    surface.Cls();
    for (int j = 0; j < 1000; ++j)
        surface.Line(0.6 * j, sine(j, 200), 0.6 * (j + 1), sine(j + 1, 200));
    EXPECT_TRUE(Unbroken(surface.Image(), red)) << "a curve of short lines";

    for (const double amplitude : {0.0, 50.5, 75.0}) { // neighbouring design pixels
        for (const int width : {1, 2}) {
            surface.DrawWidth = width;
            surface.Cls();
            for (int j = 0; j <= 1000; ++j)
                surface.PSet(0.116 * j, sine(j, amplitude));
            EXPECT_TRUE(Unbroken(surface.Image(), red)) << "dots, amplitude " << amplitude << ", width " << width;
            surface.Cls();
            std::vector<QPointF> points;
            for (int j = 0; j <= 1000; ++j)
                points.emplace_back(0.116 * j, sine(j, amplitude));
            surface.PSets(points, RGB(255, 0, 0));
            EXPECT_TRUE(Unbroken(surface.Image(), red)) << "many dots, amplitude " << amplitude << ", width " << width;
        }
    }
    surface.DrawWidth = 1;
    for (const double r : {3.0, 17.5, 120.0}) {
        surface.Cls();
        surface.Circle(300, 250, r);
        EXPECT_TRUE(Unbroken(surface.Image(), red)) << "circle of radius " << r;
    }
}

TEST(ScaledWindow, BordersShowAllFourSidesWhereverTheyStand)
{
    // Bordered captions and sunken surfaces at every offset a fractional factor rounds differently:
    // on the window as shown, the outermost device pixels of each side are the border's.
    const double f = Factor();
    Form window;
    window.resize(640, 300);
    window.SetBackColor(RGB(0, 200, 200));
    std::vector<Label *> labels;
    std::vector<Surface *> surfaces;
    for (int i = 0; i < 8; ++i) {
        auto *label = new Label(&window, QStringLiteral("temp"), QStringLiteral("T = 5%1 °C").arg(i));
        label->SetBackColor(RGB(255, 255, 255));
        label->SetBorder(true);
        label->setMargin(2);
        label->SetAutoSize(true);
        label->Move(7 + 75 * i + i % 3, 9 + i);
        labels.push_back(label);
        auto *surface = new Surface(&window, 37 + i, 29 + 2 * i);
        surface->move(9 + 71 * i + i % 5, 120 + i);
        surface->Cls();
        surfaces.push_back(surface);
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto all = [&](QRect line, QRgb colour) {
        for (int y = line.top(); y <= line.bottom(); ++y)
            for (int x = line.left(); x <= line.right(); ++x)
                if (shown.pixel(x, y) != colour)
                    return false;
        return true;
    };
    for (const Label *label : labels) {
        const QRect r = DeviceRectOf(label, f);
        const QRgb black = 0xFF000000;
        EXPECT_TRUE(all(QRect(r.left(), r.top(), r.width(), 1), black)) << "top of the caption at " << label->x();
        EXPECT_TRUE(all(QRect(r.left(), r.bottom(), r.width(), 1), black)) << "bottom at " << label->x();
        EXPECT_TRUE(all(QRect(r.left(), r.top(), 1, r.height()), black)) << "left at " << label->x();
        EXPECT_TRUE(all(QRect(r.right(), r.top(), 1, r.height()), black)) << "right at " << label->x();
    }
    for (const Surface *surface : surfaces) {
        // Dark grey above and left, white below and right, the inner side of each band black or
        // light grey.
        const QRect r = DeviceRectOf(surface, f);
        const QRgb grey = 0xFF808080, white = 0xFFFFFFFF;
        const int b = Canvas::DeviceWidth(Canvas::kSunkenBorder, f);
        EXPECT_TRUE(all(QRect(r.left(), r.top(), r.width() - b / 2, 1), grey)) << "top at " << surface->x();
        EXPECT_TRUE(all(QRect(r.left(), r.top(), 1, r.height() - b / 2), grey)) << "left at " << surface->x();
        EXPECT_TRUE(all(QRect(r.left(), r.bottom(), r.width(), 1), white)) << "bottom at " << surface->x();
        EXPECT_TRUE(all(QRect(r.right(), r.top(), 1, r.height()), white)) << "right at " << surface->x();
        EXPECT_EQ(shown.pixel(r.left() + b - 1, r.top() + b + 3), 0xFF000000) << surface->x();
        EXPECT_EQ(shown.pixel(r.right() - b / 2, r.bottom() - 3), 0xFFD4D0C8) << surface->x();
    }
}
