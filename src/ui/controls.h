// The controls the windows are built from, with the behaviour the simulations rely on.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <map>

#include "ui/color.h"

class QMenu;
class QMenuBar;
class QAction;

namespace ui {

// A scroll bar whose Min may exceed Max: the top (vertical) or left (horizontal) end is always Min.
// The keys move it as its arrow buttons do: on a horizontal bar Left and Down go towards the left
// end, Right and Up towards the right end; on a vertical bar Up goes towards the top end.
// Change runs whenever Value changes, from the user or from code, and never when a value is assigned
// again. Values outside the range are held at its ends.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    ScrollBar(Qt::Orientation orientation, QWidget *parent, const QString &name);
    void SetRange(int min, int max);
    int Min() const { return min_; }
    int Max() const { return max_; }
    void SetLargeChange(int step) { setPageStep(step); }
    int Value() const { return value_; }
    void SetValue(int value);

signals:
    void Change();

private:
    int toPosition(int value) const;
    int fromPosition(int position) const;
    int min_ = 0;
    int max_ = 32767;
    int value_ = 0;
};

// A check box whose Click runs on a user click and also when code gives it another Value.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    CheckBox(QWidget *parent, const QString &name, const QString &caption);
    int Value() const { return isChecked() ? 1 : 0; }
    void SetValue(int value) { setChecked(value != 0); }
    bool Checked() const { return isChecked(); }
    void SetChecked(bool on) { setChecked(on); }

signals:
    void Click();
};

// A command button; Default makes Enter press it. A back colour is shown as the button's face.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(QWidget *parent, const QString &name, const QString &caption);
    void SetCaption(const QString &caption) { setText(caption); }
    QString Caption() const { return text(); }
    void SetDefault(bool on);
    void SetBackColor(Color c);
    void SetFontSpec(double points, bool bold);

signals:
    void Click();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool default_ = false; // Enter presses it, whatever the focus has done since
};

// A text field; it takes at most 64 characters (a number never needs more).
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    TextBox(QWidget *parent, const QString &name, const QString &text = {});
    QString Text() const { return text(); }
    // Text set by the program is shown from its beginning, however long.
    void SetText(const QString &t);
    void SetCentered();
    // A value shown but not typed: read-only, out of the Tab order, drawn in the normal text colour
    // (a disabled field is grey on grey, unreadable on a projector).
    void SetDisplayOnly(bool on = true);
    bool DisplayOnly() const { return displayOnly_; }

private:
    bool displayOnly_ = false;
};

// A drop-down list of fixed entries. One made editable with a read-only text (to show a value
// that is not among its entries) still opens from a click on its text, as any other list does.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    ComboBox(QWidget *parent, const QString &name);
    void AddItem(const QString &item) { addItem(item); }
    void Clear() { clear(); }
    QString List(int i) const { return itemText(i); }
    int ListIndex() const { return currentIndex(); }
    void SetListIndex(int i) { setCurrentIndex(i); }
    int ListCount() const { return count(); }
    QString Text() const { return currentText(); }

protected:
    void childEvent(QChildEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// A captioned frame, shown and hidden with everything in it.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    Frame(QWidget *parent, const QString &name, const QString &caption);
};

// A slider that reports its value when the mouse button is released.
class Slider : public QSlider {
    Q_OBJECT
public:
    Slider(Qt::Orientation orientation, QWidget *parent, const QString &name);
    int Value() const { return value(); }
    void SetValue(int v) { setValue(v); }

signals:
    void MouseUp();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
};

// Menus: a "&" marks the access key. A top-level command is a menu-bar entry that acts when clicked.
QAction *AddMenuCommand(QMenuBar *bar, const QString &caption, const QString &name);
QMenu *AddMenu(QMenuBar *bar, const QString &caption, const QString &name);
QAction *AddMenuItem(QMenu *menu, const QString &caption, const QString &name, bool checkable = false);

// Controls of one kind sharing a name, by index; indices need not start at 0 or be contiguous.
template <typename T> class ControlArray {
public:
    T *&operator[](int index) { return items_[index]; }
    T *operator[](int index) const { return items_.at(index); }
    bool Contains(int index) const { return items_.count(index) != 0; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    std::size_t size() const { return items_.size(); }

private:
    std::map<int, T *> items_;
};

} // namespace ui
