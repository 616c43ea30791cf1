// Cutting a segment to a rectangle, for figures sent far off by an unbounded value. Plain C++, no
// Qt: the models use it as the surfaces and sprites do.
#pragma once

namespace num {

// The part of the segment (x1, y1)-(x2, y2) inside the rectangle [left, right] x [top, bottom]
// (Liang-Barsky); false when none of it is, or when an end is not finite.
bool ClipSegment(double &x1, double &y1, double &x2, double &y2, double left, double top, double right,
                 double bottom);

} // namespace num
