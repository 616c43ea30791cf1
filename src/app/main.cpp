// Orvelane: creates the home window and shows it maximised.
#include <QApplication>
#include <QIcon>
#include <cstdio>

#include "app/windowcatalog.h"
#include "ui/application.h"
#include "ui/display.h"
#include "ui/leaksuppressions.h"

int main(int argc, char **argv)
{
    // Without a display that answers, Qt would abort with an English message: say it in one French
    // sentence instead. The display's size sets the scale on a projector, before Qt starts.
    const ui::DisplayProbe display = ui::ProbeDisplay();
    if (!display.usable) {
        std::fputs("Orvelane a besoin d'une session graphique : aucun écran n'est disponible ici.\n", stderr);
        return 1;
    }
    if (display.fallBackToX)
        qputenv("QT_QPA_PLATFORM", "xcb");
    ui::PrepareScaling(display);
    ui::PrepareFrenchLocale();
    QApplication app(argc, argv);
    ui::PrepareApplication(app);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/orvelane.png")));
    shell::HomeWindow home(app::Windows());
    ui::ShowMaximized(&home);
    return QApplication::exec();
}
