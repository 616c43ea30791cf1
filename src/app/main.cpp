// Orvelane: creates the home window and shows it maximised.
#include <QApplication>
#include <QIcon>
#include <cstdio>

#include "app/windowcatalog.h"
#include "ui/application.h"

int main(int argc, char **argv)
{
    if (!ui::GraphicalSessionAvailable()) {
        std::fputs("Orvelane a besoin d'une session graphique : aucun écran n'est disponible ici.\n", stderr);
        return 1;
    }
    QApplication app(argc, argv);
    ui::PrepareApplication(app);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/orvelane.png")));
    shell::Acceuil home(app::Windows());
    ui::ShowMaximized(&home);
    return QApplication::exec();
}
