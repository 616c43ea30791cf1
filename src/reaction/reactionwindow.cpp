#include "reaction/reactionwindow.h"

#include "ui/label.h"
#include "ui/sprites.h"
#include "ui/surface.h"
#include "ui/text.h"
#include "ui/timer.h"

namespace reaction {

// Plot geometry of Tableau2 (W x S its inner size): a margin m = W/100, the time axis at
// y0 = 0.95 S, then kt = (W - m)/1000 px per step and kn = y0/500 px per entity, so that the point
// of step t and n entities is (m + kt t, y0 - kn n).
double Equilibrechimique1::PlotX(double t) const
{
    const double W = Tableau2->ScaleWidth();
    const double m = W / 100;
    return m + (W - m) / stepsPerPass * t;
}

double Equilibrechimique1::PlotY(double n) const
{
    const double y0 = 0.95 * Tableau2->ScaleHeight();
    return y0 - y0 / maximumCount * n;
}

// A gauge of n entities: a bar of height gaugeScale n / 500 standing on the common bottom.
void Equilibrechimique1::ShowGauge(ui::ShapeSprite *gauge, ui::Label *label, double n)
{
    const double height = gaugeScale * n / maximumCount;
    gauge->Move(gauge->Left(), gaugeBottom_ - height, gauge->Width(), height);
    label->SetCaption(ui::NumberToText(ui::RoundHalfEven(n, 0)));
}

void Equilibrechimique1::ShowCurrentGauges(const Counts &counts)
{
    for (int k = kindA; k <= kindD; ++k)
        ShowGauge(Niveau[k], NiveauLabel[k], counts[k]);
}

void Equilibrechimique1::ShowSettings()
{
    const Parameters &p = model_.parameters;
    TextAB->SetText(ui::NumberToText(ui::RoundHalfEven(100 * p.probabilityAB, 0)));
    TextCD->SetText(ui::NumberToText(ui::RoundHalfEven(100 * p.probabilityCD, 0)));
    Textnr->SetText(ui::NumberToText(ui::RoundHalfEven(p.collisionRate, 0)));
    textnsolvant->SetText(ui::NumberToText(static_cast<double>(p.solventCount)));
}

void Equilibrechimique1::niveauScrollo_Change(int k)
{
    Label4[1]->SetCaption(QStringLiteral("Etat initial"));
    arreterbouton->setEnabled(false);
    pausebouton->setEnabled(false);
    model_.SetInitialCount(k, CountFromScrollValue(niveauScrollo[k]->Value()));
    ShowGauge(Niveauo[k], NiveauLabelo[k], model_.initialCount(k));
    ShowCurrentGauges(model_.series(0));
    DrawParticles(0);
}

void Equilibrechimique1::Command_Click(int button)
{
    Parameters &p = model_.parameters;
    switch (button) {
    case 1:
    case 2:
        p.probabilityAB = StepProbability(p.probabilityAB, button == 2 ? +1 : -1);
        break;
    case 3:
    case 4:
        p.probabilityCD = StepProbability(p.probabilityCD, button == 4 ? +1 : -1);
        break;
    case 5:
    case 6:
        p.collisionRate = StepCollisionRate(p.collisionRate, button == 6 ? +1 : -1);
        Timer->SetInterval(ReplayInterval(p.collisionRate));
        break;
    case 7:
    case 8:
        p.solventCount = StepSolventCount(p.solventCount, button == 7 ? +1 : -1);
        break;
    default:
        return;
    }
    ShowSettings();
}

void Equilibrechimique1::EnableSettings(bool enabled)
{
    // The fields only show the settings: they stay readable during a run.
    for (QWidget *w : std::initializer_list<QWidget *>{effacerbouton, simuboutton, Command1, Command2, Command3,
                                                       Command4, Command5, Command6, Command7, Command8, Check1})
        w->setEnabled(enabled);
}

void Equilibrechimique1::simuboutton_Click()
{
    // With ten runs stored the oldest one makes room: the plot no longer matches, redraw it.
    const bool dropped = model_.StartRun();
    Label4[1]->SetCaption(QStringLiteral("Etat intermédiaire"));
    for (int k = kindA; k <= kindD; ++k)
        ShowGauge(Niveau[k], NiveauLabel[k], model_.initialCount(k));
    if (dropped)
        RedrawAllCurves();
    Timer->SetEnabled(true);
    arreterbouton->setEnabled(true);
    pausebouton->setEnabled(true);
    for (const auto &[k, bar] : niveauScrollo)
        bar->setEnabled(false);
    EnableSettings(false);
}

void Equilibrechimique1::Timer_Timer()
{
    const ReplayEvent event = model_.ReplayStep();
    const int t = model_.tick();
    for (int k = kindA; k <= kindD && event.gauges; ++k) {
        if (event.curvePoint && CourbeCheck[k]->Value() == 1)
            Tableau2->PSet(PlotX(t), PlotY(model_.history(t, model_.runNumber())[k]), kindColours[k]);
        ShowGauge(Niveau[k], NiveauLabel[k], model_.series(t)[k]);
    }
    if (event.snapshot)
        DrawParticles(t);
}

void Equilibrechimique1::pausebouton_Click()
{
    const bool pause = pausebouton->Caption() == QStringLiteral("PAUSE");
    pausebouton->SetCaption(pause ? QStringLiteral("REDEMARRER") : QStringLiteral("PAUSE"));
    Timer->SetEnabled(!pause);
}

void Equilibrechimique1::arreterbouton_Click()
{
    model_.StopReplay();
    for (const auto &[k, bar] : niveauScrollo)
        bar->setEnabled(true);
    for (int k = kindA; k <= kindD; ++k) {
        if (CourbeCheck[k]->Value() == 1)
            DrawCurve(model_.runNumber(), k, stepsPerPass);
        if (model_.replayPass() == 0)
            ShowGauge(Niveau[k], NiveauLabel[k], model_.history(stepsPerPass, model_.runNumber())[k]);
    }
    DrawParticles(stepsPerPass);
    pausebouton->setEnabled(false);
    pausebouton->SetCaption(QStringLiteral("PAUSE"));
    Timer->SetEnabled(false);
    EnableSettings(true);
}

void Equilibrechimique1::effacerbouton_Click()
{
    arreterbouton->setEnabled(false);
    Tableau2->Cls();
    DrawPopulationAxes();
    model_.ClearRuns();
    for (int k = kindA; k <= kindD; ++k)
        ShowGauge(Niveau[k], NiveauLabel[k], model_.initialCount(k));
}

void Equilibrechimique1::CourbeCheck_Click()
{
    RedrawAllCurves();
}

void Equilibrechimique1::RedrawAllCurves()
{
    if (model_.runNumber() == 0)
        return;
    Tableau2->Cls();
    DrawPopulationAxes();
    for (int k = kindA; k <= kindD; ++k) {
        if (CourbeCheck[k]->Value() != 1)
            continue;
        for (int run = 1; run < model_.runNumber(); ++run)
            DrawCurve(run, k, stepsPerPass);
        DrawCurve(model_.runNumber(), k, model_.CurveStepsShown());
    }
}

void Equilibrechimique1::DrawCurve(int run, int kind, int lastStep)
{
    for (int t = 1; t <= lastStep; ++t)
        Tableau2->PSet(PlotX(t), PlotY(model_.history(t, run)[kind]), kindColours[kind]);
}

// A random picture of the mixture: one dot, 8 px across, for four entities of each kind.
void Equilibrechimique1::DrawParticles(int t)
{
    Tableau1->Cls();
    for (const Dot &dot : model_.Particles(t, Tableau1->ScaleWidth(), Tableau1->ScaleHeight()))
        Tableau1->PSet(dot.x, dot.y, kindColours[dot.kind]);
}

// The plot's own axes: arrows at both ends, a tick every 50 steps on the time axis and every
// twentieth of the height on the other. The curves are drawn with a pen of 2.
void Equilibrechimique1::DrawPopulationAxes()
{
    ui::Surface &s = *Tableau2;
    const double W = s.ScaleWidth();
    const double S = s.ScaleHeight();
    const double m = W / 100;
    const double y0 = 0.95 * S;
    s.ForeColor = ui::colors::Black;
    s.DrawWidth = 1;
    s.Line(m, y0, m, 0);
    s.Line(m, 0, 0, m);
    s.Line(m, 0, 2 * m + 1, m);
    s.Line(m, y0, W, y0);
    s.Line(W, y0, W - m, y0 - m);
    s.Line(W, y0, W - m, y0 + m);
    for (int i = 1; i <= 20; ++i) {
        const double x = m + (W - m) * (i - 1) / 20;
        s.Line(x, y0 - 2, x, y0 + 3);
    }
    for (int i = 1; i <= 19; ++i) {
        const double y = y0 - S * (i - 1) / 20;
        s.Line(m + 2, y, m - 3, y);
    }
    s.DrawWidth = 2;
}

} // namespace reaction
