#include "satellites/nearwindow.h"

#include "satellites/pictures.h"
#include "ui/controls.h"
#include "ui/surface.h"

namespace satellites {

NearWindow::NearWindow(QWidget *parent)
    : SatelliteWindow(QStringLiteral("Gravitation3"), parent, nearTimeStep, nearLaunchRadiusKm, 4, 0)
{
    controls.sceneSurface->SetPicture(
        NearEarthPicture(controls.sceneSurface->PictureSizeOf()));
    controls.sceneSurface->Cls();
    // The launch radius cannot be changed here.
    controls.changeRadiusButton->hide();
    ResetOrbit();
    DrawFigures();
}

void NearWindow::Paint()
{
    controls.sceneSurface->Refresh();
    ForgetFigures();
    ResetOrbit();
    DrawFigures();
}

void NearWindow::StepDrawn() { TracePoint(orbit_.ScreenX(scene_), orbit_.ScreenY(scene_)); }

} // namespace satellites
