#include "ui/controls.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <algorithm>
#include <cstdlib>

#include "ui/keyboard.h"

namespace ui {

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget *parent, const QString &name)
    : QScrollBar(orientation, parent)
{
    setObjectName(name);
    // Reachable with Tab and moved with the arrow keys and Page Up/Down; the wheel only once focused.
    setFocusPolicy(Qt::StrongFocus);
    setSingleStep(1);
    setPageStep(1);
    // Qt's scroll bars invert their keys; on a horizontal bar that sends Left to the right end.
    if (orientation == Qt::Horizontal)
        setInvertedControls(false);
    QScrollBar::setRange(0, max_ - min_);
    // The underlying bar always runs from 0 to |Max - Min|; positions map to values from Min.
    connect(this, &QScrollBar::valueChanged, this, [this](int position) {
        const int v = fromPosition(position);
        if (v == value_)
            return;
        value_ = v;
        emit Change();
    });
}

int ScrollBar::toPosition(int value) const { return std::abs(value - min_); }
int ScrollBar::fromPosition(int position) const { return max_ >= min_ ? min_ + position : min_ - position; }

void ScrollBar::SetRange(int min, int max)
{
    min_ = min;
    max_ = max;
    const QSignalBlocker block(this);
    QScrollBar::setRange(0, std::abs(max - min));
    const int held = std::clamp(value_, std::min(min, max), std::max(min, max));
    setValue(toPosition(held));
    if (held != value_) {
        value_ = held;
        emit Change();
    }
}

void ScrollBar::SetValue(int value)
{
    value = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    if (value == value_)
        return;
    setValue(toPosition(value)); // emits valueChanged, which runs Change once
}

CheckBox::CheckBox(QWidget *parent, const QString &name, const QString &caption) : QCheckBox(caption, parent)
{
    setObjectName(name);
    connect(this, &QCheckBox::toggled, this, [this] { emit Click(); });
}

CommandButton::CommandButton(QWidget *parent, const QString &name, const QString &caption)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { emit Click(); });
}

void CommandButton::SetDefault(bool on)
{
    default_ = on;
    setAutoDefault(on);
    setDefault(on);
}

void CommandButton::focusOutEvent(QFocusEvent *event)
{
    QPushButton::focusOutEvent(event);
    // Outside a dialog Qt drops an auto-default button's default status when it loses the focus;
    // the window's default button stays its default.
    if (default_ && !isDefault() && !qobject_cast<QDialog *>(window()))
        setDefault(true);
}

void CommandButton::SetBackColor(Color c)
{
    const QColor q = ToQColor(c);
    // A style sheet drops the style's focus mark: the focused button gets a thick border in black or
    // white, whichever stands out on its face, so that the keyboard's place is always visible.
    const QString mark = q.lightnessF() > 0.35 ? QStringLiteral("#000000") : QStringLiteral("#ffffff");
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 2px outset %2; padding: 2px; }"
                                 "QPushButton:focus { border: %4px solid %3; padding: 0px; }"
                                 "QPushButton:pressed { border-style: inset; }"
                                 "QPushButton:disabled { color: #505050; }")
                      .arg(q.name(), q.darker(130).name(), mark)
                      .arg(focusMarkWidth));
    SetMarksOwnFocus(this);
}

void CommandButton::SetFontSpec(double points, bool bold)
{
    QFont f = font();
    f.setPointSizeF(points);
    f.setBold(bold);
    setFont(f);
}

TextBox::TextBox(QWidget *parent, const QString &name, const QString &text) : QLineEdit(text, parent)
{
    setObjectName(name);
    // Tens of thousands of characters pasted or typed would stall the window for seconds.
    setMaxLength(maxTextLength);
    setCursorPosition(0);
}

void TextBox::SetText(const QString &t)
{
    // A line edit leaves its cursor, and so its view, at the end of a new text: a long number
    // would show only its last digits.
    setText(t);
    setCursorPosition(0);
}

void TextBox::SetCentered() { setAlignment(Qt::AlignHCenter); }

void TextBox::SetDisplayOnly(bool on)
{
    displayOnly_ = on;
    setEnabled(true);
    setMaxLength(on ? 32767 : maxTextLength); // what the program writes there is not typed
    setReadOnly(on);
    setFocusPolicy(on ? Qt::NoFocus : Qt::StrongFocus);
    // Read-only fields keep the base and text colours of an editable one.
    QPalette p = palette();
    p.setColor(QPalette::Base, on ? QColor(240, 240, 240) : QApplication::palette().color(QPalette::Base));
    p.setColor(QPalette::Text, QApplication::palette().color(QPalette::Active, QPalette::Text));
    setPalette(p);
}

ComboBox::ComboBox(QWidget *parent, const QString &name) : QComboBox(parent)
{
    setObjectName(name);
    setEditable(false);
    setMaxVisibleItems(20);
}

void ComboBox::childEvent(QChildEvent *event)
{
    // The text of an editable list is a line edit that QComboBox makes; it joins the list while it
    // is still being built, before it can be told from the other parts, so every part is watched
    // and only the presses on the text are taken.
    if (event->type() == QEvent::ChildAdded && event->child()->isWidgetType())
        event->child()->installEventFilter(this);
    QComboBox::childEvent(event);
}

bool ComboBox::eventFilter(QObject *watched, QEvent *event)
{
    // The list opens when the button comes up: opened on the press, it would take that release
    // as the choice of the entry under the pointer and close at once.
    const QEvent::Type type = event->type();
    if (watched == lineEdit() && lineEdit()->isReadOnly() && isEnabled() &&
        (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
         type == QEvent::MouseButtonRelease) &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (type == QEvent::MouseButtonRelease && lineEdit()->rect().contains(
                                                      static_cast<QMouseEvent *>(event)->position().toPoint()) &&
            !view()->isVisible())
            showPopup();
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

Frame::Frame(QWidget *parent, const QString &name, const QString &caption) : QGroupBox(caption, parent)
{
    setObjectName(name);
}

Slider::Slider(Qt::Orientation orientation, QWidget *parent, const QString &name) : QSlider(orientation, parent)
{
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
}

void Slider::keyReleaseEvent(QKeyEvent *event)
{
    QSlider::keyReleaseEvent(event);
    // A value moved with the keyboard is reported as a mouse release would report it.
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (!event->isAutoRepeat())
            emit MouseUp();
        break;
    default:
        break;
    }
}

void Slider::mouseReleaseEvent(QMouseEvent *event)
{
    QSlider::mouseReleaseEvent(event);
    emit MouseUp();
}

QAction *AddMenuCommand(QMenuBar *bar, const QString &caption, const QString &name)
{
    QAction *action = bar->addAction(caption);
    action->setObjectName(name);
    return action;
}

QMenu *AddMenu(QMenuBar *bar, const QString &caption, const QString &name)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

QAction *AddMenuItem(QMenu *menu, const QString &caption, const QString &name, bool checkable)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    action->setCheckable(checkable);
    return action;
}

} // namespace ui
