#include "inertia/inertiawindow.h"

#include <QKeyEvent>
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

InertiaWindow::InertiaWindow(QWidget *parent) : shell::SimulationWindow(QStringLiteral("Inertie1"), parent)
{
    AddQuitMenu();
    AddHelpMenu();
    // "Données": the ball tick by tick, and the time each mark was reached, for the current game.
    OfferData([this] { return ballRecord_.ToTable(); });
    OfferMoreData(QStringLiteral("Copier les repères"), QStringLiteral("copierreperes"),
                  [this] { return MarksTable(*game_); });
    buildControls();
    // The table holds only the trail, which the game keeps: a hidden window keeps no drawing of it
    // and draws it again when shown.
    controls.tableSurface->SetRedraw([this] {
        if (trailOnTable_)
            DrawTrail();
    });
    game_ = std::make_unique<Game>(controls.tableSurface->ScaleWidth(), controls.tableSurface->ScaleHeight(),
                                   controls.pullZoneSurface->width(), controls.pullZoneSurface->height());

    connect(controls.resetButton, &ui::CommandButton::Click, this, &InertiaWindow::onResetClicked);
    connect(controls.pullZoneSurface, &ui::Canvas::MouseDown, this, &InertiaWindow::onPullZoneMouseDown);
    connect(controls.pullZoneSurface, &ui::Canvas::MouseMove, this, &InertiaWindow::onPullZoneMouseMove);
    connect(controls.pullZoneSurface, &ui::Canvas::MouseUp, this, &InertiaWindow::onPullZoneMouseUp);
    connect(controls.massScroll, &ui::ScrollBar::Change, this, &InertiaWindow::onMassScrollChanged);
    connect(controls.showMarksBox, &ui::CheckBox::Click, this, &InertiaWindow::onShowMarksClicked);
    connect(controls.reflectEdgesBox, &ui::CheckBox::Click, this, &InertiaWindow::onReflectEdgesClicked);
    connect(controls.trailButton, &ui::CommandButton::Click, this, &InertiaWindow::onTrailClicked);
    connect(controls.pauseButton, &ui::CommandButton::Click, this, &InertiaWindow::onPauseClicked);
    connect(controls.tickTimer, &ui::Timer::Tick, this, &InertiaWindow::onTickTimer);
    connect(controls.chronoTimer, &ui::Timer::Tick, this, &InertiaWindow::onChronoTimer);

    // Load: a 5 kg ball, the trail drawn, edges that send the ball across, a new game; the motion
    // runs from now on.
    game_->SetMass(defaultMass);
    showTrail_ = true;
    game_->reflectEdges = false;
    onResetClicked();
}

InertiaWindow::~InertiaWindow() = default;

void InertiaWindow::onResetClicked()
{
    controls.tableSurface->Cls();
    trailOnTable_ = false;
    controls.chronoValueLabel->SetCaption(QStringLiteral("0"));
    PlaceUnits();
    controls.chronoTimer->SetEnabled(false);
    game_->Reset();
    ballRecord_.Clear();
    PlaceBall();
    controls.pullLine->Move(game_->zoneCentreX, game_->zoneCentreY, game_->zoneCentreX, game_->zoneCentreY);
    PlaceLines();
    for (ui::ShapeSprite *mark : controls.markShapes)
        mark->SetBackColor(kYellow);
    // The readouts follow at once, even while the motion is paused.
    ShowReadouts();
}

void InertiaWindow::onPullZoneMouseDown(int, int, double x, double y) { SetPull(x, y); }

void InertiaWindow::onPullZoneMouseMove(int button, int, double x, double y)
{
    if (button & ui::LeftButton)
        SetPull(x, y);
}

void InertiaWindow::onPullZoneMouseUp(int, int, double, double)
{
    game_->ReleasePull();
    controls.pullLine->Move(game_->zoneCentreX, game_->zoneCentreY, game_->zoneCentreX, game_->zoneCentreY);
    PlaceLines();
    ShowReadouts();
}

bool InertiaWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != controls.tableSurface && watched != controls.pullZoneSurface)
        return shell::SimulationWindow::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Left && key->key() != Qt::Key_Right && key->key() != Qt::Key_Up &&
            key->key() != Qt::Key_Down)
            return false;
        if (event->type() == QEvent::KeyPress)
            heldArrows_.insert(key->key());
        else if (!key->isAutoRepeat())
            heldArrows_.remove(key->key());
        PullFromArrows();
        return true;
    }
    if (event->type() == QEvent::FocusOut && !heldArrows_.isEmpty()) {
        // A key released while the focus was elsewhere would pull for ever.
        heldArrows_.clear();
        PullFromArrows();
    }
    return false;
}

void InertiaWindow::PullFromArrows()
{
    const double dx = (heldArrows_.contains(Qt::Key_Right) ? 1 : 0) - (heldArrows_.contains(Qt::Key_Left) ? 1 : 0);
    const double dy = (heldArrows_.contains(Qt::Key_Down) ? 1 : 0) - (heldArrows_.contains(Qt::Key_Up) ? 1 : 0);
    game_->PullTowards(dx, dy);
    // The zone shows the pull as the mouse would have set it, at the zone's edge.
    const double length = std::hypot(dx, dy);
    const double reach = length > 0 ? game_->zoneRadius / length : 0;
    controls.pullLine->Move(game_->zoneCentreX, game_->zoneCentreY, game_->zoneCentreX + reach * dx,
                            game_->zoneCentreY + reach * dy);
    PlaceLines();
    ShowReadouts();
}

void InertiaWindow::SetPull(double x, double y)
{
    // Outside the zone the pull stays as it was last set inside.
    if (!game_->SetPull(x, y))
        return;
    controls.pullLine->Move(game_->zoneCentreX, game_->zoneCentreY, x, y);
    // The thread and "F = " follow the pointer at once, even while the motion is paused.
    PlaceLines();
    ShowReadouts();
}

void InertiaWindow::onMassScrollChanged()
{
    const int mass = controls.massScroll->Max() - controls.massScroll->Value() + 1;
    controls.massField->SetText(ui::NumberToText(static_cast<double>(mass)) + QStringLiteral(" kg"));
    game_->SetMass(mass);
    PlaceBall();
}

void InertiaWindow::onShowMarksClicked()
{
    // The marks work whether they are shown or not; this shows them with the chronometer.
    const bool shown = controls.showMarksBox->Value() == 1;
    for (ui::ShapeSprite *mark : controls.markShapes)
        mark->SetVisible(shown);
    controls.chronoFrameShape->SetVisible(shown);
    controls.chronoTitleLabel->setVisible(shown);
    controls.chronoUnitLabel->setVisible(shown);
    controls.chronoValueLabel->setVisible(shown);
}

void InertiaWindow::onReflectEdgesClicked() { game_->reflectEdges = controls.reflectEdgesBox->Value() == 1; }

void InertiaWindow::onTrailClicked()
{
    if (controls.trailButton->Caption() == QStringLiteral("Afficher la trajectoire")) {
        controls.trailButton->SetCaption(QStringLiteral("Supprimer la trajectoire"));
        showTrail_ = true;
    } else {
        controls.trailButton->SetCaption(QStringLiteral("Afficher la trajectoire"));
        showTrail_ = false;
        controls.tableSurface->Cls();
        trailOnTable_ = false;
    }
}

void InertiaWindow::onPauseClicked() { controls.tickTimer->SetEnabled(!controls.tickTimer->Enabled()); }

void InertiaWindow::onTickTimer()
{
    const double ppm = game_->pixelsPerMetre;
    controls.tableSurface->DrawMode = ui::Surface::Copy;
    if (showTrail_) {
        // The oldest point goes; it is painted over in the table's colour.
        const TrailPoint oldest = game_->Trail().front();
        controls.tableSurface->PSet(oldest.x * ppm, oldest.y * ppm, controls.tableSurface->BackColor());
    }
    if (ballRecord_.Empty())
        RecordBall(ballRecord_, *game_); // where the game starts
    const StepEvents events = game_->Step();
    RecordBall(ballRecord_, *game_);
    if (showTrail_)
        DrawTrail(); // every point again: the erase above may have bitten into a neighbour
    PlaceBall();
    PlaceLines();
    ShowReadouts();

    for (int i = 0; i < markCount; ++i)
        if (game_->MarkRed(i) && controls.markShapes[i]->BackColor() != kRed)
            controls.markShapes[i]->SetBackColor(kRed);
    if (events.onMark)
        controls.chronoTimer->SetEnabled(true);
    if (events.allRed)
        controls.chronoTimer->SetEnabled(false);
    // The fifth mark shows the exact time of the game, not the chronometer's last update.
    if (events.finished)
        ShowChrono(game_->FinalTime());
}

void InertiaWindow::DrawTrail()
{
    const double ppm = game_->pixelsPerMetre;
    controls.tableSurface->DrawMode = ui::Surface::Copy;
    for (const TrailPoint &p : game_->Trail())
        controls.tableSurface->PSet(p.x * ppm, p.y * ppm, kTrail);
    trailOnTable_ = true;
}

void InertiaWindow::onChronoTimer()
{
    ShowChrono(game_->Finished() ? game_->FinalTime() : game_->RunningChrono());
}

void InertiaWindow::ShowChrono(double seconds)
{
    const QString text = ui::NumberToLocalText(seconds);
    if (text == controls.chronoValueLabel->Caption())
        return;
    controls.chronoValueLabel->SetCaption(text);
    PlaceUnits();
}

void InertiaWindow::PlaceBall()
{
    const double ppm = game_->pixelsPerMetre;
    const double d = game_->Diameter();
    controls.ballShape->Move(ppm * (game_->X() - d / 2), ppm * (game_->Y() - d / 2), ppm * d, ppm * d);
}

void InertiaWindow::PlaceLines()
{
    const double ppm = game_->pixelsPerMetre;
    const double x = ppm * game_->X();
    const double y = ppm * game_->Y();
    const double left = -vectorReach, top = -vectorReach;
    const double right = controls.tableSurface->ScaleWidth() + vectorReach,
                 bottom = controls.tableSurface->ScaleHeight() + vectorReach;
    const auto place = [&](ui::LineSprite *line, double scale, double ax, double ay) {
        double x1 = x, y1 = y, x2 = x + scale * ax, y2 = y + scale * ay;
        if (ClipSegment(x1, y1, x2, y2, left, top, right, bottom)) {
            line->Move(x1, y1, x2, y2);
            line->SetVisible(true);
        } else {
            line->SetVisible(false);
        }
    };
    place(controls.threadLine, ropeScale, game_->FX(), game_->FY());
    place(controls.velocityLine, speedLineScale, game_->VX(), game_->VY());
}

void InertiaWindow::ShowReadouts()
{
    const QString speed = ui::NumberToLocalText(game_->SpeedReadout());
    const QString pull = ui::NumberToLocalText(game_->PullReadout());
    if (speed == controls.speedValueLabel->Caption() && pull == controls.pullValueLabel->Caption())
        return;
    controls.speedValueLabel->SetCaption(speed);
    controls.pullValueLabel->SetCaption(pull);
    PlaceUnits();
}

} // namespace inertia
