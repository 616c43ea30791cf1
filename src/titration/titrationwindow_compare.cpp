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
#include "ui/clip.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/label.h"
#include "ui/surface.h"
#include "ui/text.h"

namespace titration {

namespace {

constexpr double kCrossHalf = 3;     // px, half the size of a measured point's cross
constexpr double kLegendRow = 13;    // px between the legend's lines
constexpr double kLegendSample = 22; // px, length of a legend line's colour sample

const QString kAlreadyKept = QStringLiteral("Cette courbe est déjà gardée.");

// What a legend box laid over the pH plot would hide, weighed for every place at once: the drawing
// is counted in square cells of kCell px, and a table of their sums gives any box's share in four
// look-ups. A box weighs every cell it touches.
class HiddenCost {
public:
    static constexpr double kCell = 4; // px

    HiddenCost(double width, double height)
        : columns_(CellCount(width)), rows_(CellCount(height)),
          sums_(static_cast<std::size_t>((columns_ + 1) * (rows_ + 1)), 0.0)
    {
    }

    // A line, `weight` for each px of its length inside the plot.
    void AddLine(double x1, double y1, double x2, double y2, double weight)
    {
        if (!num::ClipSegment(x1, y1, x2, y2, 0, 0, columns_ * kCell, rows_ * kCell))
            return;
        const double length = std::hypot(x2 - x1, y2 - y1);
        const int steps = std::max(1, num::RoundToInteger(std::ceil(length)));
        for (int k = 0; k < steps; ++k) {
            const double f = (k + 0.5) / steps;
            Cell(x1 + f * (x2 - x1), y1 + f * (y2 - y1)) += weight * length / steps;
        }
    }
    void AddPoint(double x, double y, double weight) { Cell(x, y) += weight; }

    // From here on only Under: the cells become the sums of the cells above and left of them.
    void Sum()
    {
        for (int row = 1; row <= rows_; ++row)
            for (int column = 1; column <= columns_; ++column)
                At(column, row) += At(column - 1, row) + At(column, row - 1) - At(column - 1, row - 1);
    }
    double Under(double left, double top, double right, double bottom) const
    {
        const int c1 = Index(left, columns_), c2 = Index(right, columns_) + 1;
        const int r1 = Index(top, rows_), r2 = Index(bottom, rows_) + 1;
        return At(c2, r2) - At(c1, r2) - At(c2, r1) + At(c1, r1);
    }

private:
    static int CellCount(double px) { return std::max(1, num::RoundToInteger(std::ceil(px / kCell))); }
    static int Index(double px, int count)
    {
        return std::clamp(num::RoundToInteger(std::floor(px / kCell)), 0, count - 1);
    }
    // Sums are kept one row and one column off, so that the first ones are zero.
    double &At(int column, int row) { return sums_[static_cast<std::size_t>(row * (columns_ + 1) + column)]; }
    double At(int column, int row) const { return sums_[static_cast<std::size_t>(row * (columns_ + 1) + column)]; }
    double &Cell(double x, double y) { return At(Index(x, columns_) + 1, Index(y, rows_) + 1); }

    int columns_, rows_;
    std::vector<double> sums_;
};

// Why a file chosen for its measured points cannot be read, as the end of a sentence.
QString UnreadableFileReason(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("le fichier n'existe pas.");
    if (info.isDir())
        return QStringLiteral("c'est un dossier, pas un fichier.");
    if (!info.isFile())
        return QStringLiteral("ce n'est pas un fichier ordinaire (un tube ou un périphérique, par exemple).");
    if (!info.isReadable())
        return QStringLiteral("la lecture du fichier est refusée (droits d'accès).");
    return QStringLiteral("le fichier ne peut pas être lu.");
}

} // namespace

void TitrationWindow::buildCompareMenu()
{
    controls.compareMenu = ui::AddMenu(menuBar(), QStringLiteral("Comparer"), QStringLiteral("Comparer"));
    controls.compareMenu->setToolTipsVisible(true); // a disabled entry says why when the pointer rests on it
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

bool TitrationWindow::CurveIsKept() const
{
    return std::any_of(kept_.begin(), kept_.end(), [&](const KeptCurve &k) { return k.inputs == curveInputs_; });
}

void TitrationWindow::UpdateCompareCommands()
{
    controls.clearMeasuredAction->setEnabled(!measured_.empty());
    const bool kept = curve_.pointCount() > 0 && CurveIsKept();
    controls.keepCurveAction->setEnabled(curve_.pointCount() > 0 && !kept);
    controls.keepCurveAction->setStatusTip(kept ? kAlreadyKept : QString());
    controls.keepCurveAction->setToolTip(kept ? kAlreadyKept : QStringLiteral("Garder la courbe"));
    controls.clearKeptCurvesAction->setEnabled(!kept_.empty());
}

// Replaces the measured points by the table, or warns and changes nothing. `source` names where
// the table comes from: "du fichier …", "du presse-papiers".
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
    const QString source = QStringLiteral("du fichier ") + ui::ShownUserText(QDir::toNativeSeparators(path));
    const auto refuse = [&](const QString &why) {
        ui::MsgBox(QStringLiteral("Les points mesurés ") + source + QStringLiteral(" n'ont pas été chargés : ") +
                       why + QStringLiteral(" Les points déjà affichés n'ont pas changé."),
                   ui::OKOnly, QStringLiteral("Avertissement"));
    };
    // Read whole, its size checked first: a table is small, anything else is not one. Only a
    // regular file is opened: a pipe would wait for a writer.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        refuse(UnreadableFileReason(path));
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
    ApplyMeasuredTable(ReadMeasuredTable(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                         TableOrigin::Clipboard),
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
    // The same computation twice is one curve: the command is disabled and says so.
    if (curve_.pointCount() == 0 || CurveIsKept())
        return;
    // A kept curve may be the one that fits the class's points: none goes without the teacher's word.
    if (static_cast<int>(kept_.size()) == kMaxKeptCurves) {
        const QString oldest = QString::fromStdString(CurveLegendText(kept_.front().inputs));
        const int answer = ui::MsgBox(
            QStringLiteral("Quatre courbes sont déjà gardées, le plus que la fenêtre trace. Remplacer la plus "
                           "ancienne (« ") +
                oldest +
                QStringLiteral(" ») par la courbe affichée ? Pour les retirer toutes, choisissez « Effacer les "
                               "courbes gardées » dans le menu « Comparer »."),
            ui::OKCancel, QStringLiteral("Garder la courbe"));
        if (answer != ui::ResultOK)
            return;
        kept_.erase(kept_.begin());
    }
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

// Where the legend hides the least: first the measured points, each worth more than anything else
// (they are few and are what the class compares), then the texts of the marks, then the length of
// the curves, the current one counting double. Lengths, not points: the curves are sampled on a
// grid of pH, so a flat stretch holds few points for its length. The box sits in a corner unless
// every corner hides a measured point or a text; it then goes wherever it hides the fewest.
TitrationWindow::LegendBox TitrationWindow::LegendPlace(double width, double height) const
{
    constexpr double kMeasuredPointCost = 1e6;
    constexpr double kMarkTextCost = 1e5;
    constexpr double kOffCornerCost = 1e4; // more than the length of every curve
    const double W = controls.phPlotSurface->ScaleWidth();
    HiddenCost drawing(W, H_);
    const auto addCurve = [&](const TitrationCurve &curve, double weight) {
        const auto &p = curve.points;
        for (std::size_t i = 1; i < p.size(); ++i)
            drawing.AddLine(L_ + kx_ * p[i - 1].V, H_ - ky_ * p[i - 1].pH, L_ + kx_ * p[i].V, H_ - ky_ * p[i].pH,
                            weight);
    };
    addCurve(curve_, 2);
    for (const KeptCurve &k : kept_)
        addCurve(k.curve, 1);
    for (const MeasuredPoint &p : measured_) {
        const double x = L_ + kx_ * p.V, y = H_ - ky_ * p.pH;
        if (x >= L_ && x <= W && y >= 0 && y <= H_) // the points drawn
            drawing.AddPoint(x, y, kMeasuredPointCost);
    }
    drawing.Sum();
    const auto cost = [&](const LegendBox &box) {
        const double right = box.left + box.width, bottom = box.top + box.height;
        double hidden = drawing.Under(box.left - kCrossHalf, box.top - kCrossHalf, right + kCrossHalf,
                                      bottom + kCrossHalf);
        for (std::size_t i = 0; i < markLabelsUsed_ && i < controls.markLabel.size(); ++i) {
            const ui::Label *label = controls.markLabel[i];
            if (label->Left() < right && label->Left() + label->Width() > box.left && label->Top() < bottom &&
                label->Top() + label->Height() > box.top)
                hidden += kMarkTextCost;
        }
        return hidden;
    };

    const double left = L_ + 34, right = W - width - 6, top = 6, bottom = H_ - height - 8;
    LegendBox best{left, top, width, height};
    double least = cost(best);
    const auto consider = [&](const LegendBox &box, double extra) {
        if (const double c = cost(box) + extra; c < least) {
            least = c;
            best = box;
        }
    };
    for (const auto &[x, y] : {std::pair{right, top}, std::pair{right, bottom}, std::pair{left, bottom}})
        consider({x, y, width, height}, 0);
    if (least >= kMarkTextCost)
        for (double y = 2; y <= H_ - height - 2; y += HiddenCost::kCell)
            for (double x = L_ + 2; x <= W - width - 2; x += HiddenCost::kCell)
                consider({x, y, width, height}, kOffCornerCost);
    return best;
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

    // A white box in the corner that hides the least of what is drawn.
    double width = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        controls.phLegendLabel[i]->SetCaption(rows[i].text);
        width = std::max(width, static_cast<double>(controls.phLegendLabel[i]->Width()));
    }
    const double W = controls.phPlotSurface->ScaleWidth();
    const double boxWidth = std::min(kLegendSample + 10 + width + 4, W - L_ - 40);
    const double height = kLegendRow * static_cast<double>(rows.size()) + 6;
    const LegendBox best = LegendPlace(boxWidth, height);
    const double left = best.left, top = best.top;
    const double right = left + best.width;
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
