#include "ui/keyboard.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <cmath>

#include "ui/canvas.h"
#include "ui/devicepixels.h"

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

// --- Access keys ---------------------------------------------------------------------------------

// The access key of a caption ("&Quitter" gives q), or a null character.
QChar AccessKeyOf(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] == u'&') {
            ++i; // "&&" is a written ampersand
            continue;
        }
        return caption[i + 1].toLower();
    }
    return {};
}

// A letter as typed with Alt: lower case, without its accent (é is pressed as e).
QChar KeyOfLetter(QChar c)
{
    const QString plain = QString(c).normalized(QString::NormalizationForm_D);
    return plain.isEmpty() ? c.toLower() : plain[0].toLower();
}

QString WithoutAccessKey(QString caption)
{
    for (qsizetype i = 0; i < caption.size(); ++i)
        if (caption[i] == u'&') {
            if (i + 1 < caption.size() && caption[i + 1] == u'&')
                ++i;
            else
                caption.remove(i--, 1);
        }
    return caption;
}

// The position in `caption` of the letter to underline: the first letter of a word whose key is
// free, else any letter whose key is free, else any other free sign ("?"); -1 if none.
qsizetype FreeKeyPosition(const QString &caption, const QString &taken)
{
    auto usable = [&](qsizetype i) {
        const QChar k = KeyOfLetter(caption[i]);
        return (k.isLetterOrNumber() && k.unicode() < 128) && !taken.contains(k);
    };
    for (qsizetype i = 0; i < caption.size(); ++i)
        if ((i == 0 || !caption[i - 1].isLetterOrNumber()) && usable(i))
            return i;
    for (qsizetype i = 0; i < caption.size(); ++i)
        if (usable(i))
            return i;
    for (qsizetype i = 0; i < caption.size(); ++i)
        if (!caption[i].isSpace() && caption[i] != u'&' && !taken.contains(caption[i].toLower()))
            return i;
    return -1;
}

void GiveKeysToEntries(const QList<QAction *> &actions)
{
    // Keys already written in the captions are kept, the first of two alike only.
    QString taken;
    QList<QAction *> without;
    for (QAction *action : actions) {
        if (action->isSeparator() || action->text().isEmpty())
            continue;
        const QChar key = AccessKeyOf(action->text());
        if (!key.isNull() && !taken.contains(KeyOfLetter(key))) {
            taken += KeyOfLetter(key);
            continue;
        }
        without << action;
    }
    for (QAction *action : without) {
        QString caption = WithoutAccessKey(action->text());
        const qsizetype at = FreeKeyPosition(caption, taken);
        if (at < 0)
            continue;
        taken += KeyOfLetter(caption[at]);
        caption.insert(at, u'&');
        action->setText(caption);
    }
}

// The command (a menu bar entry without a menu) chosen by a key in the menu bar's keyboard mode
// (Alt pressed and released): the command of the access key typed, or the highlighted one on
// Enter or Space; nullptr for anything else (a menu's key opens the menu, as Qt does).
QAction *ChosenCommand(QMenuBar *bar, const QKeyEvent *key)
{
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return nullptr;
    auto runnable = [](QAction *entry) {
        return entry && !entry->menu() && !entry->isSeparator() && entry->isVisible() && entry->isEnabled();
    };
    const int k = key->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space)
        return runnable(bar->activeAction()) ? bar->activeAction() : nullptr;
    if (key->text().size() != 1)
        return nullptr;
    const QChar typed = KeyOfLetter(key->text()[0]);
    for (QAction *entry : bar->actions()) {
        const QChar own = AccessKeyOf(entry->text());
        if (runnable(entry) && !own.isNull() && KeyOfLetter(own) == typed)
            return entry;
    }
    return nullptr;
}

// Qt only highlights a command whose access key is typed in the menu bar's keyboard mode, and one
// run by Enter kept the keyboard on the menu bar when it opened a box: back in the window, the
// keys went to the menu bar. The bar lets go of the keyboard first (as Escape does: the focus goes
// back to the window's control), then the command runs.
bool RunChosenCommand(QMenuBar *bar, const QKeyEvent *key)
{
    QAction *command = ChosenCommand(bar, key);
    if (!command)
        return false;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &escape);
    command->trigger();
    return true;
}

// --- Focus mark ----------------------------------------------------------------------------------

const char *const kOwnFocusMark = "orvelaneOwnFocusMark";

// The control whose place the mark shows for a widget that took the focus: the text of a spin box
// or of an editable list gives the box itself; nullptr for what marks the focus its own way: the
// menus (their highlighted entry), a popup's list (its highlighted line), a window, and a control
// that draws a mark as clear as the frame's (SetMarksOwnFocus).
QWidget *FocusMarked(QWidget *w)
{
    if (!w)
        return nullptr;
    if (QWidget *box = w->parentWidget(); box && !w->isWindow() && box->focusProxy() == w &&
                                          (qobject_cast<QAbstractSpinBox *>(box) || qobject_cast<QComboBox *>(box)))
        w = box;
    if (w->isWindow() || w->window()->windowType() == Qt::Popup)
        return nullptr;
    if (qobject_cast<QMenuBar *>(w) || qobject_cast<QMenu *>(w) || w->property(kOwnFocusMark).toBool())
        return nullptr;
    return w;
}

// The colour the mark stands out in, black or white, from the ground around the control: a
// drawing container's own back colour, else its palette's.
QColor MarkColourOn(const QWidget *ground)
{
    QColor colour = Qt::white;
    if (const auto *canvas = qobject_cast<const Canvas *>(ground))
        colour = ToQColor(canvas->BackColor());
    else if (ground)
        colour = ground->palette().color(QPalette::Window);
    return colour.lightnessF() > 0.4 ? QColor(Qt::black) : QColor(Qt::white);
}

// A frame drawn around the focused control, just outside it, on top of its neighbours; it lets the
// mouse through and is no part of the control's own picture.
const QString kFocusMarkName = QStringLiteral("focusring");

class FocusRing : public QWidget {
public:
    FocusRing() : QWidget(nullptr)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(kFocusMarkName);
    }

    void Follow(QWidget *target)
    {
        target_ = target;
        Place();
    }

    QWidget *Target() const { return target_; }

    void Place()
    {
        if (!target_ || !target_->parentWidget() || !target_->isVisible() || !target_->hasFocus()) {
            hide();
            return;
        }
        // On the control's container, or on the first container round it with room for the whole
        // frame (a row of buttons fits its buttons tightly); cut at the window's edge at worst.
        const int reach = focusMarkWidth + focusMarkGap;
        QWidget *host = target_->parentWidget();
        QRect outer = target_->geometry().adjusted(-reach, -reach, reach, reach);
        while (!host->rect().contains(outer) && !host->isWindow() && host->parentWidget()) {
            outer.translate(host->pos());
            host = host->parentWidget();
        }
        if (parentWidget() != host)
            setParent(host);
        setGeometry(outer & host->rect());
        // The band the frame is painted on, in whole logical pixels: it holds the frame's device
        // pixels (paintEvent), and leaves the control inside it to itself.
        const int band = BandWidth();
        setMask(QRegion(rect()) - QRegion(rect().adjusted(band, band, -band, -band)));
        show();
        raise();
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // As many device pixels as the frame's width makes on this screen, rounded up: never
        // thinner than a coloured button's border of the same width, at any factor.
        QPainter painter(this);
        const DevicePixels device(painter);
        PaintDeviceFrame(painter, device.Widget(width(), height()), DeviceWidth(device.Scale()),
                         MarkColourOn(parentWidget()));
    }

private:
    static int DeviceWidth(double scale) { return static_cast<int>(std::ceil(focusMarkWidth * scale - 1e-9)); }
    int BandWidth() const
    {
        const double scale = devicePixelRatioF();
        return static_cast<int>(std::ceil(DeviceWidth(scale) / scale - 1e-9));
    }

    QPointer<QWidget> target_;
};

// --- Disabled captions ---------------------------------------------------------------------------

void KeepDisabledCaptionReadable(QWidget *w)
{
    if (w->isEnabled() || !w->styleSheet().isEmpty())
        return;
    QPalette::ColorRole ground = QPalette::Window;
    if (qobject_cast<QPushButton *>(w))
        ground = QPalette::Button;
    else if (!qobject_cast<QLabel *>(w) && !qobject_cast<QAbstractButton *>(w) && !qobject_cast<QGroupBox *>(w))
        return;
    QPalette p = w->palette();
    const QColor background = p.color(QPalette::Disabled, ground);
    bool changed = false;
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        if (ContrastRatio(p.color(QPalette::Disabled, role), background) >= 4.5)
            continue;
        p.setColor(QPalette::Disabled, role, DisabledTextColourOn(background));
        changed = true;
    }
    if (changed)
        w->setPalette(p);
}

class InputBehaviour : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Wheel: {
            QWidget *taker = WheelTaker(qobject_cast<QWidget *>(watched));
            return taker && !taker->hasFocus(); // swallowed: only a focused control takes the wheel
        }
        case QEvent::KeyPress:
            if (auto *bar = qobject_cast<QMenuBar *>(watched); bar && bar->hasFocus())
                return RunChosenCommand(bar, static_cast<QKeyEvent *>(event));
            return enter(qobject_cast<QWidget *>(watched), static_cast<QKeyEvent *>(event));
        case QEvent::Show:
            if (auto *w = qobject_cast<QWidget *>(watched))
                shown(w);
            break;
        case QEvent::FocusIn:
            if (QWidget *marked = FocusMarked(qobject_cast<QWidget *>(watched)))
                ring().Follow(marked);
            break;
        case QEvent::FocusOut:
            if (ring_ && FocusMarked(qobject_cast<QWidget *>(watched)) == ring_->Target())
                ring_->Place();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Hide:
            if (ring_ && watched == ring_->Target())
                ring_->Place();
            break;
        case QEvent::EnabledChange:
        case QEvent::Polish:
            if (auto *w = qobject_cast<QWidget *>(watched))
                KeepDisabledCaptionReadable(w);
            break;
        default:
            break;
        }
        return false;
    }

private:
    FocusRing &ring()
    {
        if (!ring_)
            ring_ = new FocusRing;
        return *ring_;
    }

    static void shown(QWidget *w)
    {
        if (auto *menu = qobject_cast<QMenu *>(w)) {
            GiveAccessKeys(menu);
            return;
        }
        if (auto *field = qobject_cast<QLineEdit *>(w); field && field->maxLength() > maxTextLength &&
                                                        qobject_cast<QInputDialog *>(field->window()))
            field->setMaxLength(maxTextLength); // the input box's field, as the windows' own
        if (!w->isWindow())
            return;
        for (QMenuBar *bar : w->findChildren<QMenuBar *>())
            if (bar->window() == w)
                GiveAccessKeys(bar);
    }

    static bool enter(QWidget *widget, QKeyEvent *key)
    {
        if (!widget || !IsEnter(key) || widget != QApplication::focusWidget())
            return false;
        if (qobject_cast<QDialog *>(widget->window()))
            return false; // dialogs press their own default button
        if (qobject_cast<QMenuBar *>(widget) || qobject_cast<QMenu *>(widget) || qobject_cast<QMenu *>(widget->window()))
            return false; // Enter chooses the menu entry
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

    QPointer<FocusRing> ring_;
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

void GiveAccessKeys(QMenuBar *bar)
{
    GiveKeysToEntries(bar->actions());
    for (QAction *action : bar->actions())
        if (QMenu *menu = action->menu())
            GiveAccessKeys(menu);
}

void GiveAccessKeys(QMenu *menu)
{
    GiveKeysToEntries(menu->actions());
    for (QAction *action : menu->actions())
        if (QMenu *inner = action->menu(); inner && inner != menu)
            GiveAccessKeys(inner);
}

double ContrastRatio(const QColor &a, const QColor &b)
{
    auto luminance = [](const QColor &c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor DisabledTextColourOn(const QColor &background)
{
    // From a mid grey towards black on a light ground, towards white on a dark one, the first grey
    // that reads at 4.5:1 (with a little margin for rounding).
    const bool light = ContrastRatio(background, Qt::black) >= ContrastRatio(background, Qt::white);
    for (int step = 0; step <= 128; ++step) {
        const int g = light ? 128 - step : 127 + step;
        const QColor grey(std::clamp(g, 0, 255), std::clamp(g, 0, 255), std::clamp(g, 0, 255));
        if (ContrastRatio(grey, background) >= 4.6)
            return grey;
    }
    return light ? QColor(Qt::black) : QColor(Qt::white);
}

bool IsFocusMark(const QWidget *w) { return w && w->objectName() == kFocusMarkName; }

void SetMarksOwnFocus(QWidget *w, bool on) { w->setProperty(kOwnFocusMark, on); }

void InstallInputBehaviour(QApplication &app) { app.installEventFilter(new InputBehaviour(&app)); }

} // namespace ui
