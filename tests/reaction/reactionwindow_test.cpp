/*
 * Tests the reaction window by driving its real controls and comparing what it shows with its
 * model. The fixture builds one window per test. Its helpers set initial counts through the scroll
 * bars and step the replay by calling the timer handler directly. Other helpers read plot pixels
 * at model coordinates and check a gauge's height, shared baseline and label. Most expectations
 * after a run are computed from `w.Model()` (`series`, `history`, `runNumber`) rather than written
 * as fixed figures, so they follow the model. The exceptions are the load state, the clamped
 * settings and the data table's first steps.
 */
#include "reaction/reactionwindow.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>

#include "shell/helpwindow.h"
#include "tabletext.h"
#include "ui/dialogs.h"
#include "ui/label.h"
#include "ui/random.h"
#include "ui/sprites.h"
#include "ui/surface.h"
#include "ui/text.h"
#include "ui/timer.h"

#include <gtest/gtest.h>

using namespace reaction;

namespace {

class ReactionWindow : public ::testing::Test {
protected:
    // The member `w` is constructed before this body runs, so seed 1 only governs random draws
    // made after the window exists, such as the dot snapshots during a replay.
    ReactionWindow() { num::SeedRandom(1); }

    // Scroll bar value for n entities: 0 at the top is 500.
    void SetInitial(int kind, double n)
    {
        // Going through the scroll bar runs the window's change handling, as a user drag would,
        // instead of writing straight into the model.
        w.controls.initialCountScroll[kind]->SetValue(ScrollValueFromCount(n));
    }
    void Ticks(int count)
    {
        // Each call performs one timer tick synchronously, so tests advance an exact number of
        // steps without waiting on the timer interval.
        for (int i = 0; i < count; ++i)
            w.onReplayTimer();
    }
    ui::Color PlotPixel(double t, double n) const
    {
        // The step and the count go first through the window's own `PlotX`/`PlotY` mapping and
        // then to a surface pixel, so the check follows any change of axis scale.
        const QPoint p = w.controls.plotSurface->PixelOf(w.PlotX(t), w.PlotY(n));
        return w.controls.plotSurface->PixelAt(p.x(), p.y());
    }
    static bool Contains(const ui::Surface &s, ui::Color colour)
    {
        const QImage &image = s.Image();
        // Scans row by row and stops at the first matching pixel. An empty image yields false.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (s.PixelAt(x, y) == colour)
                    return true;
        return false;
    }
    // A gauge shows n entities: its height, the common bottom, and its label.
    void ExpectGauge(ui::ShapeSprite *gauge, ui::Label *label, double n) const
    {
        // Height is linear in the count: 500 entities give exactly `gaugeScale`, and 250 give half
        // of it.
        EXPECT_DOUBLE_EQ(gauge->Height(), reaction::ReactionWindow::gaugeScale * n / 500);
        // Every gauge must end at the same bottom as the initial gauge at index 1, so gauges grow
        // upward from a common baseline.
        EXPECT_DOUBLE_EQ(gauge->Top() + gauge->Height(),
                         w.controls.initialGauge[1]->Top() + w.controls.initialGauge[1]->Height());
        // The label shows the count rounded half to even, so 497.5 reads as 498.
        EXPECT_EQ(label->Caption(), ui::NumberToText(ui::RoundHalfEven(n, 0)));
    }

    // Google Test creates a new fixture for each test, so every test starts from a freshly loaded
    // window.
    reaction::ReactionWindow w;
};

TEST_F(ReactionWindow, LoadShowsTheInitialStateWithItsExactTexts)
{
    // The title holds accented text, so it is built with `fromUtf8`, as are the other accented
    // captions below.
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Modèle d'une transformation chimique"));
    EXPECT_EQ(w.objectName(), QStringLiteral("Equilibrechimique1"));
    // Setting the scroll bars at load runs their change handling: both groups say "Etat initial".
    EXPECT_EQ(w.controls.groupTitleLabel[0]->Caption(), QStringLiteral("Etat initial"));
    EXPECT_EQ(w.controls.groupTitleLabel[1]->Caption(), QStringLiteral("Etat initial"));
    // At load every scroll bar sits at 100, which corresponds to a count of 0, so both initial and
    // current gauges are empty.
    for (int k = kindA; k <= kindD; ++k) {
        EXPECT_EQ(w.controls.initialCountScroll[k]->Value(), 100);
        ExpectGauge(w.controls.initialGauge[k], w.controls.initialGaugeLabel[k], 0);
        ExpectGauge(w.controls.currentGauge[k], w.controls.currentGaugeLabel[k], 0);
        // Name labels 0 to 3 and 4 to 7 repeat the same names, one set per group of gauges.
        EXPECT_EQ(w.controls.gaugeNameLabel[k - 1]->Caption(), w.controls.gaugeNameLabel[k + 3]->Caption());
        // Each curve box is captioned with its kind's name and starts unchecked, so no curve is
        // plotted until one is ticked.
        EXPECT_EQ(w.controls.curveBox[k]->text(), w.controls.gaugeNameLabel[k - 1]->Caption());
        EXPECT_EQ(w.controls.curveBox[k]->Value(), 0);
    }
    EXPECT_EQ(w.controls.gaugeNameLabel[0]->Caption() + w.controls.gaugeNameLabel[1]->Caption() +
                  w.controls.gaugeNameLabel[2]->Caption() + w.controls.gaugeNameLabel[3]->Caption(),
              QStringLiteral("ABCD"));
    // Fields show whole numbers after a leading space. The AB probability reads as a percentage,
    // 50.
    EXPECT_EQ(w.controls.probabilityABField->Text(), QStringLiteral(" 50"));
    EXPECT_EQ(w.controls.probabilityCDField->Text(), QStringLiteral(" 0"));
    EXPECT_EQ(w.controls.collisionRateField->Text(), QStringLiteral(" 20"));
    EXPECT_EQ(w.controls.solventCountField->Text(), QStringLiteral(" 0"));
    // 43 ms is the interval that the settings tests expect for the default collision rate of 20.
    EXPECT_EQ(w.controls.replayTimer->Interval(), 43);
    EXPECT_FALSE(w.controls.replayTimer->Enabled());
    EXPECT_EQ(w.controls.mixtureSurface->DrawWidth, 8);

    // Gathers the text of every `QLabel` child, so the fixed captions are found whichever widget
    // holds them.
    QStringList captions;
    for (const QLabel *label : w.findChildren<QLabel *>())
        captions << label->text();
    for (const char *text : {"Probabilité de réaction chimique si A et B se rencontrent : ",
                             "Probabilité de réaction chimique si C et D se rencontrent : ",
                             "Nombre de chocs  par unité de temps : ", "Nombre de molécules de solvant :",
                             "A+B = C+D", "nombre d'entités", "temps"})
        EXPECT_TRUE(captions.contains(QString::fromUtf8(text))) << text;
    EXPECT_EQ(w.controls.removeCBox->text(), QString::fromUtf8("Elimination instantanée de C:"));
    EXPECT_EQ(w.controls.removeCBox->Value(), 0);

    // Before any run only SIMULATION and the plus and minus steppers are enabled. PAUSE, ARRETER
    // and EFFACER wait for a run. The trailing space in "SIMULATION " is part of the caption.
    const struct {
        ui::CommandButton *button;
        const char *caption;
        bool enabled;
    } buttons[] = {
        {w.controls.simulateButton, "SIMULATION ", true}, {w.controls.pauseButton, "PAUSE", false},
        {w.controls.stopButton, "ARRETER", false},        {w.controls.clearButton, "EFFACER", false},
        {w.controls.probabilityABDown, "-", true},        {w.controls.probabilityABUp, "+", true},
        {w.controls.solventCountDown, "-", true},         {w.controls.solventCountUp, "+", true},
    };
    for (const auto &b : buttons) {
        EXPECT_EQ(b.button->Caption(), QString::fromUtf8(b.caption));
        EXPECT_EQ(b.button->isEnabled(), b.enabled) << b.caption;
    }
}

TEST_F(ReactionWindow, FrameAsksYesNoCancelAndShowsItsHelp)
{
    const QList<QAction *> menus = w.menuBar()->actions();
    // The menu bar has exactly two top-level actions: quit, and the help menu "?".
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("&Quitter"));
    EXPECT_EQ(menus[1]->text(), QStringLiteral("?"));

    // Scripted answers are consumed in order, one per message box, and every box shown is recorded
    // in `Log()`.
    ui::ScriptedDialogs dialogs;
    w.show();
    dialogs.AnswerMsgBox(ui::ResultNo);
    dialogs.AnswerMsgBox(ui::ResultCancel);
    dialogs.AnswerMsgBox(ui::ResultYes);
    // No and Cancel leave the window shown. Only Yes hides it, so the third trigger is the one
    // that quits.
    for (bool quits : {false, false, true}) {
        menus[0]->trigger();
        EXPECT_EQ(w.isVisible(), !quits);
    }
    ASSERT_EQ(dialogs.Log().size(), 3u);
    EXPECT_EQ(dialogs.Log()[0].text, QStringLiteral("Voulez-vous quitter << Equilibre Chimique >> ?"));
    EXPECT_EQ(dialogs.Log()[0].buttons, ui::YesNoCancel);
    EXPECT_EQ(dialogs.Log()[0].title, QStringLiteral("Quitter"));

    // The help action opens the help window for the reaction topic. It is hidden afterwards so it
    // does not outlive the test.
    menus[1]->trigger();
    ASSERT_NE(w.Help(), nullptr);
    EXPECT_EQ(w.Help()->Which(), shell::Help::Reaction);
    w.Help()->hide();
}

TEST_F(ReactionWindow, PlusMinusButtonsClampAndShowTheirValues)
{
    const struct {
        ui::CommandButton *button;
        int presses;
        ui::TextBox *field;
        const char *shown;
        int interval; // ms of the replay timer afterwards
    } cases[] = {
        {w.controls.probabilityABUp, 12, w.controls.probabilityABField, " 100", 43}, // percent, held at 1
        {w.controls.probabilityABDown, 25, w.controls.probabilityABField, " 0", 43},
        {w.controls.probabilityABDown, 1, w.controls.probabilityABField, " 0", 43},
        {w.controls.probabilityCDUp, 3, w.controls.probabilityCDField, " 15", 43},
        {w.controls.probabilityCDDown, 9, w.controls.probabilityCDField, " 0", 43},
        {w.controls.collisionRateUp, 50, w.controls.collisionRateField, " 100", 10},
        {w.controls.collisionRateDown, 1, w.controls.collisionRateField, " 98", 11},
        {w.controls.collisionRateDown, 60, w.controls.collisionRateField, " 2", 50},
        {w.controls.collisionRateUp, 9, w.controls.collisionRateField, " 20", 43},
        {w.controls.solventCountUp, 12, w.controls.solventCountField, " 500", 43},
        {w.controls.solventCountDown, 1, w.controls.solventCountField, " 450", 43},
        {w.controls.solventCountDown, 20, w.controls.solventCountField, " 0", 43},
    };
    // Cases run in order on one window, so each starts where the previous left off. AB goes from
    // 50 up 12 presses to 110, clamped to 100. Rate goes from 20 up 50 presses of 2 to 100 (10
    // ms), then 98 (11 ms), then clamps at 2 (50 ms), then returns to 20 (43 ms). Solvent climbs
    // in steps of 50 and clamps at 500. Only the rate changes the timer interval.
    for (const auto &c : cases) {
        for (int i = 0; i < c.presses; ++i)
            c.button->click();
        EXPECT_EQ(c.field->Text(), QString::fromUtf8(c.shown)) << c.button->objectName().toStdString();
        EXPECT_EQ(w.controls.replayTimer->Interval(), c.interval) << c.button->objectName().toStdString();
    }
}

TEST_F(ReactionWindow, ReplayMovesGaugesDotsAndCurves)
{
    // 500 A and 500 B, with no C or D, so A+B reacts from the first step.
    SetInitial(kindA, 500);
    SetInitial(kindB, 500);
    ExpectGauge(w.controls.initialGauge[kindA], w.controls.initialGaugeLabel[kindA], 500);
    ExpectGauge(w.controls.currentGauge[kindB], w.controls.currentGaugeLabel[kindB], 500);
    EXPECT_EQ(w.controls.initialGaugeLabel[kindA]->Caption(), QStringLiteral(" 500"));
    // Only A and C are ticked, so only their curves may appear on the plot.
    w.controls.curveBox[kindA]->click();
    w.controls.curveBox[kindC]->click();

    w.controls.simulateButton->click();
    // Starting a run relabels only the second group, the current state. The first group keeps
    // showing the initial state.
    EXPECT_EQ(w.controls.groupTitleLabel[1]->Caption(), QString::fromUtf8("Etat intermédiaire"));
    EXPECT_TRUE(w.controls.replayTimer->Enabled());
    EXPECT_TRUE(w.controls.pauseButton->isEnabled());
    EXPECT_TRUE(w.controls.stopButton->isEnabled());
    // While a replay runs, the inputs and EFFACER are locked so the settings cannot change under
    // it.
    for (QWidget *off : std::initializer_list<QWidget *>{
             w.controls.simulateButton, w.controls.clearButton, w.controls.probabilityABDown,
             w.controls.solventCountUp, w.controls.removeCBox, w.controls.initialCountScroll[kindA]})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    // The settings stay readable: shown, not typed, in the normal text colour.
    EXPECT_TRUE(w.controls.probabilityABField->isEnabled());
    EXPECT_TRUE(w.controls.probabilityABField->DisplayOnly());

    // The box of dots is redrawn every 8 ticks: C (green) shows only from the 8th.
    const ui::Color green = kindColours[kindC];
    // The starting snapshot already shows A, so dots are drawn when the run starts, before any
    // tick.
    EXPECT_TRUE(Contains(*w.controls.mixtureSurface, kindColours[kindA]));
    // C is first produced at step 1, but the box of dots is only redrawn on the 8th tick, so no
    // green appears before then.
    Ticks(7);
    EXPECT_FALSE(Contains(*w.controls.mixtureSurface, green));
    Ticks(1);
    EXPECT_TRUE(Contains(*w.controls.mixtureSurface, green));

    // 7 + 1 + 92 ticks bring the replay to step 100, where the gauges must match the model's
    // series.
    Ticks(92);
    const Counts &n = w.Model().series(100);
    for (int k = kindA; k <= kindD; ++k)
        ExpectGauge(w.controls.currentGauge[k], w.controls.currentGaugeLabel[k], n[k]);
    // Each replayed step leaves one dot per checked kind at its run-1 count.
    for (int t : {1, 50, 100}) {
        const Counts &h = w.Model().history(t, 1);
        EXPECT_EQ(PlotPixel(t, h[kindA]), kindColours[kindA]) << "step " << t;
        EXPECT_EQ(PlotPixel(t, h[kindC]), green) << "step " << t;
    }
    // Step 200 has not been reached, so its pixel is still the white background.
    EXPECT_EQ(PlotPixel(200, w.Model().history(200, 1)[kindA]), ui::colors::White) << "not replayed yet";
    EXPECT_FALSE(Contains(*w.controls.plotSurface, kindColours[kindB])) << "B's box is not checked";
    EXPECT_FALSE(Contains(*w.controls.plotSurface, kindColours[kindD]));

    // Past step 1000 the run goes on from where it was, without curve points.
    Ticks(901);
    EXPECT_EQ(w.Model().replayPass(), 1);
    const QImage plot = w.controls.plotSurface->Image();
    // In a later pass, ticks move the gauges but leave the plot untouched.
    Ticks(50);
    EXPECT_EQ(w.controls.plotSurface->Image(), plot);
    ExpectGauge(w.controls.currentGauge[kindA], w.controls.currentGaugeLabel[kindA],
                w.Model().series(50)[kindA]);
    // A is still reacting, so 50 steps into pass 1 it is below its count at step 1000.
    EXPECT_LT(w.Model().series(50)[kindA], w.Model().history(1000, 1)[kindA]);
}

TEST_F(ReactionWindow, PauseResumesAndStopEndsTheReplay)
{
    SetInitial(kindA, 500);
    SetInitial(kindB, 500);
    w.controls.curveBox[kindA]->click();
    w.controls.simulateButton->click();
    Ticks(10);

    // Pause stops the timer and turns the button into REDEMARRER. A second click restarts the
    // timer and restores PAUSE.
    w.controls.pauseButton->click();
    EXPECT_EQ(w.controls.pauseButton->Caption(), QStringLiteral("REDEMARRER"));
    EXPECT_FALSE(w.controls.replayTimer->Enabled());
    w.controls.pauseButton->click();
    EXPECT_EQ(w.controls.pauseButton->Caption(), QStringLiteral("PAUSE"));
    EXPECT_TRUE(w.controls.replayTimer->Enabled());
    // Pausing and resuming neither advances nor resets the step count.
    EXPECT_EQ(w.Model().tick(), 10);

    w.controls.pauseButton->click();
    // Stop ends the replay: the timer stays off, PAUSE is disabled with its caption reset, and
    // every input unlocks. ARRETER itself stays enabled.
    w.controls.stopButton->click();
    EXPECT_FALSE(w.controls.replayTimer->Enabled());
    EXPECT_FALSE(w.controls.pauseButton->isEnabled());
    EXPECT_EQ(w.controls.pauseButton->Caption(), QStringLiteral("PAUSE"));
    EXPECT_TRUE(w.controls.stopButton->isEnabled());
    for (QWidget *on : std::initializer_list<QWidget *>{
             w.controls.simulateButton, w.controls.clearButton, w.controls.probabilityCDDown,
             w.controls.solventCountDown, w.controls.collisionRateField, w.controls.removeCBox,
             w.controls.initialCountScroll[kindD]})
        EXPECT_TRUE(on->isEnabled()) << on->objectName().toStdString();
    // The whole first-pass curve is drawn and the gauges show its last step.
    const Counts &last = w.Model().history(1000, 1);
    // (step 1000 lies on the right edge, half of its dot outside: look at step 999)
    EXPECT_EQ(PlotPixel(999, w.Model().history(999, 1)[kindA]), kindColours[kindA]);
    ExpectGauge(w.controls.currentGauge[kindA], w.controls.currentGaugeLabel[kindA], last[kindA]);
    ExpectGauge(w.controls.currentGauge[kindC], w.controls.currentGaugeLabel[kindC], last[kindC]);

    // Moving a scroll bar afterwards shows the initial state again.
    SetInitial(kindD, 100);
    EXPECT_EQ(w.controls.groupTitleLabel[1]->Caption(), QStringLiteral("Etat initial"));
    EXPECT_FALSE(w.controls.stopButton->isEnabled());
    ExpectGauge(w.controls.currentGauge[kindA], w.controls.currentGaugeLabel[kindA], 500);
    ExpectGauge(w.controls.currentGauge[kindD], w.controls.currentGaugeLabel[kindD], 100);
}

TEST_F(ReactionWindow, CheckedEliminationKeepsCAtZero)
{
    SetInitial(kindA, 500);
    SetInitial(kindB, 500);
    // With elimination checked, the C gauge stays at 0 while D, produced alongside C, still grows.
    w.controls.removeCBox->click();
    w.controls.simulateButton->click();
    Ticks(50);
    ExpectGauge(w.controls.currentGauge[kindC], w.controls.currentGaugeLabel[kindC], 0);
    EXPECT_GT(w.controls.currentGauge[kindD]->Height(), 0);
}

TEST_F(ReactionWindow, EleventhRunDropsTheOldestCurve)
{
    // Without B nothing reacts, so each run's A curve is a flat line at its initial number.
    w.controls.curveBox[kindA]->click();
    // Starting and at once stopping draws each run's whole flat line, with no ticks needed.
    const auto run = [this](double a) {
        SetInitial(kindA, a);
        w.controls.simulateButton->click();
        w.controls.stopButton->click();
    };
    // One run at 400, then nine at 250, fills the store to 10 runs.
    run(400);
    for (int r = 2; r <= 10; ++r)
        run(250);
    EXPECT_EQ(w.Model().runNumber(), 10);
    const ui::Color red = kindColours[kindA];
    EXPECT_EQ(PlotPixel(500, 400), red);
    EXPECT_EQ(PlotPixel(500, 250), red);

    // The 11th run starts, and the store stays at 10. The plot is redrawn without run 1, so the
    // line at 400 disappears while the runs at 250 remain.
    SetInitial(kindA, 100);
    w.controls.simulateButton->click();
    EXPECT_EQ(w.Model().runNumber(), 10);
    EXPECT_EQ(PlotPixel(500, 400), ui::colors::White) << "run 1 is no longer stored nor drawn";
    EXPECT_EQ(PlotPixel(500, 250), red);
    // After 20 ticks the new curve reaches step 20 but not step 500. Stopping completes it.
    Ticks(20);
    EXPECT_EQ(PlotPixel(20, 100), red);
    EXPECT_EQ(PlotPixel(500, 100), ui::colors::White);
    w.controls.stopButton->click();
    EXPECT_EQ(PlotPixel(500, 100), red);

    // A click on a curve box redraws exactly the stored runs.
    w.controls.curveBox[kindA]->click();
    EXPECT_FALSE(Contains(*w.controls.plotSurface, red));
    w.controls.curveBox[kindA]->click();
    EXPECT_EQ(PlotPixel(500, 400), ui::colors::White);
    EXPECT_EQ(PlotPixel(500, 250), red);
    EXPECT_EQ(PlotPixel(500, 100), red);
}

TEST_F(ReactionWindow, EffacerForgetsEveryRun)
{
    SetInitial(kindA, 300);
    SetInitial(kindB, 200);
    w.controls.curveBox[kindA]->click();
    w.controls.simulateButton->click();
    Ticks(30);
    w.controls.stopButton->click();
    ASSERT_TRUE(Contains(*w.controls.plotSurface, kindColours[kindA]));

    // EFFACER drops all runs and disables ARRETER. It redraws a bare plot with its black axes and
    // resets the gauges to the initial counts, 300 A and 200 B.
    w.controls.clearButton->click();
    EXPECT_EQ(w.Model().runNumber(), 0);
    EXPECT_FALSE(w.controls.stopButton->isEnabled());
    EXPECT_FALSE(Contains(*w.controls.plotSurface, kindColours[kindA]));
    EXPECT_EQ(PlotPixel(0, 0), ui::colors::Black) << "the axes are drawn again";
    EXPECT_EQ(PlotPixel(990, 0), ui::colors::Black);
    ExpectGauge(w.controls.currentGauge[kindA], w.controls.currentGaugeLabel[kindA], 300);
    ExpectGauge(w.controls.currentGauge[kindB], w.controls.currentGaugeLabel[kindB], 200);

    // With no run stored a curve box changes nothing.
    const QImage plot = w.controls.plotSurface->Image();
    w.controls.curveBox[kindB]->click();
    EXPECT_EQ(w.controls.plotSurface->Image(), plot);
}


TEST_F(ReactionWindow, DataHoldTheRunsOfThePlotUntilEffacer)
{
    w.AddDataMenu(); // as the window's opening builds it
    EXPECT_TRUE(w.DataTable().Empty());
    EXPECT_FALSE(w.CopyDataAction()->isEnabled());

    // Run 1 (total transformation) replayed to step 100: its block ends where its curve ends.
    SetInitial(kindA, 500);
    SetInitial(kindB, 500);
    w.controls.simulateButton->click();
    Ticks(100);
    // After 100 ticks the table holds one five-column block for run 1, headed by the run number
    // and the quantity.
    table::Table data = w.DataTable();
    const std::vector<std::string> block1 = {"essai 1 : temps", "essai 1 : N(A)", "essai 1 : N(B)",
                                             "essai 1 : N(C)", "essai 1 : N(D)"};
    ASSERT_EQ(data.columns.size(), 5U);
    for (std::size_t c = 0; c < 5; ++c)
        EXPECT_EQ(data.columns[c].header, block1[c]);
    // One word for one quantity: the plot's horizontal axis says "temps".
    const auto *timeAxis = w.controls.plotSurface->findChild<ui::Label *>(QStringLiteral("Label3"));
    ASSERT_NE(timeAxis, nullptr);
    EXPECT_EQ("essai 1 : " + timeAxis->Caption().toStdString(), data.columns[0].header);
    // Steps 0 to 100 give 101 rows, because the block ends where the replay is.
    ASSERT_EQ(data.RowCount(), 101U);
    EXPECT_EQ(tabletext::ColumnOf(data, "essai 1 : temps")[100], 100);
    const std::vector<double> a = tabletext::ColumnOf(data, "essai 1 : N(A)");
    EXPECT_EQ(a[0], 500);
    EXPECT_EQ(a[1], 497.5); // 20 x 0.5 x 500 x 500 / 1000² reacted at the first step
    // Same figure as the model's worked case for step 100 of the total transformation.
    EXPECT_NEAR(a[100], 332.9, 0.05);
    for (int k = kindA; k <= kindD; ++k) // the last row is what the gauges show
        EXPECT_EQ(w.controls.currentGaugeLabel[k]->Caption(),
                  ui::NumberToText(ui::RoundHalfEven(data.columns[k].numbers[100], 0)));

    // Run 1 stopped (its whole curve drawn), run 2 at step 10: two blocks, the shorter one with
    // empty cells below its end.
    w.controls.stopButton->click();
    SetInitial(kindA, 250);
    w.controls.simulateButton->click();
    Ticks(10);
    data = w.DataTable();
    ASSERT_EQ(data.columns.size(), 10U);
    EXPECT_EQ(data.columns[5].header, "essai 2 : temps");
    EXPECT_EQ(data.columns[9].header, "essai 2 : N(D)");
    EXPECT_EQ(data.RowCount(), 1001U);
    for (int k = kindA; k <= kindD; ++k) {
        ASSERT_EQ(data.columns[k].numbers.size(), 1001U);
        ASSERT_EQ(data.columns[5 + k].numbers.size(), 11U);
        for (int t : {0, 10})
            EXPECT_EQ(data.columns[5 + k].numbers[t], w.Model().history(t, 2)[k]) << k << " " << t;
        EXPECT_EQ(data.columns[k].numbers[1000], w.Model().history(1000, 1)[k]);
    }
    // Column 6 is N(A) of run 2, which starts from the new 250.
    EXPECT_EQ(data.columns[6].numbers[0], 250);
    tabletext::ExpectReadsBack(data);
    // The copy action's enabled state is refreshed explicitly before it is read.
    w.RefreshDataActions();
    ASSERT_TRUE(w.CopyDataAction()->isEnabled());
    w.CopyDataAction()->trigger();
    // The clipboard holds tab-separated text with the headers on the first line.
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    EXPECT_EQ(lines[0], QString::fromUtf8("essai 1 : temps\tessai 1 : N(A)\tessai 1 : N(B)\tessai 1 : N(C)\t"
                                          "essai 1 : N(D)\tessai 2 : temps\tessai 2 : N(A)\tessai 2 : N(B)\t"
                                          "essai 2 : N(C)\tessai 2 : N(D)"));
    EXPECT_EQ(lines[12], "11\t" + lines[12].section(u'\t', 1, 4) + "\t\t\t\t\t"); // run 2 has ended

    // "EFFACER": the runs go with their curves.
    w.controls.stopButton->click();
    // Stop comes first because EFFACER is disabled during a replay. Clearing the runs also empties
    // the data table.
    w.controls.clearButton->click();
    EXPECT_TRUE(w.DataTable().Empty());
    w.RefreshDataActions();
    EXPECT_FALSE(w.CopyDataAction()->isEnabled());
}

} // namespace
