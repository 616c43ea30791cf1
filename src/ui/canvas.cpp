#include "ui/canvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/devicepixels.h"
#include "ui/numbers.h"

namespace ui {

Canvas::Canvas(QWidget *parent, bool border) : QWidget(parent), border_(border)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Canvas::~Canvas() = default;

void Canvas::SetScaleMode(int mode)
{
    scaleMode_ = mode;
    update();
}

void Canvas::SetUserScale(double layoutUnitsPerUnitX, double layoutUnitsPerUnitY)
{
    scaleMode_ = 0;
    userUnitsX_ = layoutUnitsPerUnitX;
    userUnitsY_ = layoutUnitsPerUnitY;
    update();
}

int Canvas::InnerWidth() const { return width() - 2 * BorderWidth(); }
int Canvas::InnerHeight() const { return height() - 2 * BorderWidth(); }

double Canvas::unitsToPixelsX() const
{
    switch (scaleMode_) {
    case 1:
        return 1.0 / kLayoutUnitsPerPixel;
    case 0:
        return userUnitsX_ / kLayoutUnitsPerPixel;
    default:
        return 1.0;
    }
}

double Canvas::unitsToPixelsY() const
{
    switch (scaleMode_) {
    case 1:
        return 1.0 / kLayoutUnitsPerPixel;
    case 0:
        return userUnitsY_ / kLayoutUnitsPerPixel;
    default:
        return 1.0;
    }
}

QPointF Canvas::ToPixel(double x, double y) const
{
    // Coordinates reach the drawing as single-precision values.
    return {static_cast<float>(x) * unitsToPixelsX(), static_cast<float>(y) * unitsToPixelsY()};
}

QPoint Canvas::NearestPixel(QPointF pixel)
{
    return {num::RoundToInteger(pixel.x()), num::RoundToInteger(pixel.y())};
}

int Canvas::ToDevice(int p, double scale, int thickness)
{
    if (scale == 1.0)
        return p;
    // The block of design pixel p spans [p, p + 1) times the scale.
    return num::RoundToInteger((p + 0.5) * scale - thickness / 2.0);
}

int Canvas::DeviceWidth(int designWidth, double scale)
{
    return std::max(num::RoundToInteger(std::max(designWidth, 1) * scale), 1);
}

QPoint Canvas::PixelOf(double x, double y) const { return NearestPixel(ToPixel(x, y)); }

QPointF Canvas::FromPixel(QPointF pixel) const
{
    return {pixel.x() / unitsToPixelsX(), pixel.y() / unitsToPixelsY()};
}

LineSprite *Canvas::AddLine(const QString &name)
{
    sprites_.push_back(std::make_unique<LineSprite>(this, name));
    update();
    return static_cast<LineSprite *>(sprites_.back().get());
}

ShapeSprite *Canvas::AddShape(const QString &name)
{
    sprites_.push_back(std::make_unique<ShapeSprite>(this, name));
    update();
    return static_cast<ShapeSprite *>(sprites_.back().get());
}

const LineSprite *Canvas::LineAt(QPointF pixel, double tolerance) const
{
    for (const auto &sprite : sprites_) {
        const auto *line = dynamic_cast<const LineSprite *>(sprite.get());
        if (!line || !line->Visible())
            continue;
        const QPointF a = ToPixel(line->X1(), line->Y1());
        const QPointF b = ToPixel(line->X2(), line->Y2());
        const QPointF ab = b - a;
        const double length2 = QPointF::dotProduct(ab, ab);
        double t = length2 > 0 ? QPointF::dotProduct(pixel - a, ab) / length2 : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        const QPointF nearest = a + t * ab;
        const QPointF gap = pixel - nearest;
        if (std::hypot(gap.x(), gap.y()) <= tolerance + line->BorderWidth() / 2.0)
            return line;
    }
    return nullptr;
}

void Canvas::SetBackColor(Color c)
{
    backColor_ = c;
    update();
}

void Canvas::spriteChanged(const QRect &area)
{
    if (area.isEmpty())
        return;
    if (changedSprites_.empty())
        QMetaObject::invokeMethod(this, &Canvas::repaintChangedSprites, Qt::QueuedConnection);
    changedSprites_.push_back(area);
    changedBox_ |= area;
    changedArea_ += qint64(area.width()) * area.height();
}

void Canvas::repaintChangedSprites()
{
    if (changedSprites_.empty())
        return;
    // Many small boxes (the marks of a rope) are asked for as the box around them when it is not
    // much larger than they are: one clipping rectangle paints faster than a hundred.
    if (changedSprites_.size() > 8 && qint64(changedBox_.width()) * changedBox_.height() <= 4 * changedArea_ + 4096) {
        update(changedBox_);
    } else {
        QRegion region;
        for (const QRect &r : changedSprites_)
            region += r;
        update(region);
    }
    changedSprites_.clear();
    changedBox_ = QRect();
    changedArea_ = 0;
}

QImage Canvas::Grab() { return grab().toImage().convertToFormat(QImage::Format_RGB32); }

void Canvas::paintEvent(QPaintEvent *event)
{
    // In device pixels, on the very pixels the window system shows: the border's bands, then the
    // content and the sprites inside it.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const DevicePixels device(painter);
    const QRect whole = device.Widget(width(), height());
    const int border = border_ ? DeviceWidth(kSunkenBorder, device.Scale()) : 0;
    QRect inner = whole.adjusted(border, border, -border, -border);
    const QSize content = DeviceContentSize();
    if (content.isValid() && border > 0) { // the far bands take what the content leaves, a pixel each at least
        const int far = border / 2 + 1;
        inner = QRect(inner.topLeft(), content).intersected(whole.adjusted(0, 0, -far, -far));
    }
    PaintBorder(painter, whole, inner);
    painter.setClipRect(inner, Qt::IntersectClip);
    painter.translate(inner.topLeft());
    PaintContent(painter);
    PaintSprites(painter, event->region().boundingRect());
}

void Canvas::PaintContent(QPainter &painter)
{
    painter.fillRect(painter.clipBoundingRect().toAlignedRect(), ToQColor(backColor_));
}

void Canvas::PaintSprites(QPainter &painter, const QRect &area) const
{
    // Sprites are drawn in device pixels with whole pen widths, so that they stay as sharp as the
    // surface's own drawing at any scale of the interface.
    const double scale = devicePixelRatioF();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A sprite whose box lies outside the repainted area leaves no pixel in it: it is not stroked.
    const bool everywhere = area.contains(rect());
    for (const auto &sprite : sprites_)
        if (sprite->Visible() && (everywhere || sprite->Bounds().intersects(area)))
            sprite->Paint(painter, scale);
    painter.restore();
}

void Canvas::PaintBorder(QPainter &painter, const QRect &whole, const QRect &inner) const
{
    if (!border_ || whole == inner)
        return;
    // A sunken border: dark grey and black above and left, light grey and white below and right;
    // the outer band of each side is half the border (the first design pixel of two).
    const int outer = DeviceWidth(kSunkenBorder, devicePixelRatioF()) / 2;
    const int w = whole.width();
    const int h = whole.height();
    painter.fillRect(QRect(0, 0, w - outer, outer), QColor(128, 128, 128));
    painter.fillRect(QRect(0, 0, outer, h - outer), QColor(128, 128, 128));
    painter.fillRect(QRect(outer, outer, inner.right() + 1 - outer, inner.top() - outer), Qt::black);
    painter.fillRect(QRect(outer, outer, inner.left() - outer, inner.bottom() + 1 - outer), Qt::black);
    painter.fillRect(QRect(outer, inner.bottom() + 1, w - 2 * outer, h - outer - inner.bottom() - 1),
                     QColor(212, 208, 200));
    painter.fillRect(QRect(inner.right() + 1, outer, w - outer - inner.right() - 1, h - 2 * outer),
                     QColor(212, 208, 200));
    painter.fillRect(QRect(0, h - outer, w, outer), Qt::white);
    painter.fillRect(QRect(w - outer, 0, outer, h), Qt::white);
}

void Canvas::emitMouse(QMouseEvent *event, int kind)
{
    // Widget coordinates are in device-independent pixels, which are the design pixels whatever
    // scale factor Qt applies to the whole interface.
    const QPointF inner = event->position() - QPointF(BorderWidth(), BorderWidth());
    const QPointF p = FromPixel(QPointF(std::floor(inner.x()), std::floor(inner.y())));
    const int shift = ShiftCode(event->modifiers());
    switch (kind) {
    case 0:
        emit MouseDown(ButtonCode(event->button()), shift, p.x(), p.y());
        break;
    case 1:
        emit MouseMove(ButtonsCode(event->buttons()), shift, p.x(), p.y());
        break;
    default:
        emit MouseUp(ButtonCode(event->button()), shift, p.x(), p.y());
        break;
    }
}

void Canvas::mousePressEvent(QMouseEvent *event)
{
    pressedButtons_ |= ButtonCode(event->button());
    emitMouse(event, 0);
    event->accept();
}

void Canvas::mouseMoveEvent(QMouseEvent *event)
{
    emitMouse(event, 1);
    event->accept();
}

void Canvas::mouseReleaseEvent(QMouseEvent *event)
{
    const int code = ButtonCode(event->button());
    const bool wasPressed = pressedButtons_ & code;
    pressedButtons_ &= ~code;
    emitMouse(event, 2);
    if (wasPressed && code == LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
    event->accept();
}

} // namespace ui
