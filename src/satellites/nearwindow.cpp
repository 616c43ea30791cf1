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
    // A repaint puts the body back at the launch point: the flights of one launch are numbered.
    flight_ = FlightRecord(FlightRecord::Flights::numbered);
    ResetOrbit();
    DrawFigures();
}

void NearWindow::Paint()
{
    controls.sceneSurface->Refresh();
    ForgetFigures();
    ResetOrbit();
    // The launch has not changed: what was recorded stays, and the motion from the launch point
    // is the next flight of the same table.
    flight_.AgainFromLaunchPoint();
    DrawFigures();
}

void NearWindow::onClearTriggered()
{
    Paint();
    flight_.BackAtLaunchPoint();
}

void NearWindow::StepDrawn() { TracePoint(orbit_.ScreenX(scene_), orbit_.ScreenY(scene_)); }

} // namespace satellites
