// Keyboard and wheel behaviour shared by every window of the program, installed once on the
// application:
// - Enter with a push button focused presses that button; anywhere else in a window (not a dialog,
//   which has its own rule) that has a visible, enabled default button, it presses that button.
// - The mouse wheel changes a combo box, scroll bar, slider or spin box only when that control has
//   the keyboard focus: scrolling over a window never changes a setting by accident.
#pragma once

class QApplication;
class QPushButton;
class QWidget;

namespace ui {

void InstallInputBehaviour(QApplication &app);

// The default button of the window holding `widget`, if it is visible and enabled.
QPushButton *DefaultButtonOf(QWidget *widget);

} // namespace ui
