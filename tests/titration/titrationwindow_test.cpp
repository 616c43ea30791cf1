// The titration window driven through its controls: inputs and their messages, the pH plot with its
// bands, derivative and readout, the percentage plot and its legend, and the export of the curve.
#include "titration/titrationwindow.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenuBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "titration/curveexport.h"
#include "titration/derivative.h"
#include "titration/equivalence.h"
#include "tabletext.h"
#include "ui/dialogs.h"
#include "ui/label.h"
#include "ui/sprites.h"
#include "ui/surface.h"
#include "ui/text.h"

namespace {

// Catalogue indices used below.
constexpr int kSodiumHydroxide = 0, kHydrochloric = 1, kEthanoic = 5, kPhosphoric = 14, kSalicylic = 16,
              kAmmonia = 18, kCarbonDioxide = 20;

// Title expected on every warning box; the input tests check it on each logged message.
const QString kWarning = QStringLiteral("Avertissement");
// The five field messages are listed in the order the window checks its fields: burette
// concentration, burette volume, beaker concentration, sample volume, water volume.
// RejectedFieldsKeepTheirValuesAndThePreviousCurve expects them in that order.
const QString kBuretteConcentration =
    QStringLiteral("La concentration molaire de la solution dans la burette doit être comprise entre 0,1 et "
                   "0,00001 mol/L-1.");
const QString kBuretteVolume = QStringLiteral("Le volume de la burette doit être une grandeur positive.");
const QString kBeakerConcentration = QStringLiteral("La concentration molaire de la solution dans le bécher "
                                                    "doit être comprise entre 0,1 et 0,00001 mol/L-1.");
const QString kSampleVolume = QStringLiteral("Le volume de prélèvement doit être une grandeur positive.");
const QString kWaterVolume = QStringLiteral("Le volume d'eau ajouté doit être une grandeur positive.");

// Pixels are compared exactly with these colours, so each must match what the window paints.
constexpr ui::Color kWhite = ui::RGB(255, 255, 255);
constexpr ui::Color kGrid = ui::RGB(200, 200, 200);
// Colour of the computed pH curve.
constexpr ui::Color kRed = ui::RGB(255, 0, 0);
// Colour of the dots of dpH/dV.
constexpr ui::Color kDerivative = ui::RGB(128, 128, 255);
// Rings around the equivalence points; the half-equivalence rings use the next colour.
constexpr ui::Color kEquivalenceMark = ui::RGB(160, 0, 160);
constexpr ui::Color kHalfEquivalenceMark = ui::RGB(0, 128, 128);
// Lines of the tangent construction.
constexpr ui::Color kTangent = ui::RGB(64, 64, 64);
// Crosses of the measured points.
constexpr ui::Color kMeasured = ui::RGB(0, 0, 128);
// One colour per kept curve, in the order they were kept. There are four, the most the window
// keeps.
constexpr ui::Color kKept[4] = {ui::RGB(255, 176, 96), ui::RGB(128, 208, 128), ui::RGB(192, 160, 232),
                                ui::RGB(112, 200, 216)};
// The legend's k-th form uses kSpecies[k + 1]; the tests never read entry 0.
constexpr ui::Color kSpecies[5] = {0, ui::RGB(0, 0, 200), ui::RGB(0, 200, 0), ui::RGB(200, 0, 0),
                                   ui::RGB(200, 200, 0)};

// Walks every pixel of the surface's image and counts those equal to the colour. The tests use it
// mostly as "is anything of this colour drawn", for example 0 before any curve exists.
int CountColour(const ui::Surface *surface, ui::Color colour)
{
    const QImage &image = surface->Image();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += surface->PixelAt(x, y) == colour;
    return count;
}

// Keeps only the "MsgBox" entries of the dialog log, so file dialogs such as "Save" are not
// counted as messages.
QStringList MessageTexts(const ui::ScriptedDialogs &dialogs)
{
    QStringList texts;
    for (const auto &shown : dialogs.Log())
        if (shown.kind == QStringLiteral("MsgBox"))
            texts << shown.text;
    return texts;
}

// dialogs is declared before w, so it is built before the window opens and destroyed after it, in
// reverse order of declaration.
class TitrationWindow : public ::testing::Test {
protected:
    TitrationWindow() { w.Open(nullptr); }

    // Sets both lists and then clicks CALCULER, so the pass reads whatever field text a test has
    // set beforehand. The titrant defaults to NaOH.
    void Compute(int solute, int titrant = kSodiumHydroxide)
    {
        w.controls.beakerSolutionList->setCurrentIndex(solute);
        w.controls.buretteSolutionList->setCurrentIndex(titrant);
        w.controls.computeButton->click();
    }

    // The pixel of the pH plot at a volume and a pH.
    ui::Color PhPixel(double V, double pH) const
    {
        // x = L + kx·V and y = H − ky·pH, rounded to whole pixels. y grows downward, so pH 0 lies
        // on the volume axis at height H.
        return w.controls.phPlotSurface->PixelAt(
            num::RoundToInteger(w.LeftMargin() + w.PhPixelsPerMl() * V),
            num::RoundToInteger(w.PhPlotHeight() - w.PhPixelsPerPh() * pH));
    }

    // The pixel of the pH plot at a pH, in the first column of the grid, clear of every grid line.
    ui::Color BandPixel(double pH) const
    {
        // x is fixed 20 px right of the margin, inside the first grid column. The colour read
        // there is the band's, not a grid line's or the curve's.
        return w.controls.phPlotSurface->PixelAt(
            num::RoundToInteger(w.LeftMargin() + 20),
            num::RoundToInteger(w.PhPlotHeight() - w.PhPixelsPerPh() * pH));
    }

    // Returns nullptr when no top-level menu action has this caption.
    QAction *MenuEntry(const QString &caption) const
    {
        // Action texts hold "&" before the access key, so it is removed before comparing with the
        // caption as shown.
        for (QAction *action : w.menuBar()->actions())
            if (QString(action->text()).remove(u'&') == caption) // the access key's "&" left out
                return action;
        return nullptr;
    }

    ui::ScriptedDialogs dialogs;
    titration::TitrationWindow w;
};

// Checks object names, captions, default field texts, the order of the menu, the catalogue in both
// lists, the default selections and the absence of any dialog at opening.
TEST_F(TitrationWindow, LoadsWithItsControlsCaptionsAndSelections)
{
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Simulation de dosage pH-métrique acide base."));
    // The names hold accented letters, hence the QString::fromUtf8 on each expected name.
    const std::pair<QWidget *, const char *> names[] = {
        {w.controls.beakerSolutionList, "bécherCombo"},
        {w.controls.beakerConcentrationField, "bécherconc"},
        {w.controls.sampleVolumeField, "béchervol"},
        {w.controls.waterVolumeField, "béchervoleau"},
        {w.controls.legendFrame, "légendeFrame"},
        {w.controls.phAxisLabel, "ordonnéelabel"},
        {w.controls.percentAxisLabel, "ordonnéelabelp"},
        {w.controls.phVolumeGraduationLabel[3], "étiquettex"},
        {w.controls.percentGraduationLabel[0], "étiquetteyp"},
        {w.controls.legendLabel[1], "LégendeLabel"},
        {w.controls.phPlotSurface, "courbepH"},
        {w.controls.percentPlotSurface, "courbepourcen"},
    };
    for (const auto &[control, name] : names)
        EXPECT_EQ(control->objectName(), QString::fromUtf8(name));

    // The default numbers begin with a blank, as in " .01" and " 25", so they are compared as
    // written.
    const std::pair<QString, const char *> captions[] = {
        {w.controls.buretteFrame->title(), "Burette"},
        {w.controls.beakerFrame->title(), "Bécher"},
        {w.controls.computeButton->text(), "CALCULER"},
        {w.controls.indicatorFrame->title(), "Afficher les zones de virage"},
        {w.controls.indicatorLabel[0]->Caption(), "Hélianthine (3,1-4,4)"},
        {w.controls.indicatorLabel[1]->Caption(), "Phénolphatléine (8,2-10)"},
        {w.controls.indicatorLabel[2]->Caption(), "Bleu de bromothymol (6,0-7,6)"},
        {w.controls.indicatorLabel[3]->Caption(), "Vert de bromocrésol (3,8-5,4)"},
        {w.controls.displayFrame->title(), "Affichage"},
        {w.controls.showPhCurveBox->text(), "Courbe pH = f(V)"},
        {w.controls.showPercentCurvesBox->text(), "Courbes % = f(V)"},
        {w.controls.showDerivativeBox->text(), "dpH/dV = f(V)"},
        {w.controls.legendFrame->title(), "Légende"},
        {w.controls.buretteConcentrationField->Text(), " .01"},
        {w.controls.buretteVolumeField->Text(), " 25"},
        {w.controls.beakerConcentrationField->Text(), " .01"},
        {w.controls.sampleVolumeField->Text(), " 10"},
        {w.controls.waterVolumeField->Text(), " 0"},
    };
    for (const auto &[shown, expected] : captions)
        EXPECT_EQ(shown, QString::fromUtf8(expected));

    QStringList menu;
    for (QAction *action : w.menuBar()->actions())
        menu << QString(action->text()).remove(u'&'); // as shown, the access key's "&" left out
    EXPECT_EQ(menu, QStringList({QStringLiteral("Quitter"), QStringLiteral("Exporter la courbe…"),
                                 QStringLiteral("Comparer"), QStringLiteral("Image"), QStringLiteral("Données"),
                                 QStringLiteral("?")}));

    ASSERT_EQ(w.controls.buretteSolutionList->ListCount(), titration::kCatalogueSize);
    ASSERT_EQ(w.controls.beakerSolutionList->ListCount(), titration::kCatalogueSize);
    for (int i = 0; i < titration::kCatalogueSize; ++i) {
        const QString label = QString::fromStdString(titration::Catalogue()[i].label);
        EXPECT_EQ(w.controls.buretteSolutionList->List(i), label);
        EXPECT_EQ(w.controls.beakerSolutionList->List(i), label);
    }
    // Index 0 of the burette's list and index 1 of the beaker's give the default titration, HCl by
    // NaOH.
    EXPECT_EQ(w.controls.buretteSolutionList->List(0), QStringLiteral("Hydroxyde de sodium"));
    EXPECT_EQ(w.controls.buretteSolutionList->ListIndex(), 0);
    EXPECT_EQ(w.controls.beakerSolutionList->ListIndex(), 1);

    EXPECT_TRUE(w.controls.showPhCurveBox->isChecked());
    EXPECT_FALSE(w.controls.showPercentCurvesBox->isChecked() || w.controls.showDerivativeBox->isChecked());
    EXPECT_TRUE(w.controls.percentPlotSurface->isHidden());
    EXPECT_TRUE(w.controls.legendFrame->isHidden());
    EXPECT_TRUE(dialogs.Log().empty());
}

// With the 25 mL default burette, the graduations run 0, 2.5, …, 25 and the pH labels 0 to 14. The
// margin is 24 px, and the plot is 26 px shorter than the surface's scale height. No curve or
// derivative is drawn before a computation.
TEST_F(TitrationWindow, StartsWithTheAxesAlone)
{
    for (int i = 0; i <= 10; ++i) {
        EXPECT_EQ(w.controls.phVolumeGraduationLabel[i]->Caption(), ui::NumberToText(2.5 * i)) << i;
        EXPECT_TRUE(w.controls.phVolumeGraduationLabel[i]->isVisibleTo(&w));
    }
    for (int i = 0; i <= 14; ++i)
        EXPECT_EQ(w.controls.phGraduationLabel[i]->Caption(), ui::NumberToText(static_cast<double>(i))) << i;
    EXPECT_EQ(w.controls.phAxisLabel->Caption(), QStringLiteral("pH"));
    EXPECT_EQ(w.controls.phVolumeAxisLabel->Caption(), QStringLiteral("V (mL)"));
    EXPECT_EQ(w.LeftMargin(), 24);
    EXPECT_EQ(w.PhPlotHeight(), w.controls.phPlotSurface->ScaleHeight() - 26);

    EXPECT_EQ(CountColour(w.controls.phPlotSurface, kRed), 0);
    EXPECT_EQ(CountColour(w.controls.phPlotSurface, kDerivative), 0);
    // 5 mL lies on a vertical grid line and pH 7 on a horizontal one. 3.75 mL falls between
    // vertical lines and pH 7.5 between horizontal ones, so that pixel is background.
    EXPECT_EQ(PhPixel(5, 7), kGrid);    // a vertical grid line
    EXPECT_EQ(PhPixel(3.75, 7), kGrid); // a horizontal one
    EXPECT_EQ(PhPixel(3.75, 7.5), kWhite);
    // Export stays disabled until a curve exists.
    EXPECT_FALSE(w.controls.exportAction->isEnabled());
}

// fields holds pointers to members of Controls, so one array can set any mix of text boxes.
// messages lists the expected warnings in order; an empty list means the pass is accepted.
struct InputCase {
    const char *name;
    std::vector<std::pair<ui::TextBox * titration::TitrationWindow::Controls::*, const char *>> fields;
    QStringList messages;
};

// Each case builds its own window and ScriptedDialogs instead of the fixture's, so text and log
// from earlier cases do not carry over.
TEST_F(TitrationWindow, ChecksEachFieldInOrderWithItsMessage)
{
    using D = titration::TitrationWindow::Controls;
    // A comma is read as a decimal point; "1e400" is refused rather than read as infinity. A water
    // volume of 0 passes while −1 is refused. The limits 0.1 and 0.00001 are inclusive, and
    // stepping just beyond both gives two messages, the burette's first.
    const InputCase cases[] = {
        // A comma between digits is a decimal point: 0,05 mol/L is within the limits.
        {"decimal comma in the burette", {{&D::buretteConcentrationField, "0,05"}}, {}},
        {"decimal comma in the beaker", {{&D::beakerConcentrationField, "0,05"}}, {}},
        {"decimal comma beyond the limit", {{&D::buretteConcentrationField, "0,5"}}, {kBuretteConcentration}},
        {"burette volume too large to read", {{&D::buretteVolumeField, "1e400"}}, {kBuretteVolume}},
        {"no water", {{&D::waterVolumeField, "0"}}, {}},
        {"negative water", {{&D::waterVolumeField, "-1"}}, {kWaterVolume}},
        {"upper limits", {{&D::buretteConcentrationField, "0.1"}, {&D::beakerConcentrationField, "0.1"}}, {}},
        {"lower limits",
         {{&D::buretteConcentrationField, "0.00001"}, {&D::beakerConcentrationField, "0.00001"}},
         {}},
        {"just beyond the limits",
         {{&D::buretteConcentrationField, "0.100001"}, {&D::beakerConcentrationField, "0.0000099"}},
         {kBuretteConcentration, kBeakerConcentration}},
        {"empty burette", {{&D::buretteVolumeField, "0"}}, {kBuretteVolume}},
        {"nothing sampled", {{&D::sampleVolumeField, ""}}, {kSampleVolume}},
    };
    for (const InputCase &c : cases) {
        SCOPED_TRACE(c.name);
        titration::TitrationWindow window;
        ui::ScriptedDialogs script;
        for (const auto &[field, text] : c.fields)
            (window.controls.*field)->setText(QString::fromUtf8(text));
        window.controls.computeButton->click();
        EXPECT_EQ(MessageTexts(script), c.messages);
        for (const auto &shown : script.Log()) {
            EXPECT_EQ(shown.title, kWarning);
            EXPECT_EQ(shown.buttons, ui::OKOnly);
        }
        // Accepted exactly when no message was shown, and a curve exists exactly when accepted:
        // every accepted case here is HCl by NaOH with valid fields.
        EXPECT_EQ(window.InputsAccepted(), c.messages.isEmpty());
        EXPECT_EQ(window.Curve().pointCount() > 0, c.messages.isEmpty());
    }
}

// A refused pass must leave the last accepted inputs, the 771-point curve and the image unchanged.
TEST_F(TitrationWindow, RejectedFieldsKeepTheirValuesAndThePreviousCurve)
{
    Compute(kHydrochloric);
    ASSERT_EQ(w.Curve().pointCount(), 771);
    const QImage before = w.controls.phPlotSurface->Image();

    // Each field is made invalid in its own way: out of range with a decimal comma, negative, not
    // a number, zero, negative.
    w.controls.buretteConcentrationField->setText(QStringLiteral("0,5"));
    w.controls.buretteVolumeField->setText(QStringLiteral("-3"));
    w.controls.beakerConcentrationField->setText(QStringLiteral("abc"));
    w.controls.sampleVolumeField->setText(QStringLiteral("0"));
    w.controls.waterVolumeField->setText(QStringLiteral("-1"));
    dialogs.ClearLog();
    w.controls.computeButton->click();

    // All five messages appear, so checking does not stop at the first bad field.
    EXPECT_EQ(MessageTexts(dialogs), QStringList({kBuretteConcentration, kBuretteVolume, kBeakerConcentration,
                                                  kSampleVolume, kWaterVolume}));
    EXPECT_FALSE(w.InputsAccepted());
    // Inputs() still holds the defaults that produced the curve, not the rejected text.
    EXPECT_EQ(w.Inputs().Ct, 0.01);
    EXPECT_EQ(w.Inputs().Vb, 25);
    EXPECT_EQ(w.Inputs().Cb, 0.01);
    EXPECT_EQ(w.Inputs().Vp, 10);
    EXPECT_EQ(w.Inputs().Vw, 0);
    EXPECT_EQ(w.Curve().pointCount(), 771);
    EXPECT_EQ(w.controls.phPlotSurface->Image(), before); // nothing redrawn
    // nor later: a repaint shows the same curve, scale and derivative
    w.Repaint();
    EXPECT_EQ(w.controls.phPlotSurface->Image(), before);
}

TEST_F(TitrationWindow, DrawsTheComputedCurveInRed)
{
    Compute(kHydrochloric);
    // The equivalence of 10 mL of 0.01 mol/L HCl by 0.01 mol/L NaOH: pH 7 at 10 mL.
    EXPECT_EQ(PhPixel(10, 7), kRed);
    // 5.195 mL at pH 2.5 is a point of the HCl curve, as the computation's own test also states.
    EXPECT_EQ(PhPixel(5.195, 2.5), kRed);
    EXPECT_EQ(PhPixel(18, 2.5), kWhite); // nowhere near the curve
    EXPECT_TRUE(w.controls.exportAction->isEnabled());
}

// The plot spans 11 graduation steps right of the margin, ten of which cover the burette. The
// scale is therefore (W − 24)·10/11/Vb pixels per mL: with 50 mL, graduations step by 5 and the
// axis ends at 55.
TEST_F(TitrationWindow, FiftyMillilitreBuretteCompressesTheVolumes)
{
    w.controls.buretteVolumeField->setText(QStringLiteral("50"));
    Compute(kHydrochloric);
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(w.controls.phVolumeGraduationLabel[i]->Caption(), ui::NumberToText(5.0 * i)) << i;
    EXPECT_DOUBLE_EQ(w.PhPixelsPerMl(), (w.controls.phPlotSurface->ScaleWidth() - 24) * 10 / 11 / 50);
    EXPECT_EQ(PhPixel(10, 7), kRed); // the equivalence now lies at a fifth of the axis
    // Where 10 mL lay with a 25 mL burette, the curve has long passed pH 7.
    EXPECT_NE(w.controls.phPlotSurface->PixelAt(
                  num::RoundToInteger(24 + (w.controls.phPlotSurface->ScaleWidth() - 24) * 4 / 11),
                  num::RoundToInteger(w.PhPlotHeight() - w.PhPixelsPerPh() * 7)),
              kRed);
}

// Checking a second indicator unchecks the first and replaces its bands.
TEST_F(TitrationWindow, OneIndicatorAtATimeBehindTheGridAndCurve)
{
    Compute(kHydrochloric);
    w.controls.indicatorBox[0]->click();
    // For the first indicator: below its zone (2.5) deep pink, inside (3.75) light pink, above
    // (9.5) yellow.
    EXPECT_EQ(BandPixel(2.5), ui::RGB(255, 128, 128));
    EXPECT_EQ(BandPixel(3.75), ui::RGB(255, 192, 192));
    EXPECT_EQ(BandPixel(9.5), ui::RGB(255, 255, 128));

    w.controls.indicatorBox[1]->click();
    EXPECT_FALSE(w.controls.indicatorBox[0]->isChecked());
    // Bands 0–2 belong to the first indicator and 10–12 to the second.
    for (int j = 0; j < 3; ++j) {
        EXPECT_FALSE(w.controls.indicatorBand[j].visible);
        EXPECT_TRUE(w.controls.indicatorBand[10 + j].visible);
    }
    EXPECT_EQ(BandPixel(2.5), kWhite);
    EXPECT_EQ(BandPixel(3.75), kWhite);
    // For the second indicator: below its zone the plot stays white, inside (9.5) light magenta,
    // above (12.5) magenta.
    EXPECT_EQ(BandPixel(9.5), ui::RGB(255, 192, 255));
    EXPECT_EQ(BandPixel(12.5), ui::RGB(255, 128, 255));
    EXPECT_EQ(CountColour(w.controls.phPlotSurface, ui::RGB(255, 128, 128)), 0);
    // The grid and the curve lie over the bands.
    EXPECT_EQ(
        w.controls.phPlotSurface->PixelAt(num::RoundToInteger(w.LeftMargin() + 20),
                                          num::RoundToInteger(w.PhPlotHeight() - w.PhPixelsPerPh() * 9)),
        kGrid);
    EXPECT_EQ(PhPixel(10, 9), kRed);

    // Clicking the checked box again removes its bands.
    w.controls.indicatorBox[1]->click();
    EXPECT_EQ(BandPixel(9.5), kWhite);
    EXPECT_EQ(CountColour(w.controls.phPlotSurface, ui::RGB(255, 192, 255)), 0);
}

TEST_F(TitrationWindow, DerivativeFollowsItsCheckBox)
{
    Compute(kEthanoic);
    w.controls.showDerivativeBox->click();
    // Each slope is a dot at (L + kx·V, H − kd·slope) with kd = H / (2·largest slope), so the
    // steepest lies at half the height; dots under the red curve drawn afterwards are not seen.
    const titration::Derivative derivative = titration::ComputeDerivative(w.Curve());
    const double kd = w.PhPlotHeight() / (2 * derivative.maximum);
    int seen = 0;
    // Each slope is either visible as a dot or hidden under the red curve, which is drawn after
    // it.
    for (const titration::DerivativePoint &d : derivative.points) {
        const int x = num::RoundToInteger(w.LeftMargin() + w.PhPixelsPerMl() * d.V);
        const int y = num::RoundToInteger(w.PhPlotHeight() - kd * d.slope);
        bool red = false, dot = false; // within a pixel: the dot is 2 px wide
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                red = red || w.controls.phPlotSurface->PixelAt(x + dx, y + dy) == kRed;
                dot = dot || w.controls.phPlotSurface->PixelAt(x + dx, y + dy) == kDerivative;
            }
        }
        EXPECT_TRUE(dot || red) << d.V;
        seen += dot;
    }
    // More than 100 dots must actually show, so a curve that hides them all would fail.
    EXPECT_GT(seen, 100);
    // The highest derivative pixel may be no more than one pixel above half the plot's height,
    // which checks the scale kd.
    int top = w.controls.phPlotSurface->InnerHeight();
    for (int y = 0; y < w.controls.phPlotSurface->InnerHeight(); ++y)
        for (int x = 0; x < w.controls.phPlotSurface->InnerWidth(); ++x)
            if (w.controls.phPlotSurface->PixelAt(x, y) == kDerivative)
                top = std::min(top, y);
    EXPECT_GE(top, num::RoundToInteger(w.PhPlotHeight() / 2) - 1); // a dot of 2 px reaches 1 px up

    // Unchecking the box removes every dot.
    w.controls.showDerivativeBox->click();
    EXPECT_EQ(CountColour(w.controls.phPlotSurface, kDerivative), 0);
}

// With no point there is nothing to export, differentiate or draw.
TEST_F(TitrationWindow, NoDerivativeWithoutACurve)
{
    // The same species in both, at the same concentration: no volume reaches any pH.
    Compute(kEthanoic, kEthanoic);
    EXPECT_EQ(w.Curve().pointCount(), 0);
    EXPECT_FALSE(w.controls.exportAction->isEnabled());
    w.controls.showDerivativeBox->click();
    EXPECT_EQ(CountColour(w.controls.phPlotSurface, kDerivative), 0);
    EXPECT_EQ(CountColour(w.controls.phPlotSurface, kRed), 0);
}

// MouseDown takes the button, the shift state and x, y in the surface's scale units.
TEST_F(TitrationWindow, PhReadoutUnderThePointer)
{
    const double L = w.LeftMargin(), H = w.PhPlotHeight(), ky = w.PhPixelsPerPh(), kx = w.PhPixelsPerMl();
    // 3 px below the volume axis gives no readout.
    w.controls.phPlotSurface->MouseDown(1, 0, L + 10 * kx, H + 3); // below the volume axis
    EXPECT_TRUE(w.controls.phReadoutLabel->isHidden());
    // pH 14.06 is above the scale and gives no readout, while 14.04 is accepted and shown rounded
    // as 14.
    w.controls.phPlotSurface->MouseDown(2, 0, L + 10 * kx, H - 14.06 * ky); // above the top of the scale
    EXPECT_TRUE(w.controls.phReadoutLabel->isHidden());

    const double y = H - 14.04 * ky;
    w.controls.phPlotSurface->MouseDown(2, 0, L + 10 * kx, y);
    EXPECT_FALSE(w.controls.phReadoutLabel->isHidden());
    EXPECT_EQ(w.controls.phReadoutLabel->Caption(), QStringLiteral(" V =  10 mL  ;  pH =  14 "));
    // The label stands above the pointer, its top rounded to a whole pixel.
    EXPECT_EQ(w.controls.phReadoutLabel->Top(),
              num::RoundToInteger(y - w.controls.phReadoutLabel->Height())); // on whole pixels

    // Releasing the button hides the readout.
    w.controls.phPlotSurface->MouseUp(2, 0, L + 10 * kx, y);
    EXPECT_TRUE(w.controls.phReadoutLabel->isHidden());

    // A real press left of the vertical axis shows a negative volume.
    QTest::mousePress(w.controls.phPlotSurface, Qt::LeftButton, {},
                      QPoint(2 + 4, 2 + num::RoundToInteger(H - 7 * ky)));
    EXPECT_EQ(w.controls.phReadoutLabel->Caption(), QStringLiteral(" V = -1 mL  ;  pH =  7 "));
    QTest::mouseRelease(w.controls.phPlotSurface, Qt::LeftButton, {},
                        QPoint(2 + 4, 2 + num::RoundToInteger(H - 7 * ky)));
    EXPECT_TRUE(w.controls.phReadoutLabel->isHidden());
}

TEST_F(TitrationWindow, PercentReadoutUnderThePointer)
{
    w.controls.showPercentCurvesBox->click();
    const double L = w.LeftMargin(), H = w.PercentPlotHeight();
    // The 50 % line lies 5 tenths up, at H − 5·(pixels per tenth).
    const double y = H - 5 * w.PercentPixelsPerTenth(); // the 50 % grid line
    w.controls.percentPlotSurface->MouseDown(1, 0, L + 100, y);
    EXPECT_FALSE(w.controls.percentReadoutLabel->isHidden());
    EXPECT_TRUE(w.controls.percentReadoutLabel->Caption().endsWith(
        QStringLiteral("% = ") + ui::NumberToText(50.0) + QStringLiteral(" ")))
        << w.controls.percentReadoutLabel->Caption().toStdString();
    // Away from the edges the label starts at the pointer's x.
    EXPECT_EQ(w.controls.percentReadoutLabel->Left(), L + 100);

    // Near the right edge it stands left of the pointer, with the width of its new text.
    const double x = w.controls.percentPlotSurface->ScaleWidth() - 3;
    w.controls.percentPlotSurface->MouseDown(1, 0, x, y);
    // Near the right edge the label is placed left of the pointer using its width after the new
    // text, so it stays inside the plot.
    EXPECT_EQ(w.controls.percentReadoutLabel->Left(), x - w.controls.percentReadoutLabel->Width());
    w.controls.percentPlotSurface->MouseUp(1, 0, x, y);
    EXPECT_TRUE(w.controls.percentReadoutLabel->isHidden());
}

// Hiding and showing the pH plot brings back the same curve.
TEST_F(TitrationWindow, PhPlotFollowsItsCheckBox)
{
    Compute(kHydrochloric);
    w.controls.showPhCurveBox->click();
    EXPECT_TRUE(w.controls.phPlotSurface->isHidden());
    w.controls.showPhCurveBox->click();
    EXPECT_FALSE(w.controls.phPlotSurface->isHidden());
    EXPECT_EQ(PhPixel(10, 7), kRed);
}

// forms are the legend's expected labels in order; pka is the expected caption, empty for a strong
// acid.
struct LegendCase {
    int solute;
    QStringList forms;
    const char *pka;
};

TEST_F(TitrationWindow, LegendFollowsTheBeakersSpecies)
{
    w.controls.showPercentCurvesBox->click();
    EXPECT_FALSE(w.controls.percentPlotSurface->isHidden());
    EXPECT_FALSE(w.controls.legendFrame->isHidden());
    // In this order: carbon dioxide after phosphoric acid hides the fourth line again.
    const LegendCase cases[] = {
        {kEthanoic, {"CH3COOH", "CH3COO-"}, "pka = 4.75"},
        {kPhosphoric, {"H3PO4", "H2PO4-", "HPO4--", "PO4---"}, "pka1 = 2.16 ; pka2 = 7.21 ; pka3 = 12.4"},
        {kCarbonDioxide, {"CO2,H2O", "HCO3-", "CO3--"}, "pka1 = 6.37 ; pka2 = 10.32"},
        {kSalicylic, {"acide salicylique", "ion salicylate"}, "pka = 3"},
        {kHydrochloric, {"H30+", "HO-"}, ""},
    };
    for (const LegendCase &c : cases) {
        SCOPED_TRACE(c.solute);
        Compute(c.solute);
        EXPECT_EQ(w.controls.pKaLabel->Caption(), QString::fromUtf8(c.pka));
        // The legend always has four slots. Slots past the species' forms are hidden, each slot
        // keeps its colour, and the percentage plot holds that colour exactly when the slot is
        // shown.
        for (int k = 0; k < 4; ++k) {
            const bool shown = k < c.forms.size();
            EXPECT_EQ(w.controls.legendLine[k]->Visible(), shown) << k;
            EXPECT_EQ(!w.controls.legendLabel[k]->isHidden(), shown) << k;
            EXPECT_EQ(w.controls.legendLine[k]->BorderColor(), kSpecies[k + 1]);
            if (shown) {
                EXPECT_EQ(w.controls.legendLabel[k]->Caption(), c.forms[k]);
            }
            // One curve per form, none for the others.
            EXPECT_EQ(CountColour(w.controls.percentPlotSurface, kSpecies[k + 1]) > 0, shown) << k;
        }
    }
}

TEST_F(TitrationWindow, HalfEquivalenceOfEthanoicAcidAtFiftyPercent)
{
    w.controls.showPercentCurvesBox->click();
    Compute(kEthanoic);
    // The acid and its base cross at 50 % near 4.97 mL; both colours lie within a pen's reach.
    const int x = num::RoundToInteger(w.LeftMargin() + w.PercentPixelsPerMl() * 4.97);
    const int y = num::RoundToInteger(w.PercentPlotHeight() - 5 * w.PercentPixelsPerTenth());
    bool acid = false, base = false;
    // A 5 × 5 window around the crossing, since the pen's width spreads each curve over
    // neighbouring pixels.
    for (int dx = -2; dx <= 2; ++dx) {
        for (int dy = -2; dy <= 2; ++dy) {
            acid = acid || w.controls.percentPlotSurface->PixelAt(x + dx, y + dy) == kSpecies[1];
            base = base || w.controls.percentPlotSurface->PixelAt(x + dx, y + dy) == kSpecies[2];
        }
    }
    EXPECT_TRUE(acid && base);
}

// Showing the percentages again redraws from the stored phosphoric curve, not from the fields
// changed since.
TEST_F(TitrationWindow, HidingThePercentagesKeepsTheCurveWithoutComputing)
{
    Compute(kPhosphoric);
    w.controls.showPercentCurvesBox->click();
    const QImage shown = w.controls.percentPlotSurface->Image();

    // Other inputs, not computed: showing the plot again must not take them.
    w.controls.beakerSolutionList->setCurrentIndex(kEthanoic);
    w.controls.buretteVolumeField->setText(QStringLiteral("50"));
    w.controls.showPercentCurvesBox->click();
    EXPECT_TRUE(w.controls.percentPlotSurface->isHidden());
    EXPECT_TRUE(w.controls.legendFrame->isHidden());
    w.controls.showPercentCurvesBox->click();
    EXPECT_FALSE(w.controls.percentPlotSurface->isHidden());
    // The image is identical, and the fourth legend label still names the phosphoric form.
    EXPECT_EQ(w.controls.percentPlotSurface->Image(), shown);
    EXPECT_EQ(w.controls.legendLabel[3]->Caption(), QStringLiteral("PO4---"));
}

TEST_F(TitrationWindow, RejectedPassKeepsTheLegendOfTheCurveShown)
{
    w.controls.showPercentCurvesBox->click();
    Compute(kPhosphoric);
    w.controls.beakerConcentrationField->setText(QStringLiteral("1"));
    Compute(kEthanoic); // rejected: the phosphoric curve stays, and so does its legend
    ASSERT_FALSE(w.InputsAccepted());
    // Toggling the plot off and on redraws it and its legend from what is shown, not from the
    // refused ethanoic inputs.
    w.controls.showPercentCurvesBox->click();
    w.controls.showPercentCurvesBox->click();
    EXPECT_EQ(w.controls.legendLabel[0]->Caption(), QStringLiteral("H3PO4"));
    EXPECT_TRUE(w.controls.legendLine[3]->Visible());
    EXPECT_GT(CountColour(w.controls.percentPlotSurface, kSpecies[4]), 0);
}

TEST_F(TitrationWindow, PointsFarOffThePlotsAreLeftOut)
{
    // A strong base of 0.00001 mol/L by a strong acid of 0.1 mol/L: the share of H3O+ reaches
    // tens of thousands of percent, far above the percentage plot.
    w.controls.showPercentCurvesBox->click();
    w.controls.beakerConcentrationField->setText(QStringLiteral("0.00001"));
    w.controls.buretteConcentrationField->setText(QStringLiteral("0.1"));
    Compute(kSodiumHydroxide, kHydrochloric);
    ASSERT_GT(w.Curve().pointCount(), 0);
    EXPECT_GT(CountColour(w.controls.percentPlotSurface, kSpecies[2]), 0);

    // A burette of a billionth of a millilitre, with another field rejected: the pass is refused
    // and the plot keeps the scale of the curve it shows, through later repaints too.
    const int red = CountColour(w.controls.phPlotSurface, kRed);
    ASSERT_GT(red, 0);
    // A burette of 1E-9 mL would rescale the plot, but the sample volume of 0 makes the pass
    // refused.
    w.controls.buretteVolumeField->setText(QStringLiteral("1E-9"));
    w.controls.sampleVolumeField->setText(QStringLiteral("0"));
    w.controls.computeButton->click();
    ASSERT_FALSE(w.InputsAccepted());
    // Neither the derivative toggle nor a repaint may take the refused burette: the last
    // graduation stays " 25" and the red pixel count is unchanged.
    w.controls.showDerivativeBox->click();
    w.Repaint();
    EXPECT_EQ(w.controls.phVolumeGraduationLabel[10]->Caption(), " 25");
    EXPECT_EQ(CountColour(w.controls.phPlotSurface, kRed), red);
}

TEST_F(TitrationWindow, ExportsTheCurveAsATable)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dosage.csv"));
    // The menu entry, found by its caption, is disabled before any curve.
    EXPECT_FALSE(MenuEntry(QStringLiteral("Exporter la courbe…"))->isEnabled());

    Compute(kHydrochloric);
    ASSERT_TRUE(w.controls.exportAction->isEnabled());
    // Scripts the answer of the next file dialog.
    dialogs.AnswerFile(path);
    w.controls.exportAction->trigger();

    // Only the save dialog is logged; the export shows no message on success.
    ASSERT_EQ(dialogs.Log().size(), 1u);
    EXPECT_EQ(dialogs.Log()[0].kind, QStringLiteral("Save"));
    EXPECT_TRUE(dialogs.Log()[0].filter.contains(QStringLiteral("*.csv")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    // A header and one line per point of the curve.
    ASSERT_EQ(lines.size(), 1 + 771);
    EXPECT_EQ(lines[0], QStringLiteral("V (mL);pH;dpH/dV (mL⁻¹);% H30+;% HO-"));
    // The first point: just above 0 mL at pH 2, without a slope, all of the acid as H3O+.
    const QStringList first = lines[1].split(u';');
    ASSERT_EQ(first.size(), 5);
    // The volume is written with a decimal comma, replaced by a point before parsing.
    EXPECT_LT(ui::TextToNumber(QString(first[0]).replace(u',', u'.')), 1e-6);
    // Cells 1 to 3 of the first point: pH "2", an empty slope, and "100" % of H3O+.
    EXPECT_EQ(first.mid(1, 3), QStringList({QStringLiteral("2"), QString(), QStringLiteral("100")}));
    // The file holds exactly the text that CurveToCsv gives for the curve and the beaker's entry.
    EXPECT_EQ(text.toStdString(), titration::CurveToCsv(w.Curve(), titration::Catalogue()[kHydrochloric]));

    // Cancelling the dialog writes nothing.
    dialogs.ClearLog();
    w.controls.exportAction->trigger();
    EXPECT_TRUE(MessageTexts(dialogs).isEmpty());
}

TEST_F(TitrationWindow, CopiedDataIsTheExportedCurveAndReadsBackAsMeasuredPoints)
{
    // With no curve, the copy action is disabled.
    w.RefreshDataActions();
    EXPECT_FALSE(w.CopyDataAction()->isEnabled());

    Compute(kHydrochloric);
    const table::Table data = w.DataTable();
    tabletext::ExpectReadsBack(data);
    // The file "Enregistrer les données…" writes is the one "Exporter la courbe…" writes.
    EXPECT_EQ(table::ToText(data, ';'), titration::CurveToCsv(w.Curve(), titration::Catalogue()[kHydrochloric]));
    w.RefreshDataActions();
    ASSERT_TRUE(w.CopyDataAction()->isEnabled());
    w.CopyDataAction()->trigger();
    const QString copied = QGuiApplication::clipboard()->text();
    // Copied to the clipboard, the columns are separated by tabs instead of semicolons.
    EXPECT_TRUE(copied.startsWith(QStringLiteral("V (mL)\tpH\tdpH/dV (mL⁻¹)\t% H30+\t% HO-\n"))) << copied.left(80).toStdString();

    // Pasted back as the class's points, the copied curve gives its own volumes and pH, and the
    // points copied out again are those.
    w.controls.pasteMeasuredAction->trigger();
    // On failure the messages shown are joined into the output.
    ASSERT_EQ(w.MeasuredPoints().size(), w.Curve().points.size()) << MessageTexts(dialogs).join(u'|').toStdString();
    // DataTable(1) is the table of the measured points, with its "V (mL)" and "pH" columns.
    const table::Table points = w.DataTable(1);
    const std::vector<double> volumes = tabletext::ColumnOf(points, "V (mL)");
    const std::vector<double> pH = tabletext::ColumnOf(points, "pH");
    ASSERT_EQ(volumes.size(), w.Curve().points.size());
    for (std::size_t i = 0; i < volumes.size(); ++i) {
        // Exact equality: volumes and pH survive the trip through text unchanged.
        EXPECT_EQ(volumes[i], w.Curve().points[i].V) << i;
        EXPECT_EQ(pH[i], w.Curve().points[i].pH) << i;
    }
}

// Lowers the largest file this process may write, so that a save fails halfway, as on a full disk.
class FileSizeLimit {
public:
    // Saves the current limit and ignores SIGXFSZ; otherwise writing past the limit would end the
    // test process. Only the soft limit is lowered.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, SIG_IGN); // the write fails instead of ending the process
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the saved limit on leaving the scope, so later writes are not capped.
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
    // Copying is deleted so the saved limit is restored by one object only.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit saved_{};
};

TEST_F(TitrationWindow, FailedExportWarnsAndKeepsThePreviousFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dosage.csv"));
    {
        QFile previous(path);
        ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
        previous.write("mesures de la classe\n");
    }
    Compute(kHydrochloric);
    dialogs.AnswerFile(path);
    {
        // The limit holds only during the export, which is far larger than 1000 bytes.
        const FileSizeLimit limit(1000); // bytes: far less than the table
        w.controls.exportAction->trigger();
    }
    const QStringList messages = MessageTexts(dialogs);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("La courbe n'a pas pu être enregistrée")));
    // The message names the reason, the size limit being exceeded.
    EXPECT_TRUE(messages[0].contains(QStringLiteral("le fichier dépasse la taille permise"))) << messages[0].toStdString();
    EXPECT_EQ(dialogs.Log().back().title, kWarning);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // After the failed save the file still holds its earlier bytes.
    EXPECT_EQ(file.readAll(), QByteArray("mesures de la classe\n"));

    // A folder that does not exist, its name holding a right-to-left override: left out of the
    // message, which would read backwards after it.
    dialogs.ClearLog();
    // The folder does not exist; the message shows the path without U+202E.
    dialogs.AnswerFile(dir.filePath(QStringLiteral("absent\u202E/dosage.csv")));
    w.controls.exportAction->trigger();
    ASSERT_EQ(MessageTexts(dialogs).size(), 1);
    EXPECT_EQ(MessageTexts(dialogs)[0],
              QStringLiteral("La courbe n'a pas pu être enregistrée dans le fichier ") +
                  QDir::toNativeSeparators(dir.filePath(QStringLiteral("absent/dosage.csv"))) +
                  QStringLiteral(" : le dossier n'existe pas. Un fichier qui portait déjà ce nom n'a pas été modifié."));
}

} // namespace

// The picture is the smallest rectangle holding both plots, in the window's client coordinates.
TEST_F(TitrationWindow, PictureForAWorksheetHoldsTheTwoPlots)
{
    Compute(kHydrochloric);
    QRect area;
    for (QWidget *plot : {static_cast<QWidget *>(w.controls.phPlotSurface),
                          static_cast<QWidget *>(w.controls.percentPlotSurface)})
        area |= QRect(plot->mapTo(w.Client(), QPoint(0, 0)), plot->size());
    const QImage picture = w.Picture();
    EXPECT_EQ(picture.size(), area.size()); // not the apparatus beside them
    // pH 7 at 10 mL, where the pH plot shows it (behind its 2-pixel border).
    const QPoint redPoint = w.controls.phPlotSurface->mapTo(w.Client(), QPoint(0, 0)) - area.topLeft() +
                            QPoint(2, 2) +
                            QPoint(num::RoundToInteger(w.LeftMargin() + w.PhPixelsPerMl() * 10),
                                   num::RoundToInteger(w.PhPlotHeight() - w.PhPixelsPerPh() * 7));
    // Alpha is masked off before comparing with pure red.
    EXPECT_EQ(picture.pixel(redPoint) & 0xFFFFFF, 0xFF0000u);
}

namespace {

// Captions of the visible labels, in the order of the vector.
QStringList ShownCaptions(const std::vector<ui::Label *> &labels)
{
    QStringList captions;
    for (const ui::Label *label : labels)
        if (!label->isHidden())
            captions << label->Caption();
    return captions;
}

// A failed ASSERT here returns from this helper only; the calling test goes on.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST_F(TitrationWindow, MarksEachEquivalenceWithItsValues)
{
    // Equivalence marks are on by default and tangents off.
    EXPECT_TRUE(w.controls.showEquivalencesBox->isChecked());
    EXPECT_EQ(w.controls.showEquivalencesBox->text(), QStringLiteral("Points d'équivalence"));
    EXPECT_FALSE(w.controls.showTangentsBox->isChecked());
    EXPECT_EQ(w.controls.showTangentsBox->text(), QStringLiteral("Méthode des tangentes"));
    EXPECT_EQ(CountColour(w.controls.phPlotSurface, kEquivalenceMark), 0); // nothing before a curve

    Compute(kHydrochloric);
    // Captions use two decimals and a decimal comma.
    EXPECT_EQ(ShownCaptions(w.controls.markLabel), QStringList({QStringLiteral("V_E = 10,00 mL ; pH_E = 7,00")}));
    EXPECT_GT(CountColour(w.controls.phPlotSurface, kEquivalenceMark), 0);
    // HCl has no pKa, so no half-equivalence ring is drawn.
    EXPECT_EQ(CountColour(w.controls.phPlotSurface, kHalfEquivalenceMark), 0); // no pKa for a strong acid
    EXPECT_EQ(PhPixel(10, 7), kRed); // the mark rings the point, the curve stays on it

    Compute(kEthanoic);
    EXPECT_EQ(ShownCaptions(w.controls.markLabel),
              QStringList({QStringLiteral("V_E = 10,00 mL ; pH_E = 8,22"),
                           QStringLiteral("pH = 4,75 (≈ pKa) ; pKa = 4,75")}));
    EXPECT_GT(CountColour(w.controls.phPlotSurface, kHalfEquivalenceMark), 0);
    // The texts stand inside the plot and do not cover the marks they describe.
    for (const ui::Label *label : w.controls.markLabel) {
        if (label->isHidden())
            continue;
        EXPECT_GE(label->Left(), w.LeftMargin());
        EXPECT_LE(label->Left() + label->Width(), w.controls.phPlotSurface->ScaleWidth());
        EXPECT_FALSE(QRectF(label->Left(), label->Top(), label->Width(), label->Height())
                         .contains(w.LeftMargin() + w.PhPixelsPerMl() * 10,
                                   w.PhPlotHeight() - w.PhPixelsPerPh() * w.Equivalences()[0].pH));
    }

    Compute(kPhosphoric);
    // Two equivalences and two half-equivalences. The first half-equivalence pH, 2,72, is far from
    // pKa1 = 2,16 and its caption lacks the "(≈ pKa)" note that the one at 7,21 carries.
    EXPECT_EQ(ShownCaptions(w.controls.markLabel),
              QStringList({QStringLiteral("V_E = 10,00 mL ; pH_E = 4,88"),
                           QStringLiteral("V_E = 20,00 mL ; pH_E = 9,33"),
                           QStringLiteral("pH = 2,72 ; pKa = 2,16"),
                           QStringLiteral("pH = 7,21 (≈ pKa) ; pKa = 7,21")}));

    // Unchecking removes the captions and both kinds of rings.
    w.controls.showEquivalencesBox->click();
    EXPECT_TRUE(ShownCaptions(w.controls.markLabel).isEmpty());
    EXPECT_EQ(CountColour(w.controls.phPlotSurface, kEquivalenceMark), 0);
    EXPECT_EQ(CountColour(w.controls.phPlotSurface, kHalfEquivalenceMark), 0);
    Compute(kEthanoic); // stays hidden through a computation
    EXPECT_TRUE(ShownCaptions(w.controls.markLabel).isEmpty());
    w.controls.showEquivalencesBox->click();
    // Checking the box again shows the ethanoic acid's two captions.
    EXPECT_EQ(ShownCaptions(w.controls.markLabel).size(), 2);
}

TEST_F(TitrationWindow, TangentsOnRequestAgreeWithTheEquivalence)
{
    // Ammonia titrated by HCl gives a falling curve.
    Compute(kAmmonia, kHydrochloric);
    EXPECT_EQ(CountColour(w.controls.phPlotSurface, kTangent), 0);
    w.controls.showTangentsBox->click();
    ASSERT_TRUE(w.Tangents());
    // The tangents' volume must agree with the computed equivalence within 0.1 mL.
    EXPECT_NEAR(w.Tangents()->Vc, w.Equivalences()[0].V, 0.1);
    EXPECT_GT(CountColour(w.controls.phPlotSurface, kTangent), 100); // three lines across the jump
    EXPECT_TRUE(ShownCaptions(w.controls.markLabel).contains(QStringLiteral("tangentes : V_E = 10,00 mL")));
    // No pixel of the lines off the plot's area: not below the volume axis, not left of the pH axis.
    for (int y = num::RoundToInteger(w.PhPlotHeight()) + 2; y < w.controls.phPlotSurface->InnerHeight(); ++y)
        for (int x = 0; x < w.controls.phPlotSurface->InnerWidth(); ++x)
            ASSERT_NE(w.controls.phPlotSurface->PixelAt(x, y), kTangent) << x << "," << y;

    // Unchecking removes the lines and their caption.
    w.controls.showTangentsBox->click();
    EXPECT_EQ(CountColour(w.controls.phPlotSurface, kTangent), 0);
    EXPECT_FALSE(ShownCaptions(w.controls.markLabel).contains(QStringLiteral("tangentes : V_E = 10,00 mL")));
}

TEST_F(TitrationWindow, TangentsWithoutAJumpThatStandsOutDrawNothingAndSaySo)
{
    w.controls.showTangentsBox->click();
    // A beaker at 0,00001 mol/L and a burette a thousand or ten thousand times more concentrated:
    // the jump lies on the vertical axis (V_E of 0,01 or 0,001 mL), or starts with the curve.
    const struct {
        int solute;
        const char *burette;
    } cases[] = {{kHydrochloric, "0.01"}, {kHydrochloric, "0.1"}, {kPhosphoric, "0.1"}, {kEthanoic, "0.001"}};
    w.controls.beakerConcentrationField->setText(QStringLiteral("0.00001"));
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.solute) + " by " + c.burette);
        w.controls.buretteConcentrationField->setText(QString::fromUtf8(c.burette));
        Compute(c.solute);
        ASSERT_TRUE(w.InputsAccepted());
        EXPECT_EQ(CountColour(w.controls.phPlotSurface, kTangent), 0);
        const QStringList captions = ShownCaptions(w.controls.markLabel);
        EXPECT_TRUE(captions.contains(QStringLiteral("tangentes : aucun saut assez net pour la construction")))
            << captions.join(u'|').toStdString();
        // A tangents caption must stand right of the margin, clear of the vertical axis where the
        // jump lies.
        for (const ui::Label *label : w.controls.markLabel)
            if (!label->isHidden() && label->Caption().startsWith(QStringLiteral("tangentes")))
                EXPECT_GT(label->Left(), w.LeftMargin()); // clear of the vertical axis
    }
    // The same beaker with a burette ten times more concentrated only: drawn as usual.
    w.controls.buretteConcentrationField->setText(QStringLiteral("0.0001"));
    Compute(kHydrochloric);
    EXPECT_GT(CountColour(w.controls.phPlotSurface, kTangent), 100);
    EXPECT_TRUE(ShownCaptions(w.controls.markLabel).contains(QStringLiteral("tangentes : V_E = 1,00 mL")));
}

TEST_F(TitrationWindow, MeasuredPointsFromAFileStayThroughComputations)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mesures.csv"));
    // Decimal commas and a header, as a French spreadsheet writes it; one point beyond the burette's
    // scale (25 mL: the plot ends at 27.5).
    WriteFile(path, "V (mL);pH\n0;3,4\n5;4,8\n10;8,3\n40;12\n");
    // Clearing is disabled while no points are loaded.
    EXPECT_FALSE(w.controls.clearMeasuredAction->isEnabled());
    Compute(kEthanoic);
    dialogs.AnswerFile(path);
    w.controls.loadMeasuredAction->trigger();
    ASSERT_EQ(w.MeasuredPoints().size(), 4u);
    EXPECT_TRUE(MessageTexts(dialogs).isEmpty());
    EXPECT_EQ(PhPixel(5, 4.8), kMeasured); // the centre of a cross
    // The legend gives the current curve's description, then the count of measured points with the
    // one at 40 mL outside the plot.
    EXPECT_EQ(w.PhLegendTexts(),
              QStringList({QStringLiteral("Acide éthanoïque 0,01 mol/L (10 mL) par Hydroxyde de sodium 0,01 mol/L"),
                           QStringLiteral("mesures (4 points, dont 1 hors du graphique)")}));
    EXPECT_TRUE(w.controls.clearMeasuredAction->isEnabled());

    // Recomputed with a longer burette: the points stay, and now all lie on the plot.
    w.controls.buretteVolumeField->setText(QStringLiteral("50"));
    Compute(kHydrochloric);
    EXPECT_EQ(w.MeasuredPoints().size(), 4u);
    EXPECT_EQ(PhPixel(40, 12), kMeasured);
    EXPECT_EQ(w.PhLegendTexts().last(), QStringLiteral("mesures (4 points)"));

    // A bad table is refused whole, with the line at fault, and the points shown stay.
    const QString bad = dir.filePath(QStringLiteral("faux.csv"));
    WriteFile(bad, "V (mL);pH\n1;3\n2;trois\n");
    dialogs.AnswerFile(bad);
    w.controls.loadMeasuredAction->trigger();
    QStringList messages = MessageTexts(dialogs);
    ASSERT_EQ(messages.size(), 1);
    // The message wraps the reader's own text between the file's name and the note that the points
    // shown have not changed.
    EXPECT_EQ(messages[0], QStringLiteral("Les points mesurés du fichier ") + QDir::toNativeSeparators(bad) +
                               QStringLiteral(" n'ont pas été chargés. Ligne 3 : « trois » n'est pas un pH. Les "
                                              "points déjà affichés n'ont pas changé."));
    EXPECT_EQ(dialogs.Log().back().title, kWarning);
    EXPECT_EQ(w.MeasuredPoints().size(), 4u);

    // A file far too large for a table is refused on its size, and one that cannot be read too.
    const QString huge = dir.filePath(QStringLiteral("film.mp4"));
    // 5 MiB, above the 4 Mo limit, is refused as too large even though its bytes are control
    // characters.
    WriteFile(huge, QByteArray(5 * 1024 * 1024, '\x01'));
    dialogs.ClearLog();
    dialogs.AnswerFile(huge);
    w.controls.loadMeasuredAction->trigger();
    dialogs.AnswerFile(dir.filePath(QStringLiteral("absent.csv")));
    w.controls.loadMeasuredAction->trigger();
    messages = MessageTexts(dialogs);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("trop gros"))) << messages[0].toStdString();
    EXPECT_TRUE(messages[1].contains(QStringLiteral("n'existe pas"))) << messages[1].toStdString();
    EXPECT_EQ(w.MeasuredPoints().size(), 4u);

    // Clearing removes the crosses and the last legend line, and disables itself.
    w.controls.clearMeasuredAction->trigger();
    EXPECT_TRUE(w.MeasuredPoints().empty());
    EXPECT_EQ(CountColour(w.controls.phPlotSurface, kMeasured), 0);
    EXPECT_TRUE(w.PhLegendTexts().isEmpty()); // nothing left to compare the curve with
    EXPECT_FALSE(w.controls.clearMeasuredAction->isEnabled());
}

TEST_F(TitrationWindow, MeasuredPointsPastedFromTheClipboard)
{
    Compute(kEthanoic);
    // No header, tabs, CRLF and decimal commas.
    QGuiApplication::clipboard()->setText(QStringLiteral("2\t4,15\r\n8\t5,35\r\n"));
    w.controls.pasteMeasuredAction->trigger();
    EXPECT_TRUE(MessageTexts(dialogs).isEmpty());
    ASSERT_EQ(w.MeasuredPoints().size(), 2u);
    EXPECT_DOUBLE_EQ(w.MeasuredPoints()[1].pH, 5.35);
    EXPECT_EQ(w.PhLegendTexts().last(), QStringLiteral("mesures (2 points)"));

    // An empty clipboard is refused with one message and keeps the two points.
    QGuiApplication::clipboard()->setText(QString());
    w.controls.pasteMeasuredAction->trigger();
    EXPECT_EQ(MessageTexts(dialogs).size(), 1);
    EXPECT_EQ(w.MeasuredPoints().size(), 2u);
}

TEST_F(TitrationWindow, KeptCurvesToCompareWithTheirLegend)
{
    // Disabled until a curve is computed.
    EXPECT_FALSE(w.controls.keepCurveAction->isEnabled()); // nothing to keep yet
    Compute(kEthanoic);
    w.controls.keepCurveAction->trigger();
    EXPECT_EQ(w.KeptCurves().size(), 1u);
    // The same curve once only: the command is refused and says why, also once computed again.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_FALSE(w.controls.keepCurveAction->isEnabled());
        EXPECT_EQ(w.controls.keepCurveAction->statusTip(), QStringLiteral("Cette courbe est déjà gardée."));
        EXPECT_EQ(w.controls.keepCurveAction->toolTip(), QStringLiteral("Cette courbe est déjà gardée."));
        // Calling the slot directly, past the disabled action, still keeps no second copy.
        w.onKeepCurveTriggered();
        EXPECT_EQ(w.KeptCurves().size(), 1u);
        Compute(kEthanoic);
    }

    // A more dilute acid: its jump is lower; the kept curve shows where the first one was.
    w.controls.beakerConcentrationField->setText(QStringLiteral("0.001"));
    w.controls.buretteConcentrationField->setText(QStringLiteral("0.001"));
    Compute(kEthanoic);
    const titration::TitrationInputs &first = w.KeptCurves()[0].inputs;
    // At 15 mL, beyond its equivalence, the first kept curve is drawn in the first kept colour.
    EXPECT_EQ(PhPixel(15, *titration::PhAtVolume(first, w.KeptCurves()[0].curve, 15)), kKept[0])
        << "the first curve, beyond its equivalence";
    // The legend lists the current curve first, then the kept ones.
    EXPECT_EQ(w.PhLegendTexts(),
              QStringList({QStringLiteral("Acide éthanoïque 0,001 mol/L (10 mL) par Hydroxyde de sodium 0,001 mol/L"),
                           QStringLiteral("Acide éthanoïque 0,01 mol/L (10 mL) par Hydroxyde de sodium 0,01 mol/L")}));

    EXPECT_TRUE(w.controls.keepCurveAction->isEnabled());
    EXPECT_TRUE(w.controls.keepCurveAction->statusTip().isEmpty());

    // At most four. The oldest may be the one that fits the class's points: a fifth asks before it
    // makes way, and "Annuler" keeps the four.
    for (const char *concentration : {"0.001", "0.002", "0.005"}) {
        w.controls.beakerConcentrationField->setText(QString::fromUtf8(concentration));
        Compute(kEthanoic);
        w.controls.keepCurveAction->trigger();
    }
    ASSERT_EQ(w.KeptCurves().size(), 4u);
    EXPECT_TRUE(MessageTexts(dialogs).isEmpty());
    w.controls.beakerConcentrationField->setText(QStringLiteral("0.02"));
    Compute(kEthanoic);
    // Scripts the answer of the next message box.
    dialogs.AnswerMsgBox(ui::ResultCancel);
    w.controls.keepCurveAction->trigger();
    ASSERT_EQ(MessageTexts(dialogs).size(), 1);
    EXPECT_EQ(MessageTexts(dialogs)[0],
              QStringLiteral("Quatre courbes sont déjà gardées, le plus que la fenêtre trace. Remplacer la plus "
                             "ancienne (« Acide éthanoïque 0,01 mol/L (10 mL) par Hydroxyde de sodium 0,01 mol/L ») "
                             "par la courbe affichée ? Pour les retirer toutes, choisissez « Effacer les courbes "
                             "gardées » dans le menu « Comparer »."));
    EXPECT_EQ(dialogs.Log().back().buttons, ui::OKCancel);
    ASSERT_EQ(w.KeptCurves().size(), 4u);
    // After "Annuler" the oldest, at 0.01 mol/L, is still first.
    EXPECT_EQ(w.KeptCurves().front().inputs.Cb, 0.01);
    dialogs.AnswerMsgBox(ui::ResultOK);
    w.controls.keepCurveAction->trigger();
    ASSERT_EQ(w.KeptCurves().size(), 4u);
    // After OK the oldest is dropped and the new curve is added last.
    EXPECT_EQ(w.KeptCurves().front().inputs.Cb, 0.001);
    EXPECT_EQ(w.KeptCurves().back().inputs.Cb, 0.02);
    for (const ui::Color colour : kKept)
        EXPECT_GT(CountColour(w.controls.phPlotSurface, colour), 0);
    EXPECT_EQ(w.PhLegendTexts().size(), 5); // the current curve, then the four kept

    // With no kept curve and no measured point the legend is empty; the current curve stays red.
    w.controls.clearKeptCurvesAction->trigger();
    EXPECT_TRUE(w.KeptCurves().empty());
    for (const ui::Color colour : kKept)
        EXPECT_EQ(CountColour(w.controls.phPlotSurface, colour), 0);
    EXPECT_TRUE(w.PhLegendTexts().isEmpty());
    EXPECT_GT(CountColour(w.controls.phPlotSurface, kRed), 0);
}

TEST_F(TitrationWindow, RefusedTablesSayWhereTheyCameFromAndWhy)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("tube.csv"));
    // A named pipe at the chosen path, to be refused as not an ordinary file.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString locked = dir.filePath(QStringLiteral("verrouillé.csv"));
    WriteFile(locked, "V;pH\n1;3\n");
    // Empty permissions, so reading is denied to anyone but the administrator.
    QFile::setPermissions(locked, QFileDevice::Permissions());
    struct Case {
        QString path;
        QString reason;
    };
    std::vector<Case> cases = {
        {dir.path(), QStringLiteral("c'est un dossier, pas un fichier.")},
        {pipe, QStringLiteral("ce n'est pas un fichier ordinaire (un tube ou un périphérique, par exemple).")},
        {dir.filePath(QStringLiteral("absent.csv")), QStringLiteral("le fichier n'existe pas.")},
    };
    if (geteuid() != 0) // the administrator reads every file
        cases.push_back({locked, QStringLiteral("la lecture du fichier est refusée (droits d'accès).")});
    for (const Case &c : cases) {
        dialogs.ClearLog();
        dialogs.AnswerFile(c.path);
        w.controls.loadMeasuredAction->trigger();
        EXPECT_EQ(MessageTexts(dialogs),
                  QStringList({QStringLiteral("Les points mesurés du fichier ") + QDir::toNativeSeparators(c.path) +
                               QStringLiteral(" n'ont pas été chargés : ") + c.reason +
                               QStringLiteral(" Les points déjà affichés n'ont pas changé.")}));
    }

    // A right-to-left override in the file's name would turn the rest of the sentence around.
    const QString turned = dir.filePath(QStringLiteral("mesures\u202E.csv"));
    WriteFile(turned, "V;pH\n1;trois\n");
    dialogs.ClearLog();
    dialogs.AnswerFile(turned);
    w.controls.loadMeasuredAction->trigger();
    ASSERT_EQ(MessageTexts(dialogs).size(), 1);
    EXPECT_EQ(MessageTexts(dialogs)[0], QStringLiteral("Les points mesurés du fichier ") +
                                            QDir::toNativeSeparators(dir.filePath(QStringLiteral("mesures.csv"))) +
                                            QStringLiteral(" n'ont pas été chargés. Ligne 2 : « trois » n'est pas "
                                                           "un pH. Les points déjà affichés n'ont pas changé."));

    // Pasted text is named as the clipboard's, not as a file; a line of a million quotes gives a
    // message of a sentence.
    const struct {
        QString text;
        QString error;
    } pasted[] = {
        {QStringLiteral("V;pH\n\x01;7\n"), QStringLiteral("Le texte du presse-papiers n'est pas un tableau : il "
                                                           "contient des caractères de contrôle (ligne 2).")},
        {QStringLiteral("V;pH\nx") + QString(1 << 20, u'"') + QStringLiteral(";7\n"),
         QStringLiteral("Ligne 2 : « x") + QString(39, u'"') + QStringLiteral("… » n'est pas un volume en mL.")},
    };
    for (const auto &p : pasted) {
        dialogs.ClearLog();
        QGuiApplication::clipboard()->setText(p.text);
        w.controls.pasteMeasuredAction->trigger();
        EXPECT_EQ(MessageTexts(dialogs), QStringList({QStringLiteral("Les points mesurés du presse-papiers n'ont pas "
                                                                     "été chargés. ") +
                                                      p.error +
                                                      QStringLiteral(" Les points déjà affichés n'ont pas changé.")}));
    }
    // No case loaded any point.
    EXPECT_TRUE(w.MeasuredPoints().empty());
}

TEST_F(TitrationWindow, PictureHoldsTheMarksMeasuresAndKeptCurves)
{
    Compute(kEthanoic);
    w.controls.keepCurveAction->trigger();
    w.controls.beakerConcentrationField->setText(QStringLiteral("0.001"));
    Compute(kEthanoic);
    QGuiApplication::clipboard()->setText(QStringLiteral("5;4,8\n"));
    w.controls.pasteMeasuredAction->trigger();
    w.controls.showTangentsBox->click();
    // The picture holds the marks, tangents, measured crosses and the first kept curve.
    const QImage picture = w.Picture();
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y) & 0xFFFFFF);
    // Alpha is masked off on both sides before looking up each colour.
    for (const ui::Color colour : {kEquivalenceMark, kHalfEquivalenceMark, kTangent, kMeasured, kKept[0]})
        EXPECT_TRUE(colours.contains(ui::ToRgb32(colour) & 0xFFFFFF)) << colour;
}

} // namespace

namespace {

TEST_F(TitrationWindow, LegendLeavesTheMeasuredPointsInView)
{
    // A class's titration of hydrochloric acid at 0,1 mol/L beside curves kept at other
    // concentrations: the points just before the jump lie low on the right, where a legend in the
    // bottom right-hand corner would hide them.
    w.controls.buretteConcentrationField->setText(QStringLiteral("0.1"));
    for (const char *concentration : {"0.02", "0.05", "0.1"}) {
        w.controls.beakerConcentrationField->setText(QString::fromUtf8(concentration));
        Compute(kHydrochloric);
        w.controls.keepCurveAction->trigger();
    }
    w.controls.beakerConcentrationField->setText(QStringLiteral("0.08"));
    Compute(kHydrochloric);
    QGuiApplication::clipboard()->setText(
        QStringLiteral("V (mL);pH\n0;1,0\n2;1,2\n4;1,4\n6;1,6\n8;1,95\n9;2,3\n9,5;2,6\n10;7\n11;11,7\n12;12\n"));
    w.controls.pasteMeasuredAction->trigger();
    ASSERT_EQ(w.PhLegendTexts().size(), 5);
    // Each measured point's centre stays the measured colour, so no legend line covers it.
    for (const titration::MeasuredPoint &p : w.MeasuredPoints())
        EXPECT_EQ(PhPixel(p.V, p.pH), kMeasured) << p.V << " mL, pH " << p.pH;
    // Nor over the marks' texts.
    for (const ui::Label *mark : w.controls.markLabel)
        for (const ui::Label *legend : w.controls.phLegendLabel)
            if (!mark->isHidden() && !legend->isHidden())
                EXPECT_FALSE(QRectF(mark->Left(), mark->Top(), mark->Width(), mark->Height())
                                 .intersects(QRectF(legend->Left(), legend->Top(), legend->Width(), legend->Height())))
                    << mark->Caption().toStdString();
}

TEST_F(TitrationWindow, LegendLeavesTheCurvesInView)
{
    // A falling curve with a rising one kept: the legend must hide neither.
    Compute(kEthanoic);
    w.controls.keepCurveAction->trigger();
    Compute(kAmmonia, kHydrochloric);
    QGuiApplication::clipboard()->setText(QStringLiteral("24;7\n"));
    w.controls.pasteMeasuredAction->trigger();
    ASSERT_EQ(w.PhLegendTexts().size(), 3);
    // Apart from where the rings of the marks cross the curve.
    const auto nearMark = [&](const titration::TitrationPoint &p) {
        std::vector<std::pair<double, double>> marks;
        for (const auto &e : w.Equivalences())
            marks.emplace_back(e.V, e.pH);
        for (const auto &h : w.HalfEquivalences())
            marks.emplace_back(h.V, h.pH);
        for (const auto &[V, pH] : marks)
            if (std::hypot(w.PhPixelsPerMl() * (p.V - V), w.PhPixelsPerPh() * (p.pH - pH)) < 8)
                return true;
        return false;
    };
    // Every other point of the current curve must stay red.
    for (const titration::TitrationPoint &p : w.Curve().points)
        if (!nearMark(p) && PhPixel(p.V, p.pH) != kRed)
            ADD_FAILURE() << "hidden: " << p.V << " mL, pH " << p.pH;
    int keptHidden = 0;
    for (const titration::TitrationPoint &p : w.KeptCurves()[0].curve.points) {
        const ui::Color pixel = PhPixel(p.V, p.pH);
        // A kept point reads as hidden when its pixel is white or black instead of its curve's
        // colour.
        keptHidden += pixel == kWhite || pixel == ui::RGB(0, 0, 0);
    }
    EXPECT_EQ(keptHidden, 0);
}

} // namespace
