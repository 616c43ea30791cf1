#include "ui/surface.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/diagnostics.h"

namespace ui {

Surface::Surface(QWidget *parent, int outerWidth, int outerHeight, bool border) : Canvas(parent, border)
{
    const int inner = border ? 2 * kSunkenBorder : 0;
    image_ = QImage(std::max(outerWidth - inner, 1), std::max(outerHeight - inner, 1), QImage::Format_RGB32);
    setFixedSize(outerWidth, outerHeight);
    background(image_);
}

void Surface::background(QImage &target) const
{
    target.fill(ToRgb32(BackColor()));
    if (!picture_.isNull()) {
        QPainter painter(&target);
        painter.drawImage(0, 0, picture_);
    }
}

void Surface::SetPicture(const QImage &image)
{
    picture_ = image.convertToFormat(QImage::Format_RGB32);
}

void Surface::Cls()
{
    background(image_);
    update();
}

void Surface::Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, ForeColor); }

namespace {
// Figures far beyond the image are clipped to this margin around it before they are rasterised, so
// that a point sent to the far distance by a tiny scale costs nothing and stays in integer range.
// Ordinary figures lie inside and are drawn untouched, so an erase always matches its draw.
constexpr double kReach = 64;

bool Inside(QPointF p, const QRectF &area) { return area.contains(p); }

// Liang-Barsky: the part of segment ab inside `area`; false when none.
bool Clip(QPointF &a, QPointF &b, const QRectF &area)
{
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - area.left(), area.right() - a.x(), a.y() - area.top(), area.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const QPointF start = a;
    a = start + t0 * QPointF(dx, dy);
    b = start + t1 * QPointF(dx, dy);
    return true;
}

bool Finite(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }
} // namespace

void Surface::Line(double x1, double y1, double x2, double y2, Color color)
{
    diagnostics::CheckFinite("Surface::Line", {x1, y1, x2, y2});
    QPointF a = ToPixel(x1, y1);
    QPointF b = ToPixel(x2, y2);
    if (!Finite(a) || !Finite(b))
        return;
    const QRectF reach(-kReach, -kReach, InnerWidth() + 2 * kReach, InnerHeight() + 2 * kReach);
    if ((!Inside(a, reach) || !Inside(b, reach)) && !Clip(a, b, reach))
        return;
    pixels_.clear();
    const int width = std::max(DrawWidth, 1);
    raster::LinePixels(NearestPixel(a), NearestPixel(b), width, DrawStyle != Solid && width == 1, pixels_);
    raster::Apply(image_, pixels_, color, mode());
    update();
}

void Surface::PSet(double x, double y) { PSet(x, y, ForeColor); }

void Surface::PSet(double x, double y, Color color)
{
    diagnostics::CheckFinite("Surface::PSet", {x, y});
    const QPointF p = ToPixel(x, y);
    const double w = std::max(DrawWidth, 1);
    if (!Finite(p) || !QRectF(-w, -w, InnerWidth() + 2 * w, InnerHeight() + 2 * w).contains(p))
        return;
    pixels_.clear();
    const QPoint at = NearestPixel(p);
    raster::DotPixels(at, std::max(DrawWidth, 1), pixels_);
    raster::Apply(image_, pixels_, color, mode());
    const int reach = std::max(DrawWidth, 1) + 1; // the dot alone is repainted
    update(QRect(at.x() - reach + BorderWidth(), at.y() - reach + BorderWidth(), 2 * reach + 1, 2 * reach + 1));
}

void Surface::Circle(double x, double y, double r)
{
    diagnostics::CheckFinite("Surface::Circle", {x, y, r});
    pixels_.clear();
    inside_.clear();
    const QPointF c = ToPixel(x, y);
    const double radius = std::fabs(ToPixelsX(r));
    if (!Finite(c) || !std::isfinite(radius) || !Inside(c, QRectF(-radius - kReach, -radius - kReach,
                                                                  InnerWidth() + 2 * (radius + kReach),
                                                                  InnerHeight() + 2 * (radius + kReach))))
        return;
    raster::CirclePixels(NearestPixel(c), radius, std::max(DrawWidth, 1), image_.rect(), pixels_, inside_);
    raster::Apply(image_, pixels_, ForeColor, mode());
    if (FillStyle == FillSolid)
        raster::Apply(image_, inside_, FillColor, mode());
    update();
}

void Surface::FillRect(double x1, double y1, double x2, double y2, Color color)
{
    diagnostics::CheckFinite("Surface::FillRect", {x1, y1, x2, y2});
    raster::FillRect(image_, PixelOf(x1, y1), PixelOf(x2, y2), color, mode());
    update();
}

void Surface::Refresh()
{
    if (!AutoRedraw) {
        background(image_);
        emit Paint();
    }
    repaint();
}

void Surface::PaintContent(QPainter &painter)
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(0, 0, image_.width(), image_.height()), image_);
}

} // namespace ui
