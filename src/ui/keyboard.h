// Keyboard and wheel behaviour shared by every window of the program, installed once on the
// application:
// - Enter with a push button focused presses that button; with the focus in a window's own controls
//   (not its menu bar or an open menu, where Enter chooses the entry; not a dialog, which has its own
//   rule) in a window that has a visible, enabled default button, it presses that button.
// - The mouse wheel changes a combo box, scroll bar, slider or spin box only when that control has
//   the keyboard focus: scrolling over a window never changes a setting by accident.
// - Every menu bar entry and menu entry gets an access key (Alt+letter), distinct within its menu
//   bar or menu, when its window or menu is shown. Alt and the letter, held together or one after
//   the other, open the menu or run the command of that key; a command run from the menu bar
//   leaves the keyboard on the window's control.
// - The focused control gets a thick frame around it, black or white as its ground asks, so that a
//   class sees the focus on a projector: buttons, fields, lists, boxes, scroll bars, drawing
//   surfaces, pictures and marks taking the focus, whatever the style draws (a line one pixel
//   wide, or nothing). A control that draws a mark as clear of its own is left to it.
// - A disabled caption stays readable on its own background (a contrast of at least 4.5:1).
// - A text field takes at most maxTextLength characters.
#pragma once

#include <QColor>
#include <QString>

class QApplication;
class QMenu;
class QMenuBar;
class QPushButton;
class QWidget;

namespace ui {

void InstallInputBehaviour(QApplication &app);

// The default button of the window holding `widget`, if it is visible and enabled.
QPushButton *DefaultButtonOf(QWidget *widget);

// Gives an access key to each entry of the menu bar (and of its menus) that has none, and makes the
// keys distinct within the bar and within each menu.
void GiveAccessKeys(QMenuBar *bar);
void GiveAccessKeys(QMenu *menu);

// The mark drawn around the focused control: it follows the focus, so it is no part of a window's
// content or picture. It is focusMarkWidth pixels wide, focusMarkGap pixels away from the control:
// as wide as the border of a coloured button with the focus.
constexpr int focusMarkWidth = 4; // px
constexpr int focusMarkGap = 1;   // px: a picture of the control rounded out to whole device pixels
                                  // never takes in the mark
bool IsFocusMark(const QWidget *w);

// Says that `w` draws its own focus mark, at least as clear as the frame's, so that it gets none.
void SetMarksOwnFocus(QWidget *w, bool on = true);

// The grey a disabled caption is written in on `background`: as pale as a contrast of 4.5:1 allows.
QColor DisabledTextColourOn(const QColor &background);

// WCAG contrast ratio of two colours (1 to 21).
double ContrastRatio(const QColor &a, const QColor &b);

// A number never needs more characters than this; a field takes no more.
constexpr int maxTextLength = 64;

} // namespace ui
