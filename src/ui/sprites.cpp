/*
 * Movable marks drawn over a canvas: a line, and a rectangle or circle, each of which tells its
 * host canvas which widget area to repaint when its place, size, colour or visibility changes.
 * Setters that move or resize a mark take Bounds before the change and pass it to changed, which
 * unites it with Bounds after the change, so both the old and the new place are repainted. Bounds
 * turns model coordinates into inner pixels through the host, widens them by the pen plus a
 * margin, and shifts them past the host's border. Paint draws the mark at a device scale with a
 * QPainter.
 */
#include "ui/sprites.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/canvas.h"
#include "ui/diagnostics.h"
#include "ui/numbers.h"
#include "ui/raster.h"

namespace ui {

void Sprite::SetVisible(bool visible)
{
    if (visible_ == visible)
        return;
    visible_ = visible;
    changed(Bounds());
}

void Sprite::changed(const QRect &before) const
{
    // Without a host nothing is told. The area is cut to the host's rect, so a mark partly off the
    // canvas asks only for its visible part.
    if (host_)
        host_->spriteChanged(before.united(Bounds()).intersected(host_->rect()));
}

namespace {

// The widget pixels around a box given in inner pixels, with a margin of `margin` pixels; the whole
// host when the box is not finite or lies absurdly far.
QRect AroundInner(const Canvas *host, QRectF inner, double margin)
{
    const double far = 1e6;
    // Each edge is checked before any arithmetic, so a NaN or huge coordinate never reaches the
    // integer conversion in toAlignedRect.
    if (!std::isfinite(inner.left()) || !std::isfinite(inner.top()) || !std::isfinite(inner.right()) ||
        !std::isfinite(inner.bottom()) || std::fabs(inner.left()) > far || std::fabs(inner.top()) > far ||
        std::fabs(inner.right()) > far || std::fabs(inner.bottom()) > far)
        return host->rect();
    inner = inner.normalized().adjusted(-margin, -margin, margin, margin);
    // Inner pixels start inside the host's border. With a border of 2, inner (0, 0) becomes widget
    // (2, 2).
    inner.translate(host->BorderWidth(), host->BorderWidth());
    return inner.toAlignedRect();
}

} // namespace

QRect LineSprite::Bounds() const
{
    if (!host_)
        return {};
    // The margin is half the pen plus two pixels. A width-5 line gets 4.5 pixels on every side,
    // which covers its round caps.
    return AroundInner(host_, QRectF(host_->ToPixel(x1_, y1_), host_->ToPixel(x2_, y2_)), width_ / 2.0 + 2);
}

QRect ShapeSprite::Bounds() const
{
    if (!host_)
        return {};
    const QPointF corner = host_->ToPixel(left_, top_);
    return AroundInner(host_, QRectF(corner, QSizeF(host_->ToPixelsX(width_), host_->ToPixelsY(height_))),
                       borderWidth_ + 2);
}

void LineSprite::Move(double x1, double y1, double x2, double y2)
{
    diagnostics::CheckFinite("LineSprite::Move", {x1, y1, x2, y2});
    if (x1 == x1_ && y1 == y1_ && x2 == x2_ && y2 == y2_)
        return; // a mark at rest is not repainted
    // Bounds must be read before the fields change, or the old place would never be repainted.
    const QRect before = Bounds();
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    changed(before);
}

void LineSprite::SetBorderColor(Color c)
{
    if (c == color_)
        return;
    color_ = c;
    changed(Bounds());
}

void LineSprite::SetBorderWidth(int pixels)
{
    const QRect before = Bounds();
    // Widths below 1 become 1. The old bounds are still taken first, since a narrower pen shrinks
    // the area.
    width_ = std::max(pixels, 1);
    changed(before);
}

void LineSprite::Paint(QPainter &painter, double scale) const
{
    QPointF a = host_->ToPixel(x1_, y1_);
    QPointF b = host_->ToPixel(x2_, y2_);
    // A line sent far off (an unbounded velocity) is cut to the canvas and its margin first, so
    // that no coordinate overflows; a non-finite one is not drawn.
    const QRectF reach(-64, -64, host_->width() + 128, host_->height() + 128);
    // reach is the widget with 64 pixels more on every side.
    if (!raster::ClipSegment(a, b, reach))
        return;
    const QPoint p1 = Canvas::NearestPixel(a);
    const QPoint p2 = Canvas::NearestPixel(b);
    painter.setPen(QPen(ToQColor(color_), Canvas::DeviceWidth(width_, scale), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPoint(Canvas::ToDevice(p1.x(), scale), Canvas::ToDevice(p1.y(), scale)),
                     QPoint(Canvas::ToDevice(p2.x(), scale), Canvas::ToDevice(p2.y(), scale)));
}

void ShapeSprite::Move(double left, double top, double width, double height)
{
    diagnostics::CheckFinite("ShapeSprite::Move", {left, top, width, height});
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    const QRect before = Bounds();
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    changed(before);
}

void ShapeSprite::SetTop(double top) { Move(left_, top, width_, height_); }
void ShapeSprite::SetHeight(double height) { Move(left_, top_, width_, height); }

void ShapeSprite::SetKind(Kind kind)
{
    kind_ = kind;
    changed(Bounds());
}

void ShapeSprite::SetBackColor(Color c)
{
    // A transparent shape turns opaque on its first back colour, even when that colour equals the
    // stored one.
    if (opaque_ && c == backColor_)
        return;
    backColor_ = c;
    opaque_ = true;
    changed(Bounds());
}

void ShapeSprite::SetBorderColor(Color c)
{
    if (c == borderColor_)
        return;
    borderColor_ = c;
    changed(Bounds());
}

void ShapeSprite::SetBorderWidth(int pixels)
{
    const QRect before = Bounds();
    // A width of 0 means no border, and negative widths become 0.
    borderWidth_ = std::max(pixels, 0);
    changed(before);
}

void ShapeSprite::Paint(QPainter &painter, double scale) const
{
    const QPointF corner = host_->ToPixel(left_, top_);
    const double w = host_->ToPixelsX(width_);
    const double h = host_->ToPixelsY(height_);
    if (!std::isfinite(corner.x()) || !std::isfinite(corner.y()) || !std::isfinite(w) || !std::isfinite(h) ||
        std::fabs(corner.x()) > 1e6 || std::fabs(corner.y()) > 1e6 || w > 1e6 || h > 1e6)
        return;
    // Whole blocks of device pixels: the shape's design box times the scale.
    const QPoint topLeft = Canvas::NearestPixel(corner);
    // Sizes are rounded to whole inner pixels before scaling. A width of 10.4 at scale 1.5 gives
    // 10 × 1.5 = 15 device pixels.
    const int dw = num::RoundToInteger(std::round(w) * scale);
    const int dh = num::RoundToInteger(std::round(h) * scale);
    if (dw <= 0 || dh <= 0)
        return;
    QRect box(num::RoundToInteger(topLeft.x() * scale), num::RoundToInteger(topLeft.y() * scale), dw, dh);
    if (kind_ == Circle) { // a circle of the smaller side, centred in the box
        const int d = std::min(dw, dh);
        // For example, dw 20 and dh 12 give d 12, and the box moves (20 − 12) / 2 = 4 pixels
        // right.
        box = QRect(box.x() + (dw - d) / 2, box.y() + (dh - d) / 2, d, d);
    }
    const int border = borderWidth_ > 0 ? Canvas::DeviceWidth(borderWidth_, scale) : 0;
    if (border > 0) {
        painter.setPen(QPen(ToQColor(borderColor_), border, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        const int inset = border / 2;
        // The pen is centred on the outline, so the box is inset by half the border, with the odd
        // pixel taken from the right and bottom. A border of 3 insets 1 at the top left and 2 at
        // the bottom right.
        box.adjust(inset, inset, -inset - (border % 2), -inset - (border % 2));
    } else {
        painter.setPen(Qt::NoPen);
        // The box loses one pixel for drawEllipse. A rectangle without border gets it back in
        // fillRect below.
        box.adjust(0, 0, -1, -1);
    }
    painter.setBrush(opaque_ ? QBrush(ToQColor(backColor_)) : Qt::NoBrush);
    if (kind_ == Circle)
        painter.drawEllipse(box);
    else if (border > 0)
        painter.drawRect(box);
    else
        painter.fillRect(box.adjusted(0, 0, 1, 1), painter.brush());
}

} // namespace ui
