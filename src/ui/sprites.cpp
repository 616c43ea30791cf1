#include "ui/sprites.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/canvas.h"

namespace ui {

void Sprite::SetVisible(bool visible)
{
    if (visible_ == visible)
        return;
    visible_ = visible;
    changed();
}

void Sprite::changed() const
{
    if (host_)
        host_->update();
}

void LineSprite::Move(double x1, double y1, double x2, double y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    changed();
}

void LineSprite::SetBorderColor(Color c)
{
    color_ = c;
    changed();
}

void LineSprite::SetBorderWidth(int pixels)
{
    width_ = std::max(pixels, 1);
    changed();
}

void LineSprite::Paint(QPainter &painter) const
{
    painter.setPen(QPen(ToQColor(color_), width_, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(host_->PixelOf(x1_, y1_), host_->PixelOf(x2_, y2_));
}

void ShapeSprite::Move(double left, double top, double width, double height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    changed();
}

void ShapeSprite::SetTop(double top) { Move(left_, top, width_, height_); }
void ShapeSprite::SetHeight(double height) { Move(left_, top_, width_, height); }

void ShapeSprite::SetKind(Kind kind)
{
    kind_ = kind;
    changed();
}

void ShapeSprite::SetBackColor(Color c)
{
    backColor_ = c;
    opaque_ = true;
    changed();
}

void ShapeSprite::SetBorderColor(Color c)
{
    borderColor_ = c;
    changed();
}

void ShapeSprite::SetBorderWidth(int pixels)
{
    borderWidth_ = std::max(pixels, 0);
    changed();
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
