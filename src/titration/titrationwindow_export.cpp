// "Exporter la courbe…": the curve shown, as a table a spreadsheet reads, saved all or nothing.
#include "titration/titrationwindow.h"

#include <QDir>
#include <QSaveFile>

#include "titration/curveexport.h"
#include "ui/dialogs.h"

namespace titration {

void TitrationWindow::onExportTriggered()
{
    if (curve_.pointCount() == 0)
        return;
    const QString path = ui::CurrentDialogs().SaveFileName(QStringLiteral("Exporter la courbe"),
                                                           QStringLiteral("Fichiers CSV (*.csv)"),
                                                           QStringLiteral("dosage.csv"));
    if (path.isEmpty())
        return;

    const std::string text = CurveToCsv(curve_, Catalogue()[curveSolute_]);
    const auto size = static_cast<qint64>(text.size());
    // The file is replaced only once the whole table is written: a failed save leaves any previous
    // file as it was.
    QSaveFile file(path);
    const bool saved =
        file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(text.data(), size) == size && file.commit();
    if (!saved)
        ui::MsgBox(QStringLiteral("La courbe n'a pas pu être enregistrée dans le fichier ") +
                       QDir::toNativeSeparators(path) +
                       QStringLiteral(". Un fichier qui portait déjà ce nom n'a pas été modifié."),
                   ui::OKOnly, QStringLiteral("Avertissement"));
}

} // namespace titration
