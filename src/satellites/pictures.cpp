#include "satellites/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <vector>

#include "earth/earthpicture.h"
#include "satellites/orbit.h"
#include "ui/surface.h"

namespace satellites {

QImage NearEarthPicture(const ui::PictureSize &size)
{
    const int width = size.width; // design pixels
    const int height = size.height;
    QImage image(size.device, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.scale(size.scale, size.scale); // design pixels, at the device resolution
    p.setRenderHint(QPainter::Antialiasing, true);
    // The centre and radius of the window's scene: the surface's centre, a quarter of its width.
    earth::DrawEarth(p, QPointF(static_cast<float>(width) / 2, static_cast<float>(height) / 2),
                        static_cast<double>(width) / 4);
    return image;
}

QImage FarEarthPicture(const ui::PictureSize &size)
{
    const int width = size.width; // design pixels
    const int height = size.height;
    QImage image(size.device, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.scale(size.scale, size.scale); // design pixels, at the device resolution
    // Fewer stars than a sky needs: a white trace point must not be mistaken for one.
    earth::DrawStars(p, width, height, 140);
    p.setRenderHint(QPainter::Antialiasing, true);
    earth::DrawEarth(p, QPointF(static_cast<float>(width) / 2, static_cast<float>(height) / 2),
                        static_cast<double>(width) / 40);
    return image;
}

namespace {

constexpr double kMountainTopKm = 8000; // the launch point: an absurdly high mountain, as in the thought experiment

// The path of a ball fired horizontally from the mountain top at `speedKms`, in picture pixels,
// until it reaches the ground or has gone once round.
std::vector<QPointF> BallPath(double speedKms, QPointF centre, double pixelsPerMetre)
{
    Orbit orbit(20, kMountainTopKm);
    orbit.launchSpeedKms = speedKms;
    orbit.ResetOrbit();
    std::vector<QPointF> path{centre + QPointF(orbit.X, -orbit.Y) * pixelsPerMetre};
    const double start = orbit.orbitAngle;
    while (orbit.orbitAngle > start - 2 * piValue && orbit.Advance() == Orbit::Step::Moved)
        path.push_back(centre + QPointF(orbit.X, -orbit.Y) * pixelsPerMetre);
    return path;
}

void DrawMountainAndCannon(QPainter &p, QPointF centre, double groundRadius, double topRadius)
{
    // The mountain stands on the ground around the top of the Earth, its summit at the launch point.
    const auto at = [&](double angle, double radius) {
        return centre + QPointF(std::cos(angle), -std::sin(angle)) * radius;
    };
    const double top = piValue / 2;
    const double height = topRadius - groundRadius;
    const QPolygonF mountain = {
        at(top + 0.24, groundRadius - 3),            at(top + 0.15, groundRadius + 0.30 * height),
        at(top + 0.10, groundRadius + 0.26 * height), at(top + 0.05, groundRadius + 0.70 * height),
        at(top + 0.015, topRadius - 4),               at(top - 0.015, topRadius - 4),
        at(top - 0.06, groundRadius + 0.62 * height), at(top - 0.11, groundRadius + 0.45 * height),
        at(top - 0.16, groundRadius + 0.18 * height), at(top - 0.24, groundRadius - 3),
    };
    p.setPen(QPen(QColor(70, 50, 35), 1));
    p.setBrush(QColor(125, 95, 65));
    p.drawPolygon(mountain);
    const QPolygonF snow = {
        at(top + 0.055, groundRadius + 0.66 * height), at(top + 0.015, topRadius - 4),
        at(top - 0.015, topRadius - 4),                at(top - 0.055, groundRadius + 0.64 * height),
        at(top - 0.02, groundRadius + 0.72 * height),  at(top + 0.02, groundRadius + 0.68 * height),
    };
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 240, 250));
    p.drawPolygon(snow);

    // The cannon on the summit, aimed horizontally to the right, its mouth at the launch point.
    const QPointF summit = at(top, topRadius);
    p.setBrush(QColor(45, 45, 50));
    p.setPen(QPen(QColor(190, 190, 200), 1));
    p.drawRoundedRect(QRectF(summit.x() - 18, summit.y() - 4, 22, 8), 2, 2);
    p.setBrush(QColor(120, 75, 35));
    p.drawEllipse(QPointF(summit.x() - 12, summit.y() + 3), 4.5, 4.5);
}
} // namespace

QImage CannonPicture(const ui::PictureSize &size)
{
    const int width = size.width; // design pixels
    const int height = size.height;
    QImage image(size.device, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.scale(size.scale, size.scale); // design pixels, at the device resolution
    earth::DrawStars(p, width, height, 70);
    p.setRenderHint(QPainter::Antialiasing, true);

    const QPointF centre(width / 2.0, height / 2.0 + 15);
    const double topRadius = 0.42 * std::min(width, height);      // px, the launch point
    const double pixelsPerMetre = topRadius / (kMountainTopKm * 1000);
    const double groundRadius = earthRadius * pixelsPerMetre;
    earth::DrawEarth(p, centre, groundRadius);

    // Faster and faster balls: each falls further, the last goes round the Earth (the circular
    // speed at the mountain top is sqrt(GM / r)).
    const double circularKms = std::sqrt(gravityOn * earthMass / (kMountainTopKm * 1000)) / 1000;
    const struct { double fraction; QColor colour; } shots[] = {
        {0.45, QColor(255, 235, 90)}, {0.65, QColor(255, 200, 70)}, {0.80, QColor(255, 160, 55)},
        {0.92, QColor(255, 120, 45)}, {1.00, QColor(255, 70, 70)},
    };
    QPainterPath outside;
    outside.addRect(QRectF(0, 0, width, height));
    QPainterPath ground;
    ground.addEllipse(centre, groundRadius, groundRadius);
    p.save();
    p.setClipPath(outside.subtracted(ground));
    for (const auto &shot : shots) {
        const std::vector<QPointF> path = BallPath(shot.fraction * circularKms, centre, pixelsPerMetre);
        QPen pen(shot.colour, 1.6, shot.fraction < 1 ? Qt::DashLine : Qt::SolidLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(path.data(), static_cast<int>(path.size()));
        // The ball where it lands, or on its way round.
        QPointF ball = path[path.size() * 3 / 5];
        if (shot.fraction < 1) { // on the ground where it fell
            const QPointF out = path.back() - centre;
            ball = centre + out * ((groundRadius + 3) / std::hypot(out.x(), out.y()));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(210, 210, 210));
        p.drawEllipse(ball, 3.5, 3.5);
    }
    p.restore();
    DrawMountainAndCannon(p, centre, groundRadius, topRadius);
    return image;
}

} // namespace satellites
