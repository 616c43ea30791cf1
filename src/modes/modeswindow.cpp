/*
 * Builds and drives the window of a vibrating string's standing modes. The constructor creates the
 * controls, then loads the first state into model_ and the screens. Each handler passes a
 * control's value to model_ and redraws what depends on it. DrawModes samples the string point by
 * point for the six screens and keeps each screen's last dots, so that a screen whose dots are
 * unchanged is not repainted. The scope timer advances model_'s sweep and draws one segment per
 * tick, while scopeRecord_ collects the samples; a new run starts when the switch turns on, or
 * when the cursor moves while it is on.
 */
#include "modes/modeswindow.h"

#include <QMenuBar>
#include <algorithm>
#include <cmath>

#include "ui/dialogs.h"
#include "ui/label.h"
#include "ui/sprites.h"
#include "ui/surface.h"
#include "ui/text.h"
#include "ui/timer.h"

namespace modes {
namespace {

// These four sizes go to model_, which uses them for the screens' and the oscilloscope's inner
// drawing areas.
constexpr int modeInnerWidth = 361;  // px, the fundamental's screen inside its border
constexpr int modeInnerHeight = 93;  // px
constexpr int scopeInnerWidth = 342; // px, the oscilloscope inside its border
constexpr int scopeInnerHeight = 274;
constexpr ui::Color kScopePen = ui::RGB(255, 0, 0);

QString Text(const char *utf8) { return QString::fromUtf8(utf8); }

} // namespace

// The order matters: the build functions create every control before the load below reads scroll
// bars, cursor bars and screens, and the handlers are connected before values are set.
ModesWindow::ModesWindow(QWidget *parent)
    : shell::SimulationWindow(QStringLiteral("Harmoniques"), parent),
      model_(modeInnerWidth, modeInnerHeight, scopeInnerWidth, scopeInnerHeight)
{
    AddQuitMenu();
    controls.markCountAction =
        ui::AddMenuCommand(menuBar(), QStringLiteral("Option"), QStringLiteral("Optio"));
    AddHelpMenu();

    Client()->SetBackColor(ui::RGB(224, 224, 224));
    buildScreens();
    buildAmplitudeControls();
    buildScope(545, 8);
    buildCharacteristics(545, 360);
    buildSpectrum(545, 636);
    controls.animationTimer = new ui::Timer(this, QStringLiteral("Timer1"), 20, true);
    controls.scopeTimer = new ui::Timer(this, QStringLiteral("Timer2"), 20, false);
    connectHandlers();
    buildTabOrder();

    // Load: the string's characteristics, the time base (its scroll bar's Change restarts the
    // sweep), the cursor where the first cursor bar stands, the amplitudes from their scroll bars,
    // the oscilloscope's pen and the spectrum.
    controls.periodLabel->SetCaption(Text("Période du fondamental: To =") +
                                     ui::NumberToText(ui::RoundHalfEven(fundamentalPeriod, 2)) +
                                     QStringLiteral(" s"));
    controls.lengthLabel->SetCaption(QStringLiteral("Longueur L =") +
                                     ui::NumberToText(ui::RoundHalfEven(stringLength, 2)) +
                                     QStringLiteral(" m"));
    controls.speedLabel->SetCaption(Text("Célérité c =") + ui::NumberToText(ui::RoundHalfEven(waveSpeed, 2)) +
                                    QStringLiteral(" m.s-1"));
    model_.timeBase = 1;
    controls.timeBaseField->SetText(ui::NumberToText(ui::RoundHalfEven(model_.timeBase, 2)));
    controls.timeBaseScroll->SetValue(model_.ScrollOfTimeBase(controls.timeBaseScroll->Max()));
    // The cursor bar's x is on the window, so the sunken border is taken off to get the position
    // inside screen 1.
    model_.PlaceCursor(1, controls.cursorBars[1]->x() - ui::Canvas::kSunkenBorder);
    // Each amplitude comes from its scroll bar's value against its maximum, and its spectrum bar
    // follows at once.
    for (int n = 1; n <= modeCount; ++n) {
        model_.modeAmplitude[n] = StringModes::AmplitudeOfScroll(controls.amplitudeScrolls[n]->Value(),
                                                                 controls.amplitudeScrolls[n]->Max());
        controls.amplitudeFields[n]->SetText(ui::NumberToText(model_.modeAmplitude[n]));
        SetSpectrumBar(n);
    }
    controls.scopeSurface->DrawWidth = 2;
    controls.scopeSurface->ForeColor = kScopePen;
    // Applies the check box's initial state, so the sum's mask and focus policy agree with it from
    // the start.
    onShowSumClicked();
    DrawModes();

    // The data offers are lambdas, so they read the record and the model at the moment the menu
    // asks, not at construction.
    OfferData([this] { return ScopeTable(); });
    OfferMoreData(QStringLiteral("Copier le spectre"), QStringLiteral("copierspectre"),
                  [this] { return SpectrumTable(model_); });
}

// The bar's bottom stays on spectrumBase_ and its top moves: with a base of 700 and a height of 40
// it spans 660 to 700. A height of zero or less hides the bar.
void ModesWindow::SetSpectrumBar(int n)
{
    const double height = model_.SpectrumHeight(n);
    ui::ShapeSprite *bar = controls.spectrumBars[n];
    bar->Move(bar->Left(), spectrumBase_ - height, bar->Width(), height);
    bar->SetVisible(height > 0);
}

// Index 0 of dots is unused; 1 to modeCount are the modes and sumScreen is their sum, built from
// the same displacements within the same pass.
void ModesWindow::DrawModes()
{
    std::array<std::vector<QPointF>, sumScreen + 1> dots;
    const int points = model_.PointCount();
    for (int n = 1; n <= sumScreen; ++n)
        dots[n].reserve(points);
    const auto &displacements = model_.PointDisplacements();
    for (int i = 0; i < points; ++i) {
        const double x = model_.PointAbscissa(i);
        const double px = model_.pixelsPerMetre * x;
        double sum = 0;
        for (int n = 1; n <= modeCount; ++n) {
            const double y = displacements[i][n];
            sum += y;
            // Each mode is scaled to its own screen's height, while the sum goes through SumY on
            // the sum screen's height.
            dots[n].emplace_back(px, model_.ModeY(y, controls.screens[n]->ScaleHeight()));
        }
        dots[sumScreen].emplace_back(px, model_.SumY(sum, controls.screens[sumScreen]->ScaleHeight()));
    }
    for (int n = 1; n <= sumScreen; ++n) {
        // The four-iterator std::equal also compares lengths, so a change in the number of points
        // always repaints.
        const auto same = [](QPointF a, QPointF b) { return a.x() == b.x() && a.y() == b.y(); }; // exactly
        // dotsShown_ starts false, so the first call paints every screen even if no dots were
        // shown before.
        if (dotsShown_[n] && std::equal(dots[n].begin(), dots[n].end(), shownDots_[n].begin(), shownDots_[n].end(), same))
            continue; // the same picture: nothing to clear or repaint
        ui::Surface *screen = controls.screens[n];
        screen->Cls();
        screen->PSets(dots[n], screen->ForeColor);
        // The dots are moved only after they have been drawn, since PSets still reads them.
        shownDots_[n] = std::move(dots[n]);
        dotsShown_[n] = true;
    }
}

void ModesWindow::onAnimationTimer()
{
    model_.AdvanceAnimation();
    DrawModes();
}

// The record is told about every restart, so that its samples stay grouped sweep by sweep.
void ModesWindow::RestartSweep()
{
    model_.RestartSweep();
    controls.scopeSurface->Cls(); // the graticule stays
    scopeRecord_.SweepRestarted();
}

void ModesWindow::onScopeTimer()
{
    // The oscilloscope follows the string: nothing moves while the animation is paused.
    if (!controls.animationTimer->Enabled())
        return;
    const ScopeStep step = model_.AdvanceScope();
    // The clear and the record's restart come before this tick's sample, so the sample belongs to
    // the new sweep.
    if (step.restarted) {
        controls.scopeSurface->Cls();
        scopeRecord_.SweepRestarted();
    }
    scopeRecord_.Sampled(model_);
    // The first sample of a sweep has no earlier point to join, so it is plotted as a dot.
    if (step.firstSample)
        controls.scopeSurface->PSet(step.toX, step.toY);
    else
        controls.scopeSurface->Line(step.fromX, step.fromY, step.toX, step.toY);
}

void ModesWindow::onAmplitudeScrollChanged(int n)
{
    ui::ScrollBar *scroll = controls.amplitudeScrolls[n];
    model_.modeAmplitude[n] = StringModes::AmplitudeOfScroll(scroll->Value(), scroll->Max());
    // The field shows the amplitude rounded to two places; model_ keeps the unrounded value.
    controls.amplitudeFields[n]->SetText(ui::NumberToText(ui::RoundHalfEven(model_.modeAmplitude[n], 2)));
    SetSpectrumBar(n);
    // The screens show the new amplitude at once, even while the animation is paused.
    DrawModes();
}

void ModesWindow::onTimeBaseScrollChanged()
{
    model_.timeBase =
        StringModes::TimeBaseOfScroll(controls.timeBaseScroll->Value(), controls.timeBaseScroll->Max());
    controls.timeBaseField->SetText(ui::NumberToText(ui::RoundHalfEven(model_.timeBase, 2)));
    RestartSweep();
}

void ModesWindow::onScopeScaleScrollChanged()
{
    model_.SetVerticalScaleFromScroll(controls.scopeScaleScroll->Value(), controls.scopeScaleScroll->Max());
    RestartSweep();
}

void ModesWindow::onScreenMouseDown(int k, int, int, double x, double)
{
    // Ignores indices that are not screens and non-finite positions, before any bar is hidden.
    if (!controls.screens.Contains(k) || !std::isfinite(x))
        return;
    for (auto &[index, bar] : controls.cursorBars)
        bar->hide();
    model_.PlaceCursor(k, x);
    QPushButton *bar = controls.cursorBars[k];
    // Only the bar of the clicked screen comes back; PixelOf maps x - 1 to the screen's pixels,
    // and the border is added back for the window.
    bar->move(controls.screens[k]->PixelOf(x - 1, 0).x() + ui::Canvas::kSunkenBorder, bar->y());
    bar->show();
    RestartSweep();
    if (scopeOn_ == 1)
        scopeRecord_.StartRun(); // another point: another vibration
}

void ModesWindow::onBackgroundClicked()
{
    for (auto &[index, bar] : controls.cursorBars)
        bar->hide();
    // Screen 0 with position 0 leaves the cursor on no screen, and no bar is shown again.
    model_.PlaceCursor(0, 0);
    RestartSweep();
    if (scopeOn_ == 1)
        scopeRecord_.StartRun();
}

void ModesWindow::onScopeSwitchClicked(int index)
{
    // Index 0 is the red picture, shown while the oscilloscope is off, so clicking it turns the
    // oscilloscope on and swaps the pictures.
    if (index == 0) {
        controls.scopeSwitch[0]->hide();
        controls.scopeSwitch[1]->show();
        controls.scopeTimer->SetEnabled(true);
        scopeOn_ = 1;
        scopeRecord_.StartRun();
    } else {
        controls.scopeSwitch[1]->hide();
        controls.scopeSwitch[0]->show();
        controls.scopeTimer->SetEnabled(false);
        scopeOn_ = 0;
        RestartSweep();
    }
}

void ModesWindow::onPauseClicked()
{
    // The caption holds the pause state: any caption other than "REPRENDRE" means the animation is
    // running.
    if (controls.pauseButton->Caption() != QStringLiteral("REPRENDRE")) {
        controls.pauseButton->SetCaption(QStringLiteral("REPRENDRE"));
        controls.animationTimer->SetEnabled(false);
        controls.scopeTimer->SetEnabled(false);
    } else {
        controls.pauseButton->SetCaption(QStringLiteral("PAUSE"));
        controls.animationTimer->SetEnabled(true);
        // The scope timer resumes only if the oscilloscope was on, because pausing disabled it in
        // both cases.
        if (scopeOn_ == 1)
            controls.scopeTimer->SetEnabled(true);
    }
}

void ModesWindow::onShowSumClicked()
{
    // A value of 0, unchecked, shows the mask over the sum's screen.
    const bool masked = controls.showSumBox->Value() == 0;
    controls.sumMask->setVisible(masked);
    // A hidden screen takes no keyboard focus either.
    controls.screens[sumScreen]->setFocusPolicy(masked ? Qt::NoFocus : Qt::StrongFocus);
}

void ModesWindow::onMarkCountTriggered()
{
    const QString answer =
        ui::InputBox(Text("Nombre de marques sur la corde (entre 20 et 100). Valeur actuelle:") +
                     ui::NumberToText(model_.markIntervals));
    // Anything but a number from 20 to 100 (text, NaN, an infinity, Cancel) changes nothing, silently.
    if (model_.SetMarkIntervals(ui::TextToNumber(answer)))
        DrawModes();
}

} // namespace modes
