/*
 * Lets a control be dragged onto widgets that take drops. AcceptDrops gives a widget a DropTarget
 * child, and SetDragAutomatic gives a control a DragSource that filters its mouse events. A left
 * press begins the drag with an outline, a closed-hand cursor and an application-wide filter. Each
 * move signals Enter, Over or Leave to the target under the pointer, and the release drops on it
 * and reports DragEnded. Escape, leaving the application, or hiding or disabling the control
 * cancels the drag.
 */
#include "ui/dragdrop.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <cmath>

#include "ui/canvas.h"

namespace ui {
namespace {

// The outline of the dragged control: a dotted frame, black on white so that it shows on any
// background, which lets the pointer through.
class DragOutline : public QWidget {
public:
    explicit DragOutline(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("DragOutline"));
        // The outline lets the pointer through, so childAt in targetAt finds the widget beneath
        // it, not the outline.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // A one-pixel pen draws a rect one pixel wider and taller than given, so the box shrinks
        // by one to keep all four sides inside the widget.
        const QRect box = rect().adjusted(0, 0, -1, -1);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(box);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(box);
    }
};

} // namespace

DropTarget::DropTarget(QWidget *widget) : QObject(widget), widget_(widget)
{
    setObjectName(QStringLiteral("DropTarget"));
}

DropTarget *DropTarget::Of(const QWidget *widget)
{
    // Only direct children count, so a target attached to a child widget is not taken for this
    // widget's; null gives null.
    return widget ? widget->findChild<DropTarget *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// On a Canvas the border is taken off and the point floored to an inner pixel (border 2, point
// (5.7, 3.2) gives pixel (3, 1)), then turned into the canvas's units by FromPixel; elsewhere the
// floored widget pixel is the position. Outside, false is returned and position is left unchanged.
bool DropTarget::ToScale(QPointF widgetPoint, QPointF &position) const
{
    if (const auto *canvas = qobject_cast<const Canvas *>(widget_)) {
        const QPointF inner = widgetPoint - QPointF(canvas->BorderWidth(), canvas->BorderWidth());
        const QPointF pixel(std::floor(inner.x()), std::floor(inner.y()));
        if (pixel.x() < 0 || pixel.y() < 0 || pixel.x() >= canvas->InnerWidth() || pixel.y() >= canvas->InnerHeight())
            return false;
        position = canvas->FromPixel(pixel);
        return true;
    }
    const QPointF pixel(std::floor(widgetPoint.x()), std::floor(widgetPoint.y()));
    if (!widget_->rect().contains(pixel.toPoint()))
        return false;
    position = pixel;
    return true;
}

DropTarget *AcceptDrops(QWidget *widget)
{
    if (DropTarget *existing = DropTarget::Of(widget))
        return existing;
    return new DropTarget(widget);
}

DragSource::DragSource(QWidget *control, int index) : QObject(control), control_(control)
{
    setObjectName(QStringLiteral("DragSource"));
    info_.name = control->objectName();
    info_.index = index;
    info_.control = control;
    control->installEventFilter(this);
}

// Calling it again reuses the control's source, only refreshing its index and the name read now.
DragSource *SetDragAutomatic(QWidget *control, int index)
{
    auto *source = control->findChild<DragSource *>(QString(), Qt::FindDirectChildrenOnly);
    if (!source)
        source = new DragSource(control, index);
    source->info_.index = index;
    source->info_.name = control->objectName();
    return source;
}

DropTarget *DragSource::targetAt(QPoint windowPoint, QPointF &position) const
{
    QWidget *window = control_->window();
    if (!window->rect().contains(windowPoint))
        return nullptr;
    // The deepest widget under the pointer (the outline lets it through), then up to the first
    // one that takes drops: a drop over a control lying on a target goes to that target.
    QWidget *w = window->childAt(windowPoint);
    if (!w)
        w = window;
    for (; w; w = w->parentWidget()) {
        // The first widget with a target decides: if its ToScale refuses the point, as on a canvas
        // border, nothing further up is tried.
        if (DropTarget *target = DropTarget::Of(w))
            return target->ToScale(w->mapFrom(window, QPointF(windowPoint)), position) ? target : nullptr;
        if (w == window)
            break;
    }
    return nullptr;
}

void DragSource::begin(QPointF controlPoint)
{
    dragging_ = true;
    grab_ = controlPoint;
    over_ = nullptr;
    QWidget *window = control_->window();
    // One outline per window: a control now in another window gets a new one there.
    if (!outline_ || outline_->parentWidget() != window)
        outline_ = new DragOutline(window);
    outline_->resize(control_->size());
    outline_->move((control_->mapTo(window, QPointF(0, 0))).toPoint());
    outline_->raise();
    outline_->show();
    QApplication::setOverrideCursor(Qt::ClosedHandCursor);
    qApp->installEventFilter(this);
}

void DragSource::moveTo(QPointF controlPoint)
{
    QWidget *window = control_->window();
    const QPointF windowPoint = control_->mapTo(window, controlPoint);
    if (outline_)
        outline_->move((windowPoint - grab_).toPoint());
    QPointF position;
    DropTarget *target = targetAt(QPoint(static_cast<int>(std::floor(windowPoint.x())),
                                         static_cast<int>(std::floor(windowPoint.y()))),
                                  position);
    // A target left behind gets Leave at the last position it was told, before the new one gets
    // Enter; staying over the same target gives Over.
    if (over_ && over_ != target)
        emit over_->DragOver(info_, lastPosition_.x(), lastPosition_.y(), DragLeave);
    const bool entering = target && over_ != target;
    over_ = target;
    // over_ is null off any target, so coming back to the same target later sends Enter again.
    if (!target)
        return;
    lastPosition_ = position;
    emit target->DragOver(info_, position.x(), position.y(), entering ? DragEnter : DragOverMove);
}

void DragSource::finish(QPointF controlPoint, bool drop)
{
    if (!dragging_)
        return;
    dragging_ = false;
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    if (outline_)
        outline_->hide();
    // A QPointer reads null if a Leave handler deletes the target, so no drop is sent to it.
    QPointer<DropTarget> target;
    QPointF position;
    if (drop) {
        QWidget *window = control_->window();
        const QPointF windowPoint = control_->mapTo(window, controlPoint);
        target = targetAt(QPoint(static_cast<int>(std::floor(windowPoint.x())),
                                 static_cast<int>(std::floor(windowPoint.y()))),
                          position);
    }
    if (over_ && over_ != target)
        emit over_->DragOver(info_, lastPosition_.x(), lastPosition_.y(), DragLeave);
    over_ = nullptr;
    if (target)
        emit target->DragDrop(info_, position.x(), position.y());
    // True only when a target received the drop; a cancel or a release outside any target gives
    // false.
    emit DragEnded(target != nullptr);
}

void DragSource::Cancel() { finish({}, false); }

bool DragSource::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == control_) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton && !dragging_ && control_->isEnabled())
                begin(mouse->position());
            return true; // a control in the automatic drag mode gets no mouse events of its own
        }
        case QEvent::MouseMove: {
            if (dragging_)
                moveTo(static_cast<QMouseEvent *>(event)->position());
            // Moves reach the control itself when no drag runs.
            return dragging_;
        }
        case QEvent::MouseButtonRelease: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (dragging_ && mouse->button() == Qt::LeftButton)
                finish(mouse->position(), true);
            return true;
        }
        case QEvent::Hide:
        case QEvent::HideToParent:
        case QEvent::EnabledChange:
            if (dragging_)
                Cancel();
            return false;
        default:
            return false;
        }
    }
    if (!dragging_)
        return false;
    // While dragging: Escape ends the drag; a release anywhere else (the grab was lost) too.
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            Cancel();
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        // A release sent to a window object is skipped, as Qt passes it on to the widget; a
        // release reaching another widget means the control lost the grab.
        if (watched->isWidgetType())
            Cancel();
        return false;
    case QEvent::ApplicationDeactivate:
        Cancel();
        return false;
    default:
        return false;
    }
}

} // namespace ui
