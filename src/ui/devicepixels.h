// Painting a widget in whole device pixels on a scaled interface.
//
// The window system shows a widget on the device pixels between the rounded device positions of
// its edges (its place and its far edge in the window, times the scale, each rounded, halves up).
// A painter working in logical pixels at a fractional scale draws a one-pixel line across one or two
// device pixels, and can leave the last device row or column of the widget unpainted, so that a
// border loses its right or bottom side. DevicePixels switches a painter to device pixels, its
// origin on the widget's first device pixel, and says where the widget's logical edges fall, so that
// borders and content are laid on the very pixels the window system shows.
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace ui {

class DevicePixels {
public:
    // From now on `painter` (open on a widget, or on a grab of it) counts in device pixels from the
    // widget's first device pixel.
    explicit DevicePixels(QPainter &painter);

    double Scale() const { return scale_; }
    // The device pixel edge of a logical x (or y) of the widget, from its first device pixel.
    int X(double logicalX) const;
    int Y(double logicalY) const;
    // The device pixels of a widget of this logical size.
    QRect Widget(int logicalWidth, int logicalHeight) const { return {0, 0, X(logicalWidth), Y(logicalHeight)}; }

private:
    double scale_ = 1.0;
    double originX_ = 0.0, originY_ = 0.0; // device position of the widget's logical origin
};

// Paints a frame of `thickness` device pixels just inside `area`, all four sides.
void PaintDeviceFrame(QPainter &painter, const QRect &area, int thickness, const QColor &colour);

} // namespace ui
