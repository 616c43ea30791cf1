#include "ui/graduatedaxes.h"

#include "ui/label.h"
#include "ui/surface.h"

namespace ui {
namespace {

QRect Box(const Label *label) { return label->geometry().adjusted(-1, -1, 1, 1); }

// Large or odd ranges write long graduations that would run into each other: only every second,
// fourth... label is kept, the first smallest step that leaves the kept ones (and the axis title)
// clear of each other. The ticks are drawn whatever is kept.
void ThinOut(ControlArray<Label> &labels, int count, const Label *title)
{
    for (int step = 1; step <= count; step *= 2) {
        bool clear = true;
        QRect previous;
        for (int i = 0; i <= count && clear; i += step) {
            if (!labels.Contains(i))
                continue;
            const QRect box = Box(labels[i]);
            clear = (previous.isNull() || !box.intersects(previous)) &&
                    !(title && title->isVisible() && box.intersects(Box(title)));
            previous = box;
        }
        if (clear || step * 2 > count) {
            for (int i = 0; i <= count; ++i)
                if (labels.Contains(i))
                    labels[i]->setVisible(i % step == 0);
            return;
        }
    }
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
