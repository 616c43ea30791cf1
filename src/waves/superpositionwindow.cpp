#include "waves/ondeprogressive3.h"

#include <cmath>

#include "ui/label.h"
#include "ui/sprites.h"
#include "ui/surface.h"
#include "ui/text.h"
#include "ui/timer.h"
#include "waves/ropedrawing.h"

namespace waves {
namespace {

bool Finite(const MarkSegment &s)
{
    return std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) && std::isfinite(s.y2);
}

// The timer's interval for the animation speed: 200 ms at 1, 20 ms at 10.
int AnimationInterval(const ui::Slider *slider)
{
    return (slider->maximum() - slider->Value() + 1) * 20;
}

// A slider's value as a share of its Max, times `full`; 0 when the range has no Max.
double Share(const ui::Slider *slider, double full)
{
    return slider->maximum() != 0 ? full * slider->Value() / slider->maximum() : 0;
}

} // namespace

Ondeprogressive3::Ondeprogressive3(QWidget *parent) : shell::SimulationWindow(QStringLiteral("Ondeprogressive3"), parent)
{
    AddQuitMenu();
    buildRope();
    buildVibrators();
    buildChoices();
    buildSliders();

    // Load: 80 marks of 2 pixels, the sinusoid of period 1 s and amplitude 0.25 m, damping 4, both
    // vibrators off, the animation at 120 ms a tick.
    model_.SetMarkTotal(Slidermarque->Value());
    model_.markHeight = Sliderepaisseur->Value();
    Timer1->SetInterval(AnimationInterval(Slider1));
    Label12->SetCaption(ui::NumberToText(100 * ropeLength / 20) + QStringLiteral(" cm"));
    model_.period = static_cast<float>(periodMax / 5);
    ShowPeriod();
    model_.SetDampingRate(static_cast<float>(dampingMax / 5));
    model_.amplitude = static_cast<float>(amplitudeMax / 2);
    ShowAmplitude();
    for (int i = 0; i < markSlots; ++i) {
        MoveMark(i, model_.RestSegment(i));
        marque[i]->SetVisible(i < model_.markTotal());
    }
    MoveExciters();

    connectHandlers();
    ecran->Refresh();
}

void Ondeprogressive3::Paint() { ecran->Refresh(); }

void Ondeprogressive3::PaintEcran() { DrawRopeGrid(*ecran, ecran->ScaleWidth(), ecran->ScaleHeight()); }

void Ondeprogressive3::ShowPeriod()
{
    Textper->SetText(ui::NumberToText(ui::RoundHalfEven(model_.period, 2)) + QStringLiteral(" s"));
}

void Ondeprogressive3::ShowAmplitude()
{
    Textamp->SetText(ui::NumberToText(ui::RoundHalfEven(model_.amplitude, 2)) + QStringLiteral(" m"));
}

void Ondeprogressive3::MoveMark(int i, const MarkSegment &segment)
{
    if (Finite(segment))
        marque[i]->Move(segment.x1, segment.y1, segment.x2, segment.y2);
}

void Ondeprogressive3::MoveExciters()
{
    const double half = model_.markHeight / 2.0;
    const ui::LineSprite *first = marque[0];
    const ui::LineSprite *last = marque[model_.markTotal() - 1];
    excitateur1->Move(0, model_.ropeCentreY(), first->X1(), first->Y1() + half);
    excitateur2->Move(ecran->ScaleWidth(), model_.ropeCentreY(), last->X1(), last->Y1() + half);
}

void Ondeprogressive3::Timer1_Timer()
{
    for (int i = 0; i < model_.markTotal(); ++i)
        MoveMark(i, model_.Segment(i));
    MoveExciters();
    model_.Advance();
}

// The vibrators. Each one starts its wave when it is switched on; switching off the last one puts
// everything back at rest.

void Ondeprogressive3::VibratorClick(int k, ui::CommandButton *button)
{
    if (button->Caption() == QStringLiteral("Faire vibrer")) {
        button->SetCaption(QStringLiteral("Arrêter les vibrations"));
        model_.SwitchVibrator(k, true);
    } else {
        button->SetCaption(QStringLiteral("Faire vibrer"));
        model_.SwitchVibrator(k, false);
    }
    if (!model_.AnyVibratorOn())
        ResetStep();
    else
        Timer1->SetEnabled(true);
}

void Ondeprogressive3::Command1_Click() { VibratorClick(1, Command1); }
void Ondeprogressive3::Command2_Click() { VibratorClick(2, Command2); }

void Ondeprogressive3::Command5_Click()
{
    ResetStep();
    model_.StartBoth();
    Timer1->SetEnabled(true);
    Command1->SetCaption(QStringLiteral("Arrêter les vibrations"));
    Command2->SetCaption(QStringLiteral("Arrêter les vibrations"));
}

void Ondeprogressive3::Command4_Click() { ResetStep(); }

void Ondeprogressive3::ResetStep()
{
    Timer1->SetEnabled(false);
    model_.Reset();
    // Every mark back at rest, in longitudinal mode too.
    for (int i = 0; i < model_.markTotal(); ++i)
        MoveMark(i, model_.RestSegment(i));
    MoveExciters();
    Command1->SetCaption(QStringLiteral("Faire vibrer"));
    Command2->SetCaption(QStringLiteral("Faire vibrer"));
    Command3->SetCaption(QStringLiteral("Pause"));
}

void Ondeprogressive3::Command3_Click()
{
    if (!model_.AnyVibratorOn())
        return;
    if (Command3->Caption() == QStringLiteral("Pause")) {
        Command3->SetCaption(QString::fromUtf8("Redémarrer"));
        Timer1->SetEnabled(false);
    } else {
        Command3->SetCaption(QStringLiteral("Pause"));
        Timer1->SetEnabled(true);
    }
}

// Exclusive pairs: ticking one unticks the other, unticking one ticks the other.

void Ondeprogressive3::Check5_Click()
{
    const bool sinus = Check5->Value() == 1;
    Check6->SetValue(sinus ? 0 : 1);
    model_.shapeKind = sinus ? sinusoidalWave : bellWave;
    Label1->SetCaption(sinus ? QString::fromUtf8("Période des oscillations:") : QString::fromUtf8("Durée de la perturbation:"));
}

void Ondeprogressive3::Check6_Click()
{
    const bool bell = Check6->Value() == 1;
    Check5->SetValue(bell ? 0 : 1);
    model_.shapeKind = bell ? bellWave : sinusoidalWave;
    Label1->SetCaption(bell ? QString::fromUtf8("Durée de la perturbation:") : QString::fromUtf8("Période des oscillations:"));
}

void Ondeprogressive3::Check3_Click()
{
    const bool inPhase = Check3->Value() == 1;
    Check4->SetValue(inPhase ? 0 : 1);
    model_.phaseFactor = inPhase ? 1 : -1;
}

void Ondeprogressive3::Check4_Click()
{
    const bool opposed = Check4->Value() == 1;
    Check3->SetValue(opposed ? 0 : 1);
    model_.phaseFactor = opposed ? -1 : 1;
}

void Ondeprogressive3::Check2_Click()
{
    const bool transverse = Check2->Value() == 1;
    Check1->SetValue(transverse ? 0 : 1);
    model_.transverse = transverse ? 1 : 0;
}

void Ondeprogressive3::Check1_Click()
{
    const bool longitudinal = Check1->Value() == 1;
    Check2->SetValue(longitudinal ? 0 : 1);
    model_.transverse = longitudinal ? 0 : 1;
}

// Sliders: each takes its new value when the mouse button is released over it.

void Ondeprogressive3::Slider1_MouseUp() { Timer1->SetInterval(AnimationInterval(Slider1)); }

void Ondeprogressive3::Sliderperiode_MouseUp()
{
    model_.period = static_cast<float>(Share(Sliderperiode, periodMax));
    ShowPeriod();
}

void Ondeprogressive3::Slideramplitude_MouseUp()
{
    model_.amplitude = static_cast<float>(Share(Slideramplitude, amplitudeMax));
    ShowAmplitude();
}

void Ondeprogressive3::Slideramortissement_MouseUp()
{
    model_.SetDampingRate(static_cast<float>(Share(Slideramortissement, dampingMax)));
}

void Ondeprogressive3::Slidermarque_MouseUp()
{
    model_.SetMarkTotal(Slidermarque->Value());
    for (int i = 0; i < markSlots; ++i) {
        marque[i]->SetVisible(false);
        MoveMark(i, model_.RestSegment(i));
    }
    for (int i = 0; i < model_.markTotal(); ++i)
        marque[i]->SetVisible(true);
}

void Ondeprogressive3::Sliderepaisseur_MouseUp()
{
    model_.markHeight = std::clamp(Sliderepaisseur->Value(), minMarkSize, maxMarkSize);
    if (model_.AnyVibratorOn())
        return; // the next tick applies it
    for (int i = 0; i < model_.markTotal(); ++i) {
        const ui::LineSprite *mark = marque[i];
        const double y1 = model_.ropeCentreY() - model_.markHeight / 2.0;
        marque[i]->Move(mark->X1(), y1, mark->X2(), y1 + model_.markHeight);
    }
    MoveExciters();
}

} // namespace waves
