// The rope window driven through its controls: load texts, animation buttons, shapes, marked points
// dragged along the rope, the oscilloscope, the readouts and the options dialog.
#include "waves/ropewindow.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

#include "tabletext.h"
#include "ui/dialogs.h"
#include "ui/label.h"
#include "ui/listbox.h"
#include "ui/sprites.h"
#include "ui/surface.h"
#include "ui/timer.h"
#include "waves/marksettings.h"
#include "waves/ropeoptionsdialog.h"
#include "waves/superpositionwindow.h"

using namespace waves;

namespace {

QString Utf8(const char *text) { return QString::fromUtf8(text); }

struct RopeWindow : ::testing::Test {
    waves::RopeWindow window;

    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            window.onTickTimer();
    }
    bool Running() const { return window.controls.tickTimer->Enabled(); }
    int VisibleMarks() const
    {
        int n = 0;
        for (const ui::LineSprite *mark : window.controls.marks)
            n += mark->Visible() ? 1 : 0;
        return n;
    }
    // Drags a square with the mouse and drops it at X on the rope (units), at mid-height.
    void DropAt(ui::Label *square, double X)
    {
        if (!window.isVisible())
            window.Open(nullptr); // maximised: the pointer finds the rope where the user sees it
        QTest::mousePress(square, Qt::LeftButton, {}, QPoint(1, 1));
        const QPoint pixel = window.controls.ropeSurface->PixelOf(X, 145) + QPoint(2, 2);
        const QPoint at = square->mapFrom(window.controls.ropeSurface, pixel);
        QTest::mouseMove(square, at);
        QTest::mouseRelease(square, Qt::LeftButton, {}, at);
    }
    void AcceptOptions(int count, int size)
    {
        window.controls.ropeSettingsAction->trigger();
        RopeOptionsDialog *dialog = window.OpenedOptionsDialog();
        dialog->controls.settingScroll[0]->SetValue(count);
        dialog->controls.settingScroll[1]->SetValue(size);
        dialog->controls.okButton->click();
    }
    int RedPixels(int fromX) const
    {
        const QImage &image = window.controls.scopeSurface->Image();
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
        EXPECT_EQ(window.controls.amplitudeText[k]->Text(), amplitudes[k]) << k;
        EXPECT_EQ(window.controls.shapeTimeText[k]->Text(), times[k]) << k;
        EXPECT_EQ(window.controls.shapeBox[k]->text(), Utf8(shapes[k]));
        EXPECT_EQ(window.controls.shapeBox[k]->Value(), k == 4 ? 1 : 0);
        EXPECT_TRUE(window.controls.amplitudeText[k]->DisplayOnly());
        EXPECT_EQ(window.controls.shapeTimeLabel[k]->Caption(), k <= 2 ? Utf8("Durée :") : Utf8("Période :"));
    }
    EXPECT_EQ(window.controls.speedText->Text(), " 1");
    EXPECT_EQ(window.controls.timeBaseLabel->Caption(), " 3");
    EXPECT_EQ(window.controls.timeBaseCaption->Caption(), "Base de temps:");
    EXPECT_EQ(window.controls.timeBaseUnit->Caption(), "s/div");
    EXPECT_EQ(window.controls.scaleLabel->Caption(), "25 cm");
    EXPECT_EQ(window.controls.ropeLengthLabel->Caption(), "Longueur de la corde: L = 5 m");
    EXPECT_EQ(window.controls.shapeFrame->title(), Utf8("Choix de la déformation"));
    EXPECT_EQ(window.controls.speedFrame->title(), Utf8(" Vitesse de propagation"));
    EXPECT_EQ(window.controls.endFrame->title(), Utf8("Condition à l'extrémité de la corde"));
    EXPECT_EQ(window.controls.transverseBox->text(), "Perturbation transversale");
    EXPECT_EQ(window.controls.longitudinalBox->text(), "Perturbation longitudinale");
    EXPECT_EQ(window.controls.damperBox->text(), "Amortissement");
    EXPECT_EQ(window.controls.fixedEndBox->text(), "Fixe");
    EXPECT_EQ(window.controls.redTraceBox->text(), "Rouge");
    EXPECT_EQ(window.controls.blueTraceBox->text(), "Bleu");
    EXPECT_EQ(window.controls.startButton->Caption(), "DEMARRER");
    EXPECT_EQ(window.controls.stopButton->Caption(), "ARRETER");
    EXPECT_EQ(window.controls.clearButton->Caption(), "EFFACER");
    EXPECT_EQ(window.QuitAction()->text(), "&Quitter");
    EXPECT_EQ(window.controls.optionsMenu->title(), "Options");
    EXPECT_EQ(window.controls.redMarkAction->text(), "Marque rouge");
    EXPECT_EQ(window.controls.blueMarkAction->text(), "Marque bleue");
    EXPECT_EQ(window.controls.ropeSettingsAction->text(), Utf8("Caractéristiques de la corde"));
    EXPECT_EQ(window.controls.superpositionAction->text(), "Superposition de deux ondes");
    EXPECT_EQ(window.HelpAction()->text(), "?");

    EXPECT_EQ(marksettings::MarkCount, 50);
    EXPECT_EQ(marksettings::MarkSize, 2);
    EXPECT_EQ(marksettings::RedMarkIndex, 16);
    EXPECT_EQ(marksettings::BlueMarkIndex, 33);
    EXPECT_EQ(VisibleMarks(), 50);
    EXPECT_EQ(window.controls.tickTimer->Interval(), 25);
    EXPECT_FALSE(Running());
    EXPECT_EQ(window.controls.ropeSurface->InnerWidth(), 972);
    EXPECT_EQ(window.controls.ropeSurface->InnerHeight(), 291);
    EXPECT_NEAR(window.controls.ropeSurface->ScaleWidth(), 990, 1e-9);
    EXPECT_EQ(window.controls.scopeSurface->InnerWidth(), 381);

    // The damper, its word one letter a line, and the grid of 0.25 m squares in light grey.
    EXPECT_TRUE(window.controls.damper->Visible());
    QString word;
    for (int i = 0; i < window.controls.damperLetters->ListCount(); ++i)
        word += window.controls.damperLetters->List(i);
    EXPECT_EQ(word, "AMORTISSEUR");
    EXPECT_EQ(window.controls.ropeSurface->PixelAt(44, 200), ui::colors::GridGrey); // x = 45 units
    EXPECT_EQ(window.controls.ropeSurface->PixelAt(100, 45), ui::colors::GridGrey); // y = 45 units
    EXPECT_EQ(window.controls.ropeSurface->PixelAt(100, 100), ui::colors::White);

    // Only the sinusoid's preview is drawn.
    const auto drawn = [&](int k) {
        const QImage &image = window.controls.shapePreview[k]->Image();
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
    window.controls.startButton->click();
    EXPECT_EQ(window.controls.startButton->Caption(), "PAUSE");
    EXPECT_TRUE(Running());
    Ticks(20);
    EXPECT_NEAR(window.Model().time, 1.0, 1e-12);
    const double y = window.controls.marks[0]->Y1();
    EXPECT_LT(y, window.Model().ropeCentreY() - 1); // the source has risen

    window.controls.startButton->click();
    EXPECT_EQ(window.controls.startButton->Caption(), "REDEMARRER");
    EXPECT_FALSE(Running());
    EXPECT_NEAR(window.Model().time, 1.0, 1e-12); // frozen
    window.controls.startButton->click();
    EXPECT_EQ(window.controls.startButton->Caption(), "PAUSE");
    EXPECT_TRUE(Running());

    window.controls.stopButton->click();
    EXPECT_EQ(window.controls.startButton->Caption(), "DEMARRER");
    EXPECT_FALSE(Running());
    EXPECT_EQ(window.Model().time, 0);
    EXPECT_DOUBLE_EQ(window.controls.marks[0]->Y1(), window.Model().ropeCentreY() - 1);
    // The exciter's far end follows mark 0.
    EXPECT_DOUBLE_EQ(window.controls.exciter->X2(), window.controls.marks[0]->X1());
}

TEST_F(RopeWindow, ShapeChoiceStopsOnlyARunningPulse)
{
    window.controls.startButton->click();
    Ticks(5);
    // Choosing the bell while the sinusoid runs does not stop the animation.
    window.controls.shapeBox[1]->click();
    EXPECT_TRUE(Running());
    EXPECT_EQ(window.Model().source.shape, bellShape);
    EXPECT_EQ(window.controls.shapeBox[4]->Value(), 0);
    Ticks(5);
    // Any choice while a pulse is the current shape stops it: here the periodic shape.
    window.controls.shapeBox[3]->click();
    EXPECT_FALSE(Running());
    EXPECT_EQ(window.controls.startButton->Caption(), "DEMARRER");
    EXPECT_EQ(window.Model().time, 0);
    EXPECT_EQ(window.Model().source.shape, periodicShape);

    // Between the periodic shapes a scroll bar never stops; a pulse's scroll bar always does.
    window.controls.startButton->click();
    window.controls.shapeTimeScroll[4]->SetValue(150);
    EXPECT_TRUE(Running());
    EXPECT_EQ(window.Model().source.shape, sinusoidalShape);
    EXPECT_EQ(window.controls.shapeTimeText[4]->Text(), " 4.5");
    window.controls.shapeTimeScroll[1]->SetValue(7);
    EXPECT_FALSE(Running());
    EXPECT_EQ(window.controls.shapeTimeText[1]->Text(), " .175"); // unrounded after a scroll
    EXPECT_EQ(window.Model().source.shape, bellShape);

    // Unticking the only ticked box: no shape, a rope at rest, a flat preview.
    window.controls.shapeBox[1]->click();
    EXPECT_EQ(window.Model().source.shape, noShape);
    const QImage &flat = window.controls.shapePreview[1]->Image();
    EXPECT_EQ(flat.pixel(30, 22), 0xFF000000);
}

TEST_F(RopeWindow, SquaresDroppedOnTheRopeStayOnIt)
{
    AcceptOptions(20, 2); // red on mark 6, blue on mark 13
    window.controls.redMarkAction->trigger();
    EXPECT_TRUE(window.controls.redMarkAction->isChecked());
    EXPECT_TRUE(window.controls.redSquare->isVisibleTo(&window));
    EXPECT_EQ(window.controls.marks[6]->BorderColor(), redMark);

    // Dropped on the damper, beyond the last mark: the last mark.
    DropAt(window.controls.redSquare, 975);
    EXPECT_EQ(marksettings::RedMarkIndex, 19);
    EXPECT_EQ(window.controls.marks[6]->BorderColor(), ui::colors::Black);
    EXPECT_EQ(window.controls.marks[19]->BorderColor(), redMark);
    EXPECT_NEAR(window.controls.redSquare->Left(), window.controls.marks[19]->X1() - 2, 1.1);

    // Dropped at the left edge, before the first mark: the first mark.
    DropAt(window.controls.redSquare, 3);
    EXPECT_EQ(marksettings::RedMarkIndex, 0);
    EXPECT_EQ(window.controls.marks[19]->BorderColor(), ui::colors::Black);
    EXPECT_EQ(window.controls.marks[0]->BorderColor(), redMark);

    // From the keyboard the arrows step one mark, and stop at the ends too.
    QTest::keyClick(window.controls.redSquare, Qt::Key_Left);
    EXPECT_EQ(marksettings::RedMarkIndex, 0);
    QTest::keyClick(window.controls.redSquare, Qt::Key_Right);
    EXPECT_EQ(marksettings::RedMarkIndex, 1);
    EXPECT_EQ(window.controls.marks[0]->BorderColor(), ui::colors::Black);
    EXPECT_EQ(window.controls.marks[1]->BorderColor(), redMark);

    // With 100 marks the right edge gives the last of them, not an index past the table.
    AcceptOptions(100, 2);
    DropAt(window.controls.redSquare, 989);
    EXPECT_EQ(marksettings::RedMarkIndex, 99);
    Ticks(3); // the tick places the square on that mark
}

TEST_F(RopeWindow, AMarkSharedByBothPointsKeepsTheOtherColour)
{
    window.controls.redMarkAction->trigger();
    window.controls.blueMarkAction->trigger();
    const double blueX = window.controls.marks[33]->X1();
    DropAt(window.controls.redSquare, blueX); // red joins blue on mark 33
    EXPECT_EQ(marksettings::RedMarkIndex, 33);
    EXPECT_EQ(window.controls.marks[33]->BorderColor(), redMark);
    DropAt(window.controls.redSquare, window.controls.marks[40]->X1()); // red leaves: the mark is blue again
    EXPECT_EQ(window.controls.marks[33]->BorderColor(), blueMark);

    DropAt(window.controls.blueSquare, window.controls.marks[40]->X1()); // blue joins red on mark 40
    window.controls.blueTraceBox->click();                               // switched on with its trace ...
    window.controls.blueTraceBox->click();                               // ... and off: red still marks 40
    EXPECT_FALSE(window.controls.blueMarkAction->isChecked());
    EXPECT_FALSE(window.controls.blueSquare->isVisibleTo(&window));
    EXPECT_EQ(window.controls.marks[40]->BorderColor(), redMark);
    window.controls.redMarkAction->trigger(); // red off: nothing marks 40 any more
    EXPECT_EQ(window.controls.marks[40]->BorderColor(), ui::colors::Black);
    EXPECT_EQ(window.controls.redTraceBox->Value(), 0);
}

TEST_F(RopeWindow, OscilloscopeClearsAfterItsLastSample)
{
    window.controls.redTraceBox->click(); // the red point on, with its trace
    EXPECT_TRUE(window.controls.redMarkAction->isChecked());
    window.controls.startButton->click();
    Ticks(598);
    EXPECT_EQ(window.Scope().sampleCount, 598);
    EXPECT_GT(RedPixels(300), 0);
    Ticks(1); // the 599th sample clears the screen and is drawn at its left edge
    EXPECT_EQ(window.Scope().sampleCount, 0);
    EXPECT_EQ(RedPixels(3), 0);
    EXPECT_GT(RedPixels(0), 0);
    // The grid picture stays.
    EXPECT_EQ(window.controls.scopeSurface->Image().pixel(0, 100),
              window.controls.scopeSurface->Picture().pixel(0, 100));

    // "EFFACER" clears the screen and starts the trace again from the left edge.
    Ticks(10);
    window.controls.clearButton->click();
    EXPECT_EQ(window.Scope().sampleCount, 0);
    EXPECT_EQ(RedPixels(0), 0);
}

TEST_F(RopeWindow, OptionsDialogOkAndAnnuler)
{
    window.controls.startButton->click();
    Ticks(10);
    window.controls.ropeSettingsAction->trigger();
    RopeOptionsDialog *dialog = window.OpenedOptionsDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), Utf8("Boîte de dialogue"));
    EXPECT_EQ(dialog->controls.settingLabel[0]->Caption(),
              Utf8("Nombre de repères sur la corde (20 à 100) :"));
    EXPECT_EQ(dialog->controls.settingLabel[1]->Caption(), Utf8("Epaisseur de la corde    (1 à 150) :"));
    EXPECT_EQ(dialog->controls.okButton->Caption(), "OK");
    EXPECT_EQ(dialog->controls.cancelButton->Caption(), "Annuler");
    EXPECT_EQ(dialog->controls.settingText[0]->Text(), " 50");
    EXPECT_EQ(dialog->controls.settingText[1]->Text(), " 2");
    dialog->controls.settingScroll[0]->SetValue(20);
    dialog->controls.settingScroll[1]->SetValue(150);
    EXPECT_EQ(dialog->controls.settingText[0]->Text(), " 20");
    EXPECT_EQ(dialog->controls.settingText[1]->Text(), " 150");

    // "Annuler": nothing shared changes, but the rope is put at rest and the screen cleared; the
    // wave goes on at the next tick.
    dialog->controls.cancelButton->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(marksettings::MarkCount, 50);
    EXPECT_EQ(marksettings::MarkSize, 2);
    EXPECT_DOUBLE_EQ(window.controls.marks[0]->Y1(), window.Model().ropeCentreY() - 1);
    EXPECT_TRUE(Running());
    EXPECT_NEAR(window.Model().time, 0.5, 1e-12);

    // Shown again, it shows the shared values, not the choice that was cancelled.
    window.controls.ropeSettingsAction->trigger();
    EXPECT_EQ(dialog->controls.settingScroll[0]->Value(), 50);
    dialog->controls.settingScroll[0]->SetValue(20);
    dialog->controls.settingScroll[1]->SetValue(150);
    dialog->controls.okButton->click();
    EXPECT_EQ(marksettings::MarkCount, 20);
    EXPECT_EQ(marksettings::MarkSize, 150);
    EXPECT_EQ(marksettings::RedMarkIndex, 6);
    EXPECT_EQ(marksettings::BlueMarkIndex, 13);
    EXPECT_EQ(window.Model().markCount(), 20);
    EXPECT_EQ(VisibleMarks(), 20);
    EXPECT_DOUBLE_EQ(window.controls.marks[19]->Y2() - window.controls.marks[19]->Y1(), 150);
    EXPECT_DOUBLE_EQ(window.controls.marks[19]->X1(), 945);
}

TEST_F(RopeWindow, TheOptionsDialogIsAFixedDialogThatComesBackWhenMinimisedOrMaximised)
{
    // A dialog of fixed size: no minimise or maximise button asked for, no room to resize. A window
    // manager that draws those buttons on every dialog all the same (openbox) would hide it, and the
    // rope window it keeps waiting with it, with no task bar to bring them back, or stretch it: it
    // comes back as it was.
    window.Open(nullptr);
    window.controls.ropeSettingsAction->trigger();
    RopeOptionsDialog *dialog = window.OpenedOptionsDialog();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    EXPECT_EQ(dialog->windowType(), Qt::Dialog);
    EXPECT_FALSE(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    const QSize size = dialog->size();
    for (const Qt::WindowState state : {Qt::WindowMinimized, Qt::WindowMaximized, Qt::WindowFullScreen}) {
        dialog->setWindowState(state);
        EXPECT_TRUE(QTest::qWaitFor([dialog] { return dialog->windowState() == Qt::WindowNoState; }, 1000))
            << state;
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->size(), size);
    }
    dialog->controls.cancelButton->click();
}

TEST_F(RopeWindow, TickUsesTheMarksTheRopeApplied)
{
    window.controls.startButton->click();
    // A count chosen but not applied yet (the rope is put at rest only when the dialog hides):
    // the tick keeps the 50 marks it has.
    marksettings::MarkCount = 100;
    marksettings::RedMarkIndex = 33;
    window.controls.redMarkAction->trigger();
    Ticks(10);
    EXPECT_EQ(VisibleMarks(), 50);
    EXPECT_FALSE(window.controls.marks[50]->Visible());
    EXPECT_DOUBLE_EQ(window.controls.marks[49]->X1(), 945);
    // Once applied, the rope has its 100 marks.
    window.ResetRope();
    EXPECT_EQ(VisibleMarks(), 100);
    EXPECT_DOUBLE_EQ(window.controls.marks[99]->X1(), 945);
}

TEST_F(RopeWindow, NoHandlerMeetsAZero)
{
    // Every scroll bar got its range before its value, with no handler connected: none ran at
    // load (a scroll's handler would have ticked its shape's box), and each value lies inside its
    // range. Pushed past an end a bar stays there, and no speed, duration or period becomes 0.
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(window.controls.shapeBox[k]->Value(), 0) << k;
    for (int k = 1; k <= 4; ++k) {
        for (ui::ScrollBar *bar : {window.controls.amplitudeScroll[k], window.controls.shapeTimeScroll[k]}) {
            EXPECT_GE(bar->Value(), std::min(bar->Min(), bar->Max()));
            EXPECT_LE(bar->Value(), std::max(bar->Min(), bar->Max()));
        }
        window.controls.shapeTimeScroll[k]->SetValue(-1000);
        EXPECT_GT(window.Model().source.shapeTime[k], 0) << k;
    }
    window.controls.speedScroll->SetValue(0);
    EXPECT_EQ(window.controls.speedText->Text(), " .4");
    EXPECT_GT(window.Model().speed, 0);
    window.controls.startButton->click();
    Ticks(40);
    for (int i = 0; i < window.Model().markCount(); ++i)
        ASSERT_TRUE(std::isfinite(window.controls.marks[i]->Y1())) << i;
}

TEST_F(RopeWindow, LongitudinalAndFixedEnd)
{
    window.controls.longitudinalBox->click();
    EXPECT_EQ(window.controls.transverseBox->Value(), 0);
    EXPECT_EQ(window.Model().transverse, 0);
    window.controls.fixedEndBox->click();
    EXPECT_EQ(window.controls.damperBox->Value(), 0);
    EXPECT_EQ(window.Model().fixedEnd, 1);
    EXPECT_FALSE(window.controls.damper->Visible());
    EXPECT_FALSE(window.controls.damperLetters->isVisibleTo(&window));
    window.controls.startButton->click();
    Ticks(16); // the 16th tick shows 0.75 s: a quarter period, mark 0 is 0.125 m along the rope
    EXPECT_NEAR(window.controls.marks[0]->X1(), 45 + 180 * 0.125, 1e-6);
    EXPECT_DOUBLE_EQ(window.controls.marks[0]->Y1(), window.Model().ropeCentreY() - 1);
    window.controls.transverseBox->click(); // back to transverse
    EXPECT_EQ(window.controls.longitudinalBox->Value(), 0);
    window.controls.damperBox->click(); // back to the damper
    EXPECT_EQ(window.Model().fixedEnd, 0);
    EXPECT_TRUE(window.controls.damper->Visible());
}

TEST_F(RopeWindow, ReadoutsWhileAButtonIsHeld)
{
    window.onRopeSurfaceMouseDown(ui::LeftButton, 0, 495, 100);
    EXPECT_TRUE(window.controls.abscissaReadout->isVisibleTo(&window));
    EXPECT_EQ(window.controls.abscissaReadout->Caption(), " x =  2.75 m");
    EXPECT_NEAR(window.controls.abscissaReadout->Top(), 100 - window.controls.abscissaReadout->Height(), 1.1);
    window.onRopeSurfaceMouseMove(ui::LeftButton, 0, 945, 100);
    EXPECT_EQ(window.controls.abscissaReadout->Caption(), " x =  5.25 m");
    window.onRopeSurfaceMouseMove(ui::LeftButton, 0, 985, 100); // kept inside the surface
    EXPECT_LE(window.controls.abscissaReadout->Left() + window.controls.abscissaReadout->Width(), 990);
    window.onRopeSurfaceMouseMove(0, 0, 500, 100);
    EXPECT_FALSE(window.controls.abscissaReadout->isVisibleTo(&window));

    window.onScopeSurfaceMouseDown(ui::LeftButton, 0, 127, 50);
    EXPECT_EQ(window.controls.timeReadout->Caption(), " t =  10 s");
    window.onScopeSurfaceMouseUp(ui::LeftButton, 0, 127, 50);
    EXPECT_FALSE(window.controls.timeReadout->isVisibleTo(&window));
}

TEST_F(RopeWindow, SuperpositionWindowReturnsToARopeAtRest)
{
    window.controls.startButton->click();
    Ticks(10);
    window.controls.superpositionAction->trigger();
    SuperpositionWindow *two = window.OpenedSuperpositionWindow();
    ASSERT_NE(two, nullptr);
    EXPECT_TRUE(two->isVisible());
    EXPECT_EQ(two->windowTitle(), "Superposition de deux ondes");
    two->QuitAction()->trigger(); // no prompt
    EXPECT_FALSE(two->isVisible());
    EXPECT_DOUBLE_EQ(window.controls.marks[0]->Y1(), window.Model().ropeCentreY() - 1);
    window.controls.superpositionAction->trigger(); // the same window again
    EXPECT_EQ(window.OpenedSuperpositionWindow(), two);
    two->hide();
}

// The data: the marked points' displacements at every tick of the run, as the oscilloscope plots
// them, and the rope as it stands; both wait for a first run, and the last run stays after
// "ARRETER" until the next one starts.
TEST_F(RopeWindow, DataAreTheMarkedPointsOfTheRunAndTheRopeAsShown)
{
    window.AddDataMenu();
    EXPECT_EQ(window.CopyDataAction(1)->text(), "Copier la corde");
    window.RefreshDataActions();
    for (QAction *entry : {window.CopyDataAction(0), window.SaveDataAction(), window.CopyDataAction(1)})
        EXPECT_FALSE(entry->isEnabled()) << entry->text().toStdString();

    window.controls.redTraceBox->click();
    window.controls.startButton->click();
    Ticks(80); // 3.95 s: the wave has passed both points
    window.controls.startButton->click(); // paused: the wave is frozen as shown
    const Rope &rope = window.Model();
    const double k = rope.unitsPerMetre();
    const auto heightShown = [&](int i) { // m, read back from the mark on the surface
        const ui::LineSprite *mark = window.controls.marks[i];
        return (rope.ropeCentreY() - (mark->Y1() + mark->Y2()) / 2) / k;
    };
    table::Table traces = window.DataTable(0);
    tabletext::ExpectReadsBack(traces);
    std::vector<double> t = tabletext::ColumnOf(traces, "t (s)");
    const std::vector<double> red = tabletext::ColumnOf(traces, "y rouge (m)");
    const std::vector<double> blue = tabletext::ColumnOf(traces, "y bleu (m)");
    ASSERT_EQ(t.size(), 80U);
    double time = 0; // the model's, summed tick by tick
    for (std::size_t r = 0; r < t.size(); ++r) {
        EXPECT_EQ(t[r], r / 20.0) << r; // to the digit: 0,15, never 0,15000000000000002
        EXPECT_EQ(red[r], window.deformation(time - rope.MarkAbscissa(16) / rope.speed)) << r;
        EXPECT_EQ(blue[r], window.deformation(time - rope.MarkAbscissa(33) / rope.speed)) << r;
        time += timeStep;
    }
    EXPECT_NE(red.back(), 0);
    EXPECT_NE(blue.back(), 0);
    EXPECT_NEAR(red.back(), heightShown(16), 1e-9); // the last row is the rope on the screen
    EXPECT_NEAR(blue.back(), heightShown(33), 1e-9);

    const table::Table ropeNow = window.DataTable(1);
    tabletext::ExpectReadsBack(ropeNow);
    const std::vector<double> x = tabletext::ColumnOf(ropeNow, "x (m)");
    const std::vector<double> y = tabletext::ColumnOf(ropeNow, "y (m)");
    ASSERT_EQ(x.size(), 50U);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(x[i], rope.MarkAbscissa(i)) << i;
        EXPECT_NEAR(y[i], heightShown(i), 1e-9) << i;
    }
    EXPECT_EQ(y[16], red.back());
    // A parameter changed during the pause moves nothing on the screen, nor in the table.
    window.controls.speedScroll->SetValue(50);
    EXPECT_EQ(tabletext::ColumnOf(window.DataTable(1), "y (m)"), y);
    window.RefreshDataActions();
    for (QAction *entry : {window.CopyDataAction(0), window.SaveDataAction(), window.CopyDataAction(1)})
        EXPECT_TRUE(entry->isEnabled()) << entry->text().toStdString();

    // Longitudinal: the marks move along the rope, at the rope's height.
    window.controls.longitudinalBox->click();
    window.controls.startButton->click();
    Ticks(1);
    const table::Table along = window.DataTable(1);
    for (int i = 0; i < 50; ++i) {
        EXPECT_NEAR(along.columns[0].numbers[i], (window.controls.marks[i]->X1() - rope.ropeLeft()) / k, 1e-9);
        EXPECT_EQ(along.columns[1].numbers[i], 0);
    }
    EXPECT_EQ(window.DataTable(0).RowCount(), 81U); // the same run goes on

    // "ARRETER": the rope at rest, the run kept until "DEMARRER" starts the next one from t = 0.
    window.controls.stopButton->click();
    EXPECT_EQ(window.DataTable(0).RowCount(), 81U);
    EXPECT_EQ(tabletext::ColumnOf(window.DataTable(1), "y (m)"), std::vector<double>(50, 0.0));
    window.controls.startButton->click();
    Ticks(3);
    EXPECT_EQ(tabletext::ColumnOf(window.DataTable(0), "t (s)"), (std::vector<double>{0, 0.05, 0.1}));
}

} // namespace
