// Diagram files: "Ouvrir" checks the whole file before anything of it reaches the bench, then sets
// the boxes in file order, each with its handler, and the values; "Enregistrer" writes the 55
// records all or nothing.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "optics/benchwindow.h"
#include "ui/dialogs.h"
#include "ui/savefile.h"

namespace optics {

namespace {
const QString kFilter = QStringLiteral("*.opt");
const QString kWarning = QStringLiteral("Avertissement");
} // namespace

std::array<ui::CheckBox *, kBoxRecordCount + 1> BenchWindow::BoxesInFileOrder() const
{
    return {nullptr,
            controls.rimRaysFromABox,
            controls.centreRayBox,
            controls.focusRayBox,
            controls.parallelRayBox,
            controls.rimRaysFromBBox,
            controls.selectAllRaysBox,
            controls.showGraduationsBox,
            controls.showObjectLettersBox,
            controls.objectABBox,
            controls.showCentresBox,
            controls.showObjectFociBox,
            controls.showImageFociBox,
            controls.virtualImagesBox,
            controls.showImageArrowsBox,
            controls.selectAllPointsBox,
            controls.objectAtInfinityBox,
            controls.virtualObjectBox,
            controls.drawAxisBox,
            controls.placeScreenBox,
            controls.elementBox[1],
            controls.elementBox[2],
            controls.elementBox[3],
            controls.showImageOfBBox[1],
            controls.showImageOfBBox[2],
            controls.showImageOfBBox[3],
            controls.showImageOfABox[1],
            controls.showImageOfABox[2],
            controls.showImageOfABox[3]};
}

DiagramBoxes BenchWindow::Boxes() const
{
    DiagramBoxes boxes{};
    const auto order = BoxesInFileOrder();
    for (int k = kFirstBoxRecord; k <= kLastBoxRecord; ++k)
        boxes[k] = order[k]->Value();
    return boxes;
}

void BenchWindow::ApplyDiagram(const Diagram &diagram)
{
    // Each box that changes runs its handler as a click would, in file order, with the bench as it
    // stands at that moment; the values read afterwards override what the handlers set.
    const auto order = BoxesInFileOrder();
    for (int k = kFirstBoxRecord; k <= kLastBoxRecord; ++k)
        if (order[k]->Value() != diagram.integer[k])
            order[k]->SetValue(diagram.integer[k]);
    ApplyDiagramValues(diagram, controls.objectAtInfinityBox->Value() == 1, bench_);
}

void BenchWindow::onOpenTriggered()
{
    const QString path = ui::CurrentDialogs().OpenFileName(QString(), kFilter);
    if (path.isEmpty()) {
        RefreshBench();
        return;
    }
    std::vector<unsigned char> bytes;
    DiagramCheck check = ReadDiagramBytes(QFile::encodeName(path).toStdString(), bytes);
    Diagram diagram;
    if (check.Accepted())
        check = DecodeDiagram(bytes.data(), bytes.size(), diagram);
    if (!check.Accepted()) {
        ui::MsgBox(QStringLiteral("Le fichier ") + QDir::toNativeSeparators(path) +
                       QStringLiteral(" n'a pas été ouvert : ") + QString::fromStdString(RefusalReason(check)) +
                       QStringLiteral(". Le schéma affiché n'a pas été modifié."),
                   ui::OKOnly, kWarning);
        return;
    }
    ApplyDiagram(diagram);
    fileName_ = path;
    updateTitle();
    RefreshBench();
}

void BenchWindow::onSaveTriggered()
{
    // What cannot be written as the reader will take it back is refused before a name is asked.
    Diagram diagram;
    const DiagramCheck check = DiagramOfBench(bench_, Boxes(), diagram);
    if (!check.Accepted()) {
        ui::MsgBox(QStringLiteral("Le schéma n'a pas été enregistré : ") +
                       QString::fromStdString(SaveRefusalReason(check)) + QStringLiteral("."),
                   ui::OKOnly, kWarning);
        return;
    }
    const QString path = ui::CurrentDialogs().SaveFileName(
        QString(), kFilter, fileName_.isEmpty() ? QString() : QFileInfo(fileName_).fileName());
    if (path.isEmpty())
        return;
    const std::vector<unsigned char> bytes = EncodeDiagram(diagram);
    if (!ui::SaveOrSayWhy(path,
                          QByteArray(reinterpret_cast<const char *>(bytes.data()),
                                     static_cast<qsizetype>(bytes.size())),
                          QStringLiteral("Le schéma n'a pas pu être enregistré")))
        return;
    fileName_ = path;
    committed_.file = path;
    updateTitle();
}

void BenchWindow::updateTitle()
{
    const QString title = QStringLiteral("Simulation d'un banc d'optique");
    setWindowTitle(fileName_.isEmpty() ? title : title + QStringLiteral(" - ") + QFileInfo(fileName_).fileName());
}

} // namespace optics
