/*
 * A text label whose position and size are set and read in the scale of the Canvas it sits on, or
 * in pixels on any other parent, with its own colours, font, optional thin border and mouse
 * signals. The colour setters all end in updatePalette, and the setters that change the text's
 * extent resize the label when auto size is on. Press and release together decide whether Click is
 * emitted.
 */
#include "ui/label.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/canvas.h"
#include "ui/devicepixels.h"
#include "ui/diagnostics.h"
#include "ui/mousecodes.h"

namespace ui {

// Mouse tracking is on so that MouseMove is emitted even with no button held; updatePalette runs
// before the caption is set, so the first text is already drawn in the label's colours.
Label::Label(QWidget *parent, const QString &name, const QString &caption) : QLabel(parent)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setMouseTracking(true);
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    updatePalette();
    SetCaption(caption);
}

void Label::SetCaption(const QString &caption)
{
    // An unchanged caption returns early, so setting the same text again never resizes an
    // auto-sized label.
    if (caption == text())
        return;
    setText(caption);
    if (autoSize_)
        adjustSize();
}

void Label::SetAutoSize(bool on)
{
    autoSize_ = on;
    if (on)
        adjustSize();
}

void Label::SetAlignment(Alignment a)
{
    const Qt::Alignment h = a == RightJustify ? Qt::AlignRight
                            : a == Center     ? Qt::AlignHCenter
                                              : Qt::AlignLeft;
    // The vertical part follows word wrap: a wrapped label is laid out from its top, while a
    // single line is centred vertically.
    setAlignment(h | (wordWrap() ? Qt::AlignTop : Qt::AlignVCenter));
}

void Label::SetForeColor(Color c)
{
    if (c == foreColor_)
        return;
    foreColor_ = c;
    updatePalette();
}

void Label::SetBackColor(Color c)
{
    backColor_ = c;
    // Setting a back colour always makes the label opaque; only SetTransparent turns the fill off
    // again, and the colour is kept for a later fill.
    opaque_ = true;
    updatePalette();
}

void Label::SetTransparent()
{
    opaque_ = false;
    updatePalette();
}

void Label::SetBorder(bool single)
{
    // The thin border is painted here, in device pixels (paintEvent); it keeps one pixel of the
    // label on each side, as a plain frame would.
    border_ = single;
    setFrameStyle(QFrame::NoFrame);
    // One pixel of content margin on each side keeps the text clear of the border that paintEvent
    // draws over the outermost device pixels.
    setContentsMargins(single ? 1 : 0, single ? 1 : 0, single ? 1 : 0, single ? 1 : 0);
    update();
    if (autoSize_)
        adjustSize();
}

void Label::paintEvent(QPaintEvent *event)
{
    // A label that shows nothing but its colour (a mark moved at every tick) is only its
    // background, which Qt has filled already.
    const QString shown = text();
    const bool blank = std::all_of(shown.begin(), shown.end(), [](QChar c) { return c.isSpace(); });
    // QLabel's own painting runs only for visible text, a pixmap or a frame; a label of spaces
    // shows nothing but its background fill.
    if (!blank || !pixmap().isNull() || frameShape() != QFrame::NoFrame)
        QLabel::paintEvent(event);
    if (!border_)
        return;
    // On the widget's outermost device pixels, all four sides, a whole number of device pixels
    // wide as every thin line.
    QPainter painter(this);
    const DevicePixels device(painter);
    PaintDeviceFrame(painter, device.Widget(width(), height()), Canvas::DeviceWidth(1, device.Scale()),
                     ToQColor(foreColor_));
}

void Label::SetFontSpec(double points, bool bold, bool underline, const QString &family)
{
    QFont f = font();
    if (!family.isEmpty())
        f.setFamily(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    setFont(f);
    if (autoSize_)
        adjustSize();
}

void Label::updatePalette()
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ToQColor(foreColor_));
    p.setColor(QPalette::Window, ToQColor(backColor_));
    setPalette(p);
    // Auto fill follows opaque_, so a transparent label shows its container through its background
    // while its text colour still applies.
    setAutoFillBackground(opaque_);
}

Canvas *Label::container() const
{
    return qobject_cast<Canvas *>(parentWidget());
}

void Label::Move(double left, double top)
{
    diagnostics::CheckFinite("Label::Move", {left, top});
    if (Canvas *c = container()) {
        // The border width is added after converting from the canvas scale, and Left and Top
        // subtract it back. Without a canvas, positions round to the nearest pixel: 2.6 gives 3.
        const QPoint p = c->PixelOf(left, top) + QPoint(c->BorderWidth(), c->BorderWidth());
        move(p);
    } else {
        move(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)));
    }
}

void Label::Move(double left, double top, double width, double height)
{
    // Only the size is checked here; the closing Move call checks left and top.
    diagnostics::CheckFinite("Label::Move", {width, height});
    if (Canvas *c = container())
        resize(static_cast<int>(std::lround(c->ToPixelsX(width))),
               static_cast<int>(std::lround(c->ToPixelsY(height))));
    else
        resize(static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)));
    Move(left, top);
}

double Label::Left() const
{
    const Canvas *c = container();
    return c ? c->FromPixel(QPointF(x() - c->BorderWidth(), 0)).x() : x();
}

double Label::Top() const
{
    const Canvas *c = container();
    return c ? c->FromPixel(QPointF(0, y() - c->BorderWidth())).y() : y();
}

double Label::Width() const
{
    const Canvas *c = container();
    // Width and Height convert the pixel size back to the canvas scale, so a width set in scale
    // units reads back as that width up to pixel rounding.
    return c ? c->FromPixelsX(width()) : width();
}

double Label::Height() const
{
    const Canvas *c = container();
    return c ? c->FromPixelsY(height()) : height();
}

void Label::mousePressEvent(QMouseEvent *event)
{
    // pressed_ records only a left press; a press of any other button clears it.
    pressed_ = event->button() == Qt::LeftButton;
    emit MouseDown(ButtonCode(event->button()), ShiftCode(event->modifiers()), event->position().x(),
                   event->position().y());
    event->accept();
}

void Label::mouseMoveEvent(QMouseEvent *event)
{
    emit MouseMove(ButtonsCode(event->buttons()), ShiftCode(event->modifiers()), event->position().x(),
                   event->position().y());
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    emit MouseUp(ButtonCode(event->button()), ShiftCode(event->modifiers()), event->position().x(),
                 event->position().y());
    // Click needs a left press on the label and a left release inside its rectangle. A press
    // dragged off the label and released outside emits MouseUp but no Click, and every release
    // clears pressed_.
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit Click();
}

} // namespace ui
