/*
 * Builds the controls that both satellite windows share, connects the timer, buttons and menus to
 * their handlers, and runs the motion one tick at a time. On each tick that moves the body, the
 * timer drives onMotionTimer: Orbit::Advance, then erase the figures, then the subclass's
 * StepDrawn, then redraw, then the readouts, the flight record and the chronometer. The body and
 * its arrows are drawn in exclusive-or mode. Each one keeps the geometry it drew, so drawing it
 * again removes exactly those pixels. Trace points are drawn in copy mode instead. Every change to
 * a launch setting stops the motion and goes through Relaunch.
 */
#include "satellites/satellitewindow.h"

#include <QAction>
#include <QMenuBar>
#include <QShowEvent>
#include <cmath>

#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/label.h"
#include "ui/sprites.h"
#include "ui/surface.h"
#include "ui/text.h"
#include "ui/timer.h"

namespace satellites {
namespace {

constexpr ui::Color kWhite = ui::RGB(255, 255, 255);
constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kGreen = ui::RGB(0, 255, 0);
constexpr ui::Color kMagenta = ui::RGB(255, 0, 255);
constexpr ui::Color kButtonFace = ui::RGB(255, 192, 128);
constexpr ui::Color kWindowBack = ui::RGB(212, 208, 200);

// Outer size of the scene surface. The scene's geometry comes from the surface's inner size, read
// in the constructor.
constexpr int kPictureWidth = 747;  // px, outer
constexpr int kPictureHeight = 619; // px, outer
constexpr int kFrameLeft = 8;       // px
constexpr int kFrameWidth = 250;    // px
constexpr int kFrameGap = 8;        // px between two frames
// ExtraRowTop(i) is 172 + 22·i, so row 0 is at 172 and row 2 at 216.
constexpr int kSettingsRows = 172;  // px: where the window's own rows start in the settings frame
constexpr int kRowHeight = 22;      // px of one of those rows
// 250 − 16 = 234 px. Starting at kColumnLeft 16 inside a frame that starts at 8, this leaves an 8
// px margin on each side.
constexpr int kControlWidth = kFrameWidth - 16;

QString Text(const std::string &text) { return QString::fromStdString(text); }

// An autosized bold caption placed by its top-left corner only. Its width is known only after
// autosizing, which the gravitation check box relies on.
ui::Label *TitleLabel(QWidget *parent, const char *name, const char *caption, int left, int top)
{
    auto *label = new ui::Label(parent, QString::fromUtf8(name), QString::fromUtf8(caption));
    label->SetFontSpec(9.75, true);
    label->SetAutoSize(true);
    label->Move(left, top);
    return label;
}

// A value shown on a white background in a thin border.
ui::Label *ValueLabel(QWidget *parent, const char *name, const char *caption, int left, int top, int width)
{
    auto *label = new ui::Label(parent, QString::fromUtf8(name), QString::fromUtf8(caption));
    label->SetFontSpec(9.75, true);
    label->SetBackColor(kWhite);
    label->SetBorder(true);
    label->setIndent(4);
    label->Move(left, top, width, 24);
    label->SetAlignment(ui::Label::LeftJustify);
    return label;
}

// Default height is 30 px; the start button asks for 44.
ui::CommandButton *Button(QWidget *parent, const char *name, const char *caption, int left, int top, int width,
                          int height = 30)
{
    auto *button = new ui::CommandButton(parent, QString::fromUtf8(name), QString::fromUtf8(caption));
    button->SetBackColor(kButtonFace);
    button->SetFontSpec(12, true);
    button->setGeometry(left, top, width, height);
    return button;
}

} // namespace

// buildControls must run before Scene::Of, because the scene is sized from the surface that
// buildControls creates.
SatelliteWindow::SatelliteWindow(const QString &name, QWidget *parent, double timeStep, double launchRadiusKm,
                                 double earthRadiiAcross, int extraRows)
    : shell::SimulationWindow(name, parent), orbit_(timeStep, launchRadiusKm)
{
    buildControls(extraRows);
    scene_ = Scene::Of(controls.sceneSurface->InnerWidth(), controls.sceneSurface->InnerHeight(),
                       earthRadiiAcross);

    controls.returnAction = AddQuitMenu();
    controls.returnAction->setObjectName(QStringLiteral("Retou"));
    controls.clearAction = ui::AddMenuCommand(menuBar(), QStringLiteral("Effacer"), QStringLiteral("Effac"));
    connect(controls.clearAction, &QAction::triggered, this, [this] { onClearTriggered(); });
    // The lambda reads flight_ when the data is requested, so the table shows the flight as it
    // stands at that moment.
    OfferData([this] { return flight_.ToTable(); });

    connect(controls.motionTimer, &ui::Timer::Tick, this, &SatelliteWindow::onMotionTimer);
    connect(controls.startStopButton, &ui::CommandButton::Click, this, &SatelliteWindow::onStartStopClicked);
    connect(controls.changeSpeedButton, &ui::CommandButton::Click, this,
            &SatelliteWindow::onChangeSpeedClicked);
    connect(controls.changeRadiusButton, &ui::CommandButton::Click, this,
            &SatelliteWindow::onChangeRadiusClicked);
    connect(controls.gravitationBox, &ui::CheckBox::Click, this, &SatelliteWindow::onGravitationBoxClicked);
    connect(controls.fasterButton, &ui::CommandButton::Click, this, &SatelliteWindow::onFasterClicked);
    connect(controls.slowerButton, &ui::CommandButton::Click, this, &SatelliteWindow::onSlowerClicked);
    connect(controls.chronoResetButton, &ui::CommandButton::Click, this,
            &SatelliteWindow::onChronoResetClicked);
    connect(controls.chronoFreezeButton, &ui::CommandButton::Click, this,
            &SatelliteWindow::onChronoFreezeClicked);

    // Load: the scene's pen; the motion stopped.
    controls.sceneSurface->DrawMode = ui::Surface::Xor;
    controls.sceneSurface->FillStyle = ui::Surface::FillSolid;
    controls.sceneSurface->FillColor = kRed;
    controls.sceneSurface->ForeColor = kWhite;
}

// For example, row 1 is at 172 + 22 = 194.
int SatelliteWindow::ExtraRowTop(int row) { return kSettingsRows + kRowHeight * row; }

void SatelliteWindow::buildControls(int extraRows)
{
    QWidget *client = Client();
    Client()->SetBackColor(kWindowBack);
    const int left = kColumnLeft;

    // The surface sits to the right of the settings frame, at x = 8 + 250 + 8 = 266.
    controls.sceneSurface = new ui::Surface(client, kPictureWidth, kPictureHeight);
    controls.sceneSurface->setObjectName(QStringLiteral("Picture1"));
    controls.sceneSurface->setAccessibleName(windowTitle());
    controls.sceneSurface->move(kFrameLeft + kFrameWidth + 8, 6);
    controls.sceneSurface->SetBackColor(ui::colors::Black);

    // The launch settings.
    const int settingsTop = 6;
    controls.launchSpeedTitleLabel =
        TitleLabel(client, "étiquette1", "Vitesse initiale", left, settingsTop + 8);
    controls.launchSpeedLabel = ValueLabel(client, "vitesse", "V = 0 km/s", left, settingsTop + 28, 132);
    controls.changeSpeedButton = Button(client, "choixvitesse", "Changer", left + 140, settingsTop + 25, 94);
    controls.launchRadiusTitleLabel =
        TitleLabel(client, "étiquette2", "Distance Terre-satellite initiale.", left, settingsTop + 64);
    controls.launchRadiusLabel = ValueLabel(client, "rayon", "R = 6400 km", left, settingsTop + 84, 132);
    controls.changeRadiusButton = Button(client, "choixrayon", "Changer", left + 140, settingsTop + 81, 94);
    controls.gravitationLabel = TitleLabel(client, "Label1", "GRAVITATION:", left, settingsTop + 122);
    controls.gravitationBox = new ui::CheckBox(client, QStringLiteral("Check1"), QString());
    controls.gravitationBox->setAccessibleName(controls.gravitationLabel->Caption());
    controls.gravitationBox->setChecked(true);
    // The box follows the autosized "GRAVITATION:" label, 8 px after its measured width.
    controls.gravitationBox->setGeometry(left + controls.gravitationLabel->Width() + 8, settingsTop + 120, 24,
                                         22);
    controls.gravitationHintLabel =
        new ui::Label(client, QStringLiteral("Label2"), QString::fromUtf8("(Décocher pour la supprimer)"));
    controls.gravitationHintLabel->SetAutoSize(true);
    controls.gravitationHintLabel->Move(left, settingsTop + 144);
    controls.settingsFrame = Client()->AddShape(QStringLiteral("Shape2"));
    // The frame reserves room for the subclass's rows. With extraRows 0, settingsBottom is 178,
    // readTop is 186, chronoTop is 186 + 166 + 8 = 360, and the chronometer frame ends at 504.
    const int settingsBottom = ExtraRowTop(extraRows) + 6;
    controls.settingsFrame->Move(kFrameLeft, settingsTop, kFrameWidth, settingsBottom - settingsTop);

    // The readouts and the launch button.
    const int readTop = settingsBottom + kFrameGap;
    controls.distanceTitleLabel =
        TitleLabel(client, "distance1", "Distance Terre-satellite:", left, readTop + 8);
    controls.distanceLabel = ValueLabel(client, "distance2", "", left, readTop + 28, 160);
    controls.speedTitleLabel = TitleLabel(client, "Vitesse1", "Vitesse du satellite:", left, readTop + 60);
    controls.speedLabel = ValueLabel(client, "vitesse2", "", left, readTop + 80, 160);
    controls.startStopButton = Button(client, "Action", "ACTION", left, readTop + 114, kControlWidth, 44);
    // As the default button, Enter presses "ACTION".
    controls.startStopButton->SetDefault(true);
    controls.readoutsFrame = Client()->AddShape(QStringLiteral("Shape3"));
    controls.readoutsFrame->Move(kFrameLeft, readTop, kFrameWidth, 166);

    // The chronometer and the speed of the animation.
    const int chronoTop = readTop + 166 + kFrameGap;
    controls.chronoTitleLabel = TitleLabel(client, "label5", "Chronomètre:", left, chronoTop + 12);
    controls.chronoLabel = ValueLabel(client, "Label3", "0", left + 100, chronoTop + 8, 110);
    controls.chronoLabel->SetAlignment(ui::Label::RightJustify);
    controls.chronoUnitLabel = TitleLabel(client, "Label4", "s", left + 216, chronoTop + 12);
    controls.chronoResetButton = Button(client, "Command3", "RAZ", left, chronoTop + 42, 112);
    controls.chronoFreezeButton = Button(client, "Command4", "STOP", left + 122, chronoTop + 42, 112);
    controls.animationSpeedLabel =
        TitleLabel(client, "vitesseani", "Vitesse de l'animation", left, chronoTop + 84);
    controls.fasterButton = Button(client, "Command2", "+", left, chronoTop + 104, 112);
    controls.slowerButton = Button(client, "Command1", "-", left + 122, chronoTop + 104, 112);
    controls.chronoFrame = Client()->AddShape(QStringLiteral("Shape1"));
    controls.chronoFrame->Move(kFrameLeft, chronoTop, kFrameWidth, 144);

    // The start button turns this timer on and stopMotion turns it off; Moving() reads its enabled
    // state.
    controls.motionTimer = new ui::Timer(this, QStringLiteral("Timer1"), 10, false);
}

void SatelliteWindow::showEvent(QShowEvent *event)
{
    shell::SimulationWindow::showEvent(event);
    // Spontaneous show events come from the window system, for example a restore after minimising.
    // Only shows the program asks for move the focus.
    if (!event->spontaneous())
        controls.startStopButton->setFocus(Qt::OtherFocusReason);
}

bool SatelliteWindow::Moving() const { return controls.motionTimer->Enabled(); }

void SatelliteWindow::ResetOrbit()
{
    // The model is reset before the captions are read, so they show the new launch values. The
    // speed and distance readouts are reset to the launch values too.
    orbit_.ResetOrbit();
    controls.launchSpeedLabel->SetCaption(Text(orbit_.SpeedCaption()));
    controls.speedLabel->SetCaption(Text(orbit_.LaunchSpeed()));
    controls.launchRadiusLabel->SetCaption(Text(orbit_.RadiusCaption()));
    controls.distanceLabel->SetCaption(Text(orbit_.LaunchDistance()));
}

void SatelliteWindow::onMotionTimer()
{
    const Orbit::Step step = orbit_.Advance();
    // Any step other than Moved ends the motion. The flight record is sent back to the launch
    // point, as Relaunch does.
    if (step != Orbit::Step::Moved) {
        // The body stays drawn where it was; the next "ACTION" launches again from the launch point.
        // Past an asymptote the last readouts stay: the body never reached the Earth.
        stopMotion();
        flight_.BackAtLaunchPoint();
        if (step == Orbit::Step::Landed)
            controls.distanceLabel->SetCaption(Text(Orbit::ImpactDistance()));
        return;
    }
    // The chronometer keeps counting while it is frozen; only the caption update below checks the
    // frozen flag.
    chrono_.Count(orbit_.timeStep);
    // Erase first, so each figure's stored pixels are removed before the model's new position is
    // drawn.
    EraseFigures();
    StepDrawn();
    DrawFigures();
    controls.distanceLabel->SetCaption(Text(orbit_.Distance()));
    controls.speedLabel->SetCaption(Text(orbit_.Speed()));
    flight_.Stepped(orbit_);
    if (!chrono_.frozen)
        controls.chronoLabel->SetCaption(Text(chrono_.Text()));
}

void SatelliteWindow::stopMotion()
{
    controls.motionTimer->SetEnabled(false);
    controls.startStopButton->SetCaption(QStringLiteral("ACTION"));
}

void SatelliteWindow::onStartStopClicked()
{
    // The running state is read from the caption, so the captions "ACTION" and "STOP" must stay
    // exactly these texts. stopMotion resets the caption to "ACTION".
    if (controls.startStopButton->Caption() == QLatin1String("ACTION")) {
        controls.startStopButton->SetCaption(QStringLiteral("STOP"));
        controls.motionTimer->SetEnabled(true);
    } else {
        stopMotion();
    }
}

void SatelliteWindow::onChangeSpeedClicked()
{
    // The motion is stopped before the input box opens. If AcceptSpeed gives nothing, the motion
    // stays stopped and the model is left unchanged.
    stopMotion();
    const auto speed = AcceptSpeed(ui::InputBox(QStringLiteral("Vitesse initiale en km/s (40 km/s au maximum)")).toStdString());
    if (!speed)
        return;
    orbit_.launchSpeedKms = *speed;
    Relaunch();
    controls.startStopButton->setFocus();
}

void SatelliteWindow::onChangeRadiusClicked()
{
    stopMotion();
    const auto radius = AcceptRadius(
        ui::InputBox(QStringLiteral("Distance entre le centre de la Terre et le satellite.(R > RT ET R < 100 000 km)"))
            .toStdString());
    if (!radius)
        return;
    // Only an accepted radius reaches the model; Relaunch then puts the body back at the launch
    // point with it.
    orbit_.launchRadiusKm = *radius;
    Relaunch();
    controls.startStopButton->setFocus();
}

void SatelliteWindow::onGravitationBoxClicked()
{
    // Value 1 means ticked. Switching gravitation also sends the body back to the launch point.
    orbit_.SetGravitation(controls.gravitationBox->Value() == 1);
    Relaunch();
}

void SatelliteWindow::onFasterClicked()
{
    const int interval = FasterInterval(controls.motionTimer->Interval());
    // When FasterInterval or SlowerInterval returns the same interval, the timer is left
    // untouched.
    if (interval != controls.motionTimer->Interval())
        controls.motionTimer->SetInterval(interval);
}

void SatelliteWindow::onSlowerClicked()
{
    const int interval = SlowerInterval(controls.motionTimer->Interval());
    if (interval != controls.motionTimer->Interval())
        controls.motionTimer->SetInterval(interval);
}

void SatelliteWindow::onChronoResetClicked()
{
    chrono_.Reset();
    // The caption is refreshed here even when the chronometer is frozen, unlike on a tick.
    controls.chronoLabel->SetCaption(Text(chrono_.Text()));
}

// Only sets the flag: onMotionTimer keeps counting but stops showing the count, and nothing in
// this file clears it.
void SatelliteWindow::onChronoFreezeClicked() { chrono_.frozen = true; }

void SatelliteWindow::Relaunch()
{
    EraseFigures();
    ResetOrbit();
    flight_.BackAtLaunchPoint(); // a new launch: a new table
    // Drawing after ResetOrbit puts the figures at the launch point. The erase before it uses the
    // stored geometry, so the old figures go whatever the reset changes.
    DrawFigures();
}

void SatelliteWindow::TracePoint(double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    // Copy mode paints a plain white point whatever lies beneath it. Switching back to Xor keeps
    // the resting mode for the figures.
    controls.sceneSurface->DrawMode = ui::Surface::Copy;
    controls.sceneSurface->PSet(x, y, controls.sceneSurface->ForeColor);
    controls.sceneSurface->DrawMode = ui::Surface::Xor;
}

void SatelliteWindow::DrawBody()
{
    // Drawing twice in exclusive-or would erase the body, so a body already drawn is left as it
    // is.
    if (body_.drawn)
        return;
    const double x = orbit_.ScreenX(scene_), y = orbit_.ScreenY(scene_);
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    // The position is stored so that EraseBody redraws the same circle after the model has moved.
    body_ = {true, x, y};
    controls.sceneSurface->DrawMode = ui::Surface::Xor;
    controls.sceneSurface->Circle(x, y, scene_.bodyRadius);
}

void SatelliteWindow::EraseBody()
{
    if (!body_.drawn)
        return;
    controls.sceneSurface->DrawMode = ui::Surface::Xor;
    controls.sceneSurface->Circle(body_.x, body_.y, scene_.bodyRadius);
    body_.drawn = false;
}

void SatelliteWindow::drawArrow(const DrawnArrow &drawn, ui::Color colour)
{
    // With no arrow nothing is drawn, but the toggles still set the drawn flag, so a later erase
    // stays a no-op.
    if (!drawn.arrow)
        return;
    controls.sceneSurface->DrawMode = ui::Surface::Xor;
    controls.sceneSurface->DrawWidth = 2;
    controls.sceneSurface->ForeColor = colour;
    for (const Segment &s : {drawn.arrow->shaft, drawn.arrow->barb1, drawn.arrow->barb2})
        controls.sceneSurface->Line(s.x1, s.y1, s.x2, s.y2);
    // White and width 1 are restored, because TracePoint draws with the surface's ForeColor.
    controls.sceneSurface->ForeColor = kWhite;
    controls.sceneSurface->DrawWidth = 1;
}

void SatelliteWindow::ToggleForceArrow()
{
    if (force_.drawn) {
        // Redrawing the stored arrow in exclusive-or removes it; the state is then cleared.
        drawArrow(force_, kGreen);
        force_ = {};
        return;
    }
    // A new arrow is computed from the model's current state.
    force_ = {true, orbit_.ForceArrow(scene_, orbit_.ForceFactor())};
    drawArrow(force_, kGreen);
}

void SatelliteWindow::ToggleSpeedArrow()
{
    if (speed_.drawn) {
        drawArrow(speed_, kMagenta);
        speed_ = {};
        return;
    }
    speed_ = {true, orbit_.SpeedArrow(scene_)};
    drawArrow(speed_, kMagenta);
}

void SatelliteWindow::DrawFigures()
{
    DrawBody();
    // Only the arrows whose display is switched on and that are not yet drawn get drawn.
    if (showForceVector_ && !force_.drawn)
        ToggleForceArrow();
    if (showSpeedVector_ && !speed_.drawn)
        ToggleSpeedArrow();
}

void SatelliteWindow::EraseFigures()
{
    EraseBody();
    // Every drawn arrow is erased, whatever its show flag says. An arrow drawn before its box was
    // unticked still goes.
    if (force_.drawn)
        ToggleForceArrow();
    if (speed_.drawn)
        ToggleSpeedArrow();
}

void SatelliteWindow::ForgetFigures()
{
    // The state is cleared without drawing. After the surface has been cleared, an exclusive-or
    // erase would paint the figures instead of removing them.
    body_ = {};
    force_ = {};
    speed_ = {};
}

} // namespace satellites
