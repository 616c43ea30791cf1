#include "satellites/nearwindow.h"

#include "satellites/pictures.h"
#include "ui/controls.h"
#include "ui/surface.h"

namespace satellites {

Gravitation3::Gravitation3(QWidget *parent)
    : SatelliteWindow(QStringLiteral("Gravitation3"), parent, nearTimeStep, nearLaunchRadiusKm, 4, 0)
{
    Picture1->SetPicture(NearEarthPicture(Picture1->InnerWidth(), Picture1->InnerHeight()));
    Picture1->Cls();
    // The launch radius cannot be changed here.
    choixrayon->hide();
    ResetOrbit();
    DrawFigures();
}

void Gravitation3::Paint()
{
    Picture1->Refresh();
    ForgetFigures();
    ResetOrbit();
    DrawFigures();
}

void Gravitation3::StepDrawn() { TracePoint(orbit_.ScreenX(scene_), orbit_.ScreenY(scene_)); }

} // namespace satellites
