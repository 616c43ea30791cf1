#include "ui/application.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {

void PrepareApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Orvelane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Orvelane"));
    QApplication::setApplicationVersion(QStringLiteral("2004.05"));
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
}

bool GraphicalSessionAvailable()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace ui
