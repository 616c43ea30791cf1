// What the program sets up once, before its first widget: French for Qt's own texts, the desktop
// identity, the fonts of the windows.
#pragma once

class QApplication;

namespace ui {

// Loads Qt's French translation (so every text Qt itself shows is French), names the program for
// the desktop and sets the default font. Call it after creating the QApplication, before any widget.
void PrepareApplication(QApplication &app);

// True when Qt can open windows here: a display is set or a platform was chosen explicitly.
bool GraphicalSessionAvailable();

} // namespace ui
