/*
 * Builds the titration window, resets it to its default inputs and handles the inputs and the
 * display check boxes. The constructor builds the plots, the panel and the menus, then calls
 * InitialiseTitrationWindow, which fills the solution lists and the fields and places the
 * indicator bands from freshly computed scales. "CALCULER" runs AcceptInputs, then recomputes the
 * curve and what is read on it, and redraws both plots. The pixel scales depend on the burette
 * volume Vb, so ComputeScales runs again whenever the inputs change.
 */
#include "titration/titrationwindow.h"

#include <QAction>
#include <QEvent>
#include <QMenuBar>

#include "titration/curveexport.h"
#include "titration/windowlayout.h"
#include "ui/canvas.h"
#include "ui/dialogs.h"
#include "ui/label.h"
#include "ui/surface.h"
#include "ui/text.h"

namespace titration {

namespace {

// The concentrations the window accepts, mol/L: the range its help text promises.
constexpr double kMinConcentration = 0.00001;
constexpr double kMaxConcentration = 0.1;

// True for 0.00001 to 0.1 mol/L, both ends included.
bool IsConcentration(double v)
{
    return v >= kMinConcentration && v <= kMaxConcentration;
}
bool IsPositive(double v)
{
    return v > 0;
}
// Zero is allowed, for the added water volume only.
bool IsNotNegative(double v)
{
    return v >= 0;
}

} // namespace

TitrationWindow::TitrationWindow(QWidget *parent)
    : shell::SimulationWindow(QStringLiteral("dosageacidebase"), parent)
{
    Client()->SetBackColor(layout::kWindowBack);
    buildPlots();
    buildPercentPlot();
    buildLegend();
    buildInputs();
    buildDisplayChoices();
    buildDecoration();

    controls.quitAction = AddQuitMenu();
    controls.exportAction =
        ui::AddMenuCommand(menuBar(), QStringLiteral("Exporter la courbe…"), QStringLiteral("Exporter"));
    connect(controls.exportAction, &QAction::triggered, this, &TitrationWindow::onExportTriggered);
    buildCompareMenu();
    controls.helpAction = AddHelpMenu();
    // "Données": the curve shown, as "Exporter la courbe…" writes it, and the class's points.
    OfferData([this] {
        // The table uses the catalogue entry the stored curve was computed for, not the beaker
        // list's current choice, so it still matches the curve after the list changes. It is empty
        // before the first accepted computation.
        return curve_.pointCount() == 0 ? table::Table() : CurveTable(curve_, Catalogue()[curveSolute_]);
    });
    OfferMoreData(QStringLiteral("Copier les points mesurés"), QStringLiteral("copierpointsmesures"), [this] {
        table::Table data;
        table::Column &volume = data.Add("V (mL)");
        table::Column &pH = data.Add("pH");
        for (const MeasuredPoint &p : measured_) {
            volume.numbers.push_back(p.V);
            pH.numbers.push_back(p.pH);
        }
        return data;
    });

    // A click on the window's background moves the focus to "CALCULER", as a press in the burette
    // frame does through eventFilter.
    connect(Client(), &ui::Canvas::Click, this, [this] { controls.computeButton->setFocus(); });
    controls.buretteFrame->installEventFilter(this);

    InitialiseTitrationWindow();
}

void TitrationWindow::InitialiseTitrationWindow()
{
    inputs_ = TitrationInputs{};
    inputs_.solute = 0; // until the first "CALCULER" reads the lists
    inputs_.titrant = 0;
    inputsAccepted_ = false;
    showDerivative_ = false;

    // Must come before PlaceIndicatorBands, which needs H_ and ky_. ComputeScales divides by the
    // default Vb.
    ComputeScales();
    indicatorZones_ = {{{3.1F, 4.4F}, {8.2F, 10.0F}, {6.0F, 7.6F}, {3.8F, 5.4F}}};
    for (int k = 0; k < 4; ++k)
        controls.legendLine[k]->SetBorderColor(layout::kSpeciesColours[k + 1]);

    for (const CatalogueEntry &entry : Catalogue())
        controls.buretteSolutionList->AddItem(QString::fromStdString(entry.label));
    for (const CatalogueEntry &entry : Catalogue())
        controls.beakerSolutionList->AddItem(QString::fromStdString(entry.label));

    PlaceIndicatorBands();

    // The burette starts on the first catalogue entry and the beaker on the second. inputs_ keeps
    // index 0 for both until AcceptInputs reads the lists.
    controls.buretteSolutionList->SetListIndex(0);
    controls.beakerSolutionList->SetListIndex(1);

    controls.buretteConcentrationField->SetText(ui::NumberToText(inputs_.Ct));
    controls.buretteVolumeField->SetText(ui::NumberToText(inputs_.Vb));
    controls.beakerConcentrationField->SetText(ui::NumberToText(inputs_.Cb));
    controls.sampleVolumeField->SetText(ui::NumberToText(inputs_.Vp));
    controls.waterVolumeField->SetText(ui::NumberToText(inputs_.Vw));
    // The curve is still empty here, so "Exporter la courbe…" starts disabled.
    UpdateExportCommand();
    UpdateCompareCommands();
}

void TitrationWindow::ComputeScales()
{
    // Both plots share the left margin: twice the width of a vertical graduation label.
    L_ = 2 * layout::kGraduationLabelWidth;
    // Below each plot, room for two rows of graduation labels.
    H_ = controls.phPlotSurface->ScaleHeight() - 2 * layout::kGraduationLabelHeight;
    Hp_ = controls.percentPlotSurface->ScaleHeight() - 2 * layout::kGraduationLabelHeight;
    // Eleven steps across the usable width, the burette's volume taking the first ten.
    kx_ = (controls.phPlotSurface->ScaleWidth() - L_) * 10 / 11 / inputs_.Vb;
    kxp_ = (controls.percentPlotSurface->ScaleWidth() - L_) * 10 / 11 / inputs_.Vb;
    // Fifteen pH units over the height, pH 14 at 14/15; eleven tenths, 100 % at 10/11.
    ky_ = H_ / 15;
    kyp_ = Hp_ / 11;
}

void TitrationWindow::PlaceIndicatorBands()
{
    // Each indicator has a band for its acid colour (pH 0 to a), its turning zone (a to b) and its
    // basic colour (b to 14).
    static constexpr ui::Color kColours[4][3] = {
        {ui::RGB(255, 128, 128), ui::RGB(255, 192, 192), ui::RGB(255, 255, 128)},
        {ui::RGB(255, 255, 255), ui::RGB(255, 192, 255), ui::RGB(255, 128, 255)},
        {ui::RGB(255, 255, 128), ui::RGB(128, 255, 128), ui::RGB(128, 128, 255)},
        {ui::RGB(255, 255, 192), ui::RGB(128, 255, 128), ui::RGB(128, 128, 255)},
    };
    const double left = L_ + controls.phPlotSurface->DrawWidth; // clear of the vertical axis and its ticks
    for (int k = 0; k < 4; ++k) {
        const double a = indicatorZones_[k][0];
        const double b = indicatorZones_[k][1];
        // Only indicator 1's acid band takes its own width. Its other two bands use the common
        // width.
        const double width = k == 1 ? layout::kFirstBandWidthPhenol : layout::kBandWidth;
        // A band's top is H_ - ky_ × (upper pH) and its height is ky_ × (pH span). Each assignment
        // leaves visible at its default of false, so placing the bands hides them until an
        // indicator box shows them.
        controls.indicatorBand[10 * k] = {left, H_ - ky_ * a, width, ky_ * a, kColours[k][0]};
        controls.indicatorBand[10 * k + 1] = {left, H_ - ky_ * b, layout::kBandWidth, ky_ * (b - a),
                                              kColours[k][1]};
        controls.indicatorBand[10 * k + 2] = {left, H_ - ky_ * 14, layout::kBandWidth, ky_ * (14 - b),
                                              kColours[k][2]};
    }
}

QList<QWidget *> TitrationWindow::PictureWidgets() const
{
    return {controls.phPlotSurface, controls.percentPlotSurface};
}

void TitrationWindow::Paint()
{
    DrawPhCurve();
    DrawPercentCurves();
}

bool TitrationWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == controls.buretteFrame && event->type() == QEvent::MouseButtonPress)
        controls.computeButton->setFocus();
    // The press is never consumed here: it always reaches the base filter after the focus moves.
    return shell::SimulationWindow::eventFilter(watched, event);
}

void TitrationWindow::AcceptInputs()
{
    struct Field {
        ui::TextBox *box;
        double *value;
        bool (*accepts)(double);
        const char *message;
    };
    const Field fields[] = {
        {controls.buretteConcentrationField, &inputs_.Ct, IsConcentration,
         "La concentration molaire de la solution dans la burette doit être comprise entre 0,1 et 0,00001 "
         "mol/L-1."},
        {controls.buretteVolumeField, &inputs_.Vb, IsPositive,
         "Le volume de la burette doit être une grandeur positive."},
        {controls.beakerConcentrationField, &inputs_.Cb, IsConcentration,
         "La concentration molaire de la solution dans le bécher doit être comprise entre 0,1 et 0,00001 "
         "mol/L-1."},
        {controls.sampleVolumeField, &inputs_.Vp, IsPositive,
         "Le volume de prélèvement doit être une grandeur positive."},
        {controls.waterVolumeField, &inputs_.Vw, IsNotNegative,
         "Le volume d'eau ajouté doit être une grandeur positive."},
    };
    bool allAccepted = true;
    // Every field is checked, even after a rejection, so one pass can show several warnings. A
    // rejected field leaves its old value in inputs_.
    for (const Field &field : fields) {
        const double value = ui::TextToNumber(field.box->Text());
        if (field.accepts(value)) {
            *field.value = value;
        } else {
            allAccepted = false;
            ui::MsgBox(QString::fromUtf8(field.message), ui::OKOnly, QStringLiteral("Avertissement"));
        }
    }
    inputsAccepted_ = allAccepted;
    // Runs even when a field was rejected, because an accepted Vb may have changed.
    ComputeScales();
    // The list choices are copied whether or not the numbers were accepted.
    inputs_.solute = controls.beakerSolutionList->ListIndex();
    inputs_.titrant = controls.buretteSolutionList->ListIndex();
}

void TitrationWindow::onComputeClicked()
{
    // A rejected pass changes no plot: the curve shown keeps the inputs, scales, derivative and
    // legend it was drawn with, through every later repaint too.
    const TitrationInputs shown = inputs_;
    AcceptInputs();
    if (!inputsAccepted_) {
        // Restoring inputs_ undoes any fields accepted in the rejected pass. ComputeScales then
        // puts the scales back to the restored Vb.
        inputs_ = shown;
        ComputeScales();
        return;
    }
    curve_ = ComputeTitration(inputs_);
    curveSolute_ = inputs_.solute;
    curveInputs_ = inputs_;
    // The half-equivalences are found from the equivalences, so this order matters.
    equivalences_ = FindEquivalences(curveInputs_, curve_);
    halfEquivalences_ = FindHalfEquivalences(curveInputs_, curve_, equivalences_);
    // Cleared first, so a curve without any equivalence keeps no tangents from the previous curve.
    tangents_.reset();
    if (!equivalences_.empty())
        tangents_ = ParallelTangents(curveInputs_, curve_, equivalences_.front());
    UpdateExportCommand();
    UpdateCompareCommands();
    DrawPhCurve();
    DrawPercentCurves();
}

void TitrationWindow::onShowPhCurveClicked()
{
    if (controls.showPhCurveBox->Value() == 0) {
        controls.phPlotSurface->setVisible(false);
        // Hiding the plot skips drawing. The curve is redrawn when the plot is shown again.
        return;
    }
    controls.phPlotSurface->setVisible(true);
    DrawPhCurve();
}

void TitrationWindow::onShowPercentCurvesClicked()
{
    const bool shown = controls.showPercentCurvesBox->Value() == 1;
    controls.percentPlotSurface->setVisible(shown);
    controls.legendFrame->setVisible(shown);
    // Drawn only while shown. Showing the plot again redraws it.
    if (shown)
        DrawPercentCurves();
}

void TitrationWindow::onShowDerivativeClicked()
{
    // Stored so that DrawPhCurve draws or skips the derivative.
    showDerivative_ = controls.showDerivativeBox->Value() == 1;
    DrawPhCurve();
}

void TitrationWindow::onIndicatorClicked(int k)
{
    const bool shown = controls.indicatorBox[k]->Value() == 1;
    if (shown) {
        // One indicator at a time: each box unchecked here hides its own bands through this handler.
        for (int other = 0; other < 4; ++other)
            if (other != k)
                controls.indicatorBox[other]->SetValue(0);
    }
    // Checking shows indicator k's three bands and unchecking hides them. The background picture
    // is then rebuilt from the bands' visibility, and the curve is redrawn over it.
    for (int j = 0; j < 3; ++j)
        controls.indicatorBand[10 * k + j].visible = shown;
    controls.phPlotSurface->SetPicture(BandsPicture());
    DrawPhCurve();
}

void TitrationWindow::UpdateExportCommand()
{
    // Enabled only once a curve with points is stored.
    controls.exportAction->setEnabled(curve_.pointCount() > 0);
}

} // namespace titration
