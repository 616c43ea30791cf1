#include "earth/earthpicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cstdint>

namespace earth {
namespace {

// A small generator of its own, so that the sky is the same at every start and the program's
// random sequence is left alone.
struct SkyRandom {
    std::uint32_t state = 2004;
    int Next(int bound)
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(bound));
    }
};

} // namespace

void DrawStars(QPainter &p, int width, int height, int count)
{
    SkyRandom random;
    for (int i = 0; i < count; ++i) {
        const int x = random.Next(width);
        const int y = random.Next(height);
        const int shade = 120 + random.Next(136);
        p.setPen(QColor(shade, shade, std::min(255, shade + 30)));
        p.drawPoint(x, y);
        if (random.Next(12) == 0) { // a few brighter stars with little rays
            p.drawPoint(x - 1, y);
            p.drawPoint(x + 1, y);
            p.drawPoint(x, y - 1);
            p.drawPoint(x, y + 1);
        }
    }
}

void DrawEarth(QPainter &p, QPointF centre, double radius)
{
    // The continents are drawn for a radius of 94 px around (300, 185) and scaled to this disc.
    const double scale = radius / 94;
    const auto at = [&](double x, double y) { return centre + QPointF((x - 300) * scale, (y - 185) * scale); };
    QRadialGradient ocean(centre - QPointF(30, 30) * scale, radius * 1.6);
    ocean.setColorAt(0, QColor(70, 140, 230));
    ocean.setColorAt(1, QColor(10, 40, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(ocean);
    p.drawEllipse(centre, radius, radius);

    // A few continents, clipped to the disc.
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    p.save();
    p.setClipPath(disc);
    p.setBrush(QColor(60, 140, 60));
    const QPolygonF lands[] = {
        {at(240, 120), at(275, 105), at(300, 118), at(290, 150), at(262, 168), at(238, 150)},
        {at(310, 170), at(345, 160), at(372, 185), at(360, 220), at(330, 240), at(315, 210)},
        {at(250, 200), at(275, 195), at(282, 225), at(262, 252), at(244, 232)},
        {at(320, 110), at(350, 112), at(365, 135), at(340, 140)},
    };
    for (const QPolygonF &land : lands)
        p.drawPolygon(land);
    p.restore();
}

} // namespace earth
