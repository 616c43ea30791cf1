/*
 * Builds the far-from-Earth window on SatelliteWindow: the Earth picture, three coloured check
 * boxes for the trace and the two arrows, and the yellow line that marks the Earth's rotation.
 * After each drawn step, the point where the body was is traced, the Earth turns by one time step
 * and the mark follows it. Resetting the orbit puts the mark back at the top. A repaint clears the
 * drawing and redraws the figures where the body is; "Effacer" also resets the orbit and starts a
 * new flight table.
 */
#include "satellites/farwindow.h"

#include "satellites/pictures.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/sprites.h"
#include "ui/surface.h"

namespace satellites {
namespace {

// Bold 9.75-pt text, coloured through the palette's WindowText role, in a 220 x 20 box at the
// shared left column.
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

FarWindow::FarWindow(QWidget *parent)
    : SatelliteWindow(QStringLiteral("Gravitation2"), parent, farTimeStep, farLaunchRadiusKm, 40, 3)
{
    controls.sceneSurface->SetPicture(
        FarEarthPicture(controls.sceneSurface->PictureSizeOf()));
    controls.sceneSurface->Cls();

    // The box starts checked, matching showTrace_ = true below, so the trace is drawn from the
    // first step.
    controls.traceBox = ColouredCheck(Client(), "Check4", " Trajectoire", ui::colors::Black, ExtraRowTop(0));
    QFont underlined = controls.traceBox->font();
    underlined.setUnderline(true);
    controls.traceBox->setFont(underlined);
    controls.traceBox->setChecked(true);
    controls.speedVectorBox =
        ColouredCheck(Client(), "Check3", " Vecteur vitesse", ui::RGB(255, 0, 255), ExtraRowTop(1));
    controls.forceVectorBox =
        ColouredCheck(Client(), "Check2", " Vecteur force", ui::RGB(0, 192, 0), ExtraRowTop(2));
    connect(controls.traceBox, &ui::CheckBox::Click, this, &FarWindow::onTraceBoxClicked);
    connect(controls.speedVectorBox, &ui::CheckBox::Click, this, &FarWindow::onSpeedVectorBoxClicked);
    connect(controls.forceVectorBox, &ui::CheckBox::Click, this, &FarWindow::onForceVectorBoxClicked);
    // The check boxes follow the gravitation switch in the Tab order.
    setTabOrder(controls.gravitationBox, controls.traceBox);
    setTabOrder(controls.traceBox, controls.speedVectorBox);
    setTabOrder(controls.speedVectorBox, controls.forceVectorBox);

    controls.earthRotationMark = controls.sceneSurface->AddLine(QStringLiteral("LineTerre"));
    controls.earthRotationMark->SetBorderColor(ui::RGB(255, 255, 0));
    controls.earthRotationMark->SetBorderWidth(2);
    controls.earthRotationMark->SetVisible(true);

    // Load: the trace shown, no arrows; the body is drawn by the first repaint.
    showTrace_ = true;
    // Called in FarWindow's own constructor, this resolves to FarWindow::ResetOrbit, so the mark
    // is placed as well.
    ResetOrbit();
}

void FarWindow::ResetOrbit()
{
    SatelliteWindow::ResetOrbit();
    moveMark();
}

void FarWindow::moveMark()
{
    // After a reset earthRotation is pi/2, so the mark runs from the Earth's centre straight up,
    // one Earth radius long in pixels.
    const Segment mark = orbit_.Mark(scene_);
    controls.earthRotationMark->Move(mark.x1, mark.y1, mark.x2, mark.y2);
}

void FarWindow::Paint()
{
    controls.sceneSurface->Cls();
    ForgetFigures();
    DrawFigures();
}

void FarWindow::onClearTriggered()
{
    // The flight is marked back at the launch point before drawing, so the next step starts a new
    // table.
    controls.sceneSurface->Cls();
    ForgetFigures();
    ResetOrbit();
    flight_.BackAtLaunchPoint();
    DrawFigures();
}

void FarWindow::StepDrawn()
{
    if (showTrace_)
        TracePoint(scene_.ScreenX(orbit_.previousX), scene_.ScreenY(orbit_.previousY));
    // With a 500-s step the mark turns 500 × 0.0000727 = 0.03635 rad per tick, one turn in about
    // 173 ticks, close to 86400 s.
    orbit_.TurnEarth();
    moveMark();
}

void FarWindow::onTraceBoxClicked() { showTrace_ = controls.traceBox->Value() == 1; }

void FarWindow::onSpeedVectorBoxClicked()
{
    // Shows or removes the arrow at the body; never twice the same way.
    showSpeedVector_ = controls.speedVectorBox->Value() == 1;
    if (showSpeedVector_ != SpeedArrowDrawn())
        ToggleSpeedArrow();
}

void FarWindow::onForceVectorBoxClicked()
{
    showForceVector_ = controls.forceVectorBox->Value() == 1;
    // As for the velocity arrow: toggled only when the drawn state differs from the box.
    if (showForceVector_ != ForceArrowDrawn())
        ToggleForceArrow();
}

} // namespace satellites
