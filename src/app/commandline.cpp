/*
 * Turns the argument list, read left to right, into a CommandLine: --help, -h, --version or
 * --liste return their text at once, unless an earlier argument was already refused. --simulation
 * KEY, --simulation=KEY or a plain argument set at most one window key or one séance file. Any
 * other dash option is refused with a French message. Printed and Refused build the two results
 * that end the program; the --liste text comes from shell::FrameRows.
 */
#include "app/commandline.h"

#include "orvelaneversion.h"
#include "shell/frametable.h"

namespace app {
namespace {

CommandLine Refused(const QString &why)
{
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.output = QStringLiteral("orvelane : ") + why +
                  QStringLiteral("\nEssayez « orvelane --help » pour plus d'informations.\n");
    return line;
}

CommandLine Printed(const QString &text)
{
    CommandLine line;
    line.action = CommandLine::Action::Print;
    line.output = text;
    return line;
}

} // namespace

QString HelpText()
{
    return QStringLiteral(
        "Utilisation : orvelane [FICHIER.orvelane]\n"
        "         ou : orvelane --simulation CLÉ\n"
        "Simulations de physique et de chimie pour le lycée.\n"
        "\n"
        "Sans argument, Orvelane s'ouvre sur sa fenêtre d'accueil.\n"
        "  FICHIER.orvelane     ouvre la fenêtre d'une séance enregistrée, avec ses réglages\n"
        "  --simulation CLÉ     ouvre directement la fenêtre d'une simulation\n"
        "  --liste              affiche la clé et le titre de chaque simulation, puis quitte\n"
        "  --help               affiche cette aide, puis quitte\n"
        "  --version            affiche la version, puis quitte\n"
        "\n"
        "Une séance s'enregistre dans chaque fenêtre par le menu « Séance », « Enregistrer la séance… ».\n"
        "La variable d'environnement ORVELANE_SCALE impose le facteur d'agrandissement des fenêtres.\n");
}

QString ListText()
{
    QString text;
    // Keys are padded to 22 characters so that the titles line up in one column; a longer key is
    // not cut and pushes its title right.
    for (const shell::FrameRow &row : shell::FrameRows())
        text += QString::fromUtf8(row.key).leftJustified(22) + QString::fromUtf8(row.caption).trimmed() +
                QLatin1Char('\n');
    return text;
}

CommandLine ReadCommandLine(const QStringList &arguments)
{
    CommandLine line;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return Printed(HelpText());
        if (argument == QLatin1String("--version"))
            return Printed(QStringLiteral("Orvelane " ORVELANE_VERSION "\n"));
        if (argument == QLatin1String("--liste"))
            return Printed(ListText());
        QString key;
        if (argument == QLatin1String("--simulation")) {
            if (i + 1 == arguments.size())
                return Refused(QStringLiteral("l'option « --simulation » attend la clé d'une simulation."));
            // The next argument is taken as the key whatever it is, even if it starts with '-'.
            key = arguments[++i];
        } else if (argument.startsWith(QLatin1String("--simulation="))) {
            // 13 is the length of "--simulation=", so the key is everything after the equals sign.
            key = argument.mid(13);
        } else if (argument.startsWith(QLatin1Char('-')) && argument != QLatin1String("-")) {
            // The echoed option is cut to 60 characters so that a long argument cannot flood the
            // message.
            return Refused(QStringLiteral("option inconnue « ") + argument.left(60) + QStringLiteral(" »."));
        } else {
            // A second file, or a file after a key, is refused; the check below refuses a key
            // after either.
            if (!line.seanceFile.isEmpty() || !line.simulation.isEmpty())
                return Refused(QStringLiteral("une seule séance ou une seule simulation à la fois."));
            line.seanceFile = argument;
            continue;
        }
        if (!line.seanceFile.isEmpty() || !line.simulation.isEmpty())
            return Refused(QStringLiteral("une seule séance ou une seule simulation à la fois."));
        // Keys are checked here, so a Run result only carries a key that FrameRowOfKey accepts.
        if (!shell::FrameRowOfKey(key))
            return Refused(QStringLiteral("aucune simulation n'a la clé « ") + key.left(60) +
                           QStringLiteral(" » (« orvelane --liste » les donne toutes)."));
        line.simulation = key;
    }
    return line;
}

} // namespace app
