// The superposition window driven through its controls.
#include "waves/superpositionwindow.h"

#include <QAction>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "tabletext.h"
#include "ui/label.h"
#include "ui/sprites.h"
#include "ui/surface.h"
#include "ui/timer.h"

using namespace waves;

namespace {

QString Utf8(const char *text) { return QString::fromUtf8(text); }

struct TwoWaves : ::testing::Test {
    SuperpositionWindow window;

    // Drives the animation by calling the tick handler directly, n times, without waiting on the
    // timer; in these tests one tick advances the model by 0.1 s, so 30 ticks bring it to 3 s.
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            window.onTickTimer();
    }
    // The timer being enabled is what these tests take as the animation running; pausing and
    // resetting both disable it.
    bool Running() const { return window.controls.tickTimer->Enabled(); }
    // A slider moved and released with the mouse.
    void Release(ui::Slider *slider, int value)
    {
        // Setting the value alone changes nothing in the window; only the mouse release that
        // follows makes the window apply it to the model and the labels.
        slider->SetValue(value);
        QTest::mouseRelease(slider, Qt::LeftButton);
    }
    // A mark at rest is centred on the rope's centre line, so its top end sits half its height
    // above that line: with centre 150.5 and height 2 this gives 149.5.
    double RestY1() const { return window.Model().ropeCentreY() - window.Model().markHeight / 2.0; }
};

TEST_F(TwoWaves, LoadShowsItsTextsExactly)
{
    // Every visible text is compared exactly, including spaces, capitals and missing colons, so a
    // changed caption fails here.
    EXPECT_EQ(window.windowTitle(), "Superposition de deux ondes");
    EXPECT_EQ(window.QuitAction()->text(), "&Quitter");
    EXPECT_EQ(window.HelpAction(), nullptr);
    EXPECT_EQ(window.controls.vibratorLabel[0]->Caption(), "Vibreur 1");
    EXPECT_EQ(window.controls.vibratorLabel[1]->Caption(), "Vibreur 2");
    EXPECT_EQ(window.controls.vibrator1Button->Caption(), "Faire vibrer");
    EXPECT_EQ(window.controls.vibrator2Button->Caption(), "Faire vibrer");
    EXPECT_EQ(window.controls.pauseButton->Caption(), "Pause");
    EXPECT_EQ(window.controls.resetButton->Caption(), "R.A.Z.");
    // Captions with accented letters are built from UTF-8 bytes through the helper above.
    EXPECT_EQ(window.controls.startBothButton->Caption(), Utf8("Démarrer en même temps les deux vibreurs"));
    EXPECT_EQ(window.controls.inPhaseBox->text(), "En phase avec le vibreur 1");
    EXPECT_EQ(window.controls.inOppositionBox->text(), "En opposition avec le vibreur 1");
    EXPECT_EQ(window.controls.sinusoidalBox->text(), Utf8("Sinusoïdale"));
    EXPECT_EQ(window.controls.bellBox->text(), "En cloche");
    EXPECT_EQ(window.controls.transverseBox->text(), "transversale");
    EXPECT_EQ(window.controls.longitudinalBox->text(), "Longitudinale");
    EXPECT_EQ(window.controls.periodLabel->Caption(), Utf8("Période des oscillations :"));
    EXPECT_EQ(window.controls.amplitudeLabel->Caption(), "Amplitude des oscillations :");
    EXPECT_EQ(window.controls.dampingLabel->Caption(), "Amortissement :");
    EXPECT_EQ(window.controls.markSettingLabel[0]->Caption(), "Marques sur la corde :");
    EXPECT_EQ(window.controls.markSettingLabel[1]->Caption(), "Epaisseur de la corde :");
    EXPECT_EQ(window.controls.animationSpeedLabel->Caption(), "Vitesse de l'animation");
    EXPECT_EQ(window.controls.fixedValuesFrame->title(), Utf8("Caractéristiques non modifiables"));
    EXPECT_EQ(window.controls.ropeLengthLabel->Caption(), "Longueur de la corde: L = 5 m");
    EXPECT_EQ(window.controls.waveSpeedLabel->Caption(), "Vitesse de propagation: V = 2 m/s");
    // The period and amplitude texts print their value with a leading space and no zero before the
    // decimal point.
    EXPECT_EQ(window.controls.scaleLabel->Caption(), " 25 cm");
    EXPECT_EQ(window.controls.periodText->Text(), " 1 s");
    EXPECT_EQ(window.controls.amplitudeText->Text(), " .25 m");
    EXPECT_EQ(window.controls.periodSlider->objectName(), Utf8("Sliderpériode"));
    EXPECT_EQ(window.controls.markHeightSlider->objectName(), Utf8("Sliderépaisseur"));
    // At load, period slider 20 shows 1 s and amplitude slider 25 shows 0.25 m; the later checks
    // fit period = value / 20 s and amplitude = value / 100 m.
    EXPECT_EQ(window.controls.periodSlider->Value(), 20);
    EXPECT_EQ(window.controls.amplitudeSlider->Value(), 25);
    EXPECT_EQ(window.controls.dampingSlider->Value(), 10);
    EXPECT_EQ(window.controls.markCountSlider->Value(), 80);
    EXPECT_EQ(window.controls.markHeightSlider->Value(), 2);
    // The intervals checked in this file fit interval = 220 − 20 × slider value ms: load gives
    // 120, value 1 gives 200, 6 gives 100, 10 gives 20.
    EXPECT_EQ(window.controls.tickTimer->Interval(), 120);
    EXPECT_FALSE(Running());
    // The drawing area is 997 by 301 units, which matches the model's rope centre line at 150.5.
    EXPECT_EQ(window.controls.ropeSurface->InnerWidth(), 997);
    EXPECT_EQ(window.controls.ropeSurface->InnerHeight(), 301);
    // Marks are created up front and hidden or shown; at load exactly 80 are visible.
    EXPECT_EQ(std::count_if(window.controls.marks.begin(), window.controls.marks.end(),
                            [](auto *m) { return m->Visible(); }),
              80);
    // The exciters reach from both edges to the end marks.
    EXPECT_DOUBLE_EQ(window.controls.exciter1->X1(), 0);
    // The second exciter runs from the right edge of the surface to the last mark, so it must
    // follow that mark when it moves.
    EXPECT_DOUBLE_EQ(window.controls.exciter2->X1(), 997);
    EXPECT_DOUBLE_EQ(window.controls.exciter2->X2(), window.controls.marks[79]->X1());
}

TEST_F(TwoWaves, VibratorsPauseAndReset)
{
    // While both vibrators are off, a click on Pause leaves its caption and the timer unchanged.
    window.controls.pauseButton->click(); // "Pause" does nothing while both vibrators are off
    EXPECT_EQ(window.controls.pauseButton->Caption(), "Pause");
    window.controls.vibrator1Button->click();
    EXPECT_EQ(window.controls.vibrator1Button->Caption(), Utf8("Arrêter les vibrations"));
    EXPECT_TRUE(Running());
    Ticks(5);
    // Screen y grows downward, so a smaller top end means the first mark has risen by more than
    // one unit.
    EXPECT_LT(window.controls.marks[0]->Y1(), RestY1() - 1); // vibrator 1 has risen
    window.controls.pauseButton->click();
    EXPECT_EQ(window.controls.pauseButton->Caption(), Utf8("Redémarrer"));
    EXPECT_FALSE(Running());
    window.controls.pauseButton->click();
    EXPECT_EQ(window.controls.pauseButton->Caption(), "Pause");
    EXPECT_TRUE(Running());

    // Switching the last running vibrator off resets everything.
    window.controls.vibrator1Button->click();
    // Turning off the only running vibrator stops the timer, brings time back to 0 and puts the
    // marks at rest.
    EXPECT_EQ(window.controls.vibrator1Button->Caption(), "Faire vibrer");
    EXPECT_FALSE(Running());
    EXPECT_EQ(window.Model().time, 0);
    EXPECT_DOUBLE_EQ(window.controls.marks[0]->Y1(), RestY1());

    window.controls.startBothButton->click();
    EXPECT_EQ(window.controls.vibrator1Button->Caption(), Utf8("Arrêter les vibrations"));
    EXPECT_EQ(window.controls.vibrator2Button->Caption(), Utf8("Arrêter les vibrations"));
    EXPECT_TRUE(Running());
    // Ticking the longitudinal box unticks the transverse one, and marks then move along the rope
    // instead of across it.
    window.controls.longitudinalBox->click(); // longitudinal
    EXPECT_EQ(window.controls.transverseBox->Value(), 0);
    Ticks(8);
    window.controls.resetButton->click(); // "R.A.Z.": every mark back at rest, abscissas too
    EXPECT_FALSE(Running());
    EXPECT_EQ(window.controls.vibrator1Button->Caption(), "Faire vibrer");
    EXPECT_EQ(window.controls.vibrator2Button->Caption(), "Faire vibrer");
    for (int i = 0; i < window.Model().markTotal(); ++i) {
        // After a longitudinal run, the marks' abscissas must also return to their rest positions,
        // not only their heights.
        ASSERT_DOUBLE_EQ(window.controls.marks[i]->X1(), window.Model().RestSegment(i).x1) << i;
        ASSERT_DOUBLE_EQ(window.controls.marks[i]->Y1(), RestY1()) << i;
    }
}

TEST_F(TwoWaves, MiddleMarkInPhaseAndInOpposition)
{
    // 81 marks (the middle one is mark 40, at 2.5 m), no damping; both waves reach the middle
    // after 1.25 s and go on for two periods.
    Release(window.controls.markCountSlider, 81);
    Release(window.controls.dampingSlider, 0);
    EXPECT_EQ(window.Model().markTotal(), 81);
    EXPECT_FLOAT_EQ(window.Model().dampingRate(), 0);
    // Swings are measured in screen units, so the expected in-phase swing is k × 0.5 m, twice the
    // 0.25 m amplitude.
    const double k = window.Model().unitsPerMetre();
    for (const bool opposed : {false, true}) {
        if (opposed)
            window.controls.inOppositionBox->click();
        EXPECT_EQ(window.Model().phaseFactor, opposed ? -1 : 1);
        EXPECT_EQ(window.controls.inPhaseBox->Value(), opposed ? 0 : 1);
        // Each click restarts both vibrators from time 0, so the second pass does not inherit the
        // first one's motion.
        window.controls.startBothButton->click();
        // 13 ticks (1.3 s) takes both waves past the middle, which they reach at 1.25 s; the 20
        // ticks that follow span two 1 s periods.
        Ticks(13);
        double swing = 0;
        for (int tick = 0; tick < 20; ++tick) {
            window.onTickTimer();
            // Only the top end of mark 40 is tracked; its largest distance from rest over the two
            // periods is the swing.
            swing = std::max(swing, std::fabs(window.controls.marks[40]->Y1() - RestY1()));
        }
        if (opposed)
            EXPECT_LT(swing, 1e-4) << "a node in the middle";
        else
            EXPECT_NEAR(swing, k * 0.5, 0.01) << "twice the amplitude in the middle";
    }
}

TEST_F(TwoWaves, LateVibratorEntersFromItsOwnEnd)
{
    window.controls.vibrator1Button->click();
    Ticks(30); // 3 s: vibrator 1's wave covers the rope
    // A copy of the model with only vibrator 1 running, to tell which marks vibrator 2's wave has
    // changed.
    Superposition alone = window.Model();
    window.controls.vibrator2Button->click();
    EXPECT_FLOAT_EQ(window.Model().StartTime(2), 3);
    // At 3.1 s vibrator 2's wave has entered from the right end only (0.2 m at 2 m/s).
    Ticks(2);
    alone.Advance();
    int reached = 0;
    for (int i = 0; i < window.Model().markTotal(); ++i) {
        // A mark counts as reached when its drawn top end differs from the one the single-vibrator
        // copy gives.
        if (window.controls.marks[i]->Y1() != alone.Segment(i).y1) {
            ++reached;
            // Every reached mark must lie within 0.2 m of the right end, so the wave entered from
            // vibrator 2's side only.
            EXPECT_GT(window.Model().MarkAbscissa(i), ropeLength - 0.2 - 1e-6) << i;
        }
    }
    EXPECT_GT(reached, 0);
}

TEST_F(TwoWaves, SlidersTakeTheirValueOnMouseUp)
{
    window.controls.animationSpeedSlider->SetValue(10); // moved by code: nothing changes yet
    EXPECT_EQ(window.controls.tickTimer->Interval(), 120);
    QTest::mouseRelease(window.controls.animationSpeedSlider, Qt::LeftButton);
    // The release applies the value set earlier: slider 10 gives a 20 ms interval.
    EXPECT_EQ(window.controls.tickTimer->Interval(), 20);
    Release(window.controls.animationSpeedSlider, 1);
    EXPECT_EQ(window.controls.tickTimer->Interval(), 200);

    Release(window.controls.periodSlider, 5);
    // Period slider 5 gives 5 / 20 = 0.25 s, printed without its leading zero.
    EXPECT_EQ(window.controls.periodText->Text(), " .25 s");
    Release(window.controls.amplitudeSlider, 50);
    EXPECT_EQ(window.controls.amplitudeText->Text(), " .5 m");
    Release(window.controls.amplitudeSlider, 0);
    // Zero amplitude prints as "0", not as an empty number.
    EXPECT_EQ(window.controls.amplitudeText->Text(), " 0 m");
    Release(window.controls.markCountSlider, 20);
    // Below 20 the mark count is held at 20 by the model; marks past the count are hidden and the
    // rest are spaced again.
    EXPECT_EQ(window.Model().markTotal(), 20);
    EXPECT_FALSE(window.controls.marks[20]->Visible());
    EXPECT_DOUBLE_EQ(window.controls.marks[19]->X1(), window.Model().RestSegment(19).x1);
    Release(window.controls.markHeightSlider, 150);
    // The thickness slider sets each mark's height in screen units: 150 gives marks 150 units
    // tall.
    EXPECT_DOUBLE_EQ(window.controls.marks[5]->Y2() - window.controls.marks[5]->Y1(), 150);

    // The pairs of exclusive boxes.
    window.controls.bellBox->click();
    EXPECT_EQ(window.Model().shapeKind, bellWave);
    EXPECT_EQ(window.controls.sinusoidalBox->Value(), 0);
    // In bell mode the period label names the length of the pulse instead of a period.
    EXPECT_EQ(window.controls.periodLabel->Caption(), Utf8("Durée de la perturbation:"));
    window.controls.bellBox->click(); // unticking one ticks the other
    EXPECT_EQ(window.controls.sinusoidalBox->Value(), 1);
    EXPECT_EQ(window.Model().shapeKind, sinusoidalWave);
    // Returning to sinusoidal restores a period caption without the space before the colon, unlike
    // the caption shown at load.
    EXPECT_EQ(window.controls.periodLabel->Caption(), Utf8("Période des oscillations:"));
}

} // namespace

TEST_F(TwoWaves, SlidersMovedWithTheKeyboardTakeTheirValue)
{
    // A pupil without a mouse: an arrow key moves the thumb, and its release is taken as the mouse's.
    window.controls.animationSpeedSlider->setFocus();
    QTest::keyClick(window.controls.animationSpeedSlider, Qt::Key_Right);
    // The right arrow moves the thumb from 5 to 6, and the interval follows at once without a
    // mouse release.
    EXPECT_EQ(window.controls.animationSpeedSlider->Value(), 6);
    EXPECT_EQ(window.controls.tickTimer->Interval(), 100);
    QTest::keyClick(window.controls.animationSpeedSlider, Qt::Key_End);
    // End moves the thumb to its maximum, giving the same 20 ms interval that slider value 10
    // gave.
    EXPECT_EQ(window.controls.tickTimer->Interval(), 20);
}

// The data: the rope as the screen shows it, once the vibrators have run.
TEST_F(TwoWaves, DataAreTheRopeAsShown)
{
    window.AddDataMenu();
    window.RefreshDataActions();
    // Before any vibrator has run, neither copying nor saving the data is offered.
    EXPECT_FALSE(window.CopyDataAction()->isEnabled());
    EXPECT_FALSE(window.SaveDataAction()->isEnabled());

    window.controls.startBothButton->click();
    // After 1.7 s both waves have crossed the middle, so the table holds a rope that has really
    // moved.
    Ticks(17); // 1.7 s: both waves have crossed the middle
    const Superposition &model = window.Model();
    const double k = model.unitsPerMetre();
    const table::Table rope = window.DataTable();
    tabletext::ExpectReadsBack(rope);
    const std::vector<double> x = tabletext::ColumnOf(rope, "x (m)");
    const std::vector<double> y = tabletext::ColumnOf(rope, "y (m)");
    // One row per visible mark, 80 at load.
    ASSERT_EQ(x.size(), 80U);
    double largest = 0;
    for (int i = 0; i < 80; ++i) {
        const ui::LineSprite *mark = window.controls.marks[i];
        // Abscissas come straight from the model, so they must match exactly, with no tolerance.
        EXPECT_EQ(x[i], model.MarkAbscissa(i)) << i;
        // Heights are read back from the drawn marks: the midpoint's distance above the centre
        // line, divided by k, gives metres with up positive.
        EXPECT_NEAR(y[i], (model.ropeCentreY() - (mark->Y1() + mark->Y2()) / 2) / k, 1e-9) << i;
        largest = std::max(largest, std::fabs(y[i]));
    }
    // A largest height above 0.1 m shows the waves are present in the table and not just at rest.
    EXPECT_GT(largest, 0.1);
    // The last mark stands at the rope's far end, 5 m.
    EXPECT_EQ(x.back(), 5);
    window.RefreshDataActions();
    EXPECT_TRUE(window.CopyDataAction()->isEnabled());

    // "R.A.Z.": the rope at rest is what the table gives.
    window.controls.resetButton->click();
    // After a reset every mark is at rest, so each of the 80 heights is exactly 0.
    EXPECT_EQ(tabletext::ColumnOf(window.DataTable(), "y (m)"), std::vector<double>(80, 0.0));
}
