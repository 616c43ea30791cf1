// Points and segments of the plots, kept to the neighbourhood of the surface. A percentage of a
// strong acid or base can reach a million percent, and a curve kept from an earlier burette volume
// can run far to the right: drawn as they are, such segments would be rasterised over millions of
// pixels that are never shown.
#pragma once

namespace ui {
class Surface;
}

namespace titration {

// A pen dot at (x, y) in the surface's pixels, left out when it lies wholly off the surface.
void PlotPoint(ui::Surface &surface, double x, double y);

// The segment from (x1, y1) to (x2, y2), cut a few pixels beyond the edges of the surface. A
// segment that lies near the surface is drawn exactly as Surface::Line draws it.
void PlotSegment(ui::Surface &surface, double x1, double y1, double x2, double y2);

} // namespace titration
