// Orvelane: creates the home window and shows it maximised; a séance file or a window's key on the
// command line opens that window over it.
#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <cstdio>

#include "app/commandline.h"
#include "app/windowcatalog.h"
#include "ui/application.h"
#include "ui/display.h"
#include "ui/leaksuppressions.h"

int main(int argc, char **argv)
{
    // The options that only print need no display, nor Qt's: they are read first.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const app::CommandLine line = app::ReadCommandLine(arguments);
    if (line.action != app::CommandLine::Action::Run) {
        const QByteArray text = line.output.toUtf8();
        const bool refused = line.action == app::CommandLine::Action::Refuse;
        std::fputs(text.constData(), refused ? stderr : stdout);
        return refused ? 2 : 0;
    }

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
    // The arguments were read above: Qt gets none of them, so that no file name is taken for one of
    // its own options.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    ui::PrepareApplication(app);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/orvelane.png")));
    shell::HomeWindow home(app::Windows());
    ui::ShowMaximized(&home);
    // Once the home window is up, the window asked for opens over it.
    QTimer::singleShot(0, &home, [&home, &line] {
        if (!line.simulation.isEmpty())
            home.OpenWindowOfKey(line.simulation);
        else if (!line.seanceFile.isEmpty())
            home.OpenSeanceFile(line.seanceFile);
    });
    return QApplication::exec();
}
