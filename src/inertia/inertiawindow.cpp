#include "inertia/inertie1.h"

#include <cmath>

#include "ui/controls.h"
#include "ui/label.h"
#include "ui/sprites.h"
#include "ui/surface.h"
#include "ui/text.h"
#include "ui/timer.h"

namespace inertia {
namespace {
constexpr ui::Color kYellow = ui::RGB(255, 255, 0);
constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kTrail = ui::RGB(0, 0, 0);
// The drawn vectors are cut this far beyond the table: farther they could not be seen anyway.
constexpr double vectorReach = 64; // px
} // namespace

Inertie1::Inertie1(QWidget *parent) : shell::SimulationWindow(QStringLiteral("Inertie1"), parent)
{
    AddQuitMenu();
    AddHelpMenu();
    buildControls();
    game_ = std::make_unique<Game>(espace->ScaleWidth(), espace->ScaleHeight(), espaceforce->width(),
                                   espaceforce->height());

    connect(RAZ, &ui::CommandButton::Click, this, &Inertie1::RAZ_Click);
    connect(espaceforce, &ui::Canvas::MouseDown, this, &Inertie1::espaceforce_MouseDown);
    connect(espaceforce, &ui::Canvas::MouseMove, this, &Inertie1::espaceforce_MouseMove);
    connect(espaceforce, &ui::Canvas::MouseUp, this, &Inertie1::espaceforce_MouseUp);
    connect(VScrollmasse, &ui::ScrollBar::Change, this, &Inertie1::VScrollmasse_Change);
    connect(Check1, &ui::CheckBox::Click, this, &Inertie1::Check1_Click);
    connect(Check2, &ui::CheckBox::Click, this, &Inertie1::Check2_Click);
    connect(Command1, &ui::CommandButton::Click, this, &Inertie1::Command1_Click);
    connect(Command2, &ui::CommandButton::Click, this, &Inertie1::Command2_Click);
    connect(Timer1, &ui::Timer::Tick, this, &Inertie1::Timer1_Timer);
    connect(Timer2, &ui::Timer::Tick, this, &Inertie1::Timer2_Timer);

    // Load: a 5 kg ball, the trail drawn, edges that send the ball across, a new game; the motion
    // runs from now on.
    game_->SetMass(defaultMass);
    showTrail_ = true;
    game_->reflectEdges = false;
    RAZ_Click();
}

Inertie1::~Inertie1() = default;

void Inertie1::RAZ_Click()
{
    espace->Cls();
    labelchrono->SetCaption(QStringLiteral("0"));
    PlaceUnits();
    Timer2->SetEnabled(false);
    game_->Reset();
    PlaceBall();
    force->Move(game_->zoneCentreX, game_->zoneCentreY, game_->zoneCentreX, game_->zoneCentreY);
    PlaceLines();
    for (ui::ShapeSprite *mark : c)
        mark->SetBackColor(kYellow);
    // The readouts follow at once, even while the motion is paused.
    ShowReadouts();
}

void Inertie1::espaceforce_MouseDown(int, int, double x, double y) { SetPull(x, y); }

void Inertie1::espaceforce_MouseMove(int button, int, double x, double y)
{
    if (button & ui::LeftButton)
        SetPull(x, y);
}

void Inertie1::espaceforce_MouseUp(int, int, double, double)
{
    game_->ReleasePull();
    force->Move(game_->zoneCentreX, game_->zoneCentreY, game_->zoneCentreX, game_->zoneCentreY);
    PlaceLines();
    ShowReadouts();
}

void Inertie1::SetPull(double x, double y)
{
    // Outside the zone the pull stays as it was last set inside.
    if (!game_->SetPull(x, y))
        return;
    force->Move(game_->zoneCentreX, game_->zoneCentreY, x, y);
    // The thread and "F = " follow the pointer at once, even while the motion is paused.
    PlaceLines();
    ShowReadouts();
}

void Inertie1::VScrollmasse_Change()
{
    const int mass = VScrollmasse->Max() - VScrollmasse->Value() + 1;
    Textmasse->SetText(ui::NumberToText(static_cast<double>(mass)) + QStringLiteral(" kg"));
    game_->SetMass(mass);
    PlaceBall();
}

void Inertie1::Check1_Click()
{
    // The marks work whether they are shown or not; this shows them with the chronometer.
    const bool shown = Check1->Value() == 1;
    for (ui::ShapeSprite *mark : c)
        mark->SetVisible(shown);
    Shape3->SetVisible(shown);
    Label4->setVisible(shown);
    Label6->setVisible(shown);
    labelchrono->setVisible(shown);
}

void Inertie1::Check2_Click() { game_->reflectEdges = Check2->Value() == 1; }

void Inertie1::Command1_Click()
{
    if (Command1->Caption() == QStringLiteral("Afficher la trajectoire")) {
        Command1->SetCaption(QStringLiteral("Supprimer la trajectoire"));
        showTrail_ = true;
    } else {
        Command1->SetCaption(QStringLiteral("Afficher la trajectoire"));
        showTrail_ = false;
        espace->Cls();
    }
}

void Inertie1::Command2_Click() { Timer1->SetEnabled(!Timer1->Enabled()); }

void Inertie1::Timer1_Timer()
{
    const double ppm = game_->pixelsPerMetre;
    espace->DrawMode = ui::Surface::Copy;
    if (showTrail_) {
        // The oldest point goes; it is painted over in the table's colour.
        const TrailPoint oldest = game_->Trail().front();
        espace->PSet(oldest.x * ppm, oldest.y * ppm, espace->BackColor());
    }
    const StepEvents events = game_->Step();
    if (showTrail_) {
        // Every point again: the erase above may have bitten into a neighbour.
        for (const TrailPoint &p : game_->Trail())
            espace->PSet(p.x * ppm, p.y * ppm, kTrail);
    }
    PlaceBall();
    PlaceLines();
    ShowReadouts();

    for (int i = 0; i < markCount; ++i)
        if (game_->MarkRed(i) && c[i]->BackColor() != kRed)
            c[i]->SetBackColor(kRed);
    if (events.onMark)
        Timer2->SetEnabled(true);
    if (events.allRed)
        Timer2->SetEnabled(false);
    // The fifth mark shows the exact time of the game, not the chronometer's last update.
    if (events.finished)
        ShowChrono(game_->FinalTime());
}

void Inertie1::Timer2_Timer() { ShowChrono(game_->Finished() ? game_->FinalTime() : game_->RunningChrono()); }

void Inertie1::ShowChrono(double seconds)
{
    const QString text = ui::NumberToLocalText(seconds);
    if (text == labelchrono->Caption())
        return;
    labelchrono->SetCaption(text);
    PlaceUnits();
}

void Inertie1::PlaceBall()
{
    const double ppm = game_->pixelsPerMetre;
    const double d = game_->Diameter();
    boule->Move(ppm * (game_->X() - d / 2), ppm * (game_->Y() - d / 2), ppm * d, ppm * d);
}

void Inertie1::PlaceLines()
{
    const double ppm = game_->pixelsPerMetre;
    const double x = ppm * game_->X();
    const double y = ppm * game_->Y();
    const double left = -vectorReach, top = -vectorReach;
    const double right = espace->ScaleWidth() + vectorReach, bottom = espace->ScaleHeight() + vectorReach;
    const auto place = [&](ui::LineSprite *line, double scale, double ax, double ay) {
        double x1 = x, y1 = y, x2 = x + scale * ax, y2 = y + scale * ay;
        if (ClipSegment(x1, y1, x2, y2, left, top, right, bottom)) {
            line->Move(x1, y1, x2, y2);
            line->SetVisible(true);
        } else {
            line->SetVisible(false);
        }
    };
    place(corde, ropeScale, game_->FX(), game_->FY());
    place(vvline, speedLineScale, game_->VX(), game_->VY());
}

void Inertie1::ShowReadouts()
{
    const QString speed = ui::NumberToLocalText(game_->SpeedReadout());
    const QString pull = ui::NumberToLocalText(game_->PullReadout());
    if (speed == Labelvitesse2->Caption() && pull == Labelforce2->Caption())
        return;
    Labelvitesse2->SetCaption(speed);
    Labelforce2->SetCaption(pull);
    PlaceUnits();
}

} // namespace inertia
