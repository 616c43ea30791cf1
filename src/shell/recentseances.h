// The séances opened or saved last, for the home window's "Séances récentes". They are the one file
// the program writes on its own: "seances-recentes" in the user's configuration folder
// ($XDG_CONFIG_HOME/orvelane/, ~/.config/orvelane/ by default), one path a line.
#pragma once

#include <QString>
#include <QStringList>

namespace shell {

constexpr int kRecentSeanceCount = 5;

// The file that holds the list.
QString RecentSeancesFile();
// The paths, the newest first; at most kRecentSeanceCount.
QStringList RecentSeances();
// Puts `path` first in the list (once), and writes the list. A list that cannot be written is
// forgotten silently: it is a convenience, never a reason to stop a lesson.
void RememberSeance(const QString &path);

} // namespace shell
