// The rasteriser's wide pen against the plain definition: the union of the pen's round dot stamped
// at every pixel of the path, each pixel once.
#include <QPoint>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <vector>

#include "ui/raster.h"

namespace {

// Builds the expected pixels of a wide line by stamping the pen's dot, centred on the origin, at
// each point of a Bresenham walk from a to b; the set merges overlapping stamps, so each pixel
// appears once.
std::set<std::pair<int, int>> Stamped(QPoint a, QPoint b, int width)
{
    std::vector<QPoint> dot;
    ui::raster::DotPixels(QPoint(0, 0), width, dot);
    std::set<std::pair<int, int>> pixels;
    // dy is kept negative so that error = dx + dy weighs both axes; for a (0,0), b (2,1): dx 2, dy
    // -1, error 1, and the walk visits (0,0), (1,1), (2,1).
    const int dx = std::abs(b.x() - a.x()), dy = -std::abs(b.y() - a.y());
    const int sx = a.x() < b.x() ? 1 : -1, sy = a.y() < b.y() ? 1 : -1;
    int error = dx + dy, x = a.x(), y = a.y();
    for (;;) {
        for (const QPoint &o : dot)
            pixels.insert({x + o.x(), y + o.y()});
        // Checked after stamping, so the end point b gets its own dot.
        if (x == b.x() && y == b.y())
            break;
        const int e2 = 2 * error;
        // Both tests can pass on one step, which moves diagonally.
        if (e2 >= dy) {
            error += dy;
            x += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y += sy;
        }
    }
    return pixels;
}

} // namespace

TEST(Raster, WideLinesCoverTheirStampedDotsEachPixelOnce)
{
    std::mt19937 random(2026);
    std::uniform_int_distribution<int> coordinate(-30, 30);
    for (int width : {2, 3, 4, 8, 9, 12, 14}) {
        for (int i = 0; i < 300; ++i) {
            const QPoint a(coordinate(random), coordinate(random)), b(coordinate(random), coordinate(random));
            // Only lines with two distinct ends are compared.
            if (a == b)
                continue;
            std::vector<QPoint> out;
            ui::raster::LinePixels(a, b, width, false, out);
            std::set<std::pair<int, int>> drawn;
            for (const QPoint &p : out)
                drawn.insert({p.x(), p.y()});
            // Equal sizes mean LinePixels listed no pixel twice; the next assertion then asks for
            // exactly the stamped set.
            ASSERT_EQ(drawn.size(), out.size()) << "a pixel twice, width " << width;
            ASSERT_EQ(drawn, Stamped(a, b, width)) << "width " << width << " from " << a.x() << "," << a.y()
                                                   << " to " << b.x() << "," << b.y();
        }
    }
}

// Thin lines are checked only for repeated pixels, from the origin to every end point in the 41 x
// 41 square around it.
TEST(Raster, ThinLinesOfAnyThicknessListEachPixelOnce)
{
    for (int thickness : {1, 2, 3})
        for (int bx = -20; bx <= 20; ++bx)
            for (int by = -20; by <= 20; ++by) {
                std::vector<QPoint> out;
                ui::raster::ThinLinePixels(QPoint(0, 0), QPoint(bx, by), thickness, 0, out);
                std::set<std::pair<int, int>> drawn;
                for (const QPoint &p : out)
                    drawn.insert({p.x(), p.y()});
                ASSERT_EQ(drawn.size(), out.size()) << bx << "," << by << " thickness " << thickness;
            }
}
