/*
 * Keeps the recent séances as a UTF-8 text file with one absolute path per line. RecentSeances
 * reads the file and filters it, and RememberSeance rereads it, moves the path to the front, trims
 * the list and writes it out in full.
 */
#include "shell/recentseances.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "ui/savefile.h"

namespace shell {

QString RecentSeancesFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/orvelane/seances-recentes");
}

QStringList RecentSeances()
{
    QFile file(RecentSeancesFile());
    // A missing or unreadable file gives an empty list.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList paths;
    // A few short lines: anything longer than a handful of paths is not this list.
    const QString text = QString::fromUtf8(file.read(64 * 1024));
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // At most kRecentSeanceCount paths are kept; relative paths and repeated ones are skipped
        // without using up a slot.
        if (paths.size() == kRecentSeanceCount)
            break;
        if (QDir::isAbsolutePath(line) && !paths.contains(line))
            paths << line;
    }
    return paths;
}

void RememberSeance(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // A path containing a newline would read back as two lines, so it is not stored.
    if (absolute.contains(QLatin1Char('\n')))
        return;
    QStringList paths = RecentSeances();
    // Removing the path before prepending it keeps each path in the list only once.
    paths.removeAll(absolute);
    paths.prepend(absolute);
    while (paths.size() > kRecentSeanceCount)
        paths.removeLast();
    const QString file = RecentSeancesFile();
    QDir().mkpath(QFileInfo(file).absolutePath());
    ui::SaveAllOrNothing(file, (paths.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

} // namespace shell
