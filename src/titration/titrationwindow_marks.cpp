// What a pupil reads on the pH plot: the equivalence and half-equivalence marks with their values,
// and the construction of the parallel tangents.
#include "titration/titrationwindow.h"

#include <algorithm>

#include "titration/windowlayout.h"
#include "ui/clip.h"
#include "ui/label.h"
#include "ui/surface.h"

namespace titration {

namespace {

constexpr double kMarkRadius = 5; // px, the circle around a mark
constexpr double kMarkGap = 4;    // px between a mark and its text

} // namespace

// The construction is drawn where its jump stands out: found on the curve, and clear of the
// vertical axis by the width of a mark's ring. A jump at the very start of the titration (a
// burette far more concentrated than the beaker) lies on the axis, where no line could be read.
bool TitrationWindow::TangentsStandOut() const
{
    return tangents_ && curve_.pointCount() > 0 && kx_ * tangents_->Vc >= 2 * kMarkRadius;
}

// The tangents run across the jump and well beyond each point of contact, as drawn with a ruler:
// the width of the jump, and at least a twentieth of the burette, on each side.
double TitrationWindow::TangentsReach(const TangentConstruction &t) const
{
    return std::max(std::abs(t.V2 - t.V1), inputs_.Vb / 20);
}
double TitrationWindow::TangentsFrom(const TangentConstruction &t) const
{
    return std::min(t.V1, t.V2) - TangentsReach(t);
}
double TitrationWindow::TangentsTo(const TangentConstruction &t) const
{
    return std::max(t.V1, t.V2) + TangentsReach(t);
}

bool TitrationWindow::CurveRises() const
{
    return curve_.pointCount() < 2 || curve_.points.front().V <= curve_.points.back().V;
}

ui::Label *TitrationWindow::MarkLabel(std::size_t index)
{
    while (controls.markLabel.size() <= index) {
        auto *label = new ui::Label(controls.phPlotSurface, QStringLiteral("repèrelabel"));
        label->setProperty("index", static_cast<int>(controls.markLabel.size()));
        label->SetTransparent();
        label->SetAutoSize(true);
        label->SetFontSpec(layout::kMarkPoints);
        label->setAttribute(Qt::WA_TransparentForMouseEvents); // the readout works through it
        label->setVisible(false);
        controls.markLabel.push_back(label);
    }
    return controls.markLabel[index];
}

// Beside the point (x, y): right or left of it, below or above it, kept inside the plot.
void TitrationWindow::PlaceMarkLabel(ui::Label *label, double x, double y, bool right, bool below)
{
    const double W = controls.phPlotSurface->ScaleWidth();
    double left = right ? x + kMarkGap + kMarkRadius : x - kMarkGap - kMarkRadius - label->Width();
    // Above a point, clear of the thick curve through it as well.
    double top = below ? y + kMarkGap : y - kMarkGap - kMarkRadius - label->Height();
    left = std::clamp(left, L_ + 2, std::max(L_ + 2, W - label->Width() - 2));
    top = std::clamp(top, 0.0, std::max(0.0, H_ - label->Height() - 1));
    label->Move(left, top);
}

void TitrationWindow::DrawMarkProjections()
{
    if (!showEquivalences_ || curve_.pointCount() == 0)
        return;
    ui::Surface &plot = *controls.phPlotSurface;
    plot.DrawWidth = 1;
    plot.DrawStyle = ui::Surface::Dotted;
    const auto project = [&](double V, double pH, ui::Color colour) {
        const double x = L_ + kx_ * V, y = H_ - ky_ * pH;
        plot.Line(x, y, x, H_, colour);
        plot.Line(x, y, L_, y, colour);
    };
    for (const EquivalencePoint &e : equivalences_)
        project(e.V, e.pH, layout::kEquivalenceColour);
    for (const HalfEquivalencePoint &h : halfEquivalences_)
        project(h.V, h.pH, layout::kHalfEquivalenceColour);
    plot.DrawStyle = ui::Surface::Solid;
}

void TitrationWindow::DrawMarks()
{
    markLabelsUsed_ = 0;
    ui::Surface &plot = *controls.phPlotSurface;
    const bool rises = CurveRises();
    if (showEquivalences_ && curve_.pointCount() > 0) {
        plot.DrawWidth = 2;
        // A ring on the curve and its value beside it, in the mark's colour.
        auto mark = [&](double V, double pH, ui::Color colour, const std::string &text, bool right, bool below) {
            const double x = L_ + kx_ * V, y = H_ - ky_ * pH;
            plot.ForeColor = colour;
            plot.Circle(x, y, kMarkRadius);
            ui::Label *label = MarkLabel(markLabelsUsed_++);
            label->SetForeColor(colour);
            label->SetCaption(QString::fromStdString(text));
            PlaceMarkLabel(label, x, y, right, below);
            label->setVisible(true);
        };
        // The jump is steep: its value reads clear of it on the side the curve leaves empty.
        for (const EquivalencePoint &e : equivalences_)
            mark(e.V, e.pH, layout::kEquivalenceColour, EquivalenceText(e), true, rises);
        // The buffer zone is nearly flat: its value reads above it, away from the jump.
        for (const HalfEquivalencePoint &h : halfEquivalences_)
            mark(h.V, h.pH, layout::kHalfEquivalenceColour, HalfEquivalenceText(h), !rises, false);
        plot.DrawWidth = 1;
    }
    if (showTangents_ && curve_.pointCount() > 0) {
        ui::Label *label = MarkLabel(markLabelsUsed_++);
        label->SetForeColor(layout::kTangentColour);
        if (TangentsStandOut()) {
            const TangentConstruction &t = *tangents_;
            const double x = L_ + kx_ * t.Vc, y = H_ - ky_ * t.pHc;
            label->SetCaption(QStringLiteral("tangentes : V_E = ") + QString::fromStdString(TwoDecimals(t.Vc)) +
                              QStringLiteral(" mL"));
            // Left of where the lines begin, level with the crossing: clear of the three lines.
            PlaceMarkLabel(label, std::min(x, L_ + kx_ * TangentsFrom(t)), y + label->Height() / 2.0, false, false);
        } else {
            // Nothing drawn, and said, at the top of the plot, rather than a construction on the axis.
            label->SetCaption(QStringLiteral("tangentes : aucun saut assez net pour la construction"));
            const double W = controls.phPlotSurface->ScaleWidth();
            label->Move(std::max(L_ + 2, (L_ + W - label->Width()) / 2), kMarkGap);
        }
        label->setVisible(true);
    }
    for (std::size_t i = markLabelsUsed_; i < controls.markLabel.size(); ++i)
        controls.markLabel[i]->setVisible(false);
}

void TitrationWindow::DrawTangents()
{
    if (!showTangents_ || !TangentsStandOut())
        return;
    const TangentConstruction &t = *tangents_;
    ui::Surface &plot = *controls.phPlotSurface;
    const double from = TangentsFrom(t), to = TangentsTo(t);
    const double W = plot.ScaleWidth();
    const auto line = [&](auto pHOf) {
        double x1 = L_ + kx_ * from, y1 = H_ - ky_ * pHOf(from);
        double x2 = L_ + kx_ * to, y2 = H_ - ky_ * pHOf(to);
        if (num::ClipSegment(x1, y1, x2, y2, L_, 0, W, H_))
            plot.Line(x1, y1, x2, y2, layout::kTangentColour);
    };
    plot.DrawWidth = 1;
    line([&](double V) { return t.FirstTangent(V); });
    line([&](double V) { return t.SecondTangent(V); });
    plot.DrawStyle = ui::Surface::Dotted;
    line([&](double V) { return t.MiddleLine(V); });
    plot.DrawStyle = ui::Surface::Solid;

    plot.ForeColor = layout::kTangentColour;
    plot.DrawWidth = 3;
    plot.PSet(L_ + kx_ * t.V1, H_ - ky_ * t.pH1);
    plot.PSet(L_ + kx_ * t.V2, H_ - ky_ * t.pH2);
    plot.DrawWidth = 2;
    plot.Circle(L_ + kx_ * t.Vc, H_ - ky_ * t.pHc, kMarkRadius - 1);
    plot.DrawWidth = 1;
}

void TitrationWindow::onShowEquivalencesClicked()
{
    showEquivalences_ = controls.showEquivalencesBox->Value() == 1;
    DrawPhCurve();
}

void TitrationWindow::onShowTangentsClicked()
{
    showTangents_ = controls.showTangentsBox->Value() == 1;
    DrawPhCurve();
}

} // namespace titration
