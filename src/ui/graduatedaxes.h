// The graduated axes of the plots against a volume or a time: a left margin, ten graduations over
// 10/11 of the usable width, arrow heads of 10 x 5 pixels, ticks of +/-5 pixels and a light grey
// grid. Each plot gives its own vertical graduations and label placement.
#pragma once

#include <QString>
#include <functional>

#include "ui/controls.h"

namespace ui {

class Label;
class Surface;

struct GraduatedAxes {
    double L = 0;               // left margin, px
    double H = 0;               // plot height, px: the horizontal axis lies at y = H
    int yCount = 10;            // vertical graduations 0..yCount
    double yDivisions = 11;     // y_i = H - i * H / yDivisions
    double yLabelCentre = 0;    // horizontal centre of the vertical graduation labels, px
    double xTitleRise = 1.0;    // the horizontal title's top is S - xTitleRise * its height
    double yTitleTop = 0;       // top of the vertical title, px

    std::function<QString(int)> xText; // text of volume/time graduation i (0..10)
    std::function<QString(int)> yText; // text of vertical graduation i (0..yCount)

    double X(int i, double W) const { return L + i * (W - L) / 11; }
    double Y(int i) const { return H - i * H / yDivisions; }
};

// Clears the surface and draws the axes, graduation labels, titles, ticks and grid. Leaves the pen
// at width 1.
void DrawGraduatedAxes(Surface &surface, const GraduatedAxes &axes, ControlArray<Label> &xLabels,
                       ControlArray<Label> &yLabels, Label *xTitle, Label *yTitle);

} // namespace ui
