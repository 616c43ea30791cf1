/*
 * Drives the reaction window: handlers read the controls, change the Transformation model, then
 * redraw gauges, curves and the dot snapshot from the model's numbers. A run goes in a fixed
 * order. onSimulateClicked has the model compute a whole pass. The replay timer then calls
 * onReplayTimer, which plots and shows one step per tick. Stop or Clear end it and enable the
 * settings again. The plot surface is shared: anything that clears it must call DrawPopulationAxes
 * and redraw the curves.
 */
#include "reaction/reactionwindow.h"

#include "ui/label.h"
#include "ui/sprites.h"
#include "ui/surface.h"
#include "ui/text.h"
#include "ui/timer.h"

namespace reaction {

// Plot geometry of the plot surface (W x S its inner size): a margin m = W/100, the time axis at
// y0 = 0.95 S, then kt = (W - m)/1000 px per step and kn = y0/500 px per entity, so that the point
// of step t and n entities is (m + kt t, y0 - kn n).
double ReactionWindow::PlotX(double t) const
{
    // For a width of 577: m = 5.77, and step 500 lands at 5.77 + 571.23 * 500 / 1000 = 291.385 px.
    const double W = controls.plotSurface->ScaleWidth();
    const double m = W / 100;
    return m + (W - m) / stepsPerPass * t;
}

double ReactionWindow::PlotY(double n) const
{
    // The n axis runs upward from y0, so 500 entities reach y = 0, the top of the surface.
    const double y0 = 0.95 * controls.plotSurface->ScaleHeight();
    return y0 - y0 / maximumCount * n;
}

// A gauge of n entities: a bar of height gaugeScale n / 500 standing on the common bottom.
void ReactionWindow::ShowGauge(ui::ShapeSprite *gauge, ui::Label *label, double n)
{
    // Example: 250 entities give 72 * 250 / 500 = 36 px, so the gauge's top moves to gaugeBottom_
    // - 36 while its bottom stays put.
    const double height = gaugeScale * n / maximumCount;
    gauge->Move(gauge->Left(), gaugeBottom_ - height, gauge->Width(), height);
    // The caption is rounded half to even, so 12.5 entities show as 12.
    label->SetCaption(ui::NumberToText(ui::RoundHalfEven(n, 0)));
}

void ReactionWindow::ShowCurrentGauges(const Counts &counts)
{
    for (int k = kindA; k <= kindD; ++k)
        ShowGauge(controls.currentGauge[k], controls.currentGaugeLabel[k], counts[k]);
}

void ReactionWindow::ShowSettings()
{
    const Parameters &p = model_.parameters;
    // Probabilities are shown as whole percentages, for example 0.35 as 35.
    controls.probabilityABField->SetText(ui::NumberToText(ui::RoundHalfEven(100 * p.probabilityAB, 0)));
    controls.probabilityCDField->SetText(ui::NumberToText(ui::RoundHalfEven(100 * p.probabilityCD, 0)));
    controls.collisionRateField->SetText(ui::NumberToText(ui::RoundHalfEven(p.collisionRate, 0)));
    controls.solventCountField->SetText(ui::NumberToText(static_cast<double>(p.solventCount)));
}

void ReactionWindow::onInitialCountScrollChanged(int k)
{
    // A changed initial number makes the second group show the initial state again, so its title
    // matches.
    controls.groupTitleLabel[1]->SetCaption(QStringLiteral("Etat initial"));
    controls.stopButton->setEnabled(false);
    controls.pauseButton->setEnabled(false);
    // Scroll value 0 is the top and gives 500 entities, 100 gives 0; value 40 gives 500 * 60 / 100
    // = 300.
    model_.SetInitialCount(k, CountFromScrollValue(controls.initialCountScroll[k]->Value()));
    ShowGauge(controls.initialGauge[k], controls.initialGaugeLabel[k], model_.initialCount(k));
    // The model has copied the new number into step 0 of its series, so the current gauges and the
    // dots show the new start.
    ShowCurrentGauges(model_.series(0));
    DrawParticles(0);
}

void ReactionWindow::onStepperClicked(ui::CommandButton *stepper)
{
    const Controls &c = controls;
    Parameters &p = model_.parameters;
    // Steppers are told apart by pointer; each pair changes its own setting by +1 or -1 step.
    if (stepper == c.probabilityABDown || stepper == c.probabilityABUp) {
        p.probabilityAB = StepProbability(p.probabilityAB, stepper == c.probabilityABUp ? +1 : -1);
    } else if (stepper == c.probabilityCDDown || stepper == c.probabilityCDUp) {
        p.probabilityCD = StepProbability(p.probabilityCD, stepper == c.probabilityCDUp ? +1 : -1);
    } else if (stepper == c.collisionRateDown || stepper == c.collisionRateUp) {
        p.collisionRate = StepCollisionRate(p.collisionRate, stepper == c.collisionRateUp ? +1 : -1);
        // The replay speed follows the rate: at rate 20 a tick comes every 43 ms.
        c.replayTimer->SetInterval(ReplayInterval(p.collisionRate));
    } else if (stepper == c.solventCountDown || stepper == c.solventCountUp) {
        p.solventCount = StepSolventCount(p.solventCount, stepper == c.solventCountUp ? +1 : -1);
    } else {
        // Any other button leaves the settings and the fields as they are.
        return;
    }
    ShowSettings();
}

void ReactionWindow::EnableSettings(bool enabled)
{
    // The fields only show the settings: they stay readable during a run.
    for (QWidget *w : std::initializer_list<QWidget *>{
             controls.clearButton, controls.simulateButton, controls.probabilityABDown,
             controls.probabilityABUp, controls.probabilityCDDown, controls.probabilityCDUp,
             controls.collisionRateDown, controls.collisionRateUp, controls.solventCountUp,
             controls.solventCountDown, controls.removeCBox})
        w->setEnabled(enabled);
}

// The model computes the whole pass in StartRun before the timer starts, so each tick only shows
// stored numbers.
void ReactionWindow::onSimulateClicked()
{
    // With ten runs stored the oldest one makes room: the plot no longer matches, redraw it.
    const bool dropped = model_.StartRun();
    controls.groupTitleLabel[1]->SetCaption(QStringLiteral("Etat intermédiaire"));
    // The current gauges start from the initial numbers, the state at step 0.
    for (int k = kindA; k <= kindD; ++k)
        ShowGauge(controls.currentGauge[k], controls.currentGaugeLabel[k], model_.initialCount(k));
    if (dropped)
        RedrawAllCurves();
    controls.replayTimer->SetEnabled(true);
    controls.stopButton->setEnabled(true);
    controls.pauseButton->setEnabled(true);
    // Initial numbers stay fixed while a run is replayed; onStopClicked enables them again.
    for (const auto &[k, bar] : controls.initialCountScroll)
        bar->setEnabled(false);
    EnableSettings(false);
}

void ReactionWindow::onReplayTimer()
{
    const ReplayEvent event = model_.ReplayStep();
    const int t = model_.tick();
    // Past the end of a pass the event has no gauges, and this loop does nothing on that tick.
    for (int k = kindA; k <= kindD && event.gauges; ++k) {
        // Points are added only during the first pass of a run and only for kinds whose curve box
        // is checked.
        if (event.curvePoint && controls.curveBox[k]->Value() == 1)
            controls.plotSurface->PSet(PlotX(t), PlotY(model_.history(t, model_.runNumber())[k]),
                                       kindColours[k]);
        // During the first pass the series and the run's history hold the same numbers.
        ShowGauge(controls.currentGauge[k], controls.currentGaugeLabel[k], model_.series(t)[k]);
    }
    if (event.snapshot)
        DrawParticles(t);
}

void ReactionWindow::onPauseClicked()
{
    // The button's caption is the pause state: "PAUSE" means the replay is running.
    const bool pause = controls.pauseButton->Caption() == QStringLiteral("PAUSE");
    controls.pauseButton->SetCaption(pause ? QStringLiteral("REDEMARRER") : QStringLiteral("PAUSE"));
    controls.replayTimer->SetEnabled(!pause);
}

void ReactionWindow::onStopClicked()
{
    model_.StopReplay();
    for (const auto &[k, bar] : controls.initialCountScroll)
        bar->setEnabled(true);
    for (int k = kindA; k <= kindD; ++k) {
        if (controls.curveBox[k]->Value() == 1)
            DrawCurve(model_.runNumber(), k, stepsPerPass);
        // Only in the first pass does the history hold the numbers of the step replayed. After
        // that, the final step of the first pass is shown.
        if (model_.replayPass() == 0)
            ShowGauge(controls.currentGauge[k], controls.currentGaugeLabel[k],
                      model_.history(stepsPerPass, model_.runNumber())[k]);
    }
    // The snapshot shows the last step of the series the model holds.
    DrawParticles(stepsPerPass);
    controls.pauseButton->setEnabled(false);
    controls.pauseButton->SetCaption(QStringLiteral("PAUSE"));
    controls.replayTimer->SetEnabled(false);
    EnableSettings(true);
}

void ReactionWindow::onClearClicked()
{
    controls.stopButton->setEnabled(false);
    controls.plotSurface->Cls();
    // Cls also erases the axes, so they are drawn again before the runs are dropped.
    DrawPopulationAxes();
    model_.ClearRuns();
    for (int k = kindA; k <= kindD; ++k)
        ShowGauge(controls.currentGauge[k], controls.currentGaugeLabel[k], model_.initialCount(k));
}

void ReactionWindow::onCurveBoxClicked()
{
    RedrawAllCurves();
}

void ReactionWindow::RedrawAllCurves()
{
    // With no run there are no curves, and the plot is left as it is.
    if (model_.runNumber() == 0)
        return;
    controls.plotSurface->Cls();
    DrawPopulationAxes();
    for (int k = kindA; k <= kindD; ++k) {
        if (controls.curveBox[k]->Value() != 1)
            continue;
        // Earlier runs were replayed to the end and are drawn in full. The current run is drawn
        // only up to the step the model reports as shown.
        for (int run = 1; run < model_.runNumber(); ++run)
            DrawCurve(run, k, stepsPerPass);
        DrawCurve(model_.runNumber(), k, model_.CurveStepsShown());
    }
}

void ReactionWindow::DrawCurve(int run, int kind, int lastStep)
{
    // Step 0 is not plotted; curves start at step 1.
    for (int t = 1; t <= lastStep; ++t)
        controls.plotSurface->PSet(PlotX(t), PlotY(model_.history(t, run)[kind]), kindColours[kind]);
}

// A random picture of the mixture: one dot, 8 px across, for four entities of each kind.
void ReactionWindow::DrawParticles(int t)
{
    // Each call places the dots at new random positions. Their size comes from the pen width 8 set
    // in the constructor.
    controls.mixtureSurface->Cls();
    for (const Dot &dot :
         model_.Particles(t, controls.mixtureSurface->ScaleWidth(), controls.mixtureSurface->ScaleHeight()))
        controls.mixtureSurface->PSet(dot.x, dot.y, kindColours[dot.kind]);
}

// The plot's own axes: arrows at both ends, a tick every 50 steps on the time axis and every
// twentieth of the height on the other. The curves are drawn with a pen of 2.
void ReactionWindow::DrawPopulationAxes()
{
    ui::Surface &s = *controls.plotSurface;
    const double W = s.ScaleWidth();
    const double S = s.ScaleHeight();
    const double m = W / 100;
    const double y0 = 0.95 * S;
    s.ForeColor = ui::colors::Black;
    s.DrawWidth = 1;
    // The vertical axis rises from the origin to the top. The next two lines form its arrowhead,
    // which points up.
    s.Line(m, y0, m, 0);
    s.Line(m, 0, 0, m);
    s.Line(m, 0, 2 * m + 1, m);
    // The time axis runs to the right edge, and the next two lines form its arrowhead.
    s.Line(m, y0, W, y0);
    s.Line(W, y0, W - m, y0 - m);
    s.Line(W, y0, W - m, y0 + m);
    for (int i = 1; i <= 20; ++i) {
        // i - 1 runs from 0 to 19, giving ticks at steps 0, 50, ..., 950.
        const double x = m + (W - m) * (i - 1) / 20;
        s.Line(x, y0 - 2, x, y0 + 3);
    }
    for (int i = 1; i <= 19; ++i) {
        // Ticks are spaced S / 20 upward from y0, the last one 18 twentieths above it.
        const double y = y0 - S * (i - 1) / 20;
        s.Line(m + 2, y, m - 3, y);
    }
    // The pen is left at 2 for the PSet points of the curves drawn afterwards.
    s.DrawWidth = 2;
}

} // namespace reaction
