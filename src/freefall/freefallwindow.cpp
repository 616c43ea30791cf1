#include "freefall/freefallwindow.h"

#include <QAction>
#include <QMenuBar>
#include <cmath>

#include "earth/geometry.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/label.h"
#include "ui/surface.h"
#include "ui/text.h"
#include "ui/timer.h"

namespace freefall {
namespace {
constexpr ui::Color kWhite = ui::RGB(255, 255, 255);
constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kGreen = ui::RGB(0, 255, 0);
constexpr int kScrollMax = 5000;
} // namespace

satellitechutelibre1::satellitechutelibre1(QWidget *parent) : shell::SimulationWindow(QStringLiteral("satellitechutelibre1"), parent)
{
    buildControls();

    AddQuitMenu();
    rafraich = ui::AddMenuCommand(menuBar(), QStringLiteral("Effacer les trajectoires"), QStringLiteral("rafraich"));
    connect(rafraich, &QAction::triggered, this, &satellitechutelibre1::ClearAndReset);
    AddHelpMenu();

    // Load: the orbit starts with gravitation on, half the circular speed, the body at the launch point.
    Picture1->FillColor = kRed;
    Picture1->ForeColor = kWhite;
    Picture1->FillStyle = ui::Surface::FillSolid;
    ResetThrow();
}

void satellitechutelibre1::buildControls()
{
    Client()->SetBackColor(ui::RGB(192, 192, 255));

    Picture1 = new ui::Surface(Client(), 645, 509);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->move(8, 8);
    Picture1->SetBackColor(ui::RGB(0, 0, 0));
    Picture1->SetPicture(EarthPicture(Picture1->InnerWidth(), Picture1->InnerHeight()));
    Picture1->DrawMode = ui::Surface::Xor;
    Picture1->Cls();

    const int left = 680;
    Label2 = new ui::Label(Client(), QStringLiteral("Label2"), QStringLiteral(" Altitude de départ: 2000 km"));
    Label2->SetFontSpec(12, true);
    Label2->SetBackColor(kWhite);
    Label2->SetBorder(true);
    Label2->setMargin(3);
    Label2->SetAutoSize(true);
    Label2->Move(left, 16);

    labvit = new ui::Label(Client(), QStringLiteral("labvit"), QStringLiteral("Vitesse intiale"));
    labvit->SetFontSpec(9.75, true);
    labvit->SetAutoSize(true);
    labvit->Move(left, 72);
    Label1 = new ui::Label(Client(), QStringLiteral("Label1"), QStringLiteral("(en m/s)"));
    Label1->SetAutoSize(true);
    Label1->Move(left, 90);

    ascvit = new ui::ScrollBar(Qt::Vertical, Client(), QStringLiteral("ascvit"));
    ascvit->SetRange(0, kScrollMax);
    ascvit->SetLargeChange(200);
    ascvit->setGeometry(left + 10, 112, 20, 240);
    connect(ascvit, &ui::ScrollBar::Change, this, &satellitechutelibre1::ascvit_Change);

    Textvit = new ui::TextBox(Client(), QStringLiteral("Textvit"));
    Textvit->SetCentered();
    Textvit->SetDisplayOnly();
    Textvit->setGeometry(left + 50, 220, 110, 24);

    Command3 = new ui::CommandButton(Client(), QStringLiteral("Command3"), QStringLiteral("FEU"));
    Command3->SetBackColor(kRed);
    Command3->SetFontSpec(18, true);
    Command3->setGeometry(left + 50, 130, 110, 56);
    connect(Command3, &ui::CommandButton::Click, this, &satellitechutelibre1::Command3_Click);

    Vecteur = new ui::Label(Client(), QStringLiteral("Vecteur"), QStringLiteral("Vecteur force:"));
    Vecteur->SetFontSpec(9.75, true);
    Vecteur->SetAutoSize(true);
    Vecteur->Move(left, 380);
    Command1 = new ui::CommandButton(Client(), QStringLiteral("Command1"), QStringLiteral("Tracer"));
    Command1->setGeometry(left, 402, 100, 28);
    connect(Command1, &ui::CommandButton::Click, this, &satellitechutelibre1::Command1_Click);
    Command2 = new ui::CommandButton(Client(), QStringLiteral("Command2"), QStringLiteral("Effacer"));
    Command2->setGeometry(left + 110, 402, 100, 28);
    Command2->setEnabled(false);
    connect(Command2, &ui::CommandButton::Click, this, &satellitechutelibre1::Command2_Click);

    Commandavecsans = new ui::CommandButton(Client(), QStringLiteral("Commandavecsans"), QStringLiteral("Avec gravitation"));
    Commandavecsans->SetBackColor(kWhite);
    Commandavecsans->setGeometry(left, 455, 210, 30);
    connect(Commandavecsans, &ui::CommandButton::Click, this, &satellitechutelibre1::Commandavecsans_Click);
    LabelG = new ui::Label(Client(), QStringLiteral("LabelG"), QStringLiteral("G = 6,67E-11 (S.I.)"));
    LabelG->SetFontSpec(9.75, true);
    LabelG->SetAutoSize(true);
    LabelG->Move(left, 495);

    Timer1 = new ui::Timer(this, QStringLiteral("Timer1"), 50, false);
    connect(Timer1, &ui::Timer::Tick, this, &satellitechutelibre1::Timer1_Timer);
    Timer2 = new ui::Timer(this, QStringLiteral("Timer2"), 100, true);
    connect(Timer2, &ui::Timer::Tick, this, &satellitechutelibre1::Timer2_Timer);
}

void satellitechutelibre1::ResetThrow()
{
    orbit_.ResetThrow();
    Textvit->SetText(ui::NumberToText(num::Floor(orbit_.launchSpeed)));
    // Snaps the launch speed to the scroll bar's step through its Change handler; the elements just
    // computed keep the unsnapped speed until the next throw.
    ascvit->SetValue(orbit_.ScrollOfSpeed(orbit_.launchSpeed, ascvit->Max()));
}

void satellitechutelibre1::ascvit_Change()
{
    orbit_.launchSpeed = orbit_.SpeedOfScroll(ascvit->Value(), ascvit->Max());
    Textvit->SetText(ui::NumberToText(num::Floor(orbit_.launchSpeed)));
}

void satellitechutelibre1::ToggleBody()
{
    Picture1->DrawMode = ui::Surface::Xor;
    Picture1->Circle(orbit_.ScreenX(), orbit_.ScreenY(), bodyRadius);
    ToggleForceVector();
}

void satellitechutelibre1::ToggleForceVector()
{
    const double n = vectorFactor_;
    const double xs = orbit_.ScreenX();
    const double ys = orbit_.ScreenY();
    const double xe = xs - n * orbit_.aX;
    const double ye = ys + n * orbit_.aY;
    Picture1->DrawMode = ui::Surface::Xor;
    Picture1->DrawWidth = 2;
    Picture1->ForeColor = kGreen;
    // Two barbs, each half as long as the vector and 0.5 rad off it.
    const earth::Arrow arrow = earth::ArrowFigure(xs, ys, xe, ye, 2);
    for (const earth::Segment &s : {arrow.shaft, arrow.barb1, arrow.barb2})
        Picture1->Line(s.x1, s.y1, s.x2, s.y2);
    Picture1->ForeColor = kWhite;
    Picture1->DrawWidth = 1;
}

void satellitechutelibre1::ClearAndReset()
{
    Picture1->Cls();
    ResetThrow();
    ToggleBody();
}

void satellitechutelibre1::Timer1_Timer()
{
    if (orbit_.Landed()) {
        // The body has reached the Earth and stays drawn where it was.
        StopThrow();
    } else {
        ToggleBody();
        orbit_.UpdatePosition();
        ToggleBody();
        // The trace point, in copy mode; the next erase of the body turns it white XOR red.
        Picture1->DrawMode = ui::Surface::Copy;
        Picture1->DrawWidth = 2;
        Picture1->PSet(orbit_.ScreenX(), orbit_.ScreenY(), Picture1->ForeColor);
        Picture1->DrawWidth = 1;
    }
    orbit_.Advance();
}

void satellitechutelibre1::Timer2_Timer()
{
    // The twinkling star, drawn in whatever mode the surface is in at that moment.
    blinkState_ = 1 - blinkState_;
    const ui::Color fore = Picture1->ForeColor;
    const ui::Color fill = Picture1->FillColor;
    Picture1->ForeColor = blinkColours_[blinkState_];
    Picture1->FillColor = blinkColours_[blinkState_];
    Picture1->Circle(earthCentreX + 280, earthCentreY + 180, 1);
    Picture1->ForeColor = fore;
    Picture1->FillColor = fill;
}

void satellitechutelibre1::StopThrow()
{
    Timer1->SetEnabled(false);
    ascvit->setEnabled(true);
    Commandavecsans->setEnabled(true);
    Command3->SetCaption(QStringLiteral("FEU"));
}

void satellitechutelibre1::Command3_Click()
{
    if (Timer1->Enabled()) {
        StopThrow();
        return;
    }
    ToggleBody();
    ResetThrow();
    ToggleBody();
    ascvit->setEnabled(false);
    Commandavecsans->setEnabled(false);
    Command3->SetCaption(QStringLiteral("STOP"));
    Timer1->SetEnabled(true);
}

void satellitechutelibre1::Command1_Click()
{
    vectorFactor_ = vectorScale;
    ToggleForceVector();
    Command2->setEnabled(true);
}

void satellitechutelibre1::Command2_Click()
{
    ToggleForceVector();
    vectorFactor_ = 0;
    Command2->setEnabled(false);
    ToggleForceVector();
}

void satellitechutelibre1::Commandavecsans_Click()
{
    orbit_.SwitchGravitation();
    if (orbit_.GravitationOn()) {
        Commandavecsans->SetCaption(QStringLiteral("Avec gravitation"));
        LabelG->SetCaption(QStringLiteral("G = 6,67E-11 (S.I.)"));
    } else {
        Commandavecsans->SetCaption(QStringLiteral("Sans gravitation"));
        LabelG->SetCaption(QStringLiteral("G = 0 (S.I.)"));
    }
    orbit_.launchSpeed = orbit_.SpeedOfScroll(ascvit->Value(), ascvit->Max());
    ToggleBody();
    ResetThrow();
    ToggleBody();
}

void satellitechutelibre1::QuitAccepted()
{
    // Only this window stops its motion when quit; the drawing is cleared and the body put back.
    if (Timer1->Enabled())
        StopThrow();
    ClearAndReset();
}

} // namespace freefall
