// The program's command line: a séance file to open, a window to open directly, or one of the
// options that print and end (--help, --version, --liste). Read before anything needs a display.
#pragma once

#include <QString>
#include <QStringList>

namespace app {

struct CommandLine {
    enum class Action {
        Run,     // start the program; open `seanceFile` or `simulation` if given
        Print,   // print `output` on the standard output and end with status 0
        Refuse,  // print `output` on the standard error and end with status 2
    };
    Action action = Action::Run;
    QString seanceFile;
    QString simulation; // a window's key
    QString output;
};

// `arguments` without the program's name.
CommandLine ReadCommandLine(const QStringList &arguments);

// The text of --help and of --liste.
QString HelpText();
QString ListText();

} // namespace app
