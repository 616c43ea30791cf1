#include "ui/graduatedaxes.h"

#include <QFontMetrics>
#include <algorithm>

#include "ui/label.h"
#include "ui/surface.h"

namespace ui {
namespace {

// Where a label's text stands (a label may be wider than its text), with a pixel of room around.
QRect Box(const Label *label)
{
    const QRect g = label->geometry();
    const QFontMetrics metrics = label->fontMetrics();
    const int w = std::min(metrics.horizontalAdvance(label->text()), g.width());
    const int h = std::min(metrics.height(), g.height());
    const Qt::Alignment a = label->alignment();
    const int x = a & Qt::AlignRight ? g.right() + 1 - w : a & Qt::AlignHCenter ? g.left() + (g.width() - w) / 2 : g.left();
    const int y = a & Qt::AlignBottom ? g.bottom() + 1 - h : a & Qt::AlignVCenter ? g.top() + (g.height() - h) / 2 : g.top();
    return QRect(x, y, w, h).adjusted(-1, -1, 1, 1);
}

// Large or odd ranges write long graduations that would run into each other: only every second,
// fourth... label is kept, the first smallest step that leaves the kept ones clear of each other; a
// label that would cover the axis title is not drawn. The ticks are drawn whatever is kept.
void ThinOut(ControlArray<Label> &labels, int count, const Label *title)
{
    auto kept = [&](int i) {
        return labels.Contains(i) && !(title && title->isVisible() && Box(labels[i]).intersects(Box(title)));
    };
    int step = 1;
    for (; step * 2 <= count; step *= 2) {
        bool clear = true;
        QRect previous;
        for (int i = 0; i <= count && clear; i += step) {
            if (!kept(i))
                continue;
            const QRect box = Box(labels[i]);
            clear = previous.isNull() || !box.intersects(previous);
            previous = box;
        }
        if (clear)
            break;
    }
    for (int i = 0; i <= count; ++i)
        if (labels.Contains(i))
            labels[i]->setVisible(i % step == 0 && kept(i));
}

} // namespace

void DrawGraduatedAxes(Surface &surface, const GraduatedAxes &axes, ControlArray<Label> &xLabels,
                       ControlArray<Label> &yLabels, Label *xTitle, Label *yTitle)
{
    const double W = surface.ScaleWidth();
    const double S = surface.ScaleHeight();
    const double L = axes.L;
    const double H = axes.H;

    for (int i = 0; i <= 10; ++i) {
        if (!xLabels.Contains(i))
            continue;
        Label *label = xLabels[i];
        label->SetCaption(axes.xText(i));
        label->Move(axes.X(i, W) - label->Width() / 2, S - label->Height());
        label->setVisible(true);
    }
    for (int i = 0; i <= axes.yCount; ++i) {
        if (!yLabels.Contains(i))
            continue;
        Label *label = yLabels[i];
        label->SetCaption(axes.yText(i));
        label->Move(axes.yLabelCentre - label->Width() / 2, axes.Y(i) - label->Height() / 2);
        label->setVisible(true);
    }

    surface.Cls();
    surface.DrawWidth = 1;
    surface.ForeColor = colors::Black;
    surface.Line(L - 5, H, W, H);
    surface.Line(W, H, W - 10, H + 5);
    surface.Line(W, H, W - 10, H - 5);
    surface.Line(L, H + 5, L, 0);
    surface.Line(L, 0, L - 5, 10);
    surface.Line(L, 0, L + 5, 10);

    if (xTitle) {
        xTitle->Move(W - xTitle->Width(), S - axes.xTitleRise * xTitle->Height());
        xTitle->setVisible(true);
    }
    if (yTitle) {
        yTitle->Move(L + 10, axes.yTitleTop);
        yTitle->setVisible(true);
    }
    ThinOut(xLabels, 10, xTitle);
    ThinOut(yLabels, axes.yCount, yTitle);

    for (int i = 0; i <= 10; ++i)
        surface.Line(axes.X(i, W), H + 5, axes.X(i, W), H - 5);
    for (int i = 0; i <= axes.yCount; ++i)
        surface.Line(L - 5, axes.Y(i), L + 5, axes.Y(i));

    surface.ForeColor = RGB(200, 200, 200);
    for (int i = 1; i <= 10; ++i)
        surface.Line(axes.X(i, W), H, axes.X(i, W), 0);
    for (int i = 1; i <= axes.yCount; ++i)
        surface.Line(L, axes.Y(i), W, axes.Y(i));
    surface.ForeColor = colors::Black;
}

} // namespace ui
