// The pictures of the satellite windows and of their chooser.
#pragma once

#include <QImage>
#include "ui/surface.h"

namespace satellites {

// Near the Earth: a large Earth (radius a quarter of the width) centred on a black sky.
QImage NearEarthPicture(const ui::PictureSize &size);
// Far from the Earth: a small Earth (radius a fortieth of the width) centred in a starry sky.
QImage FarEarthPicture(const ui::PictureSize &size);
// The chooser's picture: a cannon on a very high mountain firing ever faster, until its ball no
// longer falls back and circles the Earth.
QImage CannonPicture(const ui::PictureSize &size);

} // namespace satellites
