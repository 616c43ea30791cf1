/*
 * Animates a Superposition model on a rope surface. The tick timer drives onTickTimer, which asks
 * the model for every shown mark's position at the current time, stores it in shownMarks_, moves
 * the mark sprites and the two exciter lines, and only then advances the clock. The vibrator
 * buttons switch the model's vibrators. When none is left on, ResetStep stops the timer and puts
 * every mark back at rest. The check-box pairs and the released sliders write shape, phase, wave
 * kind, period, amplitude, damping, mark count and mark height into the model.
 */
#include "waves/superpositionwindow.h"

#include <cmath>

#include "ui/label.h"
#include "ui/sprites.h"
#include "ui/surface.h"
#include "ui/text.h"
#include "ui/timer.h"
#include "waves/ropedrawing.h"

namespace waves {
namespace {

// A segment with any non-finite coordinate is not drawn: MoveMark then leaves the sprite where it
// stood.
bool Finite(const MarkSegment &s)
{
    return std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) && std::isfinite(s.y2);
}

// The timer's interval for the animation speed: 200 ms at 1, 20 ms at 10.
int AnimationInterval(const ui::Slider *slider)
{
    // With the slider's Max of 10 set in buildSliders, value 1 gives (10 - 1 + 1)·20 = 200 ms, and
    // the load value 5 gives 120 ms.
    return (slider->maximum() - slider->Value() + 1) * 20;
}

// A slider's value as a share of its Max, times `full`; 0 when the range has no Max.
double Share(const ui::Slider *slider, double full)
{
    // Example: the period slider at 20 of 100 with full = periodMax (5 s) gives 1 s.
    return slider->maximum() != 0 ? full * slider->Value() / slider->maximum() : 0;
}

} // namespace

SuperpositionWindow::SuperpositionWindow(QWidget *parent)
    : shell::SimulationWindow(QStringLiteral("Ondeprogressive3"), parent)
{
    AddQuitMenu();
    buildRope();
    buildVibrators();
    buildChoices();
    buildSliders();

    // Load: 80 marks of 2 pixels, the sinusoid of period 1 s and amplitude 0.25 m, damping 4, both
    // vibrators off, the animation at 120 ms a tick.
    model_.SetMarkTotal(controls.markCountSlider->Value());
    model_.markHeight = controls.markHeightSlider->Value();
    controls.tickTimer->SetInterval(AnimationInterval(controls.animationSpeedSlider));
    // 100·5/20 gives the caption "25 cm", replacing the "10 cm" the label was built with.
    controls.scaleLabel->SetCaption(ui::NumberToText(100 * ropeLength / 20) + QStringLiteral(" cm"));
    // periodMax/5 is 1 s, the same value the period slider's load position 20 of 100 would give
    // through Share.
    model_.period = static_cast<float>(periodMax / 5);
    ShowPeriod();
    // dampingMax/5 is 4, as the damping slider's load value 10 of 50 gives 20·10/50.
    model_.SetDampingRate(static_cast<float>(dampingMax / 5));
    // amplitudeMax/2 is 0.25 m, as the amplitude slider at 25 of 50 gives.
    model_.amplitude = static_cast<float>(amplitudeMax / 2);
    ShowAmplitude();
    // Every one of the markSlots sprites gets a rest position, but only the first markTotal are
    // made visible.
    for (int i = 0; i < markSlots; ++i) {
        PutAtRest(i);
        controls.marks[i]->SetVisible(i < model_.markTotal());
    }
    // The exciters read the sprites of marks 0 and markTotal - 1, so they are placed after the
    // marks.
    MoveExciters();

    // The table is produced on request through this lambda, so it reflects shownMarks_ at that
    // moment.
    OfferData([this] { return CurrentRopeTable(); });
    connectHandlers();
    controls.ropeSurface->Refresh();
}

void SuperpositionWindow::Paint() { controls.ropeSurface->Refresh(); }

void SuperpositionWindow::PaintRopeSurface()
{
    DrawRopeGrid(*controls.ropeSurface, controls.ropeSurface->ScaleWidth(),
                 controls.ropeSurface->ScaleHeight());
}

void SuperpositionWindow::ShowPeriod()
{
    controls.periodText->SetText(ui::NumberToText(ui::RoundHalfEven(model_.period, 2)) +
                                 QStringLiteral(" s"));
}

void SuperpositionWindow::ShowAmplitude()
{
    controls.amplitudeText->SetText(ui::NumberToText(ui::RoundHalfEven(model_.amplitude, 2)) +
                                    QStringLiteral(" m"));
}

void SuperpositionWindow::MoveMark(int i, const MarkSegment &segment)
{
    if (Finite(segment))
        controls.marks[i]->Move(segment.x1, segment.y1, segment.x2, segment.y2);
}

void SuperpositionWindow::MoveExciters()
{
    // At rest a mark runs from yc - h/2 down to yc + h/2, as the mark-height handler sets it, so
    // Y1 + half lands on the rope's centre line.
    const double half = model_.markHeight / 2.0;
    const ui::LineSprite *first = controls.marks[0];
    const ui::LineSprite *last = controls.marks[model_.markTotal() - 1];
    controls.exciter1->Move(0, model_.ropeCentreY(), first->X1(), first->Y1() + half);
    // Vibrator 2's exciter starts from the surface's right edge, ScaleWidth, at the centre height.
    controls.exciter2->Move(controls.ropeSurface->ScaleWidth(), model_.ropeCentreY(), last->X1(),
                            last->Y1() + half);
}

void SuperpositionWindow::PutAtRest(int i)
{
    // The rest position is stored too, so after a reset the table lists the marks at rest.
    shownMarks_[i] = model_.RestPosition(i);
    MoveMark(i, model_.SegmentOf(shownMarks_[i]));
}

table::Table SuperpositionWindow::CurrentRopeTable() const
{
    // ResetStep does not clear hasRun_: once a tick has run, the table stays available.
    if (!hasRun_)
        return {};
    return RopeTable(std::span(shownMarks_).first(static_cast<std::size_t>(model_.markTotal())));
}

void SuperpositionWindow::onTickTimer()
{
    // Each mark's position is computed at the current time before Advance. The first tick after a
    // start therefore shows the rope at its start time.
    hasRun_ = true;
    for (int i = 0; i < model_.markTotal(); ++i) {
        shownMarks_[i] = model_.Position(i);
        MoveMark(i, model_.SegmentOf(shownMarks_[i]));
    }
    MoveExciters();
    model_.Advance();
}

// The vibrators. Each one starts its wave when it is switched on; switching off the last one puts
// everything back at rest.

void SuperpositionWindow::VibratorClick(int k, ui::CommandButton *button)
{
    // The button's caption, not the model, decides whether this click switches the vibrator on or
    // off.
    if (button->Caption() == QStringLiteral("Faire vibrer")) {
        button->SetCaption(QStringLiteral("Arrêter les vibrations"));
        model_.SwitchVibrator(k, true);
    } else {
        button->SetCaption(QStringLiteral("Faire vibrer"));
        model_.SwitchVibrator(k, false);
    }
    // Switching off the last vibrator resets everything. Otherwise the timer is enabled, even when
    // it was already running.
    if (!model_.AnyVibratorOn())
        ResetStep();
    else
        controls.tickTimer->SetEnabled(true);
}

void SuperpositionWindow::onVibrator1Clicked() { VibratorClick(1, controls.vibrator1Button); }
void SuperpositionWindow::onVibrator2Clicked() { VibratorClick(2, controls.vibrator2Button); }

void SuperpositionWindow::onStartBothClicked()
{
    // ResetStep sets both captions to "Faire vibrer", so they are overwritten after StartBoth.
    ResetStep();
    model_.StartBoth();
    controls.tickTimer->SetEnabled(true);
    controls.vibrator1Button->SetCaption(QStringLiteral("Arrêter les vibrations"));
    controls.vibrator2Button->SetCaption(QStringLiteral("Arrêter les vibrations"));
}

void SuperpositionWindow::onResetClicked() { ResetStep(); }

void SuperpositionWindow::ResetStep()
{
    controls.tickTimer->SetEnabled(false);
    model_.Reset();
    // Every mark back at rest, in longitudinal mode too.
    for (int i = 0; i < model_.markTotal(); ++i)
        PutAtRest(i);
    // The exciters follow the marks, so they are moved after the marks are at rest.
    MoveExciters();
    controls.vibrator1Button->SetCaption(QStringLiteral("Faire vibrer"));
    controls.vibrator2Button->SetCaption(QStringLiteral("Faire vibrer"));
    controls.pauseButton->SetCaption(QStringLiteral("Pause"));
}

void SuperpositionWindow::onPauseClicked()
{
    // With no vibrator on, Pause does nothing, so it cannot start the timer with nothing to
    // animate.
    if (!model_.AnyVibratorOn())
        return;
    if (controls.pauseButton->Caption() == QStringLiteral("Pause")) {
        controls.pauseButton->SetCaption(QString::fromUtf8("Redémarrer"));
        controls.tickTimer->SetEnabled(false);
    } else {
        controls.pauseButton->SetCaption(QStringLiteral("Pause"));
        controls.tickTimer->SetEnabled(true);
    }
}

// Exclusive pairs: ticking one unticks the other, unticking one ticks the other.

void SuperpositionWindow::onSinusoidalBoxClicked()
{
    // Each pair works the same way. The clicked box's new value decides the model field, and the
    // other box takes the opposite value. For example, unticking "Sinusoïdale" ticks the bell box
    // and sets bellWave.
    const bool sinus = controls.sinusoidalBox->Value() == 1;
    controls.bellBox->SetValue(sinus ? 0 : 1);
    model_.shapeKind = sinus ? sinusoidalWave : bellWave;
    // For the bell, the same period value is presented as the duration of the disturbance.
    controls.periodLabel->SetCaption(sinus ? QString::fromUtf8("Période des oscillations:")
                                           : QString::fromUtf8("Durée de la perturbation:"));
}

void SuperpositionWindow::onBellBoxClicked()
{
    const bool bell = controls.bellBox->Value() == 1;
    controls.sinusoidalBox->SetValue(bell ? 0 : 1);
    model_.shapeKind = bell ? bellWave : sinusoidalWave;
    controls.periodLabel->SetCaption(bell ? QString::fromUtf8("Durée de la perturbation:")
                                          : QString::fromUtf8("Période des oscillations:"));
}

void SuperpositionWindow::onInPhaseBoxClicked()
{
    const bool inPhase = controls.inPhaseBox->Value() == 1;
    controls.inOppositionBox->SetValue(inPhase ? 0 : 1);
    model_.phaseFactor = inPhase ? 1 : -1;
}

void SuperpositionWindow::onInOppositionBoxClicked()
{
    const bool opposed = controls.inOppositionBox->Value() == 1;
    controls.inPhaseBox->SetValue(opposed ? 0 : 1);
    model_.phaseFactor = opposed ? -1 : 1;
}

void SuperpositionWindow::onTransverseBoxClicked()
{
    const bool transverse = controls.transverseBox->Value() == 1;
    controls.longitudinalBox->SetValue(transverse ? 0 : 1);
    model_.transverse = transverse ? 1 : 0;
}

void SuperpositionWindow::onLongitudinalBoxClicked()
{
    const bool longitudinal = controls.longitudinalBox->Value() == 1;
    controls.transverseBox->SetValue(longitudinal ? 0 : 1);
    model_.transverse = longitudinal ? 0 : 1;
}

// Sliders: each takes its new value when the mouse button is released over it.

void SuperpositionWindow::onAnimationSpeedSliderReleased()
{
    controls.tickTimer->SetInterval(AnimationInterval(controls.animationSpeedSlider));
}

void SuperpositionWindow::onPeriodSliderReleased()
{
    // The slider's range 5..100 gives periods from 5·5/100 = 0.25 s up to 5 s, never 0.
    model_.period = static_cast<float>(Share(controls.periodSlider, periodMax));
    ShowPeriod();
}

void SuperpositionWindow::onAmplitudeSliderReleased()
{
    // The range 0..50 gives amplitudes from 0 to 0.5 m, in steps of 0.01 m.
    model_.amplitude = static_cast<float>(Share(controls.amplitudeSlider, amplitudeMax));
    ShowAmplitude();
}

void SuperpositionWindow::onDampingSliderReleased()
{
    // The range 0..50 gives damping rates from 0 to 20, in steps of 0.4.
    model_.SetDampingRate(static_cast<float>(Share(controls.dampingSlider, dampingMax)));
}

void SuperpositionWindow::onMarkCountSliderReleased()
{
    // All slots are hidden and put at rest with the new spacing. Only the first markTotal are then
    // shown again.
    model_.SetMarkTotal(controls.markCountSlider->Value());
    for (int i = 0; i < markSlots; ++i) {
        controls.marks[i]->SetVisible(false);
        PutAtRest(i);
    }
    for (int i = 0; i < model_.markTotal(); ++i)
        controls.marks[i]->SetVisible(true);
}

void SuperpositionWindow::onMarkHeightSliderReleased()
{
    // The slider allows 1..150, and the value is held to minMarkSize..maxMarkSize.
    model_.markHeight = std::clamp(controls.markHeightSlider->Value(), minMarkSize, maxMarkSize);
    if (model_.AnyVibratorOn())
        return; // the next tick applies it
    for (int i = 0; i < model_.markTotal(); ++i) {
        const ui::LineSprite *mark = controls.marks[i];
        // With no vibrator on, the marks stand at rest. Each is redrawn as a segment of markHeight
        // centred on yc, keeping its x.
        const double y1 = model_.ropeCentreY() - model_.markHeight / 2.0;
        controls.marks[i]->Move(mark->X1(), y1, mark->X2(), y1 + model_.markHeight);
    }
    // The exciters end at the marks' Y1 plus half the height, so they move after the marks.
    MoveExciters();
}

} // namespace waves
