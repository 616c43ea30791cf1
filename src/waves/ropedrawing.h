// Drawings shared by the rope windows: the grid of 0.25 m squares with its double arrow, and the
// oscilloscope screen's grid.
#pragma once

#include <QImage>
#include "ui/surface.h"

namespace ui {
class Surface;
}

namespace waves {

// Light grey lines every W/22 in both directions (0.25 m along the rope) and a double arrow 0.25 m
// long at the top left, for a surface W x H units in its own scale; the pen is black afterwards.
void DrawRopeGrid(ui::Surface &surface, double W, double H);

// The oscilloscope screen's background: 10 x 5 divisions over width x height pixels.
QImage ScopeGridPicture(const ui::PictureSize &size);

} // namespace waves
