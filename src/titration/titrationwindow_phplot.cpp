// The pH plot: axes, indicator bands, derivative, titration curve and the readout under the pointer.
#include "titration/titrationwindow.h"

#include <QPainter>
#include <cmath>

#include "titration/derivative.h"
#include "titration/windowlayout.h"
#include "ui/graduatedaxes.h"
#include "ui/label.h"
#include "ui/surface.h"
#include "ui/text.h"

namespace titration {

ui::GraduatedAxes TitrationWindow::VolumeAxes(double H) const
{
    ui::GraduatedAxes axes;
    axes.L = L_;
    axes.H = H;
    axes.yLabelCentre = L_ / 4;
    axes.xTitleRise = 1.5;
    const double Vb = inputs_.Vb;
    axes.xText = [Vb](int i) {
        double v = Vb * i / 10;
        if (!std::isfinite(v)) // a burette near the largest double: divide first
            v = Vb / 10 * i;
        return ui::NumberToText(v);
    };
    return axes;
}

void TitrationWindow::DrawPhAxes()
{
    ui::GraduatedAxes axes = VolumeAxes(H_);
    axes.yCount = 14;
    axes.yDivisions = 15;
    axes.yTitleTop = controls.phAxisLabel->Height();
    axes.yText = [](int i) { return ui::NumberToText(static_cast<double>(i)); };
    ui::DrawGraduatedAxes(*controls.phPlotSurface, axes, controls.phVolumeGraduationLabel,
                          controls.phGraduationLabel, controls.phVolumeAxisLabel, controls.phAxisLabel);
}

QImage TitrationWindow::BandsPicture() const
{
    bool any = false;
    for (const auto &[index, band] : controls.indicatorBand)
        any = any || band.visible;
    if (!any)
        return {};
    // The bands become the plot's background picture, which every clearing of the plot restores:
    // so they lie under the axes, the grid and the curves.
    const ui::PictureSize size = controls.phPlotSurface->PictureSizeOf();
    QImage picture(size.device, QImage::Format_RGB32);
    picture.fill(ui::ToRgb32(controls.phPlotSurface->BackColor()));
    QPainter painter(&picture);
    painter.scale(size.scale, size.scale); // design pixels, at the device resolution
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const auto &[index, band] : controls.indicatorBand) {
        if (!band.visible)
            continue;
        const int left = num::RoundToInteger(band.left);
        const int top = num::RoundToInteger(band.top);
        const int right = num::RoundToInteger(band.left + band.width);
        const int bottom = num::RoundToInteger(band.top + band.height);
        painter.fillRect(left, top, right - left, bottom - top, ui::ToQColor(band.colour));
    }
    return picture;
}

void TitrationWindow::DrawDerivative()
{
    const Derivative derivative = ComputeDerivative(curve_);
    // The steepest point is drawn at half the height, which needs a slope above 0.
    if (!derivative.Drawable())
        return;
    const double kd = H_ / (2 * derivative.maximum); // px per pH unit per mL
    controls.phPlotSurface->DrawWidth = 2;
    controls.phPlotSurface->ForeColor = layout::kDerivativeBlue;
    for (const DerivativePoint &d : derivative.points)
        controls.phPlotSurface->PSet(L_ + kx_ * d.V, H_ - kd * d.slope);
}

void TitrationWindow::DrawPhCurve()
{
    DrawPhAxes();
    // Under the curve: the curves kept for comparison and the dotted lines from the marks to the axes.
    DrawKeptCurves();
    DrawMarkProjections();
    // The derivative belongs to the curve shown, which a later rejected pass leaves in place.
    if (curve_.pointCount() > 0 && showDerivative_)
        DrawDerivative();

    // Point of a volume V and a pH: x = L + kx·V, y = H − ky·pH.
    const auto &points = curve_.points;
    controls.phPlotSurface->ForeColor = layout::kCurveRed;
    controls.phPlotSurface->DrawWidth = 3;
    for (const TitrationPoint &p : points)
        controls.phPlotSurface->PSet(L_ + kx_ * p.V, H_ - ky_ * p.pH);
    controls.phPlotSurface->DrawWidth = 1;
    for (std::size_t i = 1; i < points.size(); ++i)
        controls.phPlotSurface->Line(L_ + kx_ * points[i - 1].V, H_ - ky_ * points[i - 1].pH,
                                     L_ + kx_ * points[i].V, H_ - ky_ * points[i].pH);

    // Over it: the marks of the equivalences, the tangents, the measured points and the legend.
    DrawMarks();
    DrawTangents();
    DrawMeasuredPoints();
    DrawPhLegend();
}

void TitrationWindow::onPhPlotMouseDown(int, int, double x, double y)
{
    const double pH = (H_ - y) / ky_;
    if (pH < 0 || pH >= 14.05)
        return;
    // Placed with the width of its previous text, above the pointer, kept inside on the right.
    const double W = controls.phPlotSurface->ScaleWidth();
    const double width = controls.phReadoutLabel->Width();
    controls.phReadoutLabel->Move(x > W - width ? x - width : x, y - controls.phReadoutLabel->Height());
    controls.phReadoutLabel->setVisible(true);
    const double V = (x - L_) / kx_;
    controls.phReadoutLabel->SetCaption(QStringLiteral(" V = ") + ui::NumberToText(ui::RoundHalfEven(V, 1)) +
                                        QStringLiteral(" mL") + QStringLiteral("  ;  ") +
                                        QStringLiteral("pH = ") + ui::NumberToText(ui::RoundHalfEven(pH, 1)) +
                                        QStringLiteral(" "));
}

void TitrationWindow::onPhPlotMouseUp()
{
    controls.phReadoutLabel->setVisible(false);
    DrawPhCurve();
}

} // namespace titration
