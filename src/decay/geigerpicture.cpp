// The picture beside the field of nuclei: a Geiger counter on a bench, its probe held over a
// radioactive source, the needle of its dial up. Drawn once at load.
#include "decay/decaywindow.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>
#include "ui/surface.h"

namespace decay {
namespace {

void DrawBench(QPainter &p, int width, int height)
{
    QLinearGradient wall(0, 0, 0, height);
    wall.setColorAt(0, QColor(214, 226, 236));
    wall.setColorAt(1, QColor(170, 186, 200));
    p.fillRect(0, 0, width, height, wall);
    const int top = height * 3 / 4;
    QLinearGradient bench(0, top, 0, height);
    bench.setColorAt(0, QColor(150, 108, 70));
    bench.setColorAt(1, QColor(104, 72, 44));
    p.fillRect(0, top, width, height - top, bench);
}

void DrawCounter(QPainter &p, const QRectF &box)
{
    QLinearGradient body(box.topLeft(), box.bottomLeft());
    body.setColorAt(0, QColor(245, 196, 40));
    body.setColorAt(1, QColor(196, 140, 16));
    p.setPen(QPen(QColor(90, 60, 10), 1.5));
    p.setBrush(body);
    p.drawRoundedRect(box, 8, 8);

    // The dial: a white face, a scale from green to red, and the needle.
    const QPointF centre(box.left() + box.width() * 0.38, box.top() + box.height() * 0.58);
    const double radius = box.height() * 0.36;
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(250, 250, 240));
    p.drawEllipse(centre, radius, radius);
    const QRectF arc(centre.x() - radius * 0.8, centre.y() - radius * 0.8, radius * 1.6, radius * 1.6);
    p.setPen(QPen(QColor(40, 160, 40), 3));
    p.drawArc(arc, 90 * 16, 60 * 16);
    p.setPen(QPen(QColor(220, 40, 30), 3));
    p.drawArc(arc, 30 * 16, 60 * 16);
    p.setPen(QPen(Qt::black, 1));
    for (int i = 0; i <= 10; ++i) {
        const double a = (150 - 12 * i) * std::numbers::pi / 180;
        const QPointF dir(std::cos(a), -std::sin(a));
        p.drawLine(centre + dir * radius * 0.62, centre + dir * radius * 0.74);
    }
    const double needle = 58 * std::numbers::pi / 180;
    p.setPen(QPen(QColor(20, 20, 20), 2));
    p.drawLine(centre, centre + QPointF(std::cos(needle), -std::sin(needle)) * radius * 0.85);
    p.setBrush(Qt::black);
    p.drawEllipse(centre, 2.5, 2.5);

    // The loudspeaker and two knobs.
    const double sx = box.left() + box.width() * 0.78;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 50, 30));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawEllipse(QPointF(sx - 7 + 7 * col, box.top() + 16 + 7 * row), 2, 2);
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QPointF(sx - 6, box.bottom() - 14), 5, 5);
    p.drawEllipse(QPointF(sx + 9, box.bottom() - 14), 5, 5);
}

void DrawProbe(QPainter &p, const QRectF &counter, QPointF tip)
{
    // The cable from the counter's side to the probe's handle.
    const QPointF start(counter.right() - 4, counter.top() + counter.height() * 0.3);
    const QPointF handle(tip.x() + 8, tip.y() - 50);
    QPainterPath cable(start);
    cable.cubicTo(start + QPointF(30, -30), handle + QPointF(30, -40), handle);
    p.setPen(QPen(QColor(30, 30, 30), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cable);

    // The probe: a metal tube, its window at the lower end.
    p.save();
    p.translate(tip);
    p.rotate(-20);
    QLinearGradient metal(-6, 0, 6, 0);
    metal.setColorAt(0, QColor(120, 120, 130));
    metal.setColorAt(0.5, QColor(235, 235, 240));
    metal.setColorAt(1, QColor(110, 110, 120));
    p.setPen(QPen(QColor(60, 60, 70), 1));
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(-6, -52, 12, 52), 3, 3);
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(QRectF(-7, -4, 14, 4));
    p.restore();
}

void DrawSource(QPainter &p, QPointF centre)
{
    // A small disc with the trefoil of radioactivity, and the rays it sends up.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(255, 214, 0));
    p.drawEllipse(centre, 15, 6);
    p.save();
    p.translate(centre);
    p.scale(1, 0.4);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (int i = 0; i < 3; ++i)
        p.drawPie(QRectF(-12, -12, 24, 24), (30 + 120 * i) * 16, 60 * 16);
    p.setBrush(QColor(255, 214, 0));
    p.drawEllipse(QPointF(0, 0), 4, 4);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(0, 0), 2.5, 2.5);
    p.restore();

    p.setPen(QPen(QColor(200, 30, 30), 1.2, Qt::DashLine));
    for (const double dx : {-10.0, 0.0, 10.0})
        p.drawLine(centre + QPointF(dx * 0.5, -8), centre + QPointF(dx, -26));
}

} // namespace

QImage GeigerCounterPicture(const ui::PictureSize &size)
{
    const int width = size.width; // design pixels
    const int height = size.height;
    QImage image(size.device, QImage::Format_RGB32);
    QPainter p(&image);
    p.scale(size.scale, size.scale); // design pixels, at the device resolution
    p.setRenderHint(QPainter::Antialiasing, true);
    DrawBench(p, width, height);
    const QRectF counter(width * 0.05, height * 0.42, width * 0.55, height * 0.45);
    DrawCounter(p, counter);
    const QPointF source(width * 0.8, height * 0.85);
    DrawProbe(p, counter, source + QPointF(-2, -30));
    DrawSource(p, source);
    return image;
}

} // namespace decay
