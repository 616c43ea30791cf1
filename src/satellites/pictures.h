// The pictures of the satellite windows and of their chooser.
#pragma once

#include <QImage>

namespace satellites {

// Near the Earth: a large Earth (radius a quarter of the width) centred on a black sky.
QImage NearEarthPicture(int width, int height);
// Far from the Earth: a small Earth (radius a fortieth of the width) centred in a starry sky.
QImage FarEarthPicture(int width, int height);
// The chooser's picture: a cannon on a very high mountain firing ever faster, until its ball no
// longer falls back and circles the Earth.
QImage CannonPicture(int width, int height);

} // namespace satellites
