#include "gases/piston.h"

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
constexpr int kOuterWidth = 864;                             // px, cadrepiston with its border
constexpr int kOuterHeight = 380;                            // px
constexpr int kBorder = 2 * ui::Canvas::kSunkenBorder;
} // namespace

piston::piston(QWidget *parent, RandomSource random)
    : shell::SimulationWindow(QStringLiteral("piston"), parent),
      cylinder_((kOuterWidth - kBorder) * ui::Canvas::kLayoutUnitsPerPixel, WindowRandom(std::move(random)))
{
    buildControls();
    AddQuitMenu();

    // Load (the generator was reseeded as the model was made): the piston at 6000, at rest, the
    // molecules spread between the fixed wall and the piston at 50 °C.
    cylinder_.Load(temperatu->Value(), temperatu->Min());
    temp->SetCaption(Caption(LoadCaption(cylinder_.temperature())));

    connect(temperatu, &ui::ScrollBar::Change, this, &piston::temperatu_Change);
    connect(Timer1, &ui::Timer::Tick, this, &piston::Timer1_Timer);
}

void piston::buildControls()
{
    Client()->SetBackColor(kScrollBarGrey);
    Line1 = Client()->AddLine(QStringLiteral("Line1"));
    Line1->Move(0, 12, 1024, 12);

    cadrepiston = new ui::Surface(Client(), kOuterWidth, kOuterHeight);
    cadrepiston->setObjectName(QStringLiteral("cadrepiston"));
    cadrepiston->setAccessibleName(QString::fromUtf8("Le cylindre et son piston"));
    cadrepiston->move((1024 - kOuterWidth) / 2, 40);
    cadrepiston->SetScaleMode(1);
    cadrepiston->SetBackColor(kWhite);
    cadrepiston->Cls();

    temperatu = MakeTemperatureScroll(cadrepiston);
    temperatu->setGeometry(10, 72, 18, 290);
    temp = MakeTemperatureCaption(cadrepiston);
    temp->SetTransparent();
    temp->Move(120, 120);

    Timer1 = new ui::Timer(this, QStringLiteral("Timer1"), 50, true);
}

void piston::placeRule()
{
    Line1->Move(0, 12, std::max(Client()->width(), 1024), 12);
}

void piston::temperatu_Change()
{
    cylinder_.SetTemperature(temperatu->Value(), temperatu->Min());
    temp->SetCaption(Caption(ScrollCaption(cylinder_.temperature())));
}

void piston::DrawMolecules(ui::Color fill, ui::Color outline)
{
    cadrepiston->FillColor = fill;
    cadrepiston->ForeColor = outline;
    for (int i = 0; i <= Cylinder::nommol; ++i)
        cadrepiston->Circle(cylinder_.DrawnX(i), cylinder_.molY[i], Cylinder::rayon);
}

void piston::DrawPiston(ui::Color colour)
{
    cadrepiston->DrawWidth = 8;
    cadrepiston->ForeColor = colour;
    cadrepiston->Line(cylinder_.xp, Cylinder::yo + Cylinder::pistonInset, cylinder_.xp,
                      Cylinder::yp - Cylinder::pistonInset);
}

void piston::Timer1_Timer()
{
    // The molecules are painted over in white with the pen left from the last tick (8 pixels, 1 at
    // the first tick), a ring a little wider than each of them, and the piston too; then everything
    // moves, and the molecules, the walls and the piston are drawn at their new places.
    cadrepiston->FillStyle = ui::Surface::FillSolid;
    DrawMolecules(kWhite, kWhite);
    DrawPiston(kWhite);
    cylinder_.Step();
    cadrepiston->DrawWidth = 1;
    DrawMolecules(kRed, kBlack);

    const double right = 0.9 * cadrepiston->ScaleWidth();
    cadrepiston->DrawWidth = 3;
    cadrepiston->ForeColor = kBlack;
    cadrepiston->Line(cylinder_.xo(), Cylinder::yo, right, Cylinder::yo);
    cadrepiston->Line(cylinder_.xo(), Cylinder::yp, right, Cylinder::yp);
    cadrepiston->Line(cylinder_.xo(), Cylinder::yo, cylinder_.xo(), Cylinder::yp);
    DrawPiston(kBlack);
}

} // namespace gases
