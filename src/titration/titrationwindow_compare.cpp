// "Comparer": the points the class measured at the bench, drawn as crosses over the computed curve,
// and up to four curves kept from earlier computations, with the legend that tells them apart.
#include "titration/titrationwindow.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "titration/legend.h"
#include "titration/windowlayout.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/label.h"
#include "ui/surface.h"

namespace titration {

namespace {

constexpr double kCrossHalf = 3;     // px, half the size of a measured point's cross
constexpr double kLegendRow = 13;    // px between the legend's lines
constexpr double kLegendSample = 22; // px, length of a legend line's colour sample

} // namespace

void TitrationWindow::buildCompareMenu()
{
    controls.compareMenu = ui::AddMenu(menuBar(), QStringLiteral("Comparer"), QStringLiteral("Comparer"));
    controls.loadMeasuredAction =
        ui::AddMenuItem(controls.compareMenu, QStringLiteral("Points mesurés…"), QStringLiteral("Mesures"));
    controls.pasteMeasuredAction = ui::AddMenuItem(
        controls.compareMenu, QStringLiteral("Coller les points mesurés"), QStringLiteral("Collermesures"));
    controls.clearMeasuredAction = ui::AddMenuItem(
        controls.compareMenu, QStringLiteral("Effacer les points mesurés"), QStringLiteral("Effacermesures"));
    controls.compareMenu->addSeparator();
    controls.keepCurveAction =
        ui::AddMenuItem(controls.compareMenu, QStringLiteral("Garder la courbe"), QStringLiteral("Garder"));
    controls.clearKeptCurvesAction = ui::AddMenuItem(
        controls.compareMenu, QStringLiteral("Effacer les courbes gardées"), QStringLiteral("Effacergardées"));
    connect(controls.loadMeasuredAction, &QAction::triggered, this, &TitrationWindow::onLoadMeasuredTriggered);
    connect(controls.pasteMeasuredAction, &QAction::triggered, this,
            &TitrationWindow::onPasteMeasuredTriggered);
    connect(controls.clearMeasuredAction, &QAction::triggered, this,
            &TitrationWindow::onClearMeasuredTriggered);
    connect(controls.keepCurveAction, &QAction::triggered, this, &TitrationWindow::onKeepCurveTriggered);
    connect(controls.clearKeptCurvesAction, &QAction::triggered, this,
            &TitrationWindow::onClearKeptCurvesTriggered);
}

void TitrationWindow::UpdateCompareCommands()
{
    controls.clearMeasuredAction->setEnabled(!measured_.empty());
    controls.keepCurveAction->setEnabled(curve_.pointCount() > 0);
    controls.clearKeptCurvesAction->setEnabled(!kept_.empty());
}

// Replaces the measured points by the table, or warns and changes nothing.
bool TitrationWindow::ApplyMeasuredTable(const MeasuredTable &table, const QString &source)
{
    if (!table.Read()) {
        ui::MsgBox(QStringLiteral("Les points mesurés ") + source + QStringLiteral(" n'ont pas été chargés. ") +
                       QString::fromStdString(table.error) +
                       QStringLiteral(" Les points déjà affichés n'ont pas changé."),
                   ui::OKOnly, QStringLiteral("Avertissement"));
        return false;
    }
    measured_ = table.points;
    UpdateCompareCommands();
    DrawPhCurve();
    return true;
}

void TitrationWindow::onLoadMeasuredTriggered()
{
    const QString path = ui::CurrentDialogs().OpenFileName(
        QStringLiteral("Points mesurés"),
        QStringLiteral("Tableaux de mesures (*.csv *.txt *.tsv *.dat);;Tous les fichiers (*)"));
    if (path.isEmpty())
        return;
    const QString source = QStringLiteral("du fichier ") + QDir::toNativeSeparators(path);
    const auto refuse = [&](const QString &why) {
        ui::MsgBox(QStringLiteral("Les points mesurés ") + source + QStringLiteral(" n'ont pas été chargés : ") +
                       why + QStringLiteral(" Les points déjà affichés n'ont pas changé."),
                   ui::OKOnly, QStringLiteral("Avertissement"));
    };
    // Read whole, its size checked first: a table is small, anything else is not one.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        refuse(QStringLiteral("le fichier ne peut pas être lu."));
        return;
    }
    if (file.size() > static_cast<qint64>(kMaxMeasuredTableBytes)) {
        MeasuredTable refused;
        refused.error = MeasuredTableTooLargeText();
        ApplyMeasuredTable(refused, source);
        return;
    }
    const QByteArray bytes = file.read(static_cast<qint64>(kMaxMeasuredTableBytes) + 1);
    if (file.error() != QFileDevice::NoError || !file.atEnd()) {
        refuse(QStringLiteral("le fichier n'a pas pu être lu en entier."));
        return;
    }
    ApplyMeasuredTable(ReadMeasuredTable(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))),
                       source);
}

void TitrationWindow::onPasteMeasuredTriggered()
{
    const QString text = QGuiApplication::clipboard()->text();
    if (text.trimmed().isEmpty()) {
        ui::MsgBox(QStringLiteral("Le presse-papiers ne contient pas de texte : copiez d'abord les deux colonnes "
                                  "V (mL) et pH dans le tableur."),
                   ui::OKOnly, QStringLiteral("Avertissement"));
        return;
    }
    const QByteArray bytes = text.toUtf8();
    ApplyMeasuredTable(ReadMeasuredTable(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))),
                       QStringLiteral("du presse-papiers"));
}

void TitrationWindow::onClearMeasuredTriggered()
{
    measured_.clear();
    UpdateCompareCommands();
    DrawPhCurve();
}

void TitrationWindow::onKeepCurveTriggered()
{
    if (curve_.pointCount() == 0)
        return;
    // The same computation twice is one curve.
    for (const KeptCurve &k : kept_)
        if (CurveLegendText(k.inputs) == CurveLegendText(curveInputs_) && k.inputs.Vb == curveInputs_.Vb)
            return;
    if (static_cast<int>(kept_.size()) == kMaxKeptCurves)
        kept_.erase(kept_.begin()); // the oldest makes way
    kept_.push_back({curve_, curveInputs_});
    UpdateCompareCommands();
    DrawPhCurve();
}

void TitrationWindow::onClearKeptCurvesTriggered()
{
    kept_.clear();
    UpdateCompareCommands();
    DrawPhCurve();
}

void TitrationWindow::DrawKeptCurves()
{
    ui::Surface &plot = *controls.phPlotSurface;
    plot.DrawWidth = 2;
    for (std::size_t k = 0; k < kept_.size(); ++k) {
        const auto &points = kept_[k].curve.points;
        for (std::size_t i = 1; i < points.size(); ++i)
            plot.Line(L_ + kx_ * points[i - 1].V, H_ - ky_ * points[i - 1].pH, L_ + kx_ * points[i].V,
                      H_ - ky_ * points[i].pH, layout::kKeptCurveColours[k]);
    }
    plot.DrawWidth = 1;
}

int TitrationWindow::MeasuredOutside() const
{
    const double W = controls.phPlotSurface->ScaleWidth();
    return static_cast<int>(std::count_if(measured_.begin(), measured_.end(), [&](const MeasuredPoint &p) {
        const double x = L_ + kx_ * p.V, y = H_ - ky_ * p.pH;
        return !(x >= L_ && x <= W && y >= 0 && y <= H_);
    }));
}

void TitrationWindow::DrawMeasuredPoints()
{
    ui::Surface &plot = *controls.phPlotSurface;
    const double W = plot.ScaleWidth();
    plot.DrawWidth = 2; // seen over the thick curve
    for (const MeasuredPoint &p : measured_) {
        const double x = L_ + kx_ * p.V, y = H_ - ky_ * p.pH;
        if (!(x >= L_ && x <= W && y >= 0 && y <= H_))
            continue; // counted in the legend, not drawn off the plot
        plot.Line(x - kCrossHalf, y - kCrossHalf, x + kCrossHalf, y + kCrossHalf, layout::kMeasuredColour);
        plot.Line(x - kCrossHalf, y + kCrossHalf, x + kCrossHalf, y - kCrossHalf, layout::kMeasuredColour);
    }
    plot.DrawWidth = 1;
}

QStringList TitrationWindow::PhLegendTexts() const
{
    QStringList texts;
    for (const ui::Label *label : controls.phLegendLabel)
        if (!label->isHidden())
            texts << label->Caption();
    return texts;
}

void TitrationWindow::DrawPhLegend()
{
    // Needed only when there is something to compare the curve with.
    struct Row {
        QString text;
        ui::Color colour;
        bool cross;
        ui::Color textColour; // the light colours of kept curves would not read as text
    };
    std::vector<Row> rows;
    if (!kept_.empty() || !measured_.empty()) {
        if (curve_.pointCount() > 0)
            rows.push_back({QString::fromStdString(CurveLegendText(curveInputs_)), layout::kCurveRed, false,
                            layout::kCurveRed});
        for (std::size_t k = 0; k < kept_.size(); ++k)
            rows.push_back(
                {QString::fromStdString(CurveLegendText(kept_[k].inputs)), layout::kKeptCurveColours[k], false,
                 ui::colors::Black});
        if (!measured_.empty())
            rows.push_back({QString::fromStdString(MeasuredLegendText(static_cast<int>(measured_.size()),
                                                                       MeasuredOutside())),
                            layout::kMeasuredColour, true, layout::kMeasuredColour});
    }
    while (controls.phLegendLabel.size() < rows.size()) {
        auto *label = new ui::Label(controls.phPlotSurface, QStringLiteral("légendepHlabel"));
        label->setProperty("index", static_cast<int>(controls.phLegendLabel.size()));
        label->SetTransparent();
        label->SetAutoSize(true);
        label->SetFontSpec(layout::kMarkPoints);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setVisible(false);
        controls.phLegendLabel.push_back(label);
    }
    for (std::size_t i = rows.size(); i < controls.phLegendLabel.size(); ++i)
        controls.phLegendLabel[i]->setVisible(false);
    if (rows.empty())
        return;

    // A white box in the corner that hides the fewest points of the curves and measures drawn.
    double width = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        controls.phLegendLabel[i]->SetCaption(rows[i].text);
        width = std::max(width, static_cast<double>(controls.phLegendLabel[i]->Width()));
    }
    const double W = controls.phPlotSurface->ScaleWidth();
    const double boxWidth = std::min(kLegendSample + 10 + width + 4, W - L_ - 40);
    const double height = kLegendRow * static_cast<double>(rows.size()) + 6;
    struct Corner {
        double left, top;
    };
    const Corner corners[] = {{L_ + 34, 6},
                              {W - boxWidth - 6, 6},
                              {W - boxWidth - 6, H_ - height - 8},
                              {L_ + 34, H_ - height - 8}};
    const auto hidden = [&](const Corner &c) {
        const auto inside = [&](double V, double pH) {
            const double x = L_ + kx_ * V, y = H_ - ky_ * pH;
            return x >= c.left && x <= c.left + boxWidth && y >= c.top && y <= c.top + height;
        };
        int count = 0;
        for (const TitrationPoint &p : curve_.points)
            count += inside(p.V, p.pH) ? 4 : 0; // the current curve matters most
        for (const KeptCurve &k : kept_)
            for (const TitrationPoint &p : k.curve.points)
                count += inside(p.V, p.pH);
        for (const MeasuredPoint &p : measured_)
            count += inside(p.V, p.pH) ? 8 : 0; // points are few
        return count;
    };
    Corner best = corners[0];
    int fewest = hidden(best);
    for (const Corner &c : corners) {
        const int count = hidden(c);
        if (count < fewest) {
            fewest = count;
            best = c;
        }
    }
    const double left = best.left, top = best.top;
    const double right = left + boxWidth;
    ui::Surface &plot = *controls.phPlotSurface;
    plot.DrawWidth = 1;
    plot.FillRect(left, top, right, top + height, ui::colors::White);
    plot.Line(left, top, right, top, ui::colors::Black);
    plot.Line(right, top, right, top + height, ui::colors::Black);
    plot.Line(right, top + height, left, top + height, ui::colors::Black);
    plot.Line(left, top + height, left, top, ui::colors::Black);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double y = top + 3 + kLegendRow * (static_cast<double>(i) + 0.5);
        const double x1 = left + 5, x2 = left + 5 + kLegendSample;
        if (rows[i].cross) {
            const double x = (x1 + x2) / 2;
            plot.Line(x - kCrossHalf, y - kCrossHalf, x + kCrossHalf, y + kCrossHalf, rows[i].colour);
            plot.Line(x - kCrossHalf, y + kCrossHalf, x + kCrossHalf, y - kCrossHalf, rows[i].colour);
        } else {
            plot.DrawWidth = 2;
            plot.Line(x1, y, x2, y, rows[i].colour);
            plot.DrawWidth = 1;
        }
        ui::Label *label = controls.phLegendLabel[i];
        label->SetForeColor(rows[i].textColour);
        label->Move(x2 + 6, y - label->Height() / 2.0);
        label->setVisible(true);
    }
}

} // namespace titration
