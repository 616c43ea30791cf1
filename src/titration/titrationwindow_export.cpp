// "Exporter la courbe…": the curve shown, as a table a spreadsheet reads, saved all or nothing.
#include "titration/titrationwindow.h"

#include "titration/curveexport.h"
#include "ui/dialogs.h"
#include "ui/savefile.h"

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
    // The file is replaced only once the whole table is written: a failed save leaves any previous
    // file as it was, and says why.
    ui::SaveOrSayWhy(path, QByteArray::fromStdString(text), QStringLiteral("La courbe n'a pas pu être enregistrée"));
}

} // namespace titration
