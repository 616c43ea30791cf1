// What the program sets up once, before its first widget: French for Qt's own texts, the desktop
// identity, the fonts of the windows.
#pragma once

#include <QProxyStyle>

class QApplication;
class QString;
class QWidget;

namespace ui {

// The platform's style, with disabled captions in a dark grey that stays readable on a projector.
class ReadableDisabledTextStyle : public QProxyStyle {
public:
    using QProxyStyle::polish;
    void polish(QPalette &palette) override;
};

// The program is French whatever the machine's settings: its system locale (which Qt's file
// dialog uses for dates and sizes) is French. Call before the QApplication is created.
void PrepareFrenchLocale();

// Loads Qt's French translation (so every text Qt itself shows is French), names the program for
// the desktop and sets the default font. Call it after creating the QApplication, before any widget.
void PrepareApplication(QApplication &app);

// Removes, from `folder` (the temporary folder), the private settings folders that earlier runs of
// the program left behind when they were stopped by a signal: those whose process is gone.
void RemoveStaleSettingsFolders(const QString &folder);

// Shows a window maximised. The window also gets the screen's whole available area first, so that
// it fills the screen even where no window manager honours the request.
void ShowMaximized(QWidget *window);

} // namespace ui
