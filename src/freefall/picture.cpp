// The free-fall window's scene: the Earth in a starry sky, with the launch tower.
#include <QImage>
#include <QPainter>

#include "earth/earthpicture.h"
#include "freefall/freefallwindow.h"
#include "ui/surface.h"

namespace freefall {
namespace {

// The launch tower: a lattice from the ground up to the launch point, 124.84 px above the centre.
void DrawTower(QPainter &p)
{
    const double ground = earthCentreY - 94 + 2;
    const double top = earthCentreY - launchRadius * pixelsPerMetre + 6;
    p.setPen(QPen(QColor(200, 200, 200), 1));
    p.setBrush(Qt::NoBrush);
    const double left = 292;
    const double right = 308;
    p.drawLine(QPointF(left, ground), QPointF(296, top));
    p.drawLine(QPointF(right, ground), QPointF(304, top));
    for (double y = ground; y > top; y -= 5) {
        const double t = (ground - y) / (ground - top);
        const double l = left + 4 * t;
        const double r = right - 4 * t;
        p.drawLine(QPointF(l, y), QPointF(r, y - 5));
        p.drawLine(QPointF(r, y), QPointF(l, y - 5));
    }
    p.drawLine(QPointF(294, top), QPointF(306, top));
}

} // namespace

QImage EarthPicture(const ui::PictureSize &size)
{
    const int width = size.width; // design pixels
    const int height = size.height;
    QImage image(size.device, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.scale(size.scale, size.scale); // design pixels, at the device resolution
    earth::DrawStars(p, width, height, 260);
    p.setRenderHint(QPainter::Antialiasing, true);
    earth::DrawEarth(p, QPointF(earthCentreX, earthCentreY), 94);
    DrawTower(p);
    return image;
}

} // namespace freefall
