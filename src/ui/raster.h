// Pixel-exact rasterisation for the drawing surfaces. Each figure is turned into a set of distinct
// pixels, then every pixel is written once: in copy mode it takes the pen colour, in exclusive-or
// mode its 24-bit value is xored with it. Because no pixel is touched twice by one figure, drawing
// the same figure twice in exclusive-or mode restores exactly what was under it.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRectF>
#include <vector>

#include "ui/color.h"

namespace ui::raster {

enum class Mode { Copy, Xor };

// A segment between two pixel centres, as a pen draws it: a pen of width 1 covers the first end and
// stops short of the last (so that segments joined end to end share no pixel), a wider pen stamps a
// round dot of `width` pixels along the whole segment. A segment of zero length draws nothing.
// `dotted` applies only to a pen of width 1.
void LinePixels(QPoint a, QPoint b, int width, bool dotted, std::vector<QPoint> &out);

// A pen of width 1 seen at a device scale: the same pixels as LinePixels with width 1 (stopping
// short of the last), each step widened to `thickness` pixels across the line's minor direction (a
// thickness of 1 is exactly LinePixels' width 1), so that the line has one uniform width along its
// length. `dashPeriod` 0 is solid; otherwise the first half of each period of steps is drawn.
void ThinLinePixels(QPoint a, QPoint b, int thickness, int dashPeriod, std::vector<QPoint> &out);

// Cuts segment ab to the part inside `area` (Liang-Barsky); false when nothing of it is inside or
// an end is not finite.
bool ClipSegment(QPointF &a, QPointF &b, const QRectF &area);

// A round dot of `width` pixels across, centred on p (one pixel for width 1).
void DotPixels(QPoint p, int width, std::vector<QPoint> &out);

// A circle of radius r pixels around c: the ring of pen `width`, and the pixels strictly inside it,
// both limited to the pixels of `area`.
void CirclePixels(QPoint c, double r, int width, const QRect &area, std::vector<QPoint> &ring,
                  std::vector<QPoint> &inside);
// The ring alone, for a circle drawn without filling: a large one would otherwise gather (and
// keep in the surface's scratch memory) every pixel of its disc.
void CirclePixels(QPoint c, double r, int width, const QRect &area, std::vector<QPoint> &ring);

// Writes the pixels (those inside the image) in the given colour and mode.
void Apply(QImage &image, const std::vector<QPoint> &pixels, Color color, Mode mode);

// Fills the rectangle [x1, x2] x [y1, y2] (clipped), in the given mode.
void FillRect(QImage &image, QPoint a, QPoint b, Color color, Mode mode);

} // namespace ui::raster
