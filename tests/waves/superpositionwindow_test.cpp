// The superposition window driven through its controls.
#include "waves/ondeprogressive3.h"

#include <QAction>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "ui/label.h"
#include "ui/sprites.h"
#include "ui/surface.h"
#include "ui/timer.h"

using namespace waves;

namespace {

QString Utf8(const char *text) { return QString::fromUtf8(text); }

struct TwoWaves : ::testing::Test {
    Ondeprogressive3 window;

    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            window.Timer1_Timer();
    }
    bool Running() const { return window.Timer1->Enabled(); }
    // A slider moved and released with the mouse.
    void Release(ui::Slider *slider, int value)
    {
        slider->SetValue(value);
        QTest::mouseRelease(slider, Qt::LeftButton);
    }
    double RestY1() const { return window.Model().ropeCentreY() - window.Model().markHeight / 2.0; }
};

TEST_F(TwoWaves, LoadShowsItsTextsExactly)
{
    EXPECT_EQ(window.windowTitle(), "Superposition de deux ondes");
    EXPECT_EQ(window.QuitAction()->text(), "&Quitter");
    EXPECT_EQ(window.HelpAction(), nullptr);
    EXPECT_EQ(window.Label5[0]->Caption(), "Vibreur 1");
    EXPECT_EQ(window.Label5[1]->Caption(), "Vibreur 2");
    EXPECT_EQ(window.Command1->Caption(), "Faire vibrer");
    EXPECT_EQ(window.Command2->Caption(), "Faire vibrer");
    EXPECT_EQ(window.Command3->Caption(), "Pause");
    EXPECT_EQ(window.Command4->Caption(), "R.A.Z.");
    EXPECT_EQ(window.Command5->Caption(), Utf8("Démarrer en même temps les deux vibreurs"));
    EXPECT_EQ(window.Check3->text(), "En phase avec le vibreur 1");
    EXPECT_EQ(window.Check4->text(), "En opposition avec le vibreur 1");
    EXPECT_EQ(window.Check5->text(), Utf8("Sinusoïdale"));
    EXPECT_EQ(window.Check6->text(), "En cloche");
    EXPECT_EQ(window.Check2->text(), "transversale");
    EXPECT_EQ(window.Check1->text(), "Longitudinale");
    EXPECT_EQ(window.Label1->Caption(), Utf8("Période des oscillations :"));
    EXPECT_EQ(window.Label2->Caption(), "Amplitude des oscillations :");
    EXPECT_EQ(window.Label3->Caption(), "Amortissement :");
    EXPECT_EQ(window.Label4[0]->Caption(), "Marques sur la corde :");
    EXPECT_EQ(window.Label4[1]->Caption(), "Epaisseur de la corde :");
    EXPECT_EQ(window.Label9->Caption(), "Vitesse de l'animation");
    EXPECT_EQ(window.Frame1->title(), Utf8("Caractéristiques non modifiables"));
    EXPECT_EQ(window.Label10->Caption(), "Longueur de la corde: L = 5 m");
    EXPECT_EQ(window.Label11->Caption(), "Vitesse de propagation: V = 2 m/s");
    EXPECT_EQ(window.Label12->Caption(), " 25 cm");
    EXPECT_EQ(window.Textper->Text(), " 1 s");
    EXPECT_EQ(window.Textamp->Text(), " .25 m");
    EXPECT_EQ(window.Sliderperiode->objectName(), Utf8("Sliderpériode"));
    EXPECT_EQ(window.Sliderepaisseur->objectName(), Utf8("Sliderépaisseur"));
    EXPECT_EQ(window.Sliderperiode->Value(), 20);
    EXPECT_EQ(window.Slideramplitude->Value(), 25);
    EXPECT_EQ(window.Slideramortissement->Value(), 10);
    EXPECT_EQ(window.Slidermarque->Value(), 80);
    EXPECT_EQ(window.Sliderepaisseur->Value(), 2);
    EXPECT_EQ(window.Timer1->Interval(), 120);
    EXPECT_FALSE(Running());
    EXPECT_EQ(window.ecran->InnerWidth(), 997);
    EXPECT_EQ(window.ecran->InnerHeight(), 301);
    EXPECT_EQ(std::count_if(window.marque.begin(), window.marque.end(), [](auto *m) { return m->Visible(); }), 80);
    // The exciters reach from both edges to the end marks.
    EXPECT_DOUBLE_EQ(window.excitateur1->X1(), 0);
    EXPECT_DOUBLE_EQ(window.excitateur2->X1(), 997);
    EXPECT_DOUBLE_EQ(window.excitateur2->X2(), window.marque[79]->X1());
}

TEST_F(TwoWaves, VibratorsPauseAndReset)
{
    window.Command3->click(); // "Pause" does nothing while both vibrators are off
    EXPECT_EQ(window.Command3->Caption(), "Pause");
    window.Command1->click();
    EXPECT_EQ(window.Command1->Caption(), Utf8("Arrêter les vibrations"));
    EXPECT_TRUE(Running());
    Ticks(5);
    EXPECT_LT(window.marque[0]->Y1(), RestY1() - 1); // vibrator 1 has risen
    window.Command3->click();
    EXPECT_EQ(window.Command3->Caption(), Utf8("Redémarrer"));
    EXPECT_FALSE(Running());
    window.Command3->click();
    EXPECT_EQ(window.Command3->Caption(), "Pause");
    EXPECT_TRUE(Running());

    // Switching the last running vibrator off resets everything.
    window.Command1->click();
    EXPECT_EQ(window.Command1->Caption(), "Faire vibrer");
    EXPECT_FALSE(Running());
    EXPECT_EQ(window.Model().time, 0);
    EXPECT_DOUBLE_EQ(window.marque[0]->Y1(), RestY1());

    window.Command5->click();
    EXPECT_EQ(window.Command1->Caption(), Utf8("Arrêter les vibrations"));
    EXPECT_EQ(window.Command2->Caption(), Utf8("Arrêter les vibrations"));
    EXPECT_TRUE(Running());
    window.Check1->click(); // longitudinal
    EXPECT_EQ(window.Check2->Value(), 0);
    Ticks(8);
    window.Command4->click(); // "R.A.Z.": every mark back at rest, abscissas too
    EXPECT_FALSE(Running());
    EXPECT_EQ(window.Command1->Caption(), "Faire vibrer");
    EXPECT_EQ(window.Command2->Caption(), "Faire vibrer");
    for (int i = 0; i < window.Model().markTotal(); ++i) {
        ASSERT_DOUBLE_EQ(window.marque[i]->X1(), window.Model().RestSegment(i).x1) << i;
        ASSERT_DOUBLE_EQ(window.marque[i]->Y1(), RestY1()) << i;
    }
}

TEST_F(TwoWaves, MiddleMarkInPhaseAndInOpposition)
{
    // 81 marks (the middle one is mark 40, at 2.5 m), no damping; both waves reach the middle
    // after 1.25 s and go on for two periods.
    Release(window.Slidermarque, 81);
    Release(window.Slideramortissement, 0);
    EXPECT_EQ(window.Model().markTotal(), 81);
    EXPECT_FLOAT_EQ(window.Model().dampingRate(), 0);
    const double k = window.Model().unitsPerMetre();
    for (const bool opposed : {false, true}) {
        if (opposed)
            window.Check4->click();
        EXPECT_EQ(window.Model().phaseFactor, opposed ? -1 : 1);
        EXPECT_EQ(window.Check3->Value(), opposed ? 0 : 1);
        window.Command5->click();
        Ticks(13);
        double swing = 0;
        for (int tick = 0; tick < 20; ++tick) {
            window.Timer1_Timer();
            swing = std::max(swing, std::fabs(window.marque[40]->Y1() - RestY1()));
        }
        if (opposed)
            EXPECT_LT(swing, 1e-4) << "a node in the middle";
        else
            EXPECT_NEAR(swing, k * 0.5, 0.01) << "twice the amplitude in the middle";
    }
}

TEST_F(TwoWaves, LateVibratorEntersFromItsOwnEnd)
{
    window.Command1->click();
    Ticks(30); // 3 s: vibrator 1's wave covers the rope
    Superposition alone = window.Model();
    window.Command2->click();
    EXPECT_FLOAT_EQ(window.Model().StartTime(2), 3);
    // At 3.1 s vibrator 2's wave has entered from the right end only (0.2 m at 2 m/s).
    Ticks(2);
    alone.Advance();
    int reached = 0;
    for (int i = 0; i < window.Model().markTotal(); ++i) {
        if (window.marque[i]->Y1() != alone.Segment(i).y1) {
            ++reached;
            EXPECT_GT(window.Model().MarkAbscissa(i), ropeLength - 0.2 - 1e-6) << i;
        }
    }
    EXPECT_GT(reached, 0);
}

TEST_F(TwoWaves, SlidersTakeTheirValueOnMouseUp)
{
    window.Slider1->SetValue(10); // moved by code: nothing changes yet
    EXPECT_EQ(window.Timer1->Interval(), 120);
    QTest::mouseRelease(window.Slider1, Qt::LeftButton);
    EXPECT_EQ(window.Timer1->Interval(), 20);
    Release(window.Slider1, 1);
    EXPECT_EQ(window.Timer1->Interval(), 200);

    Release(window.Sliderperiode, 5);
    EXPECT_EQ(window.Textper->Text(), " .25 s");
    Release(window.Slideramplitude, 50);
    EXPECT_EQ(window.Textamp->Text(), " .5 m");
    Release(window.Slideramplitude, 0);
    EXPECT_EQ(window.Textamp->Text(), " 0 m");
    Release(window.Slidermarque, 20);
    EXPECT_EQ(window.Model().markTotal(), 20);
    EXPECT_FALSE(window.marque[20]->Visible());
    EXPECT_DOUBLE_EQ(window.marque[19]->X1(), window.Model().RestSegment(19).x1);
    Release(window.Sliderepaisseur, 150);
    EXPECT_DOUBLE_EQ(window.marque[5]->Y2() - window.marque[5]->Y1(), 150);

    // The pairs of exclusive boxes.
    window.Check6->click();
    EXPECT_EQ(window.Model().shapeKind, bellWave);
    EXPECT_EQ(window.Check5->Value(), 0);
    EXPECT_EQ(window.Label1->Caption(), Utf8("Durée de la perturbation:"));
    window.Check6->click(); // unticking one ticks the other
    EXPECT_EQ(window.Check5->Value(), 1);
    EXPECT_EQ(window.Model().shapeKind, sinusoidalWave);
    EXPECT_EQ(window.Label1->Caption(), Utf8("Période des oscillations:"));
}

} // namespace

TEST_F(TwoWaves, SlidersMovedWithTheKeyboardTakeTheirValue)
{
    // A pupil without a mouse: an arrow key moves the thumb, and its release is taken as the mouse's.
    window.Slider1->setFocus();
    QTest::keyClick(window.Slider1, Qt::Key_Right);
    EXPECT_EQ(window.Slider1->Value(), 6);
    EXPECT_EQ(window.Timer1->Interval(), 100);
    QTest::keyClick(window.Slider1, Qt::Key_End);
    EXPECT_EQ(window.Timer1->Interval(), 20);
}
