#include "reaction/reactionwindow.h"

#include <QAction>
#include <QMenuBar>

#include "shell/helpwindow.h"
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
    ReactionWindow() { num::SeedRandom(1); }

    // Scroll bar value for n entities: 0 at the top is 500.
    void SetInitial(int kind, double n) { w.niveauScrollo[kind]->SetValue(ScrollValueFromCount(n)); }
    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            w.Timer_Timer();
    }
    ui::Color PlotPixel(double t, double n) const
    {
        const QPoint p = w.Tableau2->PixelOf(w.PlotX(t), w.PlotY(n));
        return w.Tableau2->PixelAt(p.x(), p.y());
    }
    static bool Contains(const ui::Surface &s, ui::Color colour)
    {
        const QImage &image = s.Image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (s.PixelAt(x, y) == colour)
                    return true;
        return false;
    }
    // A gauge shows n entities: its height, the common bottom, and its label.
    void ExpectGauge(ui::ShapeSprite *gauge, ui::Label *label, double n) const
    {
        EXPECT_DOUBLE_EQ(gauge->Height(), Equilibrechimique1::gaugeScale * n / 500);
        EXPECT_DOUBLE_EQ(gauge->Top() + gauge->Height(), w.Niveauo[1]->Top() + w.Niveauo[1]->Height());
        EXPECT_EQ(label->Caption(), ui::NumberToText(ui::RoundHalfEven(n, 0)));
    }

    Equilibrechimique1 w;
};

TEST_F(ReactionWindow, LoadShowsTheInitialStateWithItsExactTexts)
{
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Modèle d'une transformation chimique"));
    EXPECT_EQ(w.objectName(), QStringLiteral("Equilibrechimique1"));
    // Setting the scroll bars at load runs their change handling: both groups say "Etat initial".
    EXPECT_EQ(w.Label4[0]->Caption(), QStringLiteral("Etat initial"));
    EXPECT_EQ(w.Label4[1]->Caption(), QStringLiteral("Etat initial"));
    for (int k = kindA; k <= kindD; ++k) {
        EXPECT_EQ(w.niveauScrollo[k]->Value(), 100);
        ExpectGauge(w.Niveauo[k], w.NiveauLabelo[k], 0);
        ExpectGauge(w.Niveau[k], w.NiveauLabel[k], 0);
        EXPECT_EQ(w.Label1[k - 1]->Caption(), w.Label1[k + 3]->Caption());
        EXPECT_EQ(w.CourbeCheck[k]->text(), w.Label1[k - 1]->Caption());
        EXPECT_EQ(w.CourbeCheck[k]->Value(), 0);
    }
    EXPECT_EQ(w.Label1[0]->Caption() + w.Label1[1]->Caption() + w.Label1[2]->Caption() +
                  w.Label1[3]->Caption(),
              QStringLiteral("ABCD"));
    EXPECT_EQ(w.TextAB->Text(), QStringLiteral(" 50"));
    EXPECT_EQ(w.TextCD->Text(), QStringLiteral(" 0"));
    EXPECT_EQ(w.Textnr->Text(), QStringLiteral(" 20"));
    EXPECT_EQ(w.textnsolvant->Text(), QStringLiteral(" 0"));
    EXPECT_EQ(w.Timer->Interval(), 43);
    EXPECT_FALSE(w.Timer->Enabled());
    EXPECT_EQ(w.Tableau1->DrawWidth, 8);

    QStringList captions;
    for (const QLabel *label : w.findChildren<QLabel *>())
        captions << label->text();
    for (const char *text : {"Probabilité de réaction chimique si A et B se rencontrent : ",
                             "Probabilité de réaction chimique si C et D se rencontrent : ",
                             "Nombre de chocs  par unité de temps : ", "Nombre de molécules de solvant :",
                             "A+B = C+D", "nombre d'entités", "temps"})
        EXPECT_TRUE(captions.contains(QString::fromUtf8(text))) << text;
    EXPECT_EQ(w.Check1->text(), QString::fromUtf8("Elimination instantanée de C:"));
    EXPECT_EQ(w.Check1->Value(), 0);

    const struct {
        ui::CommandButton *button;
        const char *caption;
        bool enabled;
    } buttons[] = {
        {w.simuboutton, "SIMULATION ", true},
        {w.pausebouton, "PAUSE", false},
        {w.arreterbouton, "ARRETER", false},
        {w.effacerbouton, "EFFACER", false},
        {w.Command1, "-", true},
        {w.Command2, "+", true},
        {w.Command8, "-", true},
        {w.Command7, "+", true},
    };
    for (const auto &b : buttons) {
        EXPECT_EQ(b.button->Caption(), QString::fromUtf8(b.caption));
        EXPECT_EQ(b.button->isEnabled(), b.enabled) << b.caption;
    }
}

TEST_F(ReactionWindow, FrameAsksYesNoCancelAndShowsItsHelp)
{
    const QList<QAction *> menus = w.menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("&Quitter"));
    EXPECT_EQ(menus[1]->text(), QStringLiteral("?"));

    ui::ScriptedDialogs dialogs;
    w.show();
    dialogs.AnswerMsgBox(ui::ResultNo);
    dialogs.AnswerMsgBox(ui::ResultCancel);
    dialogs.AnswerMsgBox(ui::ResultYes);
    for (bool quits : {false, false, true}) {
        menus[0]->trigger();
        EXPECT_EQ(w.isVisible(), !quits);
    }
    ASSERT_EQ(dialogs.Log().size(), 3u);
    EXPECT_EQ(dialogs.Log()[0].text, QStringLiteral("Voulez-vous quitter << Equilibre Chimique >> ?"));
    EXPECT_EQ(dialogs.Log()[0].buttons, ui::YesNoCancel);
    EXPECT_EQ(dialogs.Log()[0].title, QStringLiteral("Quitter"));

    menus[1]->trigger();
    ASSERT_NE(w.Help(), nullptr);
    EXPECT_EQ(w.Help()->Which(), shell::Help::Aideequlibrechimique);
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
        {w.Command2, 12, w.TextAB, " 100", 43}, // percent, held at 1
        {w.Command1, 25, w.TextAB, " 0", 43},         {w.Command1, 1, w.TextAB, " 0", 43},
        {w.Command4, 3, w.TextCD, " 15", 43},         {w.Command3, 9, w.TextCD, " 0", 43},
        {w.Command6, 50, w.Textnr, " 100", 10},       {w.Command5, 1, w.Textnr, " 98", 11},
        {w.Command5, 60, w.Textnr, " 2", 50},         {w.Command6, 9, w.Textnr, " 20", 43},
        {w.Command7, 12, w.textnsolvant, " 500", 43}, {w.Command8, 1, w.textnsolvant, " 450", 43},
        {w.Command8, 20, w.textnsolvant, " 0", 43},
    };
    for (const auto &c : cases) {
        for (int i = 0; i < c.presses; ++i)
            c.button->click();
        EXPECT_EQ(c.field->Text(), QString::fromUtf8(c.shown)) << c.button->objectName().toStdString();
        EXPECT_EQ(w.Timer->Interval(), c.interval) << c.button->objectName().toStdString();
    }
}

TEST_F(ReactionWindow, ReplayMovesGaugesDotsAndCurves)
{
    SetInitial(kindA, 500);
    SetInitial(kindB, 500);
    ExpectGauge(w.Niveauo[kindA], w.NiveauLabelo[kindA], 500);
    ExpectGauge(w.Niveau[kindB], w.NiveauLabel[kindB], 500);
    EXPECT_EQ(w.NiveauLabelo[kindA]->Caption(), QStringLiteral(" 500"));
    w.CourbeCheck[kindA]->click();
    w.CourbeCheck[kindC]->click();

    w.simuboutton->click();
    EXPECT_EQ(w.Label4[1]->Caption(), QString::fromUtf8("Etat intermédiaire"));
    EXPECT_TRUE(w.Timer->Enabled());
    EXPECT_TRUE(w.pausebouton->isEnabled());
    EXPECT_TRUE(w.arreterbouton->isEnabled());
    for (QWidget *off : std::initializer_list<QWidget *>{w.simuboutton, w.effacerbouton, w.Command1, w.Command7,
                                                          w.Check1, w.niveauScrollo[kindA]})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    // The settings stay readable: shown, not typed, in the normal text colour.
    EXPECT_TRUE(w.TextAB->isEnabled());
    EXPECT_TRUE(w.TextAB->DisplayOnly());

    // The box of dots is redrawn every 8 ticks: C (green) shows only from the 8th.
    const ui::Color green = kindColours[kindC];
    EXPECT_TRUE(Contains(*w.Tableau1, kindColours[kindA]));
    Ticks(7);
    EXPECT_FALSE(Contains(*w.Tableau1, green));
    Ticks(1);
    EXPECT_TRUE(Contains(*w.Tableau1, green));

    Ticks(92);
    const Counts &n = w.Model().series(100);
    for (int k = kindA; k <= kindD; ++k)
        ExpectGauge(w.Niveau[k], w.NiveauLabel[k], n[k]);
    for (int t : {1, 50, 100}) {
        const Counts &h = w.Model().history(t, 1);
        EXPECT_EQ(PlotPixel(t, h[kindA]), kindColours[kindA]) << "step " << t;
        EXPECT_EQ(PlotPixel(t, h[kindC]), green) << "step " << t;
    }
    EXPECT_EQ(PlotPixel(200, w.Model().history(200, 1)[kindA]), ui::colors::White) << "not replayed yet";
    EXPECT_FALSE(Contains(*w.Tableau2, kindColours[kindB])) << "B's box is not checked";
    EXPECT_FALSE(Contains(*w.Tableau2, kindColours[kindD]));

    // Past step 1000 the run goes on from where it was, without curve points.
    Ticks(901);
    EXPECT_EQ(w.Model().replayPass(), 1);
    const QImage plot = w.Tableau2->Image();
    Ticks(50);
    EXPECT_EQ(w.Tableau2->Image(), plot);
    ExpectGauge(w.Niveau[kindA], w.NiveauLabel[kindA], w.Model().series(50)[kindA]);
    EXPECT_LT(w.Model().series(50)[kindA], w.Model().history(1000, 1)[kindA]);
}

TEST_F(ReactionWindow, PauseResumesAndStopEndsTheReplay)
{
    SetInitial(kindA, 500);
    SetInitial(kindB, 500);
    w.CourbeCheck[kindA]->click();
    w.simuboutton->click();
    Ticks(10);

    w.pausebouton->click();
    EXPECT_EQ(w.pausebouton->Caption(), QStringLiteral("REDEMARRER"));
    EXPECT_FALSE(w.Timer->Enabled());
    w.pausebouton->click();
    EXPECT_EQ(w.pausebouton->Caption(), QStringLiteral("PAUSE"));
    EXPECT_TRUE(w.Timer->Enabled());
    EXPECT_EQ(w.Model().tick(), 10);

    w.pausebouton->click();
    w.arreterbouton->click();
    EXPECT_FALSE(w.Timer->Enabled());
    EXPECT_FALSE(w.pausebouton->isEnabled());
    EXPECT_EQ(w.pausebouton->Caption(), QStringLiteral("PAUSE"));
    EXPECT_TRUE(w.arreterbouton->isEnabled());
    for (QWidget *on :
         std::initializer_list<QWidget *>{w.simuboutton, w.effacerbouton, w.Command3, w.Command8, w.Textnr,
                                          w.Check1, w.niveauScrollo[kindD]})
        EXPECT_TRUE(on->isEnabled()) << on->objectName().toStdString();
    // The whole first-pass curve is drawn and the gauges show its last step.
    const Counts &last = w.Model().history(1000, 1);
    // (step 1000 lies on the right edge, half of its dot outside: look at step 999)
    EXPECT_EQ(PlotPixel(999, w.Model().history(999, 1)[kindA]), kindColours[kindA]);
    ExpectGauge(w.Niveau[kindA], w.NiveauLabel[kindA], last[kindA]);
    ExpectGauge(w.Niveau[kindC], w.NiveauLabel[kindC], last[kindC]);

    // Moving a scroll bar afterwards shows the initial state again.
    SetInitial(kindD, 100);
    EXPECT_EQ(w.Label4[1]->Caption(), QStringLiteral("Etat initial"));
    EXPECT_FALSE(w.arreterbouton->isEnabled());
    ExpectGauge(w.Niveau[kindA], w.NiveauLabel[kindA], 500);
    ExpectGauge(w.Niveau[kindD], w.NiveauLabel[kindD], 100);
}

TEST_F(ReactionWindow, CheckedEliminationKeepsCAtZero)
{
    SetInitial(kindA, 500);
    SetInitial(kindB, 500);
    w.Check1->click();
    w.simuboutton->click();
    Ticks(50);
    ExpectGauge(w.Niveau[kindC], w.NiveauLabel[kindC], 0);
    EXPECT_GT(w.Niveau[kindD]->Height(), 0);
}

TEST_F(ReactionWindow, EleventhRunDropsTheOldestCurve)
{
    // Without B nothing reacts, so each run's A curve is a flat line at its initial number.
    w.CourbeCheck[kindA]->click();
    const auto run = [this](double a) {
        SetInitial(kindA, a);
        w.simuboutton->click();
        w.arreterbouton->click();
    };
    run(400);
    for (int r = 2; r <= 10; ++r)
        run(250);
    EXPECT_EQ(w.Model().runNumber(), 10);
    const ui::Color red = kindColours[kindA];
    EXPECT_EQ(PlotPixel(500, 400), red);
    EXPECT_EQ(PlotPixel(500, 250), red);

    SetInitial(kindA, 100);
    w.simuboutton->click();
    EXPECT_EQ(w.Model().runNumber(), 10);
    EXPECT_EQ(PlotPixel(500, 400), ui::colors::White) << "run 1 is no longer stored nor drawn";
    EXPECT_EQ(PlotPixel(500, 250), red);
    Ticks(20);
    EXPECT_EQ(PlotPixel(20, 100), red);
    EXPECT_EQ(PlotPixel(500, 100), ui::colors::White);
    w.arreterbouton->click();
    EXPECT_EQ(PlotPixel(500, 100), red);

    // A click on a curve box redraws exactly the stored runs.
    w.CourbeCheck[kindA]->click();
    EXPECT_FALSE(Contains(*w.Tableau2, red));
    w.CourbeCheck[kindA]->click();
    EXPECT_EQ(PlotPixel(500, 400), ui::colors::White);
    EXPECT_EQ(PlotPixel(500, 250), red);
    EXPECT_EQ(PlotPixel(500, 100), red);
}

TEST_F(ReactionWindow, EffacerForgetsEveryRun)
{
    SetInitial(kindA, 300);
    SetInitial(kindB, 200);
    w.CourbeCheck[kindA]->click();
    w.simuboutton->click();
    Ticks(30);
    w.arreterbouton->click();
    ASSERT_TRUE(Contains(*w.Tableau2, kindColours[kindA]));

    w.effacerbouton->click();
    EXPECT_EQ(w.Model().runNumber(), 0);
    EXPECT_FALSE(w.arreterbouton->isEnabled());
    EXPECT_FALSE(Contains(*w.Tableau2, kindColours[kindA]));
    EXPECT_EQ(PlotPixel(0, 0), ui::colors::Black) << "the axes are drawn again";
    EXPECT_EQ(PlotPixel(990, 0), ui::colors::Black);
    ExpectGauge(w.Niveau[kindA], w.NiveauLabel[kindA], 300);
    ExpectGauge(w.Niveau[kindB], w.NiveauLabel[kindB], 200);

    // With no run stored a curve box changes nothing.
    const QImage plot = w.Tableau2->Image();
    w.CourbeCheck[kindB]->click();
    EXPECT_EQ(w.Tableau2->Image(), plot);
}

} // namespace
