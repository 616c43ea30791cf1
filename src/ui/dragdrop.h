// Dragging a control (a label) onto a target inside the program: the user presses the left button
// on the control, moves, and releases. While the pointer passes over a target's inner area the
// target receives DragOver with the dragged control's name and index and the position in its own
// scale; on the release it receives DragDrop there. The control itself does not move: the target's
// handler decides where it goes. The platform's drag and drop is not used.
#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>

class QWidget;

namespace ui {

// The dragged control as a target sees it.
struct DragSourceInfo {
    QString name;    // the control's Name (its objectName)
    int index = -1;  // its index in its control array, -1 outside an array
    QWidget *control = nullptr;
};

// The state argument of DragOver.
enum DragOverState { DragEnter = 0, DragLeave = 1, DragOverMove = 2 };

class DropTarget : public QObject {
    Q_OBJECT
public:
    // The drop target of a widget, or null when the widget takes no drops.
    static DropTarget *Of(const QWidget *widget);

    QWidget *Widget() const { return widget_; }
    // A point in the widget's pixels as a position in the target's scale (a canvas's own scale,
    // inside its border; pixels for any other widget). False outside the inner area.
    bool ToScale(QPointF widgetPoint, QPointF &position) const;

signals:
    // state: DragEnter when the pointer comes over the inner area, DragOverMove while it moves
    // there, DragLeave when it leaves it (x, y are then the last position inside).
    void DragOver(const ui::DragSourceInfo &source, double x, double y, int state);
    void DragDrop(const ui::DragSourceInfo &source, double x, double y);

private:
    explicit DropTarget(QWidget *widget);
    friend DropTarget *AcceptDrops(QWidget *widget);
    QWidget *widget_;
};

// Makes a widget a drop target (once) and returns its target.
DropTarget *AcceptDrops(QWidget *widget);

// The automatic drag mode of a control: a left press on it starts a drag, a grey outline of the
// control follows the pointer, and the release drops it on the target under the pointer, if any.
// Escape, or the control being hidden, ends the drag without a drop.
class DragSource : public QObject {
    Q_OBJECT
public:
    const DragSourceInfo &Info() const { return info_; }
    bool Dragging() const { return dragging_; }
    // The outline that follows the pointer while dragging (null before the first drag).
    QWidget *Outline() const { return outline_; }
    // Ends a drag without a drop.
    void Cancel();

signals:
    void DragEnded(bool dropped);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DragSource(QWidget *control, int index);
    friend DragSource *SetDragAutomatic(QWidget *control, int index);

    void begin(QPointF controlPoint);
    void moveTo(QPointF controlPoint);
    void finish(QPointF controlPoint, bool drop);
    // The target under a point of the control's window, and the position in its scale.
    DropTarget *targetAt(QPoint windowPoint, QPointF &position) const;

    DragSourceInfo info_;
    QWidget *control_;
    QPointer<QWidget> outline_;
    bool dragging_ = false;
    QPointF grab_; // where the control was pressed, in its own pixels
    QPointer<DropTarget> over_;
    QPointF lastPosition_;
};

// Puts a control in the automatic drag mode (once; a second call updates its index) and returns
// its drag source.
DragSource *SetDragAutomatic(QWidget *control, int index = -1);

} // namespace ui
