// The optical bench window driven through its boxes, options and step buttons: what is drawn on
// `Tableau` (read as pixels, 1000 x 344 inside, x = 500 (X + 1) and y = 172 - 860 Y at the
// defaults) and which letters show.
#include "optics/benchwindow.h"

#include <QAction>
#include <QMenuBar>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "shell/helpwindow.h"
#include "ui/dialogs.h"
#include "ui/label.h"
#include "ui/surface.h"

namespace {

constexpr ui::Color kWhite = ui::RGB(255, 255, 255);
constexpr ui::Color kBlack = ui::RGB(0, 0, 0);
constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kGreen = ui::RGB(0, 255, 0);
constexpr ui::Color kBlue = ui::RGB(0, 0, 255);
constexpr ui::Color kCyan = ui::RGB(0, 255, 255);
constexpr ui::Color kMagenta = ui::RGB(255, 0, 255);
constexpr ui::Color kYellow = ui::RGB(255, 255, 0);
constexpr ui::Color kRayColours[] = {kRed, kGreen, kBlue, kCyan, kMagenta};

int PixelX(double X)
{
    return static_cast<int>(std::lround(500 * (X + 1)));
}

class BenchWindow : public ::testing::Test {
protected:
    BenchWindow() { w.Open(nullptr); }

    // Pixels of one colour in the columns [x1, x2] of the drawing.
    int Count(ui::Color colour, int x1 = 0, int x2 = 999) const
    {
        int n = 0;
        for (int x = std::max(x1, 0); x <= std::min(x2, 999); ++x)
            for (int y = 0; y < 344; ++y)
                n += w.Tableau->PixelAt(x, y) == colour;
        return n;
    }
    int RayPixels(int x1 = 0, int x2 = 999) const
    {
        int n = 0;
        for (ui::Color c : kRayColours)
            n += Count(c, x1, x2);
        return n;
    }
    // A pixel of that colour at (x, y) or one pixel above or below.
    bool Near(int x, int y, ui::Color colour) const
    {
        for (int dy = -1; dy <= 1; ++dy)
            if (w.Tableau->PixelAt(x, y + dy) == colour)
                return true;
        return false;
    }
    // The default bench of the constructions: both lenses and the object AB.
    void TwoLensesAndObject()
    {
        w.Checklentille[1]->click();
        w.Checklentille[2]->click();
        w.Check10->click();
    }
    int VisibleLetters() const
    {
        int n = 0;
        for (QObject *child : w.Tableau->children())
            if (auto *label = qobject_cast<ui::Label *>(child); label && label->isVisible())
                ++n;
        return n;
    }

    ui::ScriptedDialogs dialogs;
    optics::BenchWindow w;
};

TEST_F(BenchWindow, LoadsBlankWithItsControls)
{
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Simulation d'un banc d'optique"));
    EXPECT_EQ(w.Tableau->InnerWidth(), 1000);
    EXPECT_EQ(w.Tableau->InnerHeight(), 344);
    EXPECT_EQ(Count(kWhite), 1000 * 344);
    EXPECT_EQ(VisibleLetters(), 0);

    const std::pair<QObject *, const char *> names[] = {
        {w.retinelabel, "rétinelabel"},
        {w.ecranlabel, "écranlabel"},
        {w.crisret, "crisrét"},
        {w.tetaText, "tétaText"},
        {w.moinsposecran, "moinsposécran"},
        {w.Fairedemarrer, "Fairedémarrer"},
        {w.Olabel[2], "Olabel"},
        {w.Checklentille[3], "Checklentille"},
    };
    for (auto [object, name] : names)
        EXPECT_EQ(object->objectName(), QString::fromUtf8(name));

    const std::pair<QString, QString> captions[] = {
        {w.ecranlabel->Caption(), "Ecran "},
        {w.retinelabel->Caption(), "Rétine"},
        {w.cristallinLabel->Caption(), "Cristallin"},
        {w.Senslabel->Caption(), "Sens de propagation"},
        {w.Fplabel[3]->Caption(), "F'3"},
        {w.Cimagelabel[2]->Caption(), "C2"},
        {w.Frame1->title(), "Axe et échelle"},
        {w.Frame2->title(), "Lentilles - objet - oeil - écran "},
        {w.Frame3->title(), "Tracé des rayons"},
        {w.Frame4->title(), "Points particuliers et images"},
        {w.Check24->text(), "Placer un écran "},
        {w.Check17->text(), "Objet à l'infini"},
        {w.Check5->text(), "Issus de B et s'appuyant sur la lentille "},
        {w.Check1->text(), "Issus de A et s'appuyant sur la lentille"},
        {w.Checklentille[3]->text(), "Oeil"},
        {w.Retour->Caption(), "< Retour"},
        {w.Suivant->Caption(), "Suivant >"},
        {w.valider->Caption(), "VALIDATION"},
        {w.tracauto->text(), "Tracé automatique des rayons"},
        {w.ABCcentre->text(), "Objet ABC centré sur l'axe"},
    };
    for (const auto &[shown, expected] : captions)
        EXPECT_EQ(shown, expected);

    // The boxes of what is shown at start, the marks of the options.
    EXPECT_TRUE(w.Check11->isChecked() && w.Check12->isChecked() && w.Check13->isChecked());
    EXPECT_TRUE(w.tracauto->isChecked() && w.Fairedemarrer->isChecked() && w.affich->isChecked());
    EXPECT_FALSE(w.coul->isChecked() || w.ABCcentre->isChecked());
    EXPECT_FALSE(w.Comboxpas->isEnabled());
    EXPECT_FALSE(w.Command1->isEnabled());
    EXPECT_TRUE(w.valider->isDefault());
    EXPECT_FALSE(w.Check9[1]->isVisible());
}

TEST_F(BenchWindow, QuitFromTheFileMenuKeepsTheBenchAndHelpRedraws)
{
    TwoLensesAndObject();
    w.Check4->click();
    EXPECT_EQ(w.QuitAction()->parent()->objectName(), "Fichier");
    dialogs.AnswerMsgBox(ui::ResultNo);
    w.QuitAction()->trigger();
    EXPECT_TRUE(w.isVisible());
    dialogs.AnswerMsgBox(ui::ResultYes);
    w.QuitAction()->trigger();
    ASSERT_EQ(dialogs.Log().size(), 2u);
    EXPECT_EQ(dialogs.Log()[1].text, "Voulez-vous quitter << Banc d'optique >> ?");
    EXPECT_EQ(dialogs.Log()[1].title, "Quitter");
    EXPECT_FALSE(w.isVisible());

    // Reopened as it was, drawn again.
    w.Tableau->Cls();
    w.Open(nullptr);
    EXPECT_TRUE(w.Check4->isChecked());
    EXPECT_TRUE(Near(300, 129, kRed));

    w.HelpAction()->trigger();
    ASSERT_NE(w.Help(), nullptr);
    EXPECT_EQ(w.Help()->Which(), shell::Help::Aidebancoptique);
    w.Tableau->Cls();
    w.Help()->OkButton()->click();
    EXPECT_TRUE(Near(300, 129, kRed));
}

TEST_F(BenchWindow, AxisGraduationsAndDirection)
{
    w.Check19->click();
    EXPECT_TRUE(w.Senslabel->isVisible());
    EXPECT_EQ(w.Tableau->PixelAt(10, 172), kBlack); // the axis
    EXPECT_EQ(w.Tableau->PixelAt(50, 169), kBlack); // a tick at SW / 20, from 41 SH / 80 to 39 SH / 80
    EXPECT_EQ(w.Tableau->PixelAt(50, 176), kBlack);
    EXPECT_EQ(w.Tableau->PixelAt(50, 178), kWhite);
    EXPECT_GT(Count(kYellow), 0);
    EXPECT_TRUE(w.Xmintext->isEnabled());
    EXPECT_EQ(w.Xmintext->Text(), "-1");
    EXPECT_FALSE(w.gradulabel[0]->isVisible());

    w.Check7->click();
    EXPECT_EQ(w.gradulabel[0]->Caption(), "-1");
    EXPECT_EQ(w.gradulabel[1]->Caption(), "-.9");
    EXPECT_EQ(w.gradulabel[10]->Caption(), " 0");
    EXPECT_EQ(w.gradulabel[19]->Caption(), " .9");
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(w.gradulabel[i]->isVisible()) << i;
    EXPECT_FALSE(w.gradulabel[20]->isVisible()); // none at the right edge
    // Centred under their ticks.
    EXPECT_NEAR(w.gradulabel[10]->Left() + w.gradulabel[10]->Width() / 2, 500, 1);

    w.Check19->click(); // no axis: no graduation either
    EXPECT_EQ(Count(kBlack) + Count(kYellow), 0);
    EXPECT_FALSE(w.gradulabel[5]->isVisible());
    EXPECT_FALSE(w.Senslabel->isVisible());
}

TEST_F(BenchWindow, TheDefaultConstruction)
{
    TwoLensesAndObject();
    EXPECT_EQ(w.tfocale[1]->Text(), " .2");
    EXPECT_EQ(w.position[2]->Text(), " .5");
    EXPECT_EQ(w.positionobjet->Text(), "-.5");
    EXPECT_EQ(w.tailleobjet->Text(), " .05");
    EXPECT_TRUE(w.Comboxpas->isEnabled());
    EXPECT_EQ(w.Comboxpas->Text(), " .02");
    EXPECT_EQ(w.Comboxpas->List(2), " .002");
    w.MutableBench().step = 0.05; // a precision that is none of the entries is still shown
    w.RefreshBench();
    EXPECT_EQ(w.Comboxpas->Text(), " .05");
    EXPECT_TRUE(w.Check9[2]->isVisible());
    EXPECT_FALSE(w.Check9[3]->isVisible());
    EXPECT_FALSE(w.Check21[1]->isVisible());

    // The lenses: converging, each spanning SH / 2 at the default radius.
    int top = 344, bottom = -1;
    for (int y = 0; y < 344; ++y)
        if (w.Tableau->PixelAt(500, y) == kBlack) {
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    EXPECT_NEAR(top, 86, 1);
    EXPECT_NEAR(bottom, 258, 1);
    EXPECT_TRUE(Near(495, 91, kBlack)); // an outward head at the top

    // "Issu de B et parallèle à l'axe": 0.05 from B to lens 1, through F'1 to lens 2 (-0.075),
    // then rising to -0.0125 at the right edge.
    w.Check4->click();
    EXPECT_TRUE(Near(300, 129, kRed));
    EXPECT_TRUE(Near(560, 155, kRed));
    EXPECT_TRUE(Near(900, 204, kRed));
    EXPECT_EQ(Count(kGreen) + Count(kBlue), 0);
}

TEST_F(BenchWindow, TheScreenCutsEveryRay)
{
    TwoLensesAndObject();
    w.Check6->click(); // every ray family
    EXPECT_GT(RayPixels(990, 999), 0);
    w.Check24->click(); // the screen at 0.6: x = 800
    EXPECT_TRUE(w.ecranlabel->isVisible());
    EXPECT_EQ(w.ecrantext->Text(), " .6");
    EXPECT_EQ(w.Tableau->PixelAt(800, 20), kBlack);
    EXPECT_GT(RayPixels(700, 799), 0);
    EXPECT_EQ(RayPixels(802, 999), 0);

    // Placed before the object (rays starting at the object), the screen stops nothing.
    w.MutableBench().screenPosition = -0.8;
    w.RefreshBench();
    EXPECT_GT(RayPixels(990, 999), 0);
}

TEST_F(BenchWindow, StepByStepShowsOneMoreElementPerStep)
{
    TwoLensesAndObject();
    w.Check4->click();
    w.tracauto->trigger();
    EXPECT_FALSE(w.tracauto->isChecked());
    EXPECT_EQ(w.Bench().stepCount, 0);
    EXPECT_GT(Count(kRed, 300, 490), 0);
    EXPECT_EQ(Count(kRed, 510, 999), 0);
    w.Suivant->click();
    EXPECT_GT(Count(kRed, 510, 740), 0);
    EXPECT_EQ(Count(kRed, 760, 999), 0);
    w.Suivant->click();
    EXPECT_GT(Count(kRed, 760, 999), 0);
    w.Suivant->click(); // no further than the last element
    EXPECT_EQ(w.Bench().stepCount, 2);
    w.Retour->click();
    EXPECT_EQ(Count(kRed, 760, 999), 0);
    w.Retour->click();
    w.Retour->click();
    EXPECT_EQ(w.Bench().stepCount, 0);

    // Another ray box starts again from the first element; an element removed after "Suivant >"
    // leaves no step beyond the elements.
    w.Suivant->click();
    w.Check2->click();
    EXPECT_EQ(w.Bench().stepCount, 0);
    w.Suivant->click();
    w.Suivant->click();
    w.Checklentille[2]->click();
    EXPECT_EQ(w.Bench().stepCount, 1);

    w.tracauto->trigger(); // automatic again: through every element
    EXPECT_EQ(w.Bench().stepCount, 1);
    EXPECT_GT(Count(kRed, 760, 999), 0);
}

TEST_F(BenchWindow, LettersFollowTheirBoxes)
{
    TwoLensesAndObject();
    EXPECT_TRUE(w.Alabel->isVisible() && w.Blabel->isVisible()); // "Objet AB" ticks "Afficher A et B"
    EXPECT_FALSE(w.Clabel->isVisible());
    EXPECT_TRUE(w.Olabel[1]->isVisible() && w.Flabel[2]->isVisible() && w.Fplabel[2]->isVisible());
    EXPECT_EQ(w.Tableau->PixelAt(500, 172), kBlack); // the dot at O1
    // A's letter under the axis, B's above its arrow, centred on the object.
    EXPECT_GT(w.Alabel->Top(), 172);
    EXPECT_LT(w.Blabel->Top() + w.Blabel->Height(), 130);
    EXPECT_NEAR(w.Alabel->Left() + w.Alabel->Width() / 2, 250, 1);

    // The image letters need a ray family and their box.
    w.Check9[1]->click();
    EXPECT_FALSE(w.Bimagelabel[1]->isVisible());
    w.Check2->click();
    EXPECT_TRUE(w.Bimagelabel[1]->isVisible());
    EXPECT_FALSE(w.Aimagelabel[1]->isVisible());
    EXPECT_NEAR(w.Bimagelabel[1]->Left() + w.Aimagelabel[1]->Width() / 2, 500 + 500.0 / 3, 1);

    // "Tout sélectionner" shows them all; the centred object adds C.
    w.Check16->click();
    EXPECT_TRUE(w.Aimagelabel[2]->isVisible());
    EXPECT_FALSE(w.Cimagelabel[1]->isVisible());
    w.ABCcentre->trigger();
    EXPECT_TRUE(w.Clabel->isVisible() && w.Cimagelabel[1]->isVisible());
    EXPECT_TRUE(w.Check21[2]->isVisible() && w.imagesOfCLabel->isVisible());

    // Unticking a box hides its letters and unticks "Tout sélectionner".
    w.Check12->click();
    EXPECT_FALSE(w.Flabel[1]->isVisible());
    EXPECT_FALSE(w.Check16->isChecked());
    w.Check8->click();
    EXPECT_FALSE(w.Alabel->isVisible() || w.Blabel->isVisible() || w.Clabel->isVisible());

    // Without any ray family the image letters go, and so do the arrows of the images of C, but
    // those of B stay ("Tout sélectionner" ticked "Afficher les flèches images").
    w.Check2->click();
    EXPECT_FALSE(w.Bimagelabel[1]->isVisible() || w.Cimagelabel[1]->isVisible());
    EXPECT_EQ(w.Tableau->PixelAt(667, 190), kBlack); // B1's arrow at 1/3, from the axis to -1/30
    EXPECT_NE(w.Tableau->PixelAt(667, 154), kBlack); // no arrow of C1 above the axis
}

TEST_F(BenchWindow, VirtualImageArrowIsDotted)
{
    TwoLensesAndObject();
    w.Check15->click();
    // Image 2 is virtual at -0.5 with size -0.2: a dotted arrow from the axis down to the edge.
    int black = 0, white = 0;
    for (int y = 200; y < 300; ++y)
        (w.Tableau->PixelAt(250, y) == kBlack ? black : white) += 1;
    EXPECT_GT(black, 20);
    EXPECT_GT(white, 20);
    // Image 1 is real: solid.
    for (int y = 175; y < 198; ++y)
        EXPECT_EQ(w.Tableau->PixelAt(667, y), kBlack) << y;
}

TEST_F(BenchWindow, ObjectAtInfinityAndBack)
{
    TwoLensesAndObject();
    w.Check17->click();
    EXPECT_FALSE(w.Check10->isChecked());
    EXPECT_EQ(w.tailleobjet->Text(), "infini");
    EXPECT_EQ(w.positionobjet->Text(), "infini");
    EXPECT_EQ(w.tetaText->Text(), " .1");
    EXPECT_TRUE(w.Command1->isEnabled() && w.Command2->isEnabled());
    EXPECT_EQ(w.Bench().objectPosition, -1000);
    EXPECT_FALSE(w.Alabel->isVisible());

    // The eye: its retina in grey and the names of its parts.
    w.Checklentille[3]->click();
    EXPECT_TRUE(w.retinelabel->isVisible() && w.cristallinLabel->isVisible());
    EXPECT_EQ(w.crisret->Text(), " .125");
    EXPECT_EQ(w.Tableau->PixelAt(938, 172), ui::RGB(150, 150, 150)); // 0.75 + 0.125 m

    w.Check10->click();
    EXPECT_FALSE(w.Check17->isChecked());
    EXPECT_EQ(w.Bench().objectPosition, -0.5);
    EXPECT_EQ(w.tetaText->Text(), "");
    EXPECT_FALSE(w.Command1->isEnabled());
}

TEST_F(BenchWindow, OptionsColoursAndArrows)
{
    TwoLensesAndObject();
    w.Check6->click();
    EXPECT_GT(Count(kGreen), 0);
    EXPECT_GT(Count(kBlue), 0);
    w.coul->trigger();
    EXPECT_EQ(w.Bench().singleColour, 1);
    EXPECT_EQ(Count(kGreen) + Count(kBlue) + Count(kCyan) + Count(kMagenta), 0);
    EXPECT_GT(Count(kRed), 0);

    // Rays from the left edge instead of the object.
    EXPECT_EQ(Count(kRed, 0, 240), 0);
    w.Fairedemarrer->trigger();
    EXPECT_GT(Count(kRed, 0, 240), 0);
}

TEST_F(BenchWindow, NewBenchRestoresTheDefaults)
{
    TwoLensesAndObject();
    w.Check6->click();
    w.Check24->click();
    w.ABCcentre->trigger();
    w.coul->trigger();
    w.MutableBench().retinaDistance = 0.2f;
    w.nouveau->trigger();
    EXPECT_EQ(Count(kWhite), 1000 * 344);
    EXPECT_EQ(VisibleLetters(), 0);
    for (ui::CheckBox *box : {w.Check6, w.Check10, w.Check24, w.Check1, w.Checklentille[1], w.Check9[1]})
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_TRUE(w.Check11->isChecked());
    EXPECT_FALSE(w.ABCcentre->isChecked() || w.coul->isChecked());
    EXPECT_EQ(w.Bench().element[3].focalLength, static_cast<double>(0.2f));
    EXPECT_EQ(w.Bench().retinaDistance, 0.2f);
}

TEST_F(BenchWindow, DragStepMovesLettersAndFieldsWithoutShowingOrHiding)
{
    TwoLensesAndObject();
    w.Check2->click();
    w.Check9[1]->click();
    ASSERT_TRUE(w.Bimagelabel[1]->isVisible());
    const double before = w.Bimagelabel[1]->Left();
    // The object moved by a drag to -0.41237 m.
    w.MutableBench().objectPosition = -0.41237;
    w.RedrawWhileDragging();
    EXPECT_EQ(w.positionobjet->Text(), "-.412"); // 3 decimals while dragging
    EXPECT_TRUE(w.Bimagelabel[1]->isVisible());
    EXPECT_GT(w.Bimagelabel[1]->Left(), before + 10); // the image moves away from the lens
    EXPECT_FALSE(w.Bimagelabel[2]->isVisible());      // its box is unticked: never shown by a drag
    EXPECT_TRUE(Near(PixelX(-0.41237), 129, kBlack)); // the dot at B
    w.RefreshBench();
    EXPECT_EQ(w.positionobjet->Text(), "-.4124");
}

TEST_F(BenchWindow, AbsurdValuesDrawWithoutLettersFarAway)
{
    // Values the next fields will let a user type: nothing may reach a label or the drawing as a
    // number out of range.
    TwoLensesAndObject();
    w.Check16->click();
    w.Check6->click();
    w.Check19->click();
    w.Check7->click();
    optics::BenchState &s = w.MutableBench();
    s.element[1].focalLength = 1e12;
    s.element[2].focalLength = 0;
    s.objectSize = 1e300;
    s.element[1].radius = -0.1;
    w.RefreshBench();
    EXPECT_FALSE(w.Flabel[1]->isVisible());
    EXPECT_FALSE(w.Fplabel[1]->isVisible());
    EXPECT_TRUE(w.Olabel[1]->isVisible());
    EXPECT_FALSE(w.Blabel->isVisible());
    EXPECT_EQ(w.Tableau->PixelAt(250, 10), kBlack);  // the huge object's arrow still crosses the drawing
    EXPECT_EQ(w.Tableau->PixelAt(500, 100), kBlack); // a negative radius draws the same lens
    // A focal length of 0: a bare segment, no heads.
    EXPECT_EQ(w.Tableau->PixelAt(745, 92), kWhite);
    EXPECT_EQ(w.Tableau->PixelAt(750, 120), kBlack);

    s.xMin = s.xMax = 3; // no width: the scale in use is kept
    w.RefreshBench();
    EXPECT_EQ(w.Bench().kx, 500);
    for (QObject *child : w.Tableau->children()) {
        if (auto *label = qobject_cast<ui::Label *>(child); label && label->isVisible()) {
            EXPECT_LT(std::abs(label->x()), 3000) << label->objectName().toStdString();
        }
    }
}

} // namespace
