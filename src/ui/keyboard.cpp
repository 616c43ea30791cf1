#include "ui/keyboard.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace ui {
namespace {

bool IsEnter(const QKeyEvent *key)
{
    const auto mods = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && mods == Qt::NoModifier;
}

// The control a wheel event over `widget` would change, if any (a combo box's parts included).
QWidget *WheelTaker(QWidget *widget)
{
    for (QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSlider *>(w) || qobject_cast<QAbstractSpinBox *>(w))
            return w;
    return nullptr;
}

class InputBehaviour : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Wheel) {
            QWidget *taker = WheelTaker(qobject_cast<QWidget *>(watched));
            return taker && !taker->hasFocus(); // swallowed: only a focused control takes the wheel
        }
        if (event->type() == QEvent::KeyPress)
            return enter(qobject_cast<QWidget *>(watched), static_cast<QKeyEvent *>(event));
        return false;
    }

private:
    static bool enter(QWidget *widget, QKeyEvent *key)
    {
        if (!widget || !IsEnter(key) || widget != QApplication::focusWidget())
            return false;
        if (qobject_cast<QDialog *>(widget->window()))
            return false; // dialogs press their own default button
        if (auto *button = qobject_cast<QPushButton *>(widget)) {
            if (button->isEnabled())
                button->click();
            return true;
        }
        if (qobject_cast<QTextEdit *>(widget) || qobject_cast<QPlainTextEdit *>(widget))
            return false; // Enter is a new line there
        if (auto *combo = qobject_cast<QComboBox *>(widget); combo && combo->view() && combo->view()->isVisible())
            return false; // Enter chooses in the open list
        if (QPushButton *button = DefaultButtonOf(widget)) {
            button->click();
            return true;
        }
        return false;
    }
};

} // namespace

QPushButton *DefaultButtonOf(QWidget *widget)
{
    if (!widget)
        return nullptr;
    const auto buttons = widget->window()->findChildren<QPushButton *>();
    for (QPushButton *b : buttons)
        if (b->isDefault() && b->isVisible() && b->isEnabled() && b->window() == widget->window())
            return b;
    return nullptr;
}

void InstallInputBehaviour(QApplication &app) { app.installEventFilter(new InputBehaviour(&app)); }

} // namespace ui
