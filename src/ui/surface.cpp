#include "ui/surface.h"

#include <QPainter>
#include <algorithm>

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

void Surface::Line(double x1, double y1, double x2, double y2, Color color)
{
    pixels_.clear();
    const int width = std::max(DrawWidth, 1);
    raster::LinePixels(PixelOf(x1, y1), PixelOf(x2, y2), width, DrawStyle != Solid && width == 1, pixels_);
    raster::Apply(image_, pixels_, color, mode());
    update();
}

void Surface::PSet(double x, double y) { PSet(x, y, ForeColor); }

void Surface::PSet(double x, double y, Color color)
{
    pixels_.clear();
    raster::DotPixels(PixelOf(x, y), std::max(DrawWidth, 1), pixels_);
    raster::Apply(image_, pixels_, color, mode());
    update();
}

void Surface::Circle(double x, double y, double r)
{
    pixels_.clear();
    inside_.clear();
    raster::CirclePixels(PixelOf(x, y), ToPixelsX(r), std::max(DrawWidth, 1), pixels_, inside_);
    raster::Apply(image_, pixels_, ForeColor, mode());
    if (FillStyle == FillSolid)
        raster::Apply(image_, inside_, FillColor, mode());
    update();
}

void Surface::FillRect(double x1, double y1, double x2, double y2, Color color)
{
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
