// The rope window driven through its controls: load texts, animation buttons, shapes, marked points
// dragged along the rope, the oscilloscope, the readouts and the options dialog.
#include "waves/ondeprogressive1.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

#include "ui/dialogs.h"
#include "ui/label.h"
#include "ui/listbox.h"
#include "ui/sprites.h"
#include "ui/surface.h"
#include "ui/timer.h"
#include "waves/declaration.h"
#include "waves/ondeprogressive2.h"
#include "waves/ondeprogressive3.h"

using namespace waves;

namespace {

QString Utf8(const char *text) { return QString::fromUtf8(text); }

struct RopeWindow : ::testing::Test {
    Ondeprogressive1 window;

    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            window.Timer1_Timer();
    }
    bool Running() const { return window.Timer1->Enabled(); }
    int VisibleMarks() const
    {
        int n = 0;
        for (const ui::LineSprite *mark : window.Line2)
            n += mark->Visible() ? 1 : 0;
        return n;
    }
    // Drags a square with the mouse and drops it at X on the rope (units), at mid-height.
    void DropAt(ui::Label *square, double X)
    {
        if (!window.isVisible())
            window.Open(nullptr); // maximised: the pointer finds the rope where the user sees it
        QTest::mousePress(square, Qt::LeftButton, {}, QPoint(1, 1));
        const QPoint pixel = window.Ecran->PixelOf(X, 145) + QPoint(2, 2);
        const QPoint at = square->mapFrom(window.Ecran, pixel);
        QTest::mouseMove(square, at);
        QTest::mouseRelease(square, Qt::LeftButton, {}, at);
    }
    void AcceptOptions(int count, int size)
    {
        window.carac->trigger();
        Ondeprogressive2 *dialog = window.OptionsDialog();
        dialog->VScroll1[0]->SetValue(count);
        dialog->VScroll1[1]->SetValue(size);
        dialog->OKButton->click();
    }
    int RedPixels(int fromX) const
    {
        const QImage &image = window.Ecran2->Image();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = fromX; x < image.width(); ++x)
                n += image.pixel(x, y) == 0xFFFF0000 ? 1 : 0;
        return n;
    }
};

TEST_F(RopeWindow, LoadShowsItsTextsExactly)
{
    EXPECT_EQ(window.windowTitle(), Utf8("Propagation d'une onde progressive le long d'une corde."));
    const char *amplitudes[] = {nullptr, " .25", " .25", " .12", " .12"};
    const char *times[] = {nullptr, " .12", " .12", " 3.75", " 3"};
    const char *shapes[] = {nullptr, "Déformation en cloche", "Déformation symétrique", "Déformation périodique",
                            "Déformation sinusoïdale"};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(window.Text1[k]->Text(), amplitudes[k]) << k;
        EXPECT_EQ(window.Text2[k]->Text(), times[k]) << k;
        EXPECT_EQ(window.Check1[k]->text(), Utf8(shapes[k]));
        EXPECT_EQ(window.Check1[k]->Value(), k == 4 ? 1 : 0);
        EXPECT_TRUE(window.Text1[k]->DisplayOnly());
        EXPECT_EQ(window.timeLabels[k]->Caption(), k <= 2 ? Utf8("Durée :") : Utf8("Période :"));
    }
    EXPECT_EQ(window.vittext->Text(), " 1");
    EXPECT_EQ(window.Label7->Caption(), " 3");
    EXPECT_EQ(window.Label2->Caption(), "Base de temps:");
    EXPECT_EQ(window.Label6->Caption(), "s/div");
    EXPECT_EQ(window.Label4->Caption(), "25 cm");
    EXPECT_EQ(window.Label8->Caption(), "Longueur de la corde: L = 5 m");
    EXPECT_EQ(window.Frame1->title(), Utf8("Choix de la déformation"));
    EXPECT_EQ(window.Frame2->title(), Utf8(" Vitesse de propagation"));
    EXPECT_EQ(window.Frame4->title(), Utf8("Condition à l'extrémité de la corde"));
    EXPECT_EQ(window.Check3->text(), "Perturbation transversale");
    EXPECT_EQ(window.Check2->text(), "Perturbation longitudinale");
    EXPECT_EQ(window.Check6->text(), "Amortissement");
    EXPECT_EQ(window.Check7->text(), "Fixe");
    EXPECT_EQ(window.Check4->text(), "Rouge");
    EXPECT_EQ(window.Check5->text(), "Bleu");
    EXPECT_EQ(window.Command1->Caption(), "DEMARRER");
    EXPECT_EQ(window.Command2->Caption(), "ARRETER");
    EXPECT_EQ(window.Command3->Caption(), "EFFACER");
    EXPECT_EQ(window.QuitAction()->text(), "&Quitter");
    EXPECT_EQ(window.Option->title(), "Options");
    EXPECT_EQ(window.marqueroug->text(), "Marque rouge");
    EXPECT_EQ(window.marquebleu->text(), "Marque bleue");
    EXPECT_EQ(window.carac->text(), Utf8("Caractéristiques de la corde"));
    EXPECT_EQ(window.Superpositio->text(), "Superposition de deux ondes");
    EXPECT_EQ(window.HelpAction()->text(), "?");

    EXPECT_EQ(declaration::MarkCount, 50);
    EXPECT_EQ(declaration::MarkSize, 2);
    EXPECT_EQ(declaration::RedMarkIndex, 16);
    EXPECT_EQ(declaration::BlueMarkIndex, 33);
    EXPECT_EQ(VisibleMarks(), 50);
    EXPECT_EQ(window.Timer1->Interval(), 25);
    EXPECT_FALSE(Running());
    EXPECT_EQ(window.Ecran->InnerWidth(), 972);
    EXPECT_EQ(window.Ecran->InnerHeight(), 291);
    EXPECT_NEAR(window.Ecran->ScaleWidth(), 990, 1e-9);
    EXPECT_EQ(window.Ecran2->InnerWidth(), 381);

    // The damper, its word one letter a line, and the grid of 0.25 m squares in light grey.
    EXPECT_TRUE(window.amortisseur->Visible());
    QString word;
    for (int i = 0; i < window.amortisseurtext->ListCount(); ++i)
        word += window.amortisseurtext->List(i);
    EXPECT_EQ(word, "AMORTISSEUR");
    EXPECT_EQ(window.Ecran->PixelAt(44, 200), ui::colors::GridGrey); // x = 45 units
    EXPECT_EQ(window.Ecran->PixelAt(100, 45), ui::colors::GridGrey); // y = 45 units
    EXPECT_EQ(window.Ecran->PixelAt(100, 100), ui::colors::White);

    // Only the sinusoid's preview is drawn.
    const auto drawn = [&](int k) {
        const QImage &image = window.Picture1[k]->Image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != 0xFFFFFFFF)
                    return true;
        return false;
    };
    EXPECT_TRUE(drawn(4));
    EXPECT_FALSE(drawn(1) || drawn(2) || drawn(3));
}

TEST_F(RopeWindow, StartPauseRestartStop)
{
    window.Command1->click();
    EXPECT_EQ(window.Command1->Caption(), "PAUSE");
    EXPECT_TRUE(Running());
    Ticks(20);
    EXPECT_NEAR(window.Model().time, 1.0, 1e-12);
    const double y = window.Line2[0]->Y1();
    EXPECT_LT(y, window.Model().ropeCentreY() - 1); // the source has risen

    window.Command1->click();
    EXPECT_EQ(window.Command1->Caption(), "REDEMARRER");
    EXPECT_FALSE(Running());
    EXPECT_NEAR(window.Model().time, 1.0, 1e-12); // frozen
    window.Command1->click();
    EXPECT_EQ(window.Command1->Caption(), "PAUSE");
    EXPECT_TRUE(Running());

    window.Command2->click();
    EXPECT_EQ(window.Command1->Caption(), "DEMARRER");
    EXPECT_FALSE(Running());
    EXPECT_EQ(window.Model().time, 0);
    EXPECT_DOUBLE_EQ(window.Line2[0]->Y1(), window.Model().ropeCentreY() - 1);
    // The exciter's far end follows mark 0.
    EXPECT_DOUBLE_EQ(window.excitateur->X2(), window.Line2[0]->X1());
}

TEST_F(RopeWindow, ShapeChoiceStopsOnlyARunningPulse)
{
    window.Command1->click();
    Ticks(5);
    // Choosing the bell while the sinusoid runs does not stop the animation.
    window.Check1[1]->click();
    EXPECT_TRUE(Running());
    EXPECT_EQ(window.Model().source.shape, bellShape);
    EXPECT_EQ(window.Check1[4]->Value(), 0);
    Ticks(5);
    // Any choice while a pulse is the current shape stops it: here the periodic shape.
    window.Check1[3]->click();
    EXPECT_FALSE(Running());
    EXPECT_EQ(window.Command1->Caption(), "DEMARRER");
    EXPECT_EQ(window.Model().time, 0);
    EXPECT_EQ(window.Model().source.shape, periodicShape);

    // Between the periodic shapes a scroll bar never stops; a pulse's scroll bar always does.
    window.Command1->click();
    window.HScroll3[4]->SetValue(150);
    EXPECT_TRUE(Running());
    EXPECT_EQ(window.Model().source.shape, sinusoidalShape);
    EXPECT_EQ(window.Text2[4]->Text(), " 4.5");
    window.HScroll3[1]->SetValue(7);
    EXPECT_FALSE(Running());
    EXPECT_EQ(window.Text2[1]->Text(), " .175"); // unrounded after a scroll
    EXPECT_EQ(window.Model().source.shape, bellShape);

    // Unticking the only ticked box: no shape, a rope at rest, a flat preview.
    window.Check1[1]->click();
    EXPECT_EQ(window.Model().source.shape, noShape);
    const QImage &flat = window.Picture1[1]->Image();
    EXPECT_EQ(flat.pixel(30, 22), 0xFF000000);
}

TEST_F(RopeWindow, SquaresDroppedOnTheRopeStayOnIt)
{
    AcceptOptions(20, 2); // red on mark 6, blue on mark 13
    window.marqueroug->trigger();
    EXPECT_TRUE(window.marqueroug->isChecked());
    EXPECT_TRUE(window.Rouge->isVisibleTo(&window));
    EXPECT_EQ(window.Line2[6]->BorderColor(), redMark);

    // Dropped on the damper, beyond the last mark: the last mark.
    DropAt(window.Rouge, 975);
    EXPECT_EQ(declaration::RedMarkIndex, 19);
    EXPECT_EQ(window.Line2[6]->BorderColor(), ui::colors::Black);
    EXPECT_EQ(window.Line2[19]->BorderColor(), redMark);
    EXPECT_NEAR(window.Rouge->Left(), window.Line2[19]->X1() - 2, 1.1);

    // Dropped at the left edge, before the first mark: the first mark.
    DropAt(window.Rouge, 3);
    EXPECT_EQ(declaration::RedMarkIndex, 0);
    EXPECT_EQ(window.Line2[19]->BorderColor(), ui::colors::Black);
    EXPECT_EQ(window.Line2[0]->BorderColor(), redMark);

    // From the keyboard the arrows step one mark, and stop at the ends too.
    QTest::keyClick(window.Rouge, Qt::Key_Left);
    EXPECT_EQ(declaration::RedMarkIndex, 0);
    QTest::keyClick(window.Rouge, Qt::Key_Right);
    EXPECT_EQ(declaration::RedMarkIndex, 1);
    EXPECT_EQ(window.Line2[0]->BorderColor(), ui::colors::Black);
    EXPECT_EQ(window.Line2[1]->BorderColor(), redMark);

    // With 100 marks the right edge gives the last of them, not an index past the table.
    AcceptOptions(100, 2);
    DropAt(window.Rouge, 989);
    EXPECT_EQ(declaration::RedMarkIndex, 99);
    Ticks(3); // the tick places the square on that mark
}

TEST_F(RopeWindow, AMarkSharedByBothPointsKeepsTheOtherColour)
{
    window.marqueroug->trigger();
    window.marquebleu->trigger();
    const double blueX = window.Line2[33]->X1();
    DropAt(window.Rouge, blueX); // red joins blue on mark 33
    EXPECT_EQ(declaration::RedMarkIndex, 33);
    EXPECT_EQ(window.Line2[33]->BorderColor(), redMark);
    DropAt(window.Rouge, window.Line2[40]->X1()); // red leaves: the mark is blue again
    EXPECT_EQ(window.Line2[33]->BorderColor(), blueMark);

    DropAt(window.bleu, window.Line2[40]->X1()); // blue joins red on mark 40
    window.Check5->click();                        // switched on with its trace ...
    window.Check5->click();                        // ... and off: red still marks 40
    EXPECT_FALSE(window.marquebleu->isChecked());
    EXPECT_FALSE(window.bleu->isVisibleTo(&window));
    EXPECT_EQ(window.Line2[40]->BorderColor(), redMark);
    window.marqueroug->trigger(); // red off: nothing marks 40 any more
    EXPECT_EQ(window.Line2[40]->BorderColor(), ui::colors::Black);
    EXPECT_EQ(window.Check4->Value(), 0);
}

TEST_F(RopeWindow, OscilloscopeClearsAfterItsLastSample)
{
    window.Check4->click(); // the red point on, with its trace
    EXPECT_TRUE(window.marqueroug->isChecked());
    window.Command1->click();
    Ticks(598);
    EXPECT_EQ(window.Scope().sampleCount, 598);
    EXPECT_GT(RedPixels(300), 0);
    Ticks(1); // the 599th sample clears the screen and is drawn at its left edge
    EXPECT_EQ(window.Scope().sampleCount, 0);
    EXPECT_EQ(RedPixels(3), 0);
    EXPECT_GT(RedPixels(0), 0);
    // The grid picture stays.
    EXPECT_EQ(window.Ecran2->Image().pixel(0, 100), window.Ecran2->Picture().pixel(0, 100));

    // "EFFACER" clears the screen and starts the trace again from the left edge.
    Ticks(10);
    window.Command3->click();
    EXPECT_EQ(window.Scope().sampleCount, 0);
    EXPECT_EQ(RedPixels(0), 0);
}

TEST_F(RopeWindow, OptionsDialogOkAndAnnuler)
{
    window.Command1->click();
    Ticks(10);
    window.carac->trigger();
    Ondeprogressive2 *dialog = window.OptionsDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), Utf8("Boîte de dialogue"));
    EXPECT_EQ(dialog->label1[0]->Caption(), Utf8("Nombre de repères sur la corde (20 à 100) :"));
    EXPECT_EQ(dialog->label1[1]->Caption(), Utf8("Epaisseur de la corde    (1 à 150) :"));
    EXPECT_EQ(dialog->OKButton->Caption(), "OK");
    EXPECT_EQ(dialog->CancelButton->Caption(), "Annuler");
    EXPECT_EQ(dialog->Text1[0]->Text(), " 50");
    EXPECT_EQ(dialog->Text1[1]->Text(), " 2");
    dialog->VScroll1[0]->SetValue(20);
    dialog->VScroll1[1]->SetValue(150);
    EXPECT_EQ(dialog->Text1[0]->Text(), " 20");
    EXPECT_EQ(dialog->Text1[1]->Text(), " 150");

    // "Annuler": nothing shared changes, but the rope is put at rest and the screen cleared; the
    // wave goes on at the next tick.
    dialog->CancelButton->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(declaration::MarkCount, 50);
    EXPECT_EQ(declaration::MarkSize, 2);
    EXPECT_DOUBLE_EQ(window.Line2[0]->Y1(), window.Model().ropeCentreY() - 1);
    EXPECT_TRUE(Running());
    EXPECT_NEAR(window.Model().time, 0.5, 1e-12);

    // Shown again, it shows the shared values, not the choice that was cancelled.
    window.carac->trigger();
    EXPECT_EQ(dialog->VScroll1[0]->Value(), 50);
    dialog->VScroll1[0]->SetValue(20);
    dialog->VScroll1[1]->SetValue(150);
    dialog->OKButton->click();
    EXPECT_EQ(declaration::MarkCount, 20);
    EXPECT_EQ(declaration::MarkSize, 150);
    EXPECT_EQ(declaration::RedMarkIndex, 6);
    EXPECT_EQ(declaration::BlueMarkIndex, 13);
    EXPECT_EQ(window.Model().markCount(), 20);
    EXPECT_EQ(VisibleMarks(), 20);
    EXPECT_DOUBLE_EQ(window.Line2[19]->Y2() - window.Line2[19]->Y1(), 150);
    EXPECT_DOUBLE_EQ(window.Line2[19]->X1(), 945);
}

TEST_F(RopeWindow, TickUsesTheMarksTheRopeApplied)
{
    window.Command1->click();
    // A count chosen but not applied yet (the rope is put at rest only when the dialog hides):
    // the tick keeps the 50 marks it has.
    declaration::MarkCount = 100;
    declaration::RedMarkIndex = 33;
    window.marqueroug->trigger();
    Ticks(10);
    EXPECT_EQ(VisibleMarks(), 50);
    EXPECT_FALSE(window.Line2[50]->Visible());
    EXPECT_DOUBLE_EQ(window.Line2[49]->X1(), 945);
    // Once applied, the rope has its 100 marks.
    window.ResetRope();
    EXPECT_EQ(VisibleMarks(), 100);
    EXPECT_DOUBLE_EQ(window.Line2[99]->X1(), 945);
}

TEST_F(RopeWindow, NoHandlerMeetsAZero)
{
    // Every scroll bar got its range before its value, with no handler connected: none ran at
    // load (a scroll's handler would have ticked its shape's box), and each value lies inside its
    // range. Pushed past an end a bar stays there, and no speed, duration or period becomes 0.
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(window.Check1[k]->Value(), 0) << k;
    for (int k = 1; k <= 4; ++k) {
        for (ui::ScrollBar *bar : {window.HScroll2[k], window.HScroll3[k]}) {
            EXPECT_GE(bar->Value(), std::min(bar->Min(), bar->Max()));
            EXPECT_LE(bar->Value(), std::max(bar->Min(), bar->Max()));
        }
        window.HScroll3[k]->SetValue(-1000);
        EXPECT_GT(window.Model().source.shapeTime[k], 0) << k;
    }
    window.HScroll1->SetValue(0);
    EXPECT_EQ(window.vittext->Text(), " .4");
    EXPECT_GT(window.Model().speed, 0);
    window.Command1->click();
    Ticks(40);
    for (int i = 0; i < window.Model().markCount(); ++i)
        ASSERT_TRUE(std::isfinite(window.Line2[i]->Y1())) << i;
}

TEST_F(RopeWindow, LongitudinalAndFixedEnd)
{
    window.Check2->click();
    EXPECT_EQ(window.Check3->Value(), 0);
    EXPECT_EQ(window.Model().transverse, 0);
    window.Check7->click();
    EXPECT_EQ(window.Check6->Value(), 0);
    EXPECT_EQ(window.Model().fixedEnd, 1);
    EXPECT_FALSE(window.amortisseur->Visible());
    EXPECT_FALSE(window.amortisseurtext->isVisibleTo(&window));
    window.Command1->click();
    Ticks(16); // the 16th tick shows 0.75 s: a quarter period, mark 0 is 0.125 m along the rope
    EXPECT_NEAR(window.Line2[0]->X1(), 45 + 180 * 0.125, 1e-6);
    EXPECT_DOUBLE_EQ(window.Line2[0]->Y1(), window.Model().ropeCentreY() - 1);
    window.Check3->click(); // back to transverse
    EXPECT_EQ(window.Check2->Value(), 0);
    window.Check6->click(); // back to the damper
    EXPECT_EQ(window.Model().fixedEnd, 0);
    EXPECT_TRUE(window.amortisseur->Visible());
}

TEST_F(RopeWindow, ReadoutsWhileAButtonIsHeld)
{
    window.Ecran_MouseDown(ui::LeftButton, 0, 495, 100);
    EXPECT_TRUE(window.curseurt->isVisibleTo(&window));
    EXPECT_EQ(window.curseurt->Caption(), " x =  2.75 m");
    EXPECT_NEAR(window.curseurt->Top(), 100 - window.curseurt->Height(), 1.1);
    window.Ecran_MouseMove(ui::LeftButton, 0, 945, 100);
    EXPECT_EQ(window.curseurt->Caption(), " x =  5.25 m");
    window.Ecran_MouseMove(ui::LeftButton, 0, 985, 100); // kept inside the surface
    EXPECT_LE(window.curseurt->Left() + window.curseurt->Width(), 990);
    window.Ecran_MouseMove(0, 0, 500, 100);
    EXPECT_FALSE(window.curseurt->isVisibleTo(&window));

    window.Ecran2_MouseDown(ui::LeftButton, 0, 127, 50);
    EXPECT_EQ(window.curseur->Caption(), " t =  10 s");
    window.Ecran2_MouseUp(ui::LeftButton, 0, 127, 50);
    EXPECT_FALSE(window.curseur->isVisibleTo(&window));
}

TEST_F(RopeWindow, SuperpositionWindowReturnsToARopeAtRest)
{
    window.Command1->click();
    Ticks(10);
    window.Superpositio->trigger();
    Ondeprogressive3 *two = window.SuperpositionWindow();
    ASSERT_NE(two, nullptr);
    EXPECT_TRUE(two->isVisible());
    EXPECT_EQ(two->windowTitle(), "Superposition de deux ondes");
    two->QuitAction()->trigger(); // no prompt
    EXPECT_FALSE(two->isVisible());
    EXPECT_DOUBLE_EQ(window.Line2[0]->Y1(), window.Model().ropeCentreY() - 1);
    window.Superpositio->trigger(); // the same window again
    EXPECT_EQ(window.SuperpositionWindow(), two);
    two->hide();
}

} // namespace
