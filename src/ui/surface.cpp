#include "ui/surface.h"

#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cmath>

#include "ui/diagnostics.h"
#include "ui/numbers.h"
#include "ui/windowmemory.h"

namespace ui {

Surface::Surface(QWidget *parent, int outerWidth, int outerHeight, bool border) : Canvas(parent, border)
{
    const int inner = border ? 2 * kSunkenBorder : 0;
    innerWidth_ = std::max(outerWidth - inner, 1);
    innerHeight_ = std::max(outerHeight - inner, 1);
    // The factor the interface is scaled by (QT_SCALE_FACTOR), known before the window is shown.
    scale_ = std::clamp(devicePixelRatioF(), 1.0, 8.0);
    deviceSize_ = QSize(std::max(num::RoundToInteger(innerWidth_ * scale_), 1),
                        std::max(num::RoundToInteger(innerHeight_ * scale_), 1));
    image_ = QImage(deviceSize_, QImage::Format_RGB32);
    image_.setDevicePixelRatio(scale_);
    // Design pixels side by side lie up to the scale rounded up apart in device pixels: dots of that
    // side on neighbouring design pixels touch, so that a curve of dots stays unbroken.
    thinDotSide_ = std::max(static_cast<int>(std::ceil(scale_ - 1e-6)), 1);
    setFixedSize(outerWidth, outerHeight);
    background(image_);
    clearedBackColor_ = BackColor();
}

void Surface::repaintArea(const QRect &widgetRect)
{
    const QRect area = widgetRect.intersected(rect());
    if (area.isEmpty())
        return;
    drawnArea_ |= area;
    // Qt gathers the areas asked for until the next paint as a region, each addition costing in
    // proportion to the rectangles it already holds, and paints a region of many rectangles
    // through a slow path. Past a few of them, the box around them all is asked for: a field of
    // scattered dots (a tick of the decay) is then repainted as one rectangle per frame.
    ++repaintRequests_;
    if (repaintRequests_ > kSeparateRepaints + 1 && repaintBox_.contains(area))
        return; // the box asked for already holds it
    repaintBox_ |= area;
    update(repaintRequests_ <= kSeparateRepaints ? area : repaintBox_);
}

void Surface::repaintDeviceRect(const QRect &deviceRect)
{
    const QRect pixels = deviceRect.intersected(QRect(QPoint(0, 0), deviceSize_));
    if (pixels.isEmpty())
        return;
    // The design pixels whose blocks hold these device pixels, with one pixel to spare on each side
    // for the rounding of the widget's own scale.
    const int left = static_cast<int>(std::floor(pixels.left() / scale_));
    const int top = static_cast<int>(std::floor(pixels.top() / scale_));
    const int right = static_cast<int>(std::ceil((pixels.right() + 1) / scale_));
    const int bottom = static_cast<int>(std::ceil((pixels.bottom() + 1) / scale_));
    repaintArea(QRect(QPoint(left - 1, top - 1), QPoint(right, bottom)).translated(BorderWidth(), BorderWidth()));
}

void Surface::repaintDevicePixels(const std::vector<QPoint> &pixels)
{
    if (pixels.empty())
        return;
    int left = pixels.front().x(), right = left, top = pixels.front().y(), bottom = top;
    for (const QPoint &p : pixels) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    repaintDeviceRect(QRect(QPoint(left, top), QPoint(right, bottom)));
}

int Surface::device(int designPixel, int thickness) const { return ToDevice(designPixel, scale_, thickness); }

QPoint Surface::device(QPoint designPixel, int thickness) const
{
    return {device(designPixel.x(), thickness), device(designPixel.y(), thickness)};
}

int Surface::deviceWidth(int designWidth) const { return DeviceWidth(designWidth, scale_); }

Color Surface::PixelAt(int px, int py) const
{
    const int x = std::clamp(device(px), 0, deviceSize_.width() - 1);
    const int y = std::clamp(device(py), 0, deviceSize_.height() - 1);
    return FromRgb32(drawing().pixel(x, y));
}

QRect Surface::deviceRectOf(const QRect &widgetRect) const
{
    // The device pixels under those widget pixels, with one to spare on each side for the rounding.
    const int border = BorderWidth();
    return QRect(QPoint(static_cast<int>(std::floor((widgetRect.left() - border) * scale_)) - 1,
                        static_cast<int>(std::floor((widgetRect.top() - border) * scale_)) - 1),
                 QPoint(static_cast<int>(std::ceil((widgetRect.right() + 1 - border) * scale_)),
                        static_cast<int>(std::ceil((widgetRect.bottom() + 1 - border) * scale_))))
        .intersected(QRect(QPoint(0, 0), deviceSize_));
}

void Surface::background(QImage &target) const { background(target, target.rect()); }

void Surface::background(QImage &target, const QRect &area) const
{
    const QRect within = area.intersected(target.rect());
    if (within.isEmpty())
        return;
    const quint32 colour = ToRgb32(BackColor());
    for (int y = within.top(); y <= within.bottom(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(target.scanLine(y));
        std::fill(line + within.left(), line + within.right() + 1, colour);
    }
    picture_.DrawInto(target, within); // pixel for pixel into the device image
}

void Surface::SetPicture(const QImage &image)
{
    QImage picture = image.convertToFormat(QImage::Format_RGB32); // shares the caller's pixels when it can
    pictureSmoothed_ = !picture.isNull() && picture.size() != deviceSize_;
    if (pictureSmoothed_)
        picture = picture.scaled(num::RoundToInteger(picture.width() * scale_),
                                 num::RoundToInteger(picture.height() * scale_), Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
    // Kept as runs of equal pixels: the drawing already holds the picture's pixels once.
    picture_ = PackedImage(picture);
    backgroundChanged_ = true;
}

QImage Surface::Picture() const
{
    QImage picture = picture_.Unpacked();
    picture.setDevicePixelRatio(1.0);
    return picture;
}

const QImage &Surface::Image() const { return drawing(); }

std::size_t Surface::MemoryBytes() const
{
    return static_cast<std::size_t>(image_.sizeInBytes()) + packedImage_.Bytes() + picture_.Bytes() +
           pendingCount_ * sizeof(QPoint);
}

QImage &Surface::drawing() const
{
    if (image_.isNull() && dropped_) {
        // Drawn again by its owner over the background, in the drawing state it had left.
        auto *self = const_cast<Surface *>(this);
        image_ = QImage(deviceSize_, QImage::Format_RGB32);
        image_.setDevicePixelRatio(scale_);
        background(image_);
        dropped_ = false;
        const Color fore = ForeColor, fill = FillColor;
        const int drawWidth = DrawWidth, drawMode = DrawMode, drawStyle = DrawStyle, fillStyle = FillStyle;
        redraw_();
        self->ForeColor = fore;
        self->FillColor = fill;
        self->DrawWidth = drawWidth;
        self->DrawMode = drawMode;
        self->DrawStyle = drawStyle;
        self->FillStyle = fillStyle;
        self->backgroundChanged_ = true; // the next Cls repaints it all
    } else if (image_.isNull()) {
        image_ = packedImage_.Unpacked();
        image_.setDevicePixelRatio(scale_);
        packedImage_ = PackedImage();
        for (const PendingPixels &p : pending_)
            raster::Apply(image_, p.pixels, p.color, p.mode);
        pending_.clear();
        pendingCount_ = 0;
    }
    return image_;
}

namespace {
constexpr std::size_t kPendingPixels = 4096;  // some 300 ticks of a twinkling star
constexpr qint64 kRepackIntervalMs = 10000;   // a hidden surface drawn on at every tick stays unpacked
} // namespace

void Surface::applyPixels(const std::vector<QPoint> &pixels, Color color, raster::Mode mode)
{
    const bool packedWhileHidden = image_.isNull() && !packedImage_.IsNull() && !isVisible();
    if (packedWhileHidden && pendingCount_ + pixels.size() <= kPendingPixels) {
        pending_.push_back({pixels, color, mode});
        pendingCount_ += pixels.size();
        return;
    }
    raster::Apply(drawing(), pixels, color, mode);
    // Packed again once the handler is over, unless that was done a moment ago: a drawing that a
    // hidden window's timer changes all the time is better left unpacked than packed at every tick.
    if (packedWhileHidden && (!lastRepack_.isValid() || lastRepack_.hasExpired(kRepackIntervalMs))) {
        lastRepack_.start();
        letDrawingGoLater();
    }
}

void Surface::letDrawingGoLater()
{
    QPointer<Surface> guard(this);
    QMetaObject::invokeMethod(
        this,
        [guard] {
            if (!guard || guard->isVisible() || guard->image_.isNull())
                return;
            if (guard->redraw_)
                guard->dropped_ = true; // its owner draws it again when it is needed
            else
                guard->packedImage_ = PackedImage(guard->image_);
            guard->image_ = QImage();
            ReturnFreedMemorySoon();
        },
        Qt::QueuedConnection);
}

bool Surface::readyToDraw()
{
    if (!dropped_)
        return true;
    if (!isVisible())
        return false;
    drawing();
    return true;
}

void Surface::hideEvent(QHideEvent *event)
{
    Canvas::hideEvent(event);
    // Hidden (with its window, most often): the drawing is packed (or let go, when its owner can
    // draw it again) once the hiding is over, unless shown again meanwhile; the first figure drawn
    // or repaint brings it back.
    letDrawingGoLater();
}

void Surface::Cls()
{
    if (!readyToDraw())
        return;
    // The same background as at the last clearing: only what was drawn since then changes, and
    // only that is cleared and repainted.
    if (backgroundChanged_ || clearedBackColor_ != BackColor()) {
        background(drawing());
        update();
    } else if (!drawnArea_.isEmpty()) {
        background(drawing(), deviceRectOf(drawnArea_));
        update(drawnArea_);
    }
    drawnArea_ = QRect();
    clearedBackColor_ = BackColor();
    backgroundChanged_ = false;
}

void Surface::Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, ForeColor); }

namespace {
// Figures far beyond the image are clipped to this margin around it before they are rasterised, so
// that a point sent to the far distance by a tiny scale costs nothing and stays in integer range.
// Ordinary figures lie inside and are drawn untouched, so an erase always matches its draw.
constexpr double kReach = 64;

bool Inside(QPointF p, const QRectF &area) { return area.contains(p); }

bool Finite(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }
} // namespace

void Surface::Line(double x1, double y1, double x2, double y2, Color color)
{
    if (!readyToDraw())
        return;
    diagnostics::CheckFinite("Surface::Line", {x1, y1, x2, y2});
    QPointF a = ToPixel(x1, y1);
    QPointF b = ToPixel(x2, y2);
    if (!Finite(a) || !Finite(b))
        return;
    const QRectF reach(-kReach, -kReach, InnerWidth() + 2 * kReach, InnerHeight() + 2 * kReach);
    if ((!Inside(a, reach) || !Inside(b, reach)) && !raster::ClipSegment(a, b, reach))
        return;
    const QPoint from = NearestPixel(a);
    const QPoint to = NearestPixel(b);
    if (from == to)
        return; // a pen drawn nowhere leaves nothing
    pixels_.clear();
    const int width = std::max(DrawWidth, 1);
    if (width == 1) {
        // Dotted: two design pixels on, two off, at the device scale.
        const int thickness = deviceWidth(1);
        const int period = DrawStyle != Solid ? std::max(2 * num::RoundToInteger(2 * scale_), 4) : 0;
        raster::ThinLinePixels(device(from, thickness), device(to, thickness), thickness, period, pixels_);
    } else {
        raster::LinePixels(device(from), device(to), deviceWidth(width), false, pixels_);
    }
    applyPixels(pixels_, color, mode());
    repaintDevicePixels(pixels_);
}

void Surface::PSet(double x, double y) { PSet(x, y, ForeColor); }

void Surface::PSet(double x, double y, Color color)
{
    if (!readyToDraw())
        return;
    diagnostics::CheckFinite("Surface::PSet", {x, y});
    const QPointF p = ToPixel(x, y);
    const double w = std::max(DrawWidth, 1);
    if (!Finite(p) || !QRectF(-w, -w, InnerWidth() + 2 * w, InnerHeight() + 2 * w).contains(p))
        return;
    pixels_.clear();
    const QPoint at = NearestPixel(p);
    if (DrawWidth <= 1) { // a square block of device pixels
        const int side = thinDotSide_;
        const QPoint corner = device(at, side);
        for (int j = 0; j < side; ++j)
            for (int i = 0; i < side; ++i)
                pixels_.emplace_back(corner.x() + i, corner.y() + j);
    } else {
        raster::DotPixels(device(at), deviceWidth(DrawWidth), pixels_);
    }
    applyPixels(pixels_, color, mode());
    const int reach = std::max(DrawWidth, 1) + 1; // the dot alone is repainted
    repaintArea(QRect(at.x() - reach + BorderWidth(), at.y() - reach + BorderWidth(), 2 * reach + 1, 2 * reach + 1));
}

void Surface::Circle(double x, double y, double r)
{
    if (!readyToDraw())
        return;
    diagnostics::CheckFinite("Surface::Circle", {x, y, r});
    pixels_.clear();
    inside_.clear();
    const QPointF c = ToPixel(x, y);
    const double radius = std::fabs(ToPixelsX(r));
    if (!Finite(c) || !std::isfinite(radius) || !Inside(c, QRectF(-radius - kReach, -radius - kReach,
                                                                  InnerWidth() + 2 * (radius + kReach),
                                                                  InnerHeight() + 2 * (radius + kReach))))
        return;
    if (FillStyle == FillSolid)
        raster::CirclePixels(device(NearestPixel(c)), radius * scale_, deviceWidth(DrawWidth), QRect(QPoint(0, 0), deviceSize_),
                             pixels_, inside_);
    else
        raster::CirclePixels(device(NearestPixel(c)), radius * scale_, deviceWidth(DrawWidth), QRect(QPoint(0, 0), deviceSize_),
                             pixels_);
    applyPixels(pixels_, ForeColor, mode());
    if (FillStyle == FillSolid)
        applyPixels(inside_, FillColor, mode());
    repaintDevicePixels(pixels_.empty() ? inside_ : pixels_); // the ring bounds its inside
}

void Surface::FillRect(double x1, double y1, double x2, double y2, Color color)
{
    if (!readyToDraw())
        return;
    diagnostics::CheckFinite("Surface::FillRect", {x1, y1, x2, y2});
    const QPoint a = PixelOf(x1, y1);
    const QPoint b = PixelOf(x2, y2);
    // Whole blocks of device pixels, so that neighbouring rectangles tile without gap or overlap.
    auto first = [this](int p) { return num::RoundToInteger(p * scale_); };
    auto last = [this](int p) { return num::RoundToInteger((p + 1) * scale_) - 1; };
    const QPoint from(first(std::min(a.x(), b.x())), first(std::min(a.y(), b.y())));
    const QPoint to(last(std::max(a.x(), b.x())), last(std::max(a.y(), b.y())));
    raster::FillRect(drawing(), from, to, color, mode());
    repaintDeviceRect(QRect(from, to));
}

void Surface::Refresh()
{
    if (!AutoRedraw) {
        background(drawing());
        drawnArea_ = QRect();
        clearedBackColor_ = BackColor();
        backgroundChanged_ = false;
        emit Paint();
    }
    repaint();
}

void Surface::PaintContent(QPainter &painter)
{
    repaintBox_ = QRect();
    repaintRequests_ = 0;
    // Pixel for pixel: the painter counts in device pixels. Only the rows the repaint needs, in
    // bands of sixteen: Qt hands a copy of a few dozen rows or more to its thread pool, whose
    // wake-ups cost more than the copy (a rope or a field repainted at every frame: a fifth of the
    // rope window's share of a core went to them).
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QImage &image = drawing();
    const QRect needed = painter.clipBoundingRect().toAlignedRect().intersected(image.rect());
    constexpr int band = 16; // rows
    for (int top = needed.top(); top <= needed.bottom(); top += band) {
        const QRect rows(needed.left(), top, needed.width(), std::min(band, needed.bottom() + 1 - top));
        painter.drawImage(rows, image, rows); // the image's own ratio aside: one pixel for one
    }
}

} // namespace ui
