// The percentage plot of the beaker's species, its legend and the readout under the pointer.
#include "titration/titrationwindow.h"

#include "titration/legend.h"
#include "titration/windowlayout.h"
#include "ui/graduatedaxes.h"
#include "ui/label.h"
#include "ui/sprites.h"
#include "ui/surface.h"
#include "ui/text.h"

namespace titration {

void TitrationWindow::DrawPercentAxes()
{
    ui::GraduatedAxes axes = VolumeAxes(Hp_);
    axes.yCount = 10;
    axes.yDivisions = 11;
    axes.yTitleTop = controls.phAxisLabel->Height(); // level with the title of the pH plot
    axes.yText = [](int i) { return ui::NumberToText(10.0 * i); };
    ui::DrawGraduatedAxes(*controls.percentPlotSurface, axes, controls.percentVolumeGraduationLabel,
                          controls.percentGraduationLabel, controls.percentVolumeAxisLabel,
                          controls.percentAxisLabel);
}

void TitrationWindow::UpdateLegend(const CatalogueEntry &solute)
{
    controls.legendLabel[0]->SetCaption(QString::fromStdString(solute.forms[1]));
    controls.legendLabel[1]->SetCaption(QString::fromStdString(solute.forms[2]));
    controls.pKaLabel->SetCaption(QString::fromStdString(PkaLabelText(solute)));
    for (int k = 2; k < 4; ++k) {
        const bool shown = solute.kind > k; // form 3 for kinds 3 and 4, form 4 for kind 4
        controls.legendLine[k]->SetVisible(shown);
        controls.legendLabel[k]->setVisible(shown);
        if (shown)
            controls.legendLabel[k]->SetCaption(QString::fromStdString(solute.forms[k + 1]));
    }
}

void TitrationWindow::DrawPercentCurves()
{
    DrawPercentAxes();
    // The legend describes the species of the curve shown, which a rejected "CALCULER" with
    // another beaker selected leaves unchanged.
    const CatalogueEntry &solute = Catalogue()[curveSolute_];
    UpdateLegend(solute);

    // Point of a volume V and a share p (tenths): x = L + kx·V, y = H − ky·p.
    const auto &points = curve_.points;
    const int forms = solute.FormCount();
    controls.percentPlotSurface->DrawWidth = 3;
    for (const TitrationPoint &p : points) {
        for (int j = 1; j <= forms; ++j) {
            controls.percentPlotSurface->ForeColor = layout::kSpeciesColours[j];
            controls.percentPlotSurface->PSet(L_ + kxp_ * p.V, Hp_ - kyp_ * p.percent[j]);
        }
    }
    controls.percentPlotSurface->DrawWidth = 1;
    for (int j = 1; j <= forms; ++j) {
        controls.percentPlotSurface->ForeColor = layout::kSpeciesColours[j];
        for (std::size_t i = 1; i < points.size(); ++i)
            controls.percentPlotSurface->Line(L_ + kxp_ * points[i - 1].V,
                                              Hp_ - kyp_ * points[i - 1].percent[j], L_ + kxp_ * points[i].V,
                                              Hp_ - kyp_ * points[i].percent[j]);
    }
    controls.percentPlotSurface->ForeColor = ui::colors::Black;
}

void TitrationWindow::onPercentPlotMouseDown(int, int, double x, double y)
{
    controls.percentReadoutLabel->SetTop(y - controls.percentReadoutLabel->Height());
    const double V = (x - L_) / kxp_;
    const double q = ui::RoundHalfEven((Hp_ - y) / kyp_, 1) * 10;
    controls.percentReadoutLabel->SetCaption(
        QStringLiteral(" V = ") + ui::NumberToText(ui::RoundHalfEven(V, 1)) + QStringLiteral(" mL") +
        QStringLiteral("  ;  ") + QStringLiteral("% = ") + ui::NumberToText(q) + QStringLiteral(" "));
    // Placed with the width of its new text, kept inside on the right.
    const double W = controls.percentPlotSurface->ScaleWidth();
    const double width = controls.percentReadoutLabel->Width();
    controls.percentReadoutLabel->SetLeft(x > W - width ? x - width : x);
    controls.percentReadoutLabel->setVisible(true);
}

void TitrationWindow::onPercentPlotMouseUp()
{
    controls.percentReadoutLabel->setVisible(false);
    DrawPercentCurves();
}

} // namespace titration
