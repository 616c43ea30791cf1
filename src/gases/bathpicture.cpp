// The picture under the drawing of the bath window: a blue bath, the white flask standing in it
// with the same black outline the animation redraws, and a thermometer whose red column is the
// window's mercury line drawn over it.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <vector>

#include "gases/bathwindow.h"
#include "ui/canvas.h"
#include "ui/raster.h"
#include "ui/text.h"
#include "ui/surface.h"

namespace gases {
namespace {

constexpr double kScale = ui::Canvas::kLayoutUnitsPerPixel;
const QColor kBath(128, 128, 255);
const QColor kAir(226, 232, 255);
const QColor kGlass(240, 240, 240);
const QColor kGlassEdge(70, 70, 90);
const QColor kMercury(255, 0, 0);

// The water's surface, a gentle wave near the top; above it the air.
void DrawBath(QPainter &p, int width)
{
    QPainterPath air;
    air.moveTo(0, 0);
    for (int x = 0; x <= width; x += 4)
        air.lineTo(x, 9 + 2 * std::sin(x / 14.0));
    air.lineTo(width, 0);
    air.closeSubpath();
    p.fillPath(air, kAir);
    p.setPen(QPen(QColor(90, 90, 220), 1));
    for (int x = 0; x + 4 <= width; x += 4)
        p.drawLine(QPointF(x, 9 + 2 * std::sin(x / 14.0)), QPointF(x + 4, 9 + 2 * std::sin((x + 4) / 14.0)));
}

// The flask: the same device pixels as the animation's circle of radius rayon + rc, pen 3, so that
// the outline it redraws each tick falls exactly on the picture's (rasterised as the surface does,
// at the picture's scale).
void DrawFlask(QImage &image, double scale)
{
    const QPoint centre = ui::Canvas::NearestPixel(QPointF(Flask::xc / kScale, Flask::yc / kScale));
    const QPoint deviceCentre(ui::Canvas::ToDevice(centre.x(), scale), ui::Canvas::ToDevice(centre.y(), scale));
    std::vector<QPoint> ring;
    std::vector<QPoint> inside;
    ui::raster::CirclePixels(deviceCentre, (Flask::rayon + Flask::rc) / kScale * scale,
                             ui::Canvas::DeviceWidth(3, scale), image.rect(), ring, inside);
    ui::raster::Apply(image, inside, ui::RGB(255, 255, 255), ui::raster::Mode::Copy);
    ui::raster::Apply(image, ring, ui::RGB(0, 0, 0), ui::raster::Mode::Copy);
}

// The thermometer: a glass tube on the column's line, its bulb at the column's foot, graduated every
// 10 °C where the column's top stands at that temperature.
void DrawThermometer(QPainter &p)
{
    const double x = Flask::mercuryX / kScale; // 572
    const double foot = Flask::mercuryFoot / kScale;
    const QPointF bulb(x, foot + 19);
    p.setPen(QPen(kGlassEdge, 1));
    p.setBrush(kGlass);
    p.drawRoundedRect(QRectF(x - 6, 3, 12, bulb.y() - 3), 6, 6);
    p.setBrush(kMercury);
    p.drawEllipse(bulb, 11, 11);
    p.fillRect(QRectF(x - 1, foot, 3, bulb.y() - foot), kMercury);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    for (int t = 10; t <= 100; t += 10) {
        const double y = (585 + 4395 * (1 - t / 100.0)) / kScale;
        const bool major = t % 50 == 0;
        p.setPen(QPen(QColor(0, 0, 60), 1));
        p.drawLine(QPointF(x - (major ? 18 : 13), y), QPointF(x - 7, y));
        if (major)
            p.drawText(QRectF(x - 60, y - 8, 40, 16), Qt::AlignRight | Qt::AlignVCenter,
                       ui::NumberToLocalText(static_cast<double>(t)));
    }
    p.drawText(QRectF(x - 60, bulb.y() - 8, 40, 16), Qt::AlignRight | Qt::AlignVCenter,
               QString::fromUtf8("°C"));
}

} // namespace

QImage BathPicture(const ui::PictureSize &size)
{
    const int width = size.width; // design pixels
    QImage image(size.device, QImage::Format_RGB32);
    image.fill(kBath);
    {
        QPainter p(&image);
        p.scale(size.scale, size.scale); // design pixels, at the device resolution
        p.setRenderHint(QPainter::Antialiasing, true);
        DrawBath(p, width);
        DrawThermometer(p);
    }
    DrawFlask(image, size.scale);
    return image;
}

} // namespace gases
