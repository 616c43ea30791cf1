#include "satellites/satellitewindow.h"

#include <QAction>
#include <QMenuBar>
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

constexpr int kPictureWidth = 747;  // px, outer
constexpr int kPictureHeight = 619; // px, outer
constexpr int kFrameLeft = 8;       // px
constexpr int kFrameWidth = 250;    // px
constexpr int kFrameGap = 8;        // px between two frames
constexpr int kSettingsRows = 172;  // px: where the window's own rows start in the settings frame
constexpr int kRowHeight = 22;      // px of one of those rows
constexpr int kControlWidth = kFrameWidth - 16;

QString Text(const std::string &text) { return QString::fromStdString(text); }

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

SatelliteWindow::SatelliteWindow(const QString &name, QWidget *parent, double timeStep, double launchRadiusKm,
                                 double earthRadiiAcross, int extraRows)
    : shell::SimulationWindow(name, parent), orbit_(timeStep, launchRadiusKm)
{
    buildControls(extraRows);
    scene_ = Scene::Of(Picture1->InnerWidth(), Picture1->InnerHeight(), earthRadiiAcross);

    Retou = AddQuitMenu();
    Retou->setObjectName(QStringLiteral("Retou"));
    Effac = ui::AddMenuCommand(menuBar(), QStringLiteral("Effacer"), QStringLiteral("Effac"));
    connect(Effac, &QAction::triggered, this, [this] { Effac_Click(); });

    connect(Timer1, &ui::Timer::Tick, this, &SatelliteWindow::Timer1_Timer);
    connect(Action, &ui::CommandButton::Click, this, &SatelliteWindow::Action_Click);
    connect(choixvitesse, &ui::CommandButton::Click, this, &SatelliteWindow::choixvitesse_Click);
    connect(choixrayon, &ui::CommandButton::Click, this, &SatelliteWindow::choixrayon_Click);
    connect(Check1, &ui::CheckBox::Click, this, &SatelliteWindow::Check1_Click);
    connect(Command2, &ui::CommandButton::Click, this, &SatelliteWindow::Command2_Click);
    connect(Command1, &ui::CommandButton::Click, this, &SatelliteWindow::Command1_Click);
    connect(Command3, &ui::CommandButton::Click, this, &SatelliteWindow::Command3_Click);
    connect(Command4, &ui::CommandButton::Click, this, &SatelliteWindow::Command4_Click);

    // Load: the scene's pen; the motion stopped.
    Picture1->DrawMode = ui::Surface::Xor;
    Picture1->FillStyle = ui::Surface::FillSolid;
    Picture1->FillColor = kRed;
    Picture1->ForeColor = kWhite;
}

int SatelliteWindow::ExtraRowTop(int row) { return kSettingsRows + kRowHeight * row; }

void SatelliteWindow::buildControls(int extraRows)
{
    QWidget *client = Client();
    Client()->SetBackColor(kWindowBack);
    const int left = kColumnLeft;

    Picture1 = new ui::Surface(client, kPictureWidth, kPictureHeight);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAccessibleName(windowTitle());
    Picture1->move(kFrameLeft + kFrameWidth + 8, 6);
    Picture1->SetBackColor(ui::colors::Black);

    // The launch settings.
    const int settingsTop = 6;
    etiquette1 = TitleLabel(client, "étiquette1", "Vitesse initiale", left, settingsTop + 8);
    vitesse = ValueLabel(client, "vitesse", "V = 0 km/s", left, settingsTop + 28, 132);
    choixvitesse = Button(client, "choixvitesse", "Changer", left + 140, settingsTop + 25, 94);
    etiquette2 = TitleLabel(client, "étiquette2", "Distance Terre-satellite initiale.", left, settingsTop + 64);
    rayon = ValueLabel(client, "rayon", "R = 6400 km", left, settingsTop + 84, 132);
    choixrayon = Button(client, "choixrayon", "Changer", left + 140, settingsTop + 81, 94);
    Label1 = TitleLabel(client, "Label1", "GRAVITATION:", left, settingsTop + 122);
    Check1 = new ui::CheckBox(client, QStringLiteral("Check1"), QString());
    Check1->setAccessibleName(Label1->Caption());
    Check1->setChecked(true);
    Check1->setGeometry(left + Label1->Width() + 8, settingsTop + 120, 24, 22);
    Label2 = new ui::Label(client, QStringLiteral("Label2"), QString::fromUtf8("(Décocher pour la supprimer)"));
    Label2->SetAutoSize(true);
    Label2->Move(left, settingsTop + 144);
    Shape2 = Client()->AddShape(QStringLiteral("Shape2"));
    const int settingsBottom = ExtraRowTop(extraRows) + 6;
    Shape2->Move(kFrameLeft, settingsTop, kFrameWidth, settingsBottom - settingsTop);

    // The readouts and the launch button.
    const int readTop = settingsBottom + kFrameGap;
    distance1 = TitleLabel(client, "distance1", "Distance Terre-satellite:", left, readTop + 8);
    distance2 = ValueLabel(client, "distance2", "", left, readTop + 28, 160);
    Vitesse1 = TitleLabel(client, "Vitesse1", "Vitesse du satellite:", left, readTop + 60);
    vitesse2 = ValueLabel(client, "vitesse2", "", left, readTop + 80, 160);
    Action = Button(client, "Action", "ACTION", left, readTop + 114, kControlWidth, 44);
    Action->SetDefault(true);
    Shape3 = Client()->AddShape(QStringLiteral("Shape3"));
    Shape3->Move(kFrameLeft, readTop, kFrameWidth, 166);

    // The chronometer and the speed of the animation.
    const int chronoTop = readTop + 166 + kFrameGap;
    label5 = TitleLabel(client, "label5", "Chronomètre:", left, chronoTop + 12);
    Label3 = ValueLabel(client, "Label3", "0", left + 100, chronoTop + 8, 110);
    Label3->SetAlignment(ui::Label::RightJustify);
    Label4 = TitleLabel(client, "Label4", "s", left + 216, chronoTop + 12);
    Command3 = Button(client, "Command3", "RAZ", left, chronoTop + 42, 112);
    Command4 = Button(client, "Command4", "STOP", left + 122, chronoTop + 42, 112);
    vitesseani = TitleLabel(client, "vitesseani", "Vitesse de l'animation", left, chronoTop + 84);
    Command2 = Button(client, "Command2", "+", left, chronoTop + 104, 112);
    Command1 = Button(client, "Command1", "-", left + 122, chronoTop + 104, 112);
    Shape1 = Client()->AddShape(QStringLiteral("Shape1"));
    Shape1->Move(kFrameLeft, chronoTop, kFrameWidth, 144);

    Timer1 = new ui::Timer(this, QStringLiteral("Timer1"), 10, false);
}

bool SatelliteWindow::Moving() const { return Timer1->Enabled(); }

void SatelliteWindow::ResetOrbit()
{
    orbit_.ResetOrbit();
    vitesse->SetCaption(Text(orbit_.SpeedCaption()));
    vitesse2->SetCaption(Text(orbit_.LaunchSpeed()));
    rayon->SetCaption(Text(orbit_.RadiusCaption()));
    distance2->SetCaption(Text(orbit_.LaunchDistance()));
}

void SatelliteWindow::Timer1_Timer()
{
    const Orbit::Step step = orbit_.Advance();
    if (step != Orbit::Step::Moved) {
        // The body stays drawn where it was; the next "ACTION" launches again from the launch point.
        // Past an asymptote the last readouts stay: the body never reached the Earth.
        stopMotion();
        if (step == Orbit::Step::Landed)
            distance2->SetCaption(Text(Orbit::ImpactDistance()));
        return;
    }
    chrono_.Count(orbit_.timeStep);
    EraseFigures();
    StepDrawn();
    DrawFigures();
    distance2->SetCaption(Text(orbit_.Distance()));
    vitesse2->SetCaption(Text(orbit_.Speed()));
    if (!chrono_.frozen)
        Label3->SetCaption(Text(chrono_.Text()));
}

void SatelliteWindow::stopMotion()
{
    Timer1->SetEnabled(false);
    Action->SetCaption(QStringLiteral("ACTION"));
}

void SatelliteWindow::Action_Click()
{
    if (Action->Caption() == QLatin1String("ACTION")) {
        Action->SetCaption(QStringLiteral("STOP"));
        Timer1->SetEnabled(true);
    } else {
        stopMotion();
    }
}

void SatelliteWindow::choixvitesse_Click()
{
    stopMotion();
    const auto speed = AcceptSpeed(ui::InputBox(QStringLiteral("Vitesse initiale en km/s (40 km/s au maximum)")).toStdString());
    if (!speed)
        return;
    orbit_.launchSpeedKms = *speed;
    Relaunch();
    Action->setFocus();
}

void SatelliteWindow::choixrayon_Click()
{
    stopMotion();
    const auto radius = AcceptRadius(
        ui::InputBox(QStringLiteral("Distance entre le centre de la Terre et le satellite.(R > RT ET R < 100 000 km)"))
            .toStdString());
    if (!radius)
        return;
    orbit_.launchRadiusKm = *radius;
    Relaunch();
    Action->setFocus();
}

void SatelliteWindow::Check1_Click()
{
    orbit_.SetGravitation(Check1->Value() == 1);
    Relaunch();
}

void SatelliteWindow::Command2_Click()
{
    const int interval = FasterInterval(Timer1->Interval());
    if (interval != Timer1->Interval())
        Timer1->SetInterval(interval);
}

void SatelliteWindow::Command1_Click()
{
    const int interval = SlowerInterval(Timer1->Interval());
    if (interval != Timer1->Interval())
        Timer1->SetInterval(interval);
}

void SatelliteWindow::Command3_Click()
{
    chrono_.Reset();
    Label3->SetCaption(Text(chrono_.Text()));
}

void SatelliteWindow::Command4_Click() { chrono_.frozen = true; }

void SatelliteWindow::Relaunch()
{
    EraseFigures();
    ResetOrbit();
    DrawFigures();
}

void SatelliteWindow::TracePoint(double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    Picture1->DrawMode = ui::Surface::Copy;
    Picture1->PSet(x, y, Picture1->ForeColor);
    Picture1->DrawMode = ui::Surface::Xor;
}

void SatelliteWindow::DrawBody()
{
    if (body_.drawn)
        return;
    const double x = orbit_.ScreenX(scene_), y = orbit_.ScreenY(scene_);
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    body_ = {true, x, y};
    Picture1->DrawMode = ui::Surface::Xor;
    Picture1->Circle(x, y, scene_.bodyRadius);
}

void SatelliteWindow::EraseBody()
{
    if (!body_.drawn)
        return;
    Picture1->DrawMode = ui::Surface::Xor;
    Picture1->Circle(body_.x, body_.y, scene_.bodyRadius);
    body_.drawn = false;
}

void SatelliteWindow::drawArrow(const DrawnArrow &drawn, ui::Color colour)
{
    if (!drawn.arrow)
        return;
    Picture1->DrawMode = ui::Surface::Xor;
    Picture1->DrawWidth = 2;
    Picture1->ForeColor = colour;
    for (const Segment &s : {drawn.arrow->shaft, drawn.arrow->barb1, drawn.arrow->barb2})
        Picture1->Line(s.x1, s.y1, s.x2, s.y2);
    Picture1->ForeColor = kWhite;
    Picture1->DrawWidth = 1;
}

void SatelliteWindow::ToggleForceArrow()
{
    if (force_.drawn) {
        drawArrow(force_, kGreen);
        force_ = {};
        return;
    }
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
    if (showForceVector_ && !force_.drawn)
        ToggleForceArrow();
    if (showSpeedVector_ && !speed_.drawn)
        ToggleSpeedArrow();
}

void SatelliteWindow::EraseFigures()
{
    EraseBody();
    if (force_.drawn)
        ToggleForceArrow();
    if (speed_.drawn)
        ToggleSpeedArrow();
}

void SatelliteWindow::ForgetFigures()
{
    body_ = {};
    force_ = {};
    speed_ = {};
}

} // namespace satellites
