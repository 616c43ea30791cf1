/*
 * Builds and runs the free-fall window: a drawing surface over the Earth picture, a speed scroll
 * bar, fire, force-vector and gravitation buttons, and two timers. The Orbit model holds the
 * body's state, and ThrowRecord keeps the rows that the data menu hands over. Each motion tick
 * erases the body by drawing it again in exclusive-or mode, moves the model, draws it again and
 * records the new position. Because an erase is a repeat of the same drawing, every toggle must
 * use the same position and vector factor as the drawing it undoes, and that fixes the order of
 * the model calls between paired ToggleBody calls. ClearAndReset wipes the surface and draws the
 * body once, so the pairing starts fresh.
 */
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
// Range of the speed scroll bar. SpeedOfScroll gives 0.1 + maxSpeed × (5000 − value) / 5000, so
// position 0 is the fastest speed.
constexpr int kScrollMax = 5000;
} // namespace

FreeFallWindow::FreeFallWindow(QWidget *parent)
    : shell::SimulationWindow(QStringLiteral("satellitechutelibre1"), parent)
{
    buildControls();

    AddQuitMenu();
    controls.clearTracesAction =
        ui::AddMenuCommand(menuBar(), QStringLiteral("Effacer les trajectoires"), QStringLiteral("rafraich"));
    // Clearing the traces goes through ClearAndReset, so the body is drawn again once on the blank
    // surface.
    connect(controls.clearTracesAction, &QAction::triggered, this, &FreeFallWindow::ClearAndReset);
    AddHelpMenu();
    OfferData([this] { return throw_.ToTable(); });

    // Load: the orbit starts with gravitation on, half the circular speed, the body at the launch point.
    controls.sceneSurface->FillColor = kRed;
    // The body is drawn as a red filled circle with a white edge. ToggleForceVector and
    // onTwinkleTimer both restore these colours after their own drawing.
    controls.sceneSurface->ForeColor = kWhite;
    controls.sceneSurface->FillStyle = ui::Surface::FillSolid;
    // Only resets the model. The body is first drawn by ClearAndReset, which Paint and Resize
    // call.
    ResetThrow();
}

void FreeFallWindow::buildControls()
{
    Client()->SetBackColor(ui::RGB(192, 192, 255));

    controls.sceneSurface = new ui::Surface(Client(), 645, 509);
    controls.sceneSurface->setObjectName(QStringLiteral("Picture1"));
    controls.sceneSurface->move(8, 8);
    controls.sceneSurface->SetBackColor(ui::RGB(0, 0, 0));
    controls.sceneSurface->SetPicture(
        EarthPicture(controls.sceneSurface->PictureSizeOf()));
    controls.sceneSurface->DrawMode = ui::Surface::Xor;
    controls.sceneSurface->Cls();

    const int left = 680;
    controls.altitudeLabel =
        new ui::Label(Client(), QStringLiteral("Label2"), QStringLiteral(" Altitude de départ: 2000 km"));
    controls.altitudeLabel->SetFontSpec(12, true);
    controls.altitudeLabel->SetBackColor(kWhite);
    controls.altitudeLabel->SetBorder(true);
    controls.altitudeLabel->setMargin(3);
    // The caption opens on a blank: as much room after its last letter, so that it stands in the
    // middle of its box, clear of the right edge where a projector's scale draws it wider.
    const QSize fitted = controls.altitudeLabel->sizeHint();
    const int blank = controls.altitudeLabel->fontMetrics().horizontalAdvance(QLatin1Char(' '));
    controls.altitudeLabel->Move(left, 16, fitted.width() + blank, fitted.height());

    controls.speedTitleLabel =
        new ui::Label(Client(), QStringLiteral("labvit"), QStringLiteral("Vitesse intiale"));
    controls.speedTitleLabel->SetFontSpec(9.75, true);
    controls.speedTitleLabel->SetAutoSize(true);
    controls.speedTitleLabel->Move(left, 72);
    controls.speedUnitLabel = new ui::Label(Client(), QStringLiteral("Label1"), QStringLiteral("(en m/s)"));
    controls.speedUnitLabel->SetAutoSize(true);
    controls.speedUnitLabel->Move(left, 90);

    controls.speedScroll = new ui::ScrollBar(Qt::Vertical, Client(), QStringLiteral("ascvit"));
    controls.speedScroll->SetRange(0, kScrollMax);
    // One large step is 200/5000 of maxSpeed, about 329 m/s with maxSpeed at about 8234 m/s.
    controls.speedScroll->SetLargeChange(200);
    controls.speedScroll->setGeometry(left + 10, 112, 20, 240);
    connect(controls.speedScroll, &ui::ScrollBar::Change, this, &FreeFallWindow::onSpeedScrollChanged);

    controls.speedText = new ui::TextBox(Client(), QStringLiteral("Textvit"));
    controls.speedText->SetCentered();
    controls.speedText->SetDisplayOnly();
    controls.speedText->setGeometry(left + 50, 220, 110, 24);

    controls.fireButton = new ui::CommandButton(Client(), QStringLiteral("Command3"), QStringLiteral("FEU"));
    controls.fireButton->SetBackColor(kRed);
    controls.fireButton->SetFontSpec(18, true);
    controls.fireButton->setGeometry(left + 50, 130, 110, 56);
    connect(controls.fireButton, &ui::CommandButton::Click, this, &FreeFallWindow::onFireClicked);

    controls.forceVectorLabel =
        new ui::Label(Client(), QStringLiteral("Vecteur"), QStringLiteral("Vecteur force:"));
    controls.forceVectorLabel->SetFontSpec(9.75, true);
    controls.forceVectorLabel->SetAutoSize(true);
    controls.forceVectorLabel->Move(left, 380);
    controls.drawVectorButton =
        new ui::CommandButton(Client(), QStringLiteral("Command1"), QStringLiteral("Tracer"));
    controls.drawVectorButton->setGeometry(left, 402, 100, 28);
    connect(controls.drawVectorButton, &ui::CommandButton::Click, this, &FreeFallWindow::onDrawVectorClicked);
    controls.eraseVectorButton =
        new ui::CommandButton(Client(), QStringLiteral("Command2"), QStringLiteral("Effacer"));
    controls.eraseVectorButton->setGeometry(left + 110, 402, 100, 28);
    controls.eraseVectorButton->setEnabled(false);
    connect(controls.eraseVectorButton, &ui::CommandButton::Click, this,
            &FreeFallWindow::onEraseVectorClicked);

    controls.gravitationButton = new ui::CommandButton(Client(), QStringLiteral("Commandavecsans"),
                                                       QStringLiteral("Avec gravitation"));
    controls.gravitationButton->SetBackColor(kWhite);
    controls.gravitationButton->setGeometry(left, 455, 210, 30);
    connect(controls.gravitationButton, &ui::CommandButton::Click, this,
            &FreeFallWindow::onGravitationClicked);
    controls.gravityLabel =
        new ui::Label(Client(), QStringLiteral("LabelG"), QStringLiteral("G = 6,67E-11 (S.I.)"));
    controls.gravityLabel->SetFontSpec(9.75, true);
    controls.gravityLabel->SetAutoSize(true);
    controls.gravityLabel->Move(left, 495);

    controls.motionTimer = new ui::Timer(this, QStringLiteral("Timer1"), 50, false);
    connect(controls.motionTimer, &ui::Timer::Tick, this, &FreeFallWindow::onMotionTimer);
    controls.twinkleTimer = new ui::Timer(this, QStringLiteral("Timer2"), 100, true);
    connect(controls.twinkleTimer, &ui::Timer::Tick, this, &FreeFallWindow::onTwinkleTimer);
}

void FreeFallWindow::ResetThrow()
{
    orbit_.ResetThrow();
    throw_.BackAtLaunchPoint();
    // Worked example: the initial speed of about 3430.9 m/s maps to scroll position round(5000 ×
    // 4803.1 / 8234.0) = 2917. That position reads back as about 3430.4 m/s, so the box shows
    // 3430.
    controls.speedText->SetText(ui::NumberToText(num::Floor(orbit_.launchSpeed)));
    // Snaps the launch speed to the scroll bar's step through its Change handler; the elements just
    // computed keep the unsnapped speed until the next throw.
    controls.speedScroll->SetValue(orbit_.ScrollOfSpeed(orbit_.launchSpeed, controls.speedScroll->Max()));
}

void FreeFallWindow::onSpeedScrollChanged()
{
    orbit_.launchSpeed = orbit_.SpeedOfScroll(controls.speedScroll->Value(), controls.speedScroll->Max());
    controls.speedText->SetText(ui::NumberToText(num::Floor(orbit_.launchSpeed)));
}

void FreeFallWindow::ToggleBody()
{
    controls.sceneSurface->DrawMode = ui::Surface::Xor;
    // Drawn in exclusive-or mode, so a second call at the same ScreenX and ScreenY removes the
    // circle. That is why callers toggle before changing X and Y.
    controls.sceneSurface->Circle(orbit_.ScreenX(), orbit_.ScreenY(), bodyRadius);
    ToggleForceVector();
}

void FreeFallWindow::ToggleForceVector()
{
    const double n = vectorFactor_;
    const double xs = orbit_.ScreenX();
    const double ys = orbit_.ScreenY();
    // The tip is offset against the acceleration components, so the arrow points to the Earth's
    // centre (screen y grows downwards). At launch, aY = GM / r² ≈ 4.002e14 / 7.225e13 ≈ 5.54
    // m/s², and with vectorFactor_ 7 the arrow is about 38.8 px long, pointing straight down. With
    // vectorFactor_ 0 the tip equals the tail, and every segment collapses to the body's centre.
    const double xe = xs - n * orbit_.aX;
    const double ye = ys + n * orbit_.aY;
    controls.sceneSurface->DrawMode = ui::Surface::Xor;
    controls.sceneSurface->DrawWidth = 2;
    controls.sceneSurface->ForeColor = kGreen;
    // Two barbs, each half as long as the vector and 0.5 rad off it.
    const earth::Arrow arrow = earth::ArrowFigure(xs, ys, xe, ye, 2);
    for (const earth::Segment &s : {arrow.shaft, arrow.barb1, arrow.barb2})
        controls.sceneSurface->Line(s.x1, s.y1, s.x2, s.y2);
    // Restores the colour and width that the body circle and the trace point use.
    controls.sceneSurface->ForeColor = kWhite;
    controls.sceneSurface->DrawWidth = 1;
}

void FreeFallWindow::ClearAndReset()
{
    // Cls removes every exclusive-or drawing, traces included. The body is then drawn exactly
    // once, so the next toggle erases it.
    controls.sceneSurface->Cls();
    ResetThrow();
    ToggleBody();
}

void FreeFallWindow::onMotionTimer()
{
    if (orbit_.Landed()) {
        // The body has reached the Earth and stays drawn where it was.
        StopThrow();
    } else {
        // The erase uses X and Y from the last UpdatePosition. Advance changes only the radius and
        // angle, so the body is erased exactly where it was drawn.
        ToggleBody();
        orbit_.UpdatePosition();
        ToggleBody();
        // The first call after ResetThrow starts a new record with the launch row. Each later call
        // adds one row per time step.
        throw_.Drawn(orbit_);
        // The trace point, in copy mode; the next erase of the body turns it white XOR red.
        controls.sceneSurface->DrawMode = ui::Surface::Copy;
        controls.sceneSurface->DrawWidth = 2;
        controls.sceneSurface->PSet(orbit_.ScreenX(), orbit_.ScreenY(), controls.sceneSurface->ForeColor);
        controls.sceneSurface->DrawWidth = 1;
    }
    // Runs after drawing. The new radius and angle appear on screen only at the next tick's
    // UpdatePosition, and that tick's Landed check sees the new radius first.
    orbit_.Advance();
}

void FreeFallWindow::onTwinkleTimer()
{
    // The twinkling star, drawn in whatever mode the surface is in at that moment.
    blinkState_ = 1 - blinkState_;
    // Saved and restored so that the star does not change the colours of the body and trace drawn
    // between ticks.
    const ui::Color fore = controls.sceneSurface->ForeColor;
    const ui::Color fill = controls.sceneSurface->FillColor;
    controls.sceneSurface->ForeColor = blinkColours_[blinkState_];
    controls.sceneSurface->FillColor = blinkColours_[blinkState_];
    controls.sceneSurface->Circle(earthCentreX + 280, earthCentreY + 180, 1);
    controls.sceneSurface->ForeColor = fore;
    controls.sceneSurface->FillColor = fill;
}

void FreeFallWindow::StopThrow()
{
    controls.motionTimer->SetEnabled(false);
    controls.speedScroll->setEnabled(true);
    controls.gravitationButton->setEnabled(true);
    controls.fireButton->SetCaption(QStringLiteral("FEU"));
}

void FreeFallWindow::onFireClicked()
{
    // The same button starts and stops a throw. The running timer tells which state the window is
    // in.
    if (controls.motionTimer->Enabled()) {
        StopThrow();
        return;
    }
    // Erases the body where it stopped, puts it back at the launch point, and draws it there.
    ToggleBody();
    ResetThrow();
    ToggleBody();
    // The speed and gravitation controls are locked while the body moves. StopThrow unlocks them.
    controls.speedScroll->setEnabled(false);
    controls.gravitationButton->setEnabled(false);
    controls.fireButton->SetCaption(QStringLiteral("STOP"));
    controls.motionTimer->SetEnabled(true);
}

void FreeFallWindow::onDrawVectorClicked()
{
    // The vector is carried with the body from now on, because each ToggleBody also toggles it at
    // this factor.
    vectorFactor_ = vectorScale;
    ToggleForceVector();
    controls.eraseVectorButton->setEnabled(true);
}

void FreeFallWindow::onEraseVectorClicked()
{
    // Erases the vector with the factor it was drawn with. The erase only works if it repeats the
    // same lines.
    ToggleForceVector();
    vectorFactor_ = 0;
    controls.eraseVectorButton->setEnabled(false);
    // With the factor at 0 this draws the collapsed arrow at the body's centre.
    ToggleForceVector();
}

void FreeFallWindow::onGravitationClicked()
{
    orbit_.SwitchGravitation();
    if (orbit_.GravitationOn()) {
        controls.gravitationButton->SetCaption(QStringLiteral("Avec gravitation"));
        controls.gravityLabel->SetCaption(QStringLiteral("G = 6,67E-11 (S.I.)"));
    } else {
        controls.gravitationButton->SetCaption(QStringLiteral("Sans gravitation"));
        controls.gravityLabel->SetCaption(QStringLiteral("G = 0 (S.I.)"));
    }
    // maxSpeed stays fixed, so the scroll position keeps the same speed whichever G is on.
    // ResetThrow then recomputes the phase: with G off the circular speed is about sqrt(4.002e5 /
    // 8.5e6) ≈ 0.22 m/s, so nearly every speed on the scale makes the launch point the perigee.
    orbit_.launchSpeed = orbit_.SpeedOfScroll(controls.speedScroll->Value(), controls.speedScroll->Max());
    // The body is erased before ResetThrow moves it, and then drawn at the launch point with the
    // new elements.
    ToggleBody();
    ResetThrow();
    ToggleBody();
}

void FreeFallWindow::QuitAccepted()
{
    // Only this window stops its motion when quit; the drawing is cleared and the body put back.
    if (controls.motionTimer->Enabled())
        StopThrow();
    // ClearAndReset runs after StopThrow, so the redrawn body stays at the launch point.
    ClearAndReset();
}

} // namespace freefall
