// The optical bench window driven through its boxes, options and step buttons: what is drawn on
// the bench surface (read as pixels, 1000 x 344 inside, x = 500 (X + 1) and y = 172 - 860 Y at the
// defaults) and which letters show.
#include "optics/benchwindow.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "shell/helpwindow.h"
#include "tabletext.h"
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
                n += w.controls.benchSurface->PixelAt(x, y) == colour;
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
            if (w.controls.benchSurface->PixelAt(x, y + dy) == colour)
                return true;
        return false;
    }
    // The default bench of the constructions: both lenses and the object AB.
    void TwoLensesAndObject()
    {
        w.controls.elementBox[1]->click();
        w.controls.elementBox[2]->click();
        w.controls.objectABBox->click();
    }
    int VisibleLetters() const
    {
        int n = 0;
        for (QObject *child : w.controls.benchSurface->children())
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
    EXPECT_EQ(w.controls.benchSurface->InnerWidth(), 1000);
    EXPECT_EQ(w.controls.benchSurface->InnerHeight(), 344);
    EXPECT_EQ(Count(kWhite), 1000 * 344);
    EXPECT_EQ(VisibleLetters(), 0);

    const std::pair<QObject *, const char *> names[] = {
        {w.controls.retinaLabel, "rétinelabel"},          {w.controls.screenLabel, "écranlabel"},
        {w.controls.retinaDistanceField, "crisrét"},      {w.controls.inclinationField, "tétaText"},
        {w.controls.screenPositionDown, "moinsposécran"}, {w.controls.raysFromObjectAction, "Fairedémarrer"},
        {w.controls.centreLetter[2], "Olabel"},           {w.controls.elementBox[3], "Checklentille"},
    };
    for (auto [object, name] : names)
        EXPECT_EQ(object->objectName(), QString::fromUtf8(name));

    const std::pair<QString, QString> captions[] = {
        {w.controls.screenLabel->Caption(), "Ecran "},
        {w.controls.retinaLabel->Caption(), "Rétine"},
        {w.controls.crystallineLensLabel->Caption(), "Cristallin"},
        {w.controls.directionLabel->Caption(), "Sens de propagation"},
        {w.controls.imageFocusLetter[3]->Caption(), "F'3"},
        {w.controls.imageOfCLetter[2]->Caption(), "C2"},
        {w.controls.axisFrame->title(), "Axe et échelle"},
        {w.controls.elementFrame->title(), "Lentilles - objet - oeil - écran "},
        {w.controls.rayFrame->title(), "Tracé des rayons"},
        {w.controls.pointFrame->title(), "Points particuliers et images"},
        {w.controls.placeScreenBox->text(), "Placer un écran "},
        {w.controls.objectAtInfinityBox->text(), "Objet à l'infini"},
        {w.controls.rimRaysFromBBox->text(), "Issus de B et s'appuyant sur la lentille "},
        {w.controls.rimRaysFromABox->text(), "Issus de A et s'appuyant sur la lentille"},
        {w.controls.elementBox[3]->text(), "Oeil"},
        {w.controls.backButton->Caption(), "< Retour"},
        {w.controls.nextButton->Caption(), "Suivant >"},
        {w.controls.validateButton->Caption(), "VALIDATION"},
        // menu entries as shown, the access key's "&" left out
        {QString(w.controls.autoTraceAction->text()).remove(u'&'), "Tracé automatique des rayons"},
        {QString(w.controls.centredObjectAction->text()).remove(u'&'), "Objet ABC centré sur l'axe"},
    };
    for (const auto &[shown, expected] : captions)
        EXPECT_EQ(shown, expected);

    // The boxes of what is shown at start, the marks of the options.
    EXPECT_TRUE(w.controls.showCentresBox->isChecked() && w.controls.showObjectFociBox->isChecked() &&
                w.controls.showImageFociBox->isChecked());
    EXPECT_TRUE(w.controls.autoTraceAction->isChecked() && w.controls.raysFromObjectAction->isChecked() &&
                w.controls.showArrowsAction->isChecked());
    EXPECT_FALSE(w.controls.singleColourAction->isChecked() || w.controls.centredObjectAction->isChecked());
    EXPECT_FALSE(w.controls.precisionCombo->isEnabled());
    EXPECT_FALSE(w.controls.inclinationDown->isEnabled());
    EXPECT_TRUE(w.controls.validateButton->isDefault());
    EXPECT_FALSE(w.controls.showImageOfBBox[1]->isVisible());
}

TEST_F(BenchWindow, QuitFromTheFileMenuKeepsTheBenchAndHelpRedraws)
{
    TwoLensesAndObject();
    w.controls.parallelRayBox->click();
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
    w.controls.benchSurface->Cls();
    w.Open(nullptr);
    EXPECT_TRUE(w.controls.parallelRayBox->isChecked());
    EXPECT_TRUE(Near(300, 129, kRed));

    w.HelpAction()->trigger();
    ASSERT_NE(w.Help(), nullptr);
    EXPECT_EQ(w.Help()->Which(), shell::Help::OpticalBench);
    w.controls.benchSurface->Cls();
    w.Help()->OkButton()->click();
    EXPECT_TRUE(Near(300, 129, kRed));
}

TEST_F(BenchWindow, AxisGraduationsAndDirection)
{
    w.controls.drawAxisBox->click();
    EXPECT_TRUE(w.controls.directionLabel->isVisible());
    EXPECT_EQ(w.controls.benchSurface->PixelAt(10, 172), kBlack); // the axis
    // A tick at SW / 20, from 41 SH / 80 to 39 SH / 80
    EXPECT_EQ(w.controls.benchSurface->PixelAt(50, 169), kBlack);
    EXPECT_EQ(w.controls.benchSurface->PixelAt(50, 176), kBlack);
    EXPECT_EQ(w.controls.benchSurface->PixelAt(50, 178), kWhite);
    EXPECT_GT(Count(kYellow), 0);
    EXPECT_TRUE(w.controls.xMinField->isEnabled());
    EXPECT_EQ(w.controls.xMinField->Text(), "-1");
    EXPECT_FALSE(w.controls.graduationLabel[0]->isVisible());

    w.controls.showGraduationsBox->click();
    EXPECT_EQ(w.controls.graduationLabel[0]->Caption(), "-1");
    EXPECT_EQ(w.controls.graduationLabel[1]->Caption(), "-.9");
    EXPECT_EQ(w.controls.graduationLabel[10]->Caption(), " 0");
    EXPECT_EQ(w.controls.graduationLabel[19]->Caption(), " .9");
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(w.controls.graduationLabel[i]->isVisible()) << i;
    EXPECT_FALSE(w.controls.graduationLabel[20]->isVisible()); // none at the right edge
    // Centred under their ticks.
    EXPECT_NEAR(w.controls.graduationLabel[10]->Left() + w.controls.graduationLabel[10]->Width() / 2, 500, 1);

    w.controls.drawAxisBox->click(); // no axis: no graduation either
    EXPECT_EQ(Count(kBlack) + Count(kYellow), 0);
    EXPECT_FALSE(w.controls.graduationLabel[5]->isVisible());
    EXPECT_FALSE(w.controls.directionLabel->isVisible());
}

TEST_F(BenchWindow, GraduationValuesStayWholeInsideTheDrawing)
{
    w.controls.drawAxisBox->click();
    w.controls.showGraduationsBox->click();
    for (const char *xMin : {"-1", "-.3", "-12.5"}) {
        SCOPED_TRACE(xMin);
        w.controls.xMinField->SetText(QString::fromLatin1(xMin));
        w.controls.validateButton->click();
        EXPECT_EQ(w.controls.graduationLabel[0]->Caption(), QString::fromLatin1(xMin));
        for (int i = 0; i < 20; ++i) {
            const ui::Label *value = w.controls.graduationLabel[i];
            ASSERT_TRUE(value->isVisible()) << i;
            EXPECT_GE(value->Left(), 0) << i;
            EXPECT_LE(value->Left() + value->Width(), 1000) << i;
        }
        // The first one starts at the left edge; the others stay centred under their ticks.
        EXPECT_EQ(w.controls.graduationLabel[0]->Left(), 0);
        EXPECT_NEAR(w.controls.graduationLabel[1]->Left() + w.controls.graduationLabel[1]->Width() / 2, 50, 1);
    }
}

// No letter covers another, and no graduation value covers a letter, on benches where they used
// to fall on one another: "A" on "-.5" and "F1" on "-.2" at the defaults, A, B and C on one spot
// for an object of size 0, the image of a far object on the focus of the eye.
TEST_F(BenchWindow, LettersAndGraduationValuesNeverCoverOneAnother)
{
    auto boxOf = [](const ui::Label *label) {
        return QRectF(label->Left(), label->Top(), label->Width(), label->Height());
    };
    auto overlap = [](const QRectF &a, const QRectF &b) {
        return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
    };
    auto expectApart = [&] {
        std::vector<const ui::Label *> letters = {w.controls.letterA, w.controls.letterB, w.controls.letterC};
        for (const auto *row : {&w.controls.centreLetter, &w.controls.objectFocusLetter,
                                &w.controls.imageFocusLetter, &w.controls.imageOfALetter,
                                &w.controls.imageOfBLetter, &w.controls.imageOfCLetter})
            for (int i = 1; i <= 3; ++i)
                letters.push_back((*row)[i]);
        std::erase_if(letters, [](const ui::Label *l) { return !l->isVisible(); });
        ASSERT_GE(letters.size(), 6u);
        for (std::size_t a = 0; a < letters.size(); ++a) {
            const QRectF box = boxOf(letters[a]);
            for (std::size_t b = a + 1; b < letters.size(); ++b)
                EXPECT_FALSE(overlap(box, boxOf(letters[b])))
                    << letters[a]->Caption().toStdString() << " on " << letters[b]->Caption().toStdString();
            for (int i = 0; i < 20; ++i)
                if (w.controls.graduationLabel[i]->isVisible())
                    EXPECT_FALSE(overlap(box, boxOf(w.controls.graduationLabel[i])))
                        << letters[a]->Caption().toStdString() << " on "
                        << w.controls.graduationLabel[i]->Caption().toStdString();
        }
    };
    w.controls.drawAxisBox->click();
    w.controls.showGraduationsBox->click();
    TwoLensesAndObject();
    w.controls.centreRayBox->click();
    w.controls.selectAllPointsBox->click();
    {
        SCOPED_TRACE("defaults");
        expectApart();
        // A graduation value that gives way is moved below the letter, under its own tick.
        const ui::Label *value = w.controls.graduationLabel[5];
        ASSERT_TRUE(value->isVisible());
        EXPECT_GE(value->Top(), w.controls.letterA->Top() + w.controls.letterA->Height());
        EXPECT_NEAR(value->Left() + value->Width() / 2, 250, 1);
    }
    {
        SCOPED_TRACE("object of size 0, centred");
        w.controls.centredObjectAction->trigger();
        w.controls.objectSizeField->SetText(QStringLiteral("0"));
        w.controls.validateButton->click();
        ASSERT_TRUE(w.controls.letterC->isVisible());
        expectApart();
        // The object's letters stay at their place: A above the axis, over the dot.
        EXPECT_EQ(w.controls.letterA->Top(), 172 - w.controls.letterA->Height());
    }
    {
        SCOPED_TRACE("far object seen by the eye");
        w.controls.elementBox[1]->click();
        w.controls.elementBox[2]->click();
        w.controls.elementBox[3]->click();
        w.controls.objectAtInfinityBox->click();
        ASSERT_TRUE(w.controls.imageOfALetter[1]->isVisible() && w.controls.imageFocusLetter[3]->isVisible());
        expectApart();
    }
}

TEST_F(BenchWindow, TheDefaultConstruction)
{
    TwoLensesAndObject();
    EXPECT_EQ(w.controls.focalLengthField[1]->Text(), " .2");
    EXPECT_EQ(w.controls.abscissaField[2]->Text(), " .5");
    EXPECT_EQ(w.controls.objectPositionField->Text(), "-.5");
    EXPECT_EQ(w.controls.objectSizeField->Text(), " .05");
    EXPECT_TRUE(w.controls.precisionCombo->isEnabled());
    EXPECT_EQ(w.controls.precisionCombo->Text(), " .02");
    EXPECT_EQ(w.controls.precisionCombo->List(2), " .002");
    w.MutableBench().step = 0.05; // a precision that is none of the entries is still shown
    w.RefreshBench();
    EXPECT_EQ(w.controls.precisionCombo->Text(), " .05");
    EXPECT_TRUE(w.controls.showImageOfBBox[2]->isVisible());
    EXPECT_FALSE(w.controls.showImageOfBBox[3]->isVisible());
    EXPECT_FALSE(w.controls.showImageOfCBox[1]->isVisible());

    // The lenses: converging, each spanning SH / 2 at the default radius.
    int top = 344, bottom = -1;
    for (int y = 0; y < 344; ++y)
        if (w.controls.benchSurface->PixelAt(500, y) == kBlack) {
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    EXPECT_NEAR(top, 86, 1);
    EXPECT_NEAR(bottom, 258, 1);
    EXPECT_TRUE(Near(495, 91, kBlack)); // an outward head at the top

    // "Issu de B et parallèle à l'axe": 0.05 from B to lens 1, through F'1 to lens 2 (-0.075),
    // then rising to -0.0125 at the right edge.
    w.controls.parallelRayBox->click();
    EXPECT_TRUE(Near(300, 129, kRed));
    EXPECT_TRUE(Near(560, 155, kRed));
    EXPECT_TRUE(Near(900, 204, kRed));
    EXPECT_EQ(Count(kGreen) + Count(kBlue), 0);
}

TEST_F(BenchWindow, TheScreenCutsEveryRay)
{
    TwoLensesAndObject();
    w.controls.selectAllRaysBox->click(); // every ray family
    EXPECT_GT(RayPixels(990, 999), 0);
    w.controls.placeScreenBox->click(); // the screen at 0.6: x = 800
    EXPECT_TRUE(w.controls.screenLabel->isVisible());
    EXPECT_EQ(w.controls.screenPositionField->Text(), " .6");
    EXPECT_EQ(w.controls.benchSurface->PixelAt(800, 20), kBlack);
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
    w.controls.parallelRayBox->click();
    w.controls.autoTraceAction->trigger();
    EXPECT_FALSE(w.controls.autoTraceAction->isChecked());
    EXPECT_EQ(w.Bench().stepCount, 0);
    EXPECT_GT(Count(kRed, 300, 490), 0);
    EXPECT_EQ(Count(kRed, 510, 999), 0);
    w.controls.nextButton->click();
    EXPECT_GT(Count(kRed, 510, 740), 0);
    EXPECT_EQ(Count(kRed, 760, 999), 0);
    w.controls.nextButton->click();
    EXPECT_GT(Count(kRed, 760, 999), 0);
    w.controls.nextButton->click(); // no further than the last element
    EXPECT_EQ(w.Bench().stepCount, 2);
    w.controls.backButton->click();
    EXPECT_EQ(Count(kRed, 760, 999), 0);
    w.controls.backButton->click();
    w.controls.backButton->click();
    EXPECT_EQ(w.Bench().stepCount, 0);

    // Another ray box starts again from the first element; an element removed after "Suivant >"
    // leaves no step beyond the elements.
    w.controls.nextButton->click();
    w.controls.centreRayBox->click();
    EXPECT_EQ(w.Bench().stepCount, 0);
    w.controls.nextButton->click();
    w.controls.nextButton->click();
    w.controls.elementBox[2]->click();
    EXPECT_EQ(w.Bench().stepCount, 1);

    w.controls.autoTraceAction->trigger(); // automatic again: through every element
    EXPECT_EQ(w.Bench().stepCount, 1);
    EXPECT_GT(Count(kRed, 760, 999), 0);
}

TEST_F(BenchWindow, LettersFollowTheirBoxes)
{
    TwoLensesAndObject();
    // "Objet AB" ticks "Afficher A et B"
    EXPECT_TRUE(w.controls.letterA->isVisible() && w.controls.letterB->isVisible());
    EXPECT_FALSE(w.controls.letterC->isVisible());
    EXPECT_TRUE(w.controls.centreLetter[1]->isVisible() && w.controls.objectFocusLetter[2]->isVisible() &&
                w.controls.imageFocusLetter[2]->isVisible());
    EXPECT_EQ(w.controls.benchSurface->PixelAt(500, 172), kBlack); // the dot at O1
    // A's letter under the axis, B's above its arrow, centred on the object.
    EXPECT_GT(w.controls.letterA->Top(), 172);
    EXPECT_LT(w.controls.letterB->Top() + w.controls.letterB->Height(), 130);
    EXPECT_NEAR(w.controls.letterA->Left() + w.controls.letterA->Width() / 2, 250, 1);

    // The image letters need a ray family and their box.
    w.controls.showImageOfBBox[1]->click();
    EXPECT_FALSE(w.controls.imageOfBLetter[1]->isVisible());
    w.controls.centreRayBox->click();
    EXPECT_TRUE(w.controls.imageOfBLetter[1]->isVisible());
    EXPECT_FALSE(w.controls.imageOfALetter[1]->isVisible());
    EXPECT_NEAR(w.controls.imageOfBLetter[1]->Left() + w.controls.imageOfALetter[1]->Width() / 2,
                500 + 500.0 / 3, 1);

    // "Tout sélectionner" shows them all; the centred object adds C.
    w.controls.selectAllPointsBox->click();
    EXPECT_TRUE(w.controls.imageOfALetter[2]->isVisible());
    EXPECT_FALSE(w.controls.imageOfCLetter[1]->isVisible());
    w.controls.centredObjectAction->trigger();
    EXPECT_TRUE(w.controls.letterC->isVisible() && w.controls.imageOfCLetter[1]->isVisible());
    EXPECT_TRUE(w.controls.showImageOfCBox[2]->isVisible() && w.controls.imagesOfCLabel->isVisible());

    // Unticking a box hides its letters and unticks "Tout sélectionner".
    w.controls.showObjectFociBox->click();
    EXPECT_FALSE(w.controls.objectFocusLetter[1]->isVisible());
    EXPECT_FALSE(w.controls.selectAllPointsBox->isChecked());
    w.controls.showObjectLettersBox->click();
    EXPECT_FALSE(w.controls.letterA->isVisible() || w.controls.letterB->isVisible() ||
                 w.controls.letterC->isVisible());

    // Without any ray family the image letters go, and so do the arrows of the images of C, but
    // those of B stay ("Tout sélectionner" ticked "Afficher les flèches images").
    w.controls.centreRayBox->click();
    EXPECT_FALSE(w.controls.imageOfBLetter[1]->isVisible() || w.controls.imageOfCLetter[1]->isVisible());
    // B1's arrow at 1/3, from the axis to -1/30
    EXPECT_EQ(w.controls.benchSurface->PixelAt(667, 190), kBlack);
    EXPECT_NE(w.controls.benchSurface->PixelAt(667, 154), kBlack); // no arrow of C1 above the axis
}

TEST_F(BenchWindow, VirtualImageArrowIsDotted)
{
    TwoLensesAndObject();
    w.controls.showImageArrowsBox->click();
    // Image 2 is virtual at -0.5 with size -0.2: a dotted arrow from the axis down to the edge.
    int black = 0, white = 0;
    for (int y = 200; y < 300; ++y)
        (w.controls.benchSurface->PixelAt(250, y) == kBlack ? black : white) += 1;
    EXPECT_GT(black, 20);
    EXPECT_GT(white, 20);
    // Image 1 is real: solid.
    for (int y = 175; y < 198; ++y)
        EXPECT_EQ(w.controls.benchSurface->PixelAt(667, y), kBlack) << y;
}

TEST_F(BenchWindow, ObjectAtInfinityAndBack)
{
    TwoLensesAndObject();
    w.controls.objectAtInfinityBox->click();
    EXPECT_FALSE(w.controls.objectABBox->isChecked());
    EXPECT_EQ(w.controls.objectSizeField->Text(), "infini");
    EXPECT_EQ(w.controls.objectPositionField->Text(), "infini");
    EXPECT_EQ(w.controls.inclinationField->Text(), " .1");
    EXPECT_TRUE(w.controls.inclinationDown->isEnabled() && w.controls.inclinationUp->isEnabled());
    EXPECT_EQ(w.Bench().objectPosition, -1000);
    EXPECT_FALSE(w.controls.letterA->isVisible());

    // The eye: its retina in grey and the names of its parts.
    w.controls.elementBox[3]->click();
    EXPECT_TRUE(w.controls.retinaLabel->isVisible() && w.controls.crystallineLensLabel->isVisible());
    EXPECT_EQ(w.controls.retinaDistanceField->Text(), " .125");
    EXPECT_EQ(w.controls.benchSurface->PixelAt(938, 172), ui::RGB(150, 150, 150)); // 0.75 + 0.125 m

    w.controls.objectABBox->click();
    EXPECT_FALSE(w.controls.objectAtInfinityBox->isChecked());
    EXPECT_EQ(w.Bench().objectPosition, -0.5);
    EXPECT_EQ(w.controls.inclinationField->Text(), "");
    EXPECT_FALSE(w.controls.inclinationDown->isEnabled());
}

TEST_F(BenchWindow, OptionsColoursAndArrows)
{
    TwoLensesAndObject();
    w.controls.selectAllRaysBox->click();
    EXPECT_GT(Count(kGreen), 0);
    EXPECT_GT(Count(kBlue), 0);
    w.controls.singleColourAction->trigger();
    EXPECT_EQ(w.Bench().singleColour, 1);
    EXPECT_EQ(Count(kGreen) + Count(kBlue) + Count(kCyan) + Count(kMagenta), 0);
    EXPECT_GT(Count(kRed), 0);

    // Rays from the left edge instead of the object.
    EXPECT_EQ(Count(kRed, 0, 240), 0);
    w.controls.raysFromObjectAction->trigger();
    EXPECT_GT(Count(kRed, 0, 240), 0);
}

TEST_F(BenchWindow, NewBenchRestoresTheDefaults)
{
    TwoLensesAndObject();
    w.controls.selectAllRaysBox->click();
    w.controls.placeScreenBox->click();
    w.controls.centredObjectAction->trigger();
    w.controls.singleColourAction->trigger();
    w.MutableBench().retinaDistance = 0.2f;
    w.controls.newAction->trigger();
    EXPECT_EQ(Count(kWhite), 1000 * 344);
    EXPECT_EQ(VisibleLetters(), 0);
    for (ui::CheckBox *box :
         {w.controls.selectAllRaysBox, w.controls.objectABBox, w.controls.placeScreenBox,
          w.controls.rimRaysFromABox, w.controls.elementBox[1], w.controls.showImageOfBBox[1]})
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_TRUE(w.controls.showCentresBox->isChecked());
    EXPECT_FALSE(w.controls.centredObjectAction->isChecked() || w.controls.singleColourAction->isChecked());
    EXPECT_EQ(w.Bench().element[3].focalLength, static_cast<double>(0.2f));
    EXPECT_EQ(w.Bench().retinaDistance, 0.2f);
}

TEST_F(BenchWindow, DragStepMovesLettersAndFieldsWithoutShowingOrHiding)
{
    TwoLensesAndObject();
    w.controls.centreRayBox->click();
    w.controls.showImageOfBBox[1]->click();
    ASSERT_TRUE(w.controls.imageOfBLetter[1]->isVisible());
    const double before = w.controls.imageOfBLetter[1]->Left();
    // The object moved by a drag to -0.41237 m.
    w.MutableBench().objectPosition = -0.41237;
    w.RedrawWhileDragging();
    EXPECT_EQ(w.controls.objectPositionField->Text(), "-.412"); // 3 decimals while dragging
    EXPECT_TRUE(w.controls.imageOfBLetter[1]->isVisible());
    EXPECT_GT(w.controls.imageOfBLetter[1]->Left(), before + 10); // the image moves away from the lens
    EXPECT_FALSE(w.controls.imageOfBLetter[2]->isVisible()); // its box is unticked: never shown by a drag
    EXPECT_TRUE(Near(PixelX(-0.41237), 129, kBlack)); // the dot at B
    w.RefreshBench();
    EXPECT_EQ(w.controls.objectPositionField->Text(), "-.4124");
}

TEST_F(BenchWindow, AbsurdValuesDrawWithoutLettersFarAway)
{
    // Values the next fields will let a user type: nothing may reach a label or the drawing as a
    // number out of range.
    TwoLensesAndObject();
    w.controls.selectAllPointsBox->click();
    w.controls.selectAllRaysBox->click();
    w.controls.drawAxisBox->click();
    w.controls.showGraduationsBox->click();
    optics::BenchState &s = w.MutableBench();
    s.element[1].focalLength = 1e12;
    s.element[2].focalLength = 0;
    s.objectSize = 1e300;
    s.element[1].radius = -0.1;
    w.RefreshBench();
    EXPECT_FALSE(w.controls.objectFocusLetter[1]->isVisible());
    EXPECT_FALSE(w.controls.imageFocusLetter[1]->isVisible());
    EXPECT_TRUE(w.controls.centreLetter[1]->isVisible());
    EXPECT_FALSE(w.controls.letterB->isVisible());
    // The huge object's arrow still crosses the drawing
    EXPECT_EQ(w.controls.benchSurface->PixelAt(250, 10), kBlack);
    EXPECT_EQ(w.controls.benchSurface->PixelAt(500, 100), kBlack); // a negative radius draws the same lens
    // A focal length of 0: a bare segment, no heads.
    EXPECT_EQ(w.controls.benchSurface->PixelAt(745, 92), kWhite);
    EXPECT_EQ(w.controls.benchSurface->PixelAt(750, 120), kBlack);

    s.xMin = s.xMax = 3; // no width: the scale in use is kept
    w.RefreshBench();
    EXPECT_EQ(w.Bench().kx, 500);
    for (QObject *child : w.controls.benchSurface->children()) {
        if (auto *label = qobject_cast<ui::Label *>(child); label && label->isVisible()) {
            EXPECT_LT(std::abs(label->x()), 3000) << label->objectName().toStdString();
        }
    }
}

TEST_F(BenchWindow, DataHoldTheElementsAndTheirImagesAsDrawn)
{
    EXPECT_TRUE(w.DataTable().Empty()) << "nothing on the bench at load";
    w.RefreshDataActions();
    EXPECT_FALSE(w.CopyDataAction()->isEnabled());

    // The worked bench: both lenses and the object, then the screen at 0.6 and the eye at 0.75.
    TwoLensesAndObject();
    w.controls.placeScreenBox->click();
    w.controls.elementBox[3]->click();
    table::Table data = w.DataTable();
    const std::vector<std::string> headers = {"élément", "position (m)", "distance focale (m)",
                                              "position de l'objet (m)", "taille de l'objet (m)",
                                              "position de l'image (m)", "taille de l'image (m)",
                                              "grandissement", "nature de l'image"};
    ASSERT_EQ(data.columns.size(), headers.size());
    for (std::size_t c = 0; c < headers.size(); ++c)
        EXPECT_EQ(data.columns[c].header, headers[c]);
    EXPECT_EQ(data.columns[0].texts, (std::vector<std::string>{"Objet AB", "Lentille 1", "Lentille 2", "Écran",
                                                                "Cristallin", "Rétine"}));
    const auto column = [&](const char *header) { return tabletext::ColumnOf(data, header); };
    const auto nature = [&] { return data.columns.back().texts; };
    const char *const position = "position (m)", *const objectPosition = "position de l'objet (m)",
                      *const objectSize = "taille de l'objet (m)", *const imagePosition = "position de l'image (m)",
                      *const imageSize = "taille de l'image (m)", *const magnification = "grandissement";
    const optics::ImageChain &chain = w.Bench().chain;
    // The object starts the chain in its own columns: it is not an image.
    EXPECT_EQ(column(position)[0], -0.5);
    EXPECT_EQ(column(objectPosition)[0], -0.5);
    EXPECT_EQ(column(objectSize)[0], 0.05);
    EXPECT_TRUE(std::isnan(column(imagePosition)[0]));
    EXPECT_TRUE(std::isnan(column(imageSize)[0]));
    // Each element receives the image the one before gives, and gives the image the drawing shows.
    for (const auto &[i, row] : {std::pair{1, 1}, {2, 2}, {3, 4}}) { // element i of the chain, its row
        EXPECT_EQ(column(position)[row], chain.sortedPosition[i]) << row;
        EXPECT_EQ(column("distance focale (m)")[row], chain.sortedFocal[i]) << row;
        EXPECT_EQ(column(objectPosition)[row], chain.imagePosition[i - 1]) << row;
        EXPECT_EQ(column(objectSize)[row], chain.imageSize[i - 1]) << row;
        EXPECT_EQ(column(imagePosition)[row], chain.imagePosition[i]) << row;
        EXPECT_EQ(column(imageSize)[row], chain.imageSize[i]) << row;
    }
    EXPECT_EQ(column(objectPosition)[2], column(imagePosition)[1]); // lens 2's object: lens 1's image
    EXPECT_NEAR(column(imagePosition)[1], 1.0 / 3, 1e-15); // real, inverted
    EXPECT_NEAR(column(imageSize)[1], -1.0 / 30, 1e-15);
    EXPECT_NEAR(column(magnification)[1], -2.0 / 3, 1e-15);
    EXPECT_NEAR(column(imagePosition)[2], -0.5, 1e-12); // virtual, before lens 2
    EXPECT_NEAR(column(magnification)[2], 6, 1e-12);
    EXPECT_EQ(nature(), (std::vector<std::string>{"", "réelle", "virtuelle", "", "réelle", ""}));
    EXPECT_EQ(column(position)[5], 0.75 + 0.125); // the retina
    tabletext::ExpectReadsBack(data);
    w.RefreshDataActions();
    ASSERT_TRUE(w.CopyDataAction()->isEnabled());
    w.CopyDataAction()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text().split(u'\n')[4], QString::fromUtf8("Écran\t0,6\t\t\t\t\t\t\t"));

    // Lens 1 moved beyond lens 2: the rows follow the abscissas, each with its own name. The
    // object in the focal plane of lens 2 sends its image to infinity: no image there, and the
    // next element's object is at infinity: no object, no magnification.
    optics::BenchState &s = w.MutableBench();
    s.element[1].abscissa = 0.7;
    s.objectPosition = 0.3;
    w.RefreshBench();
    data = w.DataTable();
    EXPECT_EQ(data.columns[0].texts, (std::vector<std::string>{"Objet AB", "Lentille 2", "Écran", "Lentille 1",
                                                                "Cristallin", "Rétine"}));
    EXPECT_EQ(column(position)[1], 0.5);
    EXPECT_EQ(column(position)[3], 0.7);
    EXPECT_EQ(column(objectPosition)[1], 0.3);
    for (const char *header : {imagePosition, imageSize, magnification})
        EXPECT_TRUE(std::isnan(column(header)[1])) << header;
    EXPECT_EQ(nature()[1], "");
    for (const char *header : {objectPosition, objectSize, magnification})
        EXPECT_TRUE(std::isnan(column(header)[3])) << header;
    EXPECT_NEAR(column(imagePosition)[3], 0.9, 1e-3) << "near F'1";
    tabletext::ExpectReadsBack(data);

    // The object at infinity has no position; its image through the lens at 0 lies in the focal plane.
    s.element[1].abscissa = 0;
    w.controls.objectAtInfinityBox->click();
    data = w.DataTable();
    EXPECT_EQ(data.columns[0].texts[0], "Objet à l'infini");
    for (const char *header : {position, objectPosition, objectSize, imagePosition, imageSize})
        EXPECT_TRUE(std::isnan(column(header)[0])) << header;
    EXPECT_TRUE(std::isnan(column(objectPosition)[1]));
    EXPECT_NEAR(column(imagePosition)[1], 0.20004, 1e-7);
    EXPECT_NEAR(column(imageSize)[1], -0.020004, 1e-8);
    EXPECT_TRUE(std::isnan(column(magnification)[1]));
    EXPECT_EQ(nature()[1], "réelle");
}

} // namespace
