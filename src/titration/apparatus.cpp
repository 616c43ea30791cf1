// The picture of the titration set-up beside the plots, drawn rather than stored. Coordinates are
// those of a 197 x 269 picture, scaled to the size asked for.
#include "titration/titrationwindow.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include "ui/surface.h"

namespace titration {

namespace {

const QColor kGlass(200, 225, 240);
const QColor kGlassEdge(90, 110, 130);
const QColor kTitrant(150, 170, 255);
const QColor kSolution(255, 200, 225);
const QColor kMetal(120, 120, 130);
const QColor kCase(235, 235, 225);

void DrawStand(QPainter &p)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(70, 70, 80));
    p.drawRect(QRectF(6, 256, 128, 8)); // base
    QLinearGradient rod(18, 0, 24, 0);
    rod.setColorAt(0, QColor(200, 200, 210));
    rod.setColorAt(1, kMetal);
    p.setBrush(rod);
    p.drawRect(QRectF(18, 10, 6, 246));
    p.setBrush(kMetal);
    p.drawRect(QRectF(16, 70, 10, 10)); // boss
    p.drawRect(QRectF(26, 73, 42, 4));  // arm
    p.drawRect(QRectF(66, 68, 6, 14));  // clamp jaw
    p.drawRect(QRectF(84, 68, 6, 14));
    // A second arm, behind the burette, holds the probe.
    p.drawRect(QRectF(16, 114, 10, 10));
    p.drawRect(QRectF(26, 117, 70, 4));
}

void DrawBurette(QPainter &p)
{
    const QRectF tube(72, 8, 12, 144);
    p.setPen(Qt::NoPen);
    p.setBrush(kTitrant);
    p.drawRect(QRectF(tube.left(), 30, tube.width(), tube.bottom() - 30));
    p.setPen(QPen(kGlassEdge, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(tube);
    // Graduations every 7.5 px, a longer one every fifth.
    for (int i = 0; i <= 18; ++i) {
        const double y = 14 + 7.5 * i;
        p.drawLine(QPointF(tube.left(), y), QPointF(tube.left() + (i % 5 == 0 ? 6 : 3), y));
    }
    // Stopcock and tip.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kGlass);
    p.drawRect(QRectF(74, 152, 8, 10));
    p.setBrush(QColor(60, 60, 60));
    p.drawRoundedRect(QRectF(64, 154, 28, 5), 2, 2);
    QPainterPath tip;
    tip.moveTo(75, 162);
    tip.lineTo(81, 162);
    tip.lineTo(79, 180);
    tip.lineTo(77, 180);
    tip.closeSubpath();
    p.setBrush(kGlass);
    p.setPen(QPen(kGlassEdge, 1));
    p.drawPath(tip);
    p.setBrush(kTitrant);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(78, 186), 1.5, 2.5); // a falling drop
}

void DrawBeaker(QPainter &p)
{
    const QRectF beaker(48, 192, 60, 44);
    p.setPen(Qt::NoPen);
    p.setBrush(kSolution);
    p.drawRect(QRectF(beaker.left(), 208, beaker.width(), beaker.bottom() - 208));
    p.setPen(QPen(kGlassEdge, 1.5));
    QPainterPath glass;
    glass.moveTo(beaker.left() - 3, beaker.top()); // the pouring lip
    glass.lineTo(beaker.left(), beaker.top() + 3);
    glass.lineTo(beaker.left(), beaker.bottom());
    glass.lineTo(beaker.right(), beaker.bottom());
    glass.lineTo(beaker.right(), beaker.top());
    p.setBrush(Qt::NoBrush);
    p.drawPath(glass);
    // The stirring bar on the bottom.
    p.setPen(QPen(Qt::black, 0.8));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(68, 230, 20, 4), 2, 2);
}

void DrawStirrer(QPainter &p)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kCase);
    p.drawRoundedRect(QRectF(36, 236, 86, 20), 3, 3);
    p.setBrush(QColor(60, 60, 60));
    p.drawEllipse(QPointF(50, 246), 5, 5); // speed knob
    p.setBrush(QColor(255, 80, 80));
    p.drawEllipse(QPointF(110, 246), 2.5, 2.5); // pilot lamp
}

void DrawProbeAndMeter(QPainter &p)
{
    // The probe, held by the stand, dips into the solution beside the burette's tip.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(QRectF(95, 110, 6, 68));
    p.setBrush(kMetal);
    p.drawRect(QRectF(93, 114, 10, 10));
    p.setBrush(kGlass);
    p.setPen(QPen(kGlassEdge, 1));
    p.drawRect(QRectF(96, 178, 4, 44));
    p.drawEllipse(QPointF(98, 224), 3.5, 3.5);
    // Its cable runs to the meter.
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::NoBrush);
    QPainterPath cable;
    cable.moveTo(98, 110);
    cable.cubicTo(98, 80, 160, 100, 160, 150);
    p.drawPath(cable);
    // The meter: a case, a display and two buttons.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kCase);
    p.drawRoundedRect(QRectF(132, 150, 58, 70), 4, 4);
    p.setBrush(QColor(170, 200, 150));
    p.drawRect(QRectF(138, 158, 46, 22));
    p.setPen(QColor(30, 50, 30));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(138, 158, 46, 22), Qt::AlignCenter, QStringLiteral("pH"));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(80, 80, 200));
    p.drawEllipse(QPointF(148, 200), 5, 5);
    p.setBrush(QColor(200, 80, 80));
    p.drawEllipse(QPointF(174, 200), 5, 5);
}

} // namespace

QImage ApparatusPicture(const ui::PictureSize &size)
{
    const int width = size.width; // design pixels
    const int height = size.height;
    QImage image(size.device, QImage::Format_RGB32);
    image.fill(QColor(250, 250, 245));
    QPainter painter(&image);
    painter.scale(size.scale, size.scale); // design pixels, at the device resolution
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(width / 197.0, height / 269.0);
    DrawStand(painter);
    DrawBeaker(painter);
    DrawStirrer(painter);
    DrawBurette(painter);
    DrawProbeAndMeter(painter);
    return image;
}

} // namespace titration
