#include "gases/pistonwindow.h"

#include <algorithm>

#include "gases/temperaturecontrol.h"
#include "ui/controls.h"
#include "ui/label.h"
#include "ui/sprites.h"
#include "ui/surface.h"
#include "ui/timer.h"

namespace gases {
namespace {
constexpr ui::Color kWhite = ui::RGB(255, 255, 255);
constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kBlack = ui::RGB(0, 0, 0);
constexpr ui::Color kScrollBarGrey = ui::RGB(212, 208, 200); // the window's background
constexpr int kOuterWidth = 864;                             // px, the cylinder's surface with its border
constexpr int kOuterHeight = 380;                            // px
constexpr int kBorder = 2 * ui::Canvas::kSunkenBorder;
} // namespace

PistonWindow::PistonWindow(QWidget *parent, RandomSource random)
    : shell::SimulationWindow(QStringLiteral("piston"), parent),
      cylinder_((kOuterWidth - kBorder) * ui::Canvas::kLayoutUnitsPerPixel, WindowRandom(std::move(random)))
{
    buildControls();
    AddQuitMenu();
    OfferData([this] { return PistonTable(record_); });

    // Load (the generator was reseeded as the model was made): the piston at 6000, at rest, the
    // molecules spread between the fixed wall and the piston at 50 °C.
    cylinder_.Load(controls.temperatureScroll->Value(), controls.temperatureScroll->Min());
    controls.temperatureLabel->SetCaption(Caption(LoadCaption(cylinder_.temperature())));

    connect(controls.temperatureScroll, &ui::ScrollBar::Change, this,
            &PistonWindow::onTemperatureScrollChanged);
    connect(controls.tickTimer, &ui::Timer::Tick, this, &PistonWindow::onTickTimer);
}

void PistonWindow::buildControls()
{
    Client()->SetBackColor(kScrollBarGrey);
    controls.topRuleLine = Client()->AddLine(QStringLiteral("Line1"));
    controls.topRuleLine->Move(0, 12, 1024, 12);

    controls.cylinderSurface = new ui::Surface(Client(), kOuterWidth, kOuterHeight);
    controls.cylinderSurface->setObjectName(QStringLiteral("cadrepiston"));
    controls.cylinderSurface->setAccessibleName(QString::fromUtf8("Le cylindre et son piston"));
    controls.cylinderSurface->move((1024 - kOuterWidth) / 2, 40);
    controls.cylinderSurface->SetScaleMode(1);
    controls.cylinderSurface->SetBackColor(kWhite);
    controls.cylinderSurface->Cls();
    // The drawing is the cylinder as the last tick left it: a hidden window keeps only the
    // molecules' and the piston's places, and draws them again when it is shown.
    controls.cylinderSurface->SetRedraw([this] {
        if (cylinderDrawn_)
            DrawCylinder();
    });

    controls.temperatureScroll = MakeTemperatureScroll(controls.cylinderSurface);
    controls.temperatureScroll->setGeometry(10, 72, 18, 290);
    controls.temperatureLabel = MakeTemperatureCaption(controls.cylinderSurface);
    controls.temperatureLabel->SetTransparent();
    controls.temperatureLabel->Move(120, 120);

    controls.tickTimer = new ui::Timer(this, QStringLiteral("Timer1"), 50, true);
}

void PistonWindow::placeRule()
{
    controls.topRuleLine->Move(0, 12, std::max(Client()->width(), 1024), 12);
}

void PistonWindow::onTemperatureScrollChanged()
{
    cylinder_.SetTemperature(controls.temperatureScroll->Value(), controls.temperatureScroll->Min());
    controls.temperatureLabel->SetCaption(Caption(ScrollCaption(cylinder_.temperature())));
}

void PistonWindow::DrawMolecules(ui::Color fill, ui::Color outline)
{
    controls.cylinderSurface->FillColor = fill;
    controls.cylinderSurface->ForeColor = outline;
    for (int i = 0; i <= Cylinder::nommol; ++i)
        controls.cylinderSurface->Circle(cylinder_.DrawnX(i), cylinder_.molY[i], Cylinder::rayon);
}

void PistonWindow::DrawPiston(ui::Color colour)
{
    controls.cylinderSurface->DrawWidth = 8;
    controls.cylinderSurface->ForeColor = colour;
    controls.cylinderSurface->Line(cylinder_.xp, Cylinder::yo + Cylinder::pistonInset, cylinder_.xp,
                                   Cylinder::yp - Cylinder::pistonInset);
}

void PistonWindow::onTickTimer()
{
    // The molecules are painted over in white with the pen left from the last tick (8 pixels, 1 at
    // the first tick), a ring a little wider than each of them, and the piston too; then everything
    // moves, and the molecules, the walls and the piston are drawn at their new places.
    controls.cylinderSurface->FillStyle = ui::Surface::FillSolid;
    DrawMolecules(kWhite, kWhite);
    DrawPiston(kWhite);
    if (record_.Empty())
        RecordPiston(record_, cylinder_); // the piston as the run starts
    cylinder_.Step();
    RecordPiston(record_, cylinder_);
    DrawCylinder();
}

void PistonWindow::DrawCylinder()
{
    controls.cylinderSurface->FillStyle = ui::Surface::FillSolid;
    controls.cylinderSurface->DrawWidth = 1;
    DrawMolecules(kRed, kBlack);

    const double right = 0.9 * controls.cylinderSurface->ScaleWidth();
    controls.cylinderSurface->DrawWidth = 3;
    controls.cylinderSurface->ForeColor = kBlack;
    controls.cylinderSurface->Line(cylinder_.xo(), Cylinder::yo, right, Cylinder::yo);
    controls.cylinderSurface->Line(cylinder_.xo(), Cylinder::yp, right, Cylinder::yp);
    controls.cylinderSurface->Line(cylinder_.xo(), Cylinder::yo, cylinder_.xo(), Cylinder::yp);
    DrawPiston(kBlack);
    cylinderDrawn_ = true;
}

} // namespace gases
