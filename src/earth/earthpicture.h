// The pieces of the gravitation windows' backgrounds: a starry sky and the Earth seen from space.
#pragma once

#include <QPointF>

class QPainter;

namespace earth {

// `count` stars, dim and bright, scattered over a sky of width x height pixels; the same sky at
// every start (the program's random sequence is left alone).
void DrawStars(QPainter &p, int width, int height, int count);

// The Earth as a disc of `radius` pixels around `centre`: oceans and a few continents.
void DrawEarth(QPainter &p, QPointF centre, double radius);

} // namespace earth
