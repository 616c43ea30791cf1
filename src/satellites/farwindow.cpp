#include "satellites/farwindow.h"

#include "satellites/pictures.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/sprites.h"
#include "ui/surface.h"

namespace satellites {
namespace {

ui::CheckBox *ColouredCheck(QWidget *parent, const char *name, const char *caption, ui::Color colour, int top)
{
    auto *check = new ui::CheckBox(parent, QString::fromUtf8(name), QString::fromUtf8(caption));
    QFont font = check->font();
    font.setPointSizeF(9.75);
    font.setBold(true);
    check->setFont(font);
    QPalette palette = check->palette();
    palette.setColor(QPalette::WindowText, ui::ToQColor(colour));
    check->setPalette(palette);
    check->setGeometry(SatelliteWindow::kColumnLeft, top, 220, 20);
    return check;
}

} // namespace

Gravitation2::Gravitation2(QWidget *parent)
    : SatelliteWindow(QStringLiteral("Gravitation2"), parent, farTimeStep, farLaunchRadiusKm, 40, 3)
{
    Picture1->SetPicture(FarEarthPicture(Picture1->InnerWidth(), Picture1->InnerHeight()));
    Picture1->Cls();

    Check4 = ColouredCheck(Client(), "Check4", " Trajectoire", ui::colors::Black, ExtraRowTop(0));
    QFont underlined = Check4->font();
    underlined.setUnderline(true);
    Check4->setFont(underlined);
    Check4->setChecked(true);
    Check3 = ColouredCheck(Client(), "Check3", " Vecteur vitesse", ui::RGB(255, 0, 255), ExtraRowTop(1));
    Check2 = ColouredCheck(Client(), "Check2", " Vecteur force", ui::RGB(0, 192, 0), ExtraRowTop(2));
    connect(Check4, &ui::CheckBox::Click, this, &Gravitation2::Check4_Click);
    connect(Check3, &ui::CheckBox::Click, this, &Gravitation2::Check3_Click);
    connect(Check2, &ui::CheckBox::Click, this, &Gravitation2::Check2_Click);
    // The check boxes follow the gravitation switch in the Tab order.
    setTabOrder(Check1, Check4);
    setTabOrder(Check4, Check3);
    setTabOrder(Check3, Check2);

    LineTerre = Picture1->AddLine(QStringLiteral("LineTerre"));
    LineTerre->SetBorderColor(ui::RGB(255, 255, 0));
    LineTerre->SetBorderWidth(2);
    LineTerre->SetVisible(true);

    // Load: the trace shown, no arrows; the body is drawn by the first repaint.
    showTrace_ = true;
    ResetOrbit();
}

void Gravitation2::ResetOrbit()
{
    SatelliteWindow::ResetOrbit();
    moveMark();
}

void Gravitation2::moveMark()
{
    const Segment mark = orbit_.Mark(scene_);
    LineTerre->Move(mark.x1, mark.y1, mark.x2, mark.y2);
}

void Gravitation2::Paint()
{
    Picture1->Cls();
    ForgetFigures();
    DrawFigures();
}

void Gravitation2::Effac_Click()
{
    Picture1->Cls();
    ForgetFigures();
    ResetOrbit();
    DrawFigures();
}

void Gravitation2::StepDrawn()
{
    if (showTrace_)
        TracePoint(scene_.ScreenX(orbit_.previousX), scene_.ScreenY(orbit_.previousY));
    orbit_.TurnEarth();
    moveMark();
}

void Gravitation2::Check4_Click() { showTrace_ = Check4->Value() == 1; }

void Gravitation2::Check3_Click()
{
    // Shows or removes the arrow at the body; never twice the same way.
    showSpeedVector_ = Check3->Value() == 1;
    if (showSpeedVector_ != SpeedArrowDrawn())
        ToggleSpeedArrow();
}

void Gravitation2::Check2_Click()
{
    showForceVector_ = Check2->Value() == 1;
    if (showForceVector_ != ForceArrowDrawn())
        ToggleForceArrow();
}

} // namespace satellites
