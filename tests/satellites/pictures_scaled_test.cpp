// The satellite windows' pictures on a projector (run with QT_SCALE_FACTOR=1.40625, the factor of a
// 1920 x 1080 screen): painted at the device resolution, pixel for pixel, so that a star is a block
// of its own colour on a pure black sky, never the blur of a small picture smoothed up.
#include <QTest>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "satellites/chooserwindow.h"
#include "satellites/farwindow.h"
#include "satellites/nearwindow.h"
#include "ui/dialogs.h"
#include "ui/surface.h"

using namespace satellites;

namespace {

// The sky's colours: black, or a star's grey with its bluer tinge (from 120 up).
bool SkyColour(QRgb c)
{
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    return (r == 0 && g == 0 && b == 0) || (r == g && r >= 120 && b == std::min(255, r + 30));
}

} // namespace

TEST(ScaledPictures, BackgroundsAreAtTheDeviceResolutionAndTheSkyStaysSharp)
{
    ui::ScriptedDialogs dialogs;
    QWidget opener;
    ChooserWindow chooser;
    FarWindow far;
    NearWindow near;
    far.Open(&opener);
    near.Open(&opener);
    for (const ui::Surface *surface :
         {chooser.controls.cannonSurface, far.controls.sceneSurface, near.controls.sceneSurface}) {
        ASSERT_GT(surface->DeviceScale(), 1.0);
        EXPECT_EQ(surface->Picture().size(), surface->Image().size()) << surface->objectName().toStdString();
    }
    // Far from the Earth: the sky away from the small Earth in the middle holds only black and stars.
    const QImage sky = far.controls.sceneSurface->Picture();
    const double scale = far.controls.sceneSurface->DeviceScale();
    const double reach = (far.controls.sceneSurface->InnerWidth() / 40.0 + 4) * scale; // the Earth and its edge
    int stars = 0, blurred = 0;
    for (int y = 0; y < sky.height(); ++y)
        for (int x = 0; x < sky.width(); ++x) {
            if (std::hypot(x - sky.width() / 2.0, y - sky.height() / 2.0) < reach)
                continue;
            const QRgb c = sky.pixel(x, y);
            stars += (c & 0xFFFFFF) != 0;
            blurred += !SkyColour(c);
        }
    EXPECT_GT(stars, 140);
    EXPECT_EQ(blurred, 0);
    far.hide();
    near.hide();
}
