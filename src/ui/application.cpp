#include "ui/application.h"

#include <QApplication>
#include <clocale>
#include <QFont>
#include <QLibraryInfo>
#include <QScreen>
#include <QWidget>
#include <QLocale>
#include <QTranslator>
#include <QDir>
#include <QPalette>
#include <QSettings>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <unistd.h>

#include "orvelaneversion.h"
#include "ui/keyboard.h"

namespace ui {

void ReadableDisabledTextStyle::polish(QPalette &palette)
{
    QProxyStyle::polish(palette);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(80, 80, 80));
}

void PrepareFrenchLocale()
{
    qputenv("LC_ALL", "fr_FR.UTF-8");
    qputenv("LANG", "fr_FR.UTF-8");
    qputenv("LANGUAGE", "fr");
}

void PrepareApplication(QApplication &app)
{
    // The C library keeps reading and writing numbers the C way, whatever the French settings.
    std::setlocale(LC_NUMERIC, "C");
    // No display name: Qt would append it to every window title ("Aide — Orvelane"), and the
    // titles are the windows' captions exactly.
    QApplication::setApplicationName(QStringLiteral("Orvelane"));
    QApplication::setApplicationVersion(QStringLiteral(ORVELANE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("fr.orvelane.Orvelane"));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));

    // Qt's own buttons and dialogs ("Annuler", "Ouvrir"...) in French, whatever the system's
    // language: the program is French in every word.
    auto *translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_fr"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    // The windows were laid out for a plain sans-serif face at 8 points.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);

    // A disabled caption stays readable on a projector: dark grey rather than the style's light
    // grey (a contrast of at least 4.5:1 on the window backgrounds). Given by the style rather
    // than set as the program's palette: Qt gives every widget its own copy of a palette set so,
    // and the style's cache of drawn buttons and frames, keyed by the palette, then took a new
    // entry at every message box (some 30 kB each, up to 10 MB).
    if (!dynamic_cast<ReadableDisabledTextStyle *>(QApplication::style()))
        QApplication::setStyle(new ReadableDisabledTextStyle);

    // The program keeps no configuration: Qt's own settings (the file dialog's history) go to a
    // private folder that disappears with the program; the last folder is remembered in memory.
    // The folder's name carries the process number, so that a later start can tell the folder of a
    // program stopped by a signal (which had no chance to remove it) and remove it then.
    RemoveStaleSettingsFolders(QDir::tempPath());
    static QTemporaryDir settings(QDir::tempPath() + QStringLiteral("/orvelane-%1-XXXXXX").arg(QCoreApplication::applicationPid()));
    if (settings.isValid()) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    }

    InstallInputBehaviour(app);
}

void RemoveStaleSettingsFolders(const QString &folder)
{
    static const QRegularExpression ours(QStringLiteral("^orvelane-([0-9]+)-[A-Za-z0-9]{6}$"));
    const QDir dir(folder);
    for (const QFileInfo &entry : dir.entryInfoList({QStringLiteral("orvelane-*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch match = ours.match(entry.fileName());
        if (!match.hasMatch() || entry.isSymLink() || entry.ownerId() != ::getuid())
            continue;
        const pid_t pid = static_cast<pid_t>(match.captured(1).toLongLong());
        if (pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH)
            QDir(entry.absoluteFilePath()).removeRecursively();
    }
}

void ShowMaximized(QWidget *window)
{
    if (!window->isVisible()) {
        // A window whose native window was released while hidden still believes it is maximised;
        // Qt would then skip the request and the new native window would come up unmaximised. The
        // state is cleared first so that the window manager is asked again, every time.
        window->setWindowState(window->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized |
                                                         Qt::WindowFullScreen));
        // The whole available area first, so that the window fills the screen even where no window
        // manager honours the request. Only the size: a position set by the program would hold
        // the client area at the corner and push the title bar above the screen.
        const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        if (screen)
            window->resize(screen->availableGeometry().size());
    }
    window->showMaximized();
}

} // namespace ui
