#include "ui/sprites.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/canvas.h"
#include "ui/diagnostics.h"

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
    if (host_)
        host_->update(before.united(Bounds()).intersected(host_->rect()));
}

namespace {

// The widget pixels around a box given in inner pixels, with a margin of `margin` pixels; the whole
// host when the box is not finite or lies absurdly far.
QRect AroundInner(const Canvas *host, QRectF inner, double margin)
{
    const double far = 1e6;
    if (!std::isfinite(inner.left()) || !std::isfinite(inner.top()) || !std::isfinite(inner.right()) ||
        !std::isfinite(inner.bottom()) || std::fabs(inner.left()) > far || std::fabs(inner.top()) > far ||
        std::fabs(inner.right()) > far || std::fabs(inner.bottom()) > far)
        return host->rect();
    inner = inner.normalized().adjusted(-margin, -margin, margin, margin);
    inner.translate(host->BorderWidth(), host->BorderWidth());
    return inner.toAlignedRect();
}

} // namespace

QRect LineSprite::Bounds() const
{
    if (!host_)
        return {};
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
    const QRect before = Bounds();
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    changed(before);
}

void LineSprite::SetBorderColor(Color c)
{
    color_ = c;
    changed(Bounds());
}

void LineSprite::SetBorderWidth(int pixels)
{
    const QRect before = Bounds();
    width_ = std::max(pixels, 1);
    changed(before);
}

void LineSprite::Paint(QPainter &painter) const
{
    painter.setPen(QPen(ToQColor(color_), width_, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(host_->PixelOf(x1_, y1_), host_->PixelOf(x2_, y2_));
}

void ShapeSprite::Move(double left, double top, double width, double height)
{
    diagnostics::CheckFinite("ShapeSprite::Move", {left, top, width, height});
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
    backColor_ = c;
    opaque_ = true;
    changed(Bounds());
}

void ShapeSprite::SetBorderColor(Color c)
{
    borderColor_ = c;
    changed(Bounds());
}

void ShapeSprite::SetBorderWidth(int pixels)
{
    const QRect before = Bounds();
    borderWidth_ = std::max(pixels, 0);
    changed(before);
}

void ShapeSprite::Paint(QPainter &painter) const
{
    const QPoint topLeft = host_->PixelOf(left_, top_);
    const int w = static_cast<int>(std::lround(host_->ToPixelsX(width_)));
    const int h = static_cast<int>(std::lround(host_->ToPixelsY(height_)));
    if (w <= 0 || h <= 0)
        return;
    QRect box(topLeft, QSize(w, h));
    if (kind_ == Circle) { // a circle of the smaller side, centred in the box
        const int d = std::min(w, h);
        box = QRect(topLeft.x() + (w - d) / 2, topLeft.y() + (h - d) / 2, d, d);
    }
    if (borderWidth_ > 0) {
        painter.setPen(QPen(ToQColor(borderColor_), borderWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        const int inset = borderWidth_ / 2;
        box.adjust(inset, inset, -inset - (borderWidth_ % 2), -inset - (borderWidth_ % 2));
    } else {
        painter.setPen(Qt::NoPen);
        box.adjust(0, 0, -1, -1);
    }
    painter.setBrush(opaque_ ? QBrush(ToQColor(backColor_)) : Qt::NoBrush);
    if (kind_ == Circle)
        painter.drawEllipse(box);
    else if (borderWidth_ > 0)
        painter.drawRect(box);
    else
        painter.fillRect(box.adjusted(0, 0, 1, 1), painter.brush());
}

} // namespace ui
