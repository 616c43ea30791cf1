#include "ui/devicepixels.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>

namespace ui {

DevicePixels::DevicePixels(QPainter &painter)
{
    const QTransform device = painter.deviceTransform();
    scale_ = device.m11() > 0 ? device.m11() : 1.0;
    originX_ = device.dx();
    originY_ = device.dy();
    // The world transform that makes the painter's unit the device pixel: undo what the painter
    // maps to the device, then move to the widget's first device pixel.
    const QTransform toFirstPixel = QTransform::fromTranslate(qRound(originX_), qRound(originY_));
    painter.setWorldTransform(toFirstPixel * device.inverted() * painter.worldTransform());
}

// The window system rounds halves up (qRound) when it places a widget on device pixels; the same
// rounding here lands on its very pixels.
int DevicePixels::X(double logicalX) const { return qRound(originX_ + logicalX * scale_) - qRound(originX_); }

int DevicePixels::Y(double logicalY) const { return qRound(originY_ + logicalY * scale_) - qRound(originY_); }

void PaintDeviceFrame(QPainter &painter, const QRect &area, int thickness, const QColor &colour)
{
    const int t = std::clamp(thickness, 0, std::min(area.width(), area.height()) / 2 + 1);
    if (t <= 0 || area.isEmpty())
        return;
    painter.fillRect(QRect(area.left(), area.top(), area.width(), t), colour);
    painter.fillRect(QRect(area.left(), area.bottom() - t + 1, area.width(), t), colour);
    painter.fillRect(QRect(area.left(), area.top(), t, area.height()), colour);
    painter.fillRect(QRect(area.right() - t + 1, area.top(), t, area.height()), colour);
}

} // namespace ui
