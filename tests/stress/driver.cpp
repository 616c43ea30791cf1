/*
 * Drives the program with a reproducible stream of random user actions and checks after each one
 * that nothing has shown or drawn a non-finite value. Run alternates step and check: step reseeds
 * the simulations' random numbers, finds the front window, picks an action with weights that
 * depend on whether that window is a popup, the home window or another window, and sends synthetic
 * mouse, wheel or key events straight to a chosen widget. After each action, step settles the
 * event loop and sometimes ticks every running timer by hand. The driver's own choices are drawn
 * from random_, seeded once from seed, and index_ numbers every logged event and enters each
 * reseeding. check reads the ui diagnostics counters, which the constructor resets, and scans the
 * front window's text.
 */
#include "driver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTest>
#include <QWheelEvent>
#include <cstdio>

#include "eventlog.h"
#include "shell/homewindow.h"
#include "ui/application.h"
#include "ui/canvas.h"
#include "ui/diagnostics.h"
#include "ui/label.h"
#include "ui/random.h"
#include "ui/timer.h"

namespace stress {

// The dialog answerer is given random_ and logs its answers through note with a "  -> " prefix, so
// they sit under the event that raised the dialog.
Driver::Driver(shell::HomeWindow &home, std::uint64_t seed, const QString &folder)
    : home_(home), seed_(seed), random_(seed),
      dialogs_(random_, folder, [this](const QString &what) { note(QStringLiteral("  -> ") + what); })
{
    Log().Start(seed);
    // The counters that check reads start from this reset, so failures are counted only from this
    // driver's run.
    ui::ResetDiagnostics();
}

// Builds the label used in the log. For example, a button named 'ok' captioned "Valider" inside a
// window named 'dialog' reads: QPushButton 'ok' "Valider" in 'dialog'. Captions are cut to 30
// characters, and the window part is left out for a widget that is its own window.
QString Driver::describe(const QWidget *w)
{
    if (!w)
        return QStringLiteral("(none)");
    QString text = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        text += QStringLiteral(" '%1'").arg(w->objectName());
    QString caption;
    if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        caption = b->text();
    else if (const auto *l = qobject_cast<const QLabel *>(w))
        caption = l->text();
    if (!caption.isEmpty())
        text += QStringLiteral(" \"%1\"").arg(caption.left(30));
    if (w->window() != w)
        text += QStringLiteral(" in '%1'").arg(w->window()->objectName());
    return text;
}

void Driver::note(const QString &what)
{
    Log().Note(index_, what.toStdString());
    // The variable is read once per process. Every note still goes to the log, with the current
    // event number.
    static const bool verbose = qEnvironmentVariableIntValue("ORVELANE_STRESS_VERBOSE") != 0;
    if (verbose)
        std::fprintf(stderr, "#%ld %s\n", index_, qPrintable(what));
}

void Driver::settle()
{
    // What the event loop does after a handler, without the clock: posted events, window-system
    // events and repaints are delivered; timers are not (the driver runs their handlers itself).
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
    // Deferred deletions are delivered explicitly here, so widgets removed with deleteLater are
    // gone before front or targets look at the widget tree again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The order is popup, then modal window, then the home window if it is visible. A null result
// means none of them is showing, which step treats as the program having quit.
QWidget *Driver::front()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (home_.isVisible())
        return &home_;
    return nullptr;
}

// findChildren is recursive. Widgets owned by another window, such as a child dialog, are skipped,
// as are hidden, disabled and zero-sized ones. With controlsOnly the list keeps only the control
// kinds below, plus any widget whose parent is an item view, such as its viewport, and top itself
// is left out.
std::vector<QWidget *> Driver::targets(QWidget *top, bool controlsOnly)
{
    std::vector<QWidget *> list;
    if (!controlsOnly)
        list.push_back(top);
    for (QWidget *w : top->findChildren<QWidget *>()) {
        if (w->window() != top || !w->isVisible() || !w->isEnabled() || w->width() <= 0 || w->height() <= 0)
            continue;
        const bool control = qobject_cast<ui::Canvas *>(w) || qobject_cast<QAbstractButton *>(w) ||
                             qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractSlider *>(w) ||
                             qobject_cast<QComboBox *>(w) || qobject_cast<QMenuBar *>(w) ||
                             qobject_cast<ui::Label *>(w) || qobject_cast<QMenu *>(w) ||
                             (w->parentWidget() && qobject_cast<QAbstractItemView *>(w->parentWidget()));
        if (control || !controlsOnly)
            list.push_back(w);
    }
    return list;
}

QWidget *Driver::pickTarget(QWidget *top)
{
    // Three times in four only controls are candidates. The fallback list always contains top, so
    // Pick is never handed an empty list.
    std::vector<QWidget *> list = targets(top, random_.Chance(0.75));
    if (list.empty())
        list = targets(top, false);
    return random_.Pick(list);
}

QPoint Driver::pickPoint(QWidget *w, bool mayLeave)
{
    const int margin = mayLeave ? 40 : 0;
    // Chance is drawn only when mayLeave is set, so the random sequence differs between the two
    // kinds of call. With mayLeave, one point in five may lie up to 40 px outside each edge.
    if (mayLeave && random_.Chance(0.2))
        return {random_.Between(-margin, w->width() + margin), random_.Between(-margin, w->height() + margin)};
    return {random_.Below(w->width()), random_.Below(w->height())};
}

void Driver::mouse(QWidget *w, int type, QPoint at, int button, int buttons, int modifiers)
{
    // The event goes directly to the widget, not through the window system. The local point is
    // mapped to a global one so handlers reading either one agree.
    QMouseEvent event(static_cast<QEvent::Type>(type), QPointF(at), QPointF(w->mapToGlobal(at)),
                      static_cast<Qt::MouseButton>(button), Qt::MouseButtons::fromInt(buttons),
                      Qt::KeyboardModifiers::fromInt(modifiers));
    QApplication::sendEvent(w, &event);
}

namespace {

Qt::MouseButton RandomButton(Random &random)
{
    const int r = random.Below(10);
    // Seven in ten presses use the left button, two in ten the right and one in ten the middle.
    return r < 7 ? Qt::LeftButton : r < 9 ? Qt::RightButton : Qt::MiddleButton;
}

QString ButtonName(Qt::MouseButton button)
{
    return button == Qt::LeftButton ? QStringLiteral("left") : button == Qt::RightButton ? QStringLiteral("right")
                                                                                          : QStringLiteral("middle");
}

int RandomModifiers(Random &random)
{
    // Modifiers are held in 15% of the calls, with one of four combinations then picked.
    if (!random.Chance(0.15))
        return Qt::NoModifier;
    static const std::vector<int> choices = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier,
                                             Qt::ShiftModifier | Qt::ControlModifier};
    return random.Pick(choices);
}

} // namespace

void Driver::click(QWidget *top)
{
    QWidget *w = pickTarget(top);
    const QPoint at = pickPoint(w, false);
    const Qt::MouseButton button = RandomButton(random_);
    const int modifiers = RandomModifiers(random_);
    note(QStringLiteral("click %1 at (%2,%3)%4 on %5")
             .arg(ButtonName(button)).arg(at.x()).arg(at.y())
             .arg(modifiers ? QStringLiteral(" with modifiers %1").arg(modifiers, 0, 16) : QString(), describe(w)));
    // A press handler may close or delete the widget, so the release is sent only if the guard
    // still points to it. The release carries no held buttons, as after a real release.
    QPointer<QWidget> guard(w);
    mouse(w, QEvent::MouseButtonPress, at, button, button, modifiers);
    if (guard)
        mouse(guard, QEvent::MouseButtonRelease, at, button, Qt::NoButton, modifiers);
}

void Driver::doubleClick(QWidget *top)
{
    QWidget *w = pickTarget(top);
    const QPoint at = pickPoint(w, false);
    const Qt::MouseButton button = random_.Chance(0.85) ? Qt::LeftButton : Qt::RightButton;
    note(QStringLiteral("double click %1 at (%2,%3) on %4")
             .arg(ButtonName(button)).arg(at.x()).arg(at.y()).arg(describe(w)));
    QPointer<QWidget> guard(w);
    // This is the order in which a real double click arrives: a second press is reported as a
    // double-click event. The guard is checked before each event.
    const QEvent::Type sequence[] = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                     QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease};
    for (const QEvent::Type type : sequence) {
        if (!guard)
            return;
        const bool down = type != QEvent::MouseButtonRelease;
        mouse(guard, type, at, button, down ? button : Qt::NoButton, Qt::NoModifier);
    }
}

void Driver::drag(QWidget *top)
{
    QWidget *w = pickTarget(top);
    const QPoint from = pickPoint(w, false);
    const Qt::MouseButton button = RandomButton(random_);
    // Between(1, 12) keeps the path non-empty, so path.back() below is valid.
    std::vector<QPoint> path(random_.Between(1, 12));
    QString through;
    for (QPoint &p : path) {
        p = pickPoint(w, true);
        through += QStringLiteral(" (%1,%2)").arg(p.x()).arg(p.y());
    }
    note(QStringLiteral("drag %1 from (%2,%3) through%4 on %5")
             .arg(ButtonName(button)).arg(from.x()).arg(from.y()).arg(through, describe(w)));
    QPointer<QWidget> guard(w);
    mouse(w, QEvent::MouseButtonPress, from, button, button, Qt::NoModifier);
    for (const QPoint &p : path)
        if (guard)
            mouse(guard, QEvent::MouseMove, p, Qt::NoButton, button, Qt::NoModifier);
    if (guard)
        mouse(guard, QEvent::MouseButtonRelease, path.back(), button, Qt::NoButton, Qt::NoModifier);
}

void Driver::hover(QWidget *top)
{
    QWidget *w = pickTarget(top);
    const int moves = random_.Between(1, 5);
    note(QStringLiteral("pointer moves over %1").arg(describe(w)));
    QPointer<QWidget> guard(w);
    for (int i = 0; i < moves && guard; ++i)
        mouse(guard, QEvent::MouseMove, pickPoint(guard, false), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
}

void Driver::wheel(QWidget *top)
{
    QWidget *w = pickTarget(top);
    const QPoint at = pickPoint(w, false);
    // The steps include a fraction of a notch (15 against 120 per notch) and large multi-notch
    // turns, as well as negative values.
    static const std::vector<int> steps = {120, -120, 240, -360, 15, -1200, 2400};
    const int delta = random_.Pick(steps);
    const bool horizontal = random_.Chance(0.15);
    const int modifiers = RandomModifiers(random_);
    note(QStringLiteral("wheel %1%2 at (%3,%4) on %5")
             .arg(delta).arg(horizontal ? QStringLiteral(" across") : QString()).arg(at.x()).arg(at.y())
             .arg(describe(w)));
    const QPoint angle = horizontal ? QPoint(delta, 0) : QPoint(0, delta);
    QWheelEvent event(QPointF(at), QPointF(w->mapToGlobal(at)), QPoint(), angle, Qt::NoButton,
                      Qt::KeyboardModifiers::fromInt(modifiers), Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

void Driver::keyPress(QWidget *w, int key, int modifiers, const QString &text)
{
    QPointer<QWidget> guard(w);
    const auto mods = Qt::KeyboardModifiers::fromInt(modifiers);
    // The override event goes first, as it does for real keys, so menu access keys and other
    // shortcuts can take the key. When one does, no press or release is sent.
    if (qt_sendShortcutOverrideEvent(w, 0, key, mods, text))
        return; // a shortcut (a menu's access key) took it
    if (!guard)
        return;
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(guard, &press);
    if (!guard)
        return;
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(guard, &release);
}

void Driver::key(QWidget *top)
{
    // The key goes to the application's focus widget if it belongs to this window. Otherwise it
    // goes to the window's own focus widget, or to the window itself.
    QWidget *w = QApplication::focusWidget();
    if (!w || w->window() != top)
        w = top->focusWidget() ? top->focusWidget() : top;
    static const std::vector<int> keys = {
        Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter,    Qt::Key_Space,  Qt::Key_Escape,
        Qt::Key_Left,   Qt::Key_Right,   Qt::Key_Up,     Qt::Key_Down,     Qt::Key_PageUp, Qt::Key_PageDown,
        Qt::Key_Home,   Qt::Key_End,     Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_F1,    Qt::Key_Plus,
        Qt::Key_Minus,  Qt::Key_Period,  Qt::Key_Comma,  Qt::Key_0,        Qt::Key_5,      Qt::Key_9,
        Qt::Key_A,      Qt::Key_E,       Qt::Key_Q,      Qt::Key_S,        Qt::Key_Z,      Qt::Key_V,
        Qt::Key_C,      Qt::Key_X,       Qt::Key_I,      Qt::Key_F,        Qt::Key_D};
    const int key = random_.Pick(keys);
    int modifiers = RandomModifiers(random_);
    // This override replaces any other modifiers with Alt alone, to reach menu access keys.
    if (random_.Chance(0.08))
        modifiers = Qt::AltModifier; // a menu's access key
    QString text;
    // Printable keys pressed without Ctrl or Alt carry their character, lower case unless Shift is
    // held. For example, Key_A gives "a", or "A" with Shift. Return and Enter carry a carriage
    // return, and every other key carries no text.
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde && !(modifiers & (Qt::ControlModifier | Qt::AltModifier))) {
        text = QString(QChar(key));
        if (!(modifiers & Qt::ShiftModifier))
            text = text.toLower();
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        text = QStringLiteral("\r");
    }
    note(QStringLiteral("key %1 (modifiers %2) to %3")
             .arg(QKeySequence(QKeyCombination::fromCombined(key | modifiers)).toString())
             .arg(modifiers, 0, 16)
             .arg(describe(w)));
    keyPress(w, key, modifiers, text);
}

void Driver::type(QWidget *top)
{
    // Mostly the fields one can type in; now and then one that only shows a value.
    const bool editableOnly = random_.Chance(0.85);
    // Only line edits of this window are candidates. In 15% of the calls, read-only ones are
    // allowed too.
    std::vector<QWidget *> fields;
    for (QLineEdit *e : top->findChildren<QLineEdit *>())
        if (e->window() == top && e->isVisible() && e->isEnabled() && (!editableOnly || !e->isReadOnly()))
            fields.push_back(e);
    // A window with no such field gets a random key instead.
    if (fields.empty()) {
        key(top);
        return;
    }
    QWidget *field = random_.Pick(fields);
    const QString text = RandomText(random_);
    // The ending is Return for half of the calls, Tab for one in five, keypad Enter for one in
    // ten, and nothing for the rest.
    const int ending = random_.Below(10); // 0-4 Return, 5-6 Tab, 7 Enter, else nothing
    note(QStringLiteral("type \"%1\"%2 in %3")
             .arg(text, ending < 5 ? QStringLiteral(" + Return") : ending < 7 ? QStringLiteral(" + Tab")
                                   : ending == 7                 ? QStringLiteral(" + Enter")
                                                                 : QString())
             .arg(describe(field)));
    QPointer<QWidget> guard(field);
    const QPoint at(random_.Below(field->width()), random_.Below(field->height()));
    // The click focuses the field first, since the key events below go to the field directly.
    mouse(field, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    if (guard)
        mouse(guard, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    if (guard && random_.Chance(0.75))
        keyPress(guard, Qt::Key_A, Qt::ControlModifier, QString()); // select everything: typing replaces it
    // One key per character as a keyboard or an input method sends it: an emoji, made of two UTF-16
    // units, comes in one event.
    for (qsizetype i = 0; i < text.size() && guard;) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString unit = text.mid(i, length);
        const char16_t c = unit[0].unicode();
        // Qt's key codes for ASCII letters and digits are their upper-case codes, so "b" is sent
        // as Key_B with text "b". Any other character goes as Key_unknown, with its text alone.
        const int key = c < 128 && QChar(c).isLetterOrNumber() ? int(QChar(c).toUpper().unicode()) : int(Qt::Key_unknown);
        keyPress(guard, key, Qt::NoModifier, unit);
        i += length;
    }
    if (!guard)
        return;
    if (ending < 5)
        keyPress(guard, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    else if (ending < 7)
        keyPress(guard, Qt::Key_Tab, Qt::NoModifier, QString());
    else if (ending == 7)
        keyPress(guard, Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"));
}

namespace {

// Collects the visible, enabled commands that have no submenu. Submenus are followed only while
// depth is below 4; a submenu reached at depth 4 is skipped entirely, neither entered nor added.
void Commands(QMenu *menu, std::vector<QAction *> &out, int depth)
{
    for (QAction *a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible() || !a->isEnabled())
            continue;
        if (a->menu() && depth < 4)
            Commands(a->menu(), out, depth + 1);
        else if (!a->menu())
            out.push_back(a);
    }
}

} // namespace

void Driver::menu(QWidget *top)
{
    auto *window = qobject_cast<QMainWindow *>(top);
    std::vector<QAction *> commands;
    // Actions on the menu bar itself that open no menu are commands in their own right.
    if (window && window->menuWidget()) {
        for (QAction *a : window->menuBar()->actions()) {
            if (a->isSeparator() || !a->isVisible() || !a->isEnabled())
                continue;
            if (a->menu())
                Commands(a->menu(), commands, 1);
            else
                commands.push_back(a);
        }
    }
    if (auto *popup = qobject_cast<QMenu *>(top))
        Commands(popup, commands, 1);
    if (commands.empty()) {
        // A window with no usable command gets a click instead.
        click(top);
        return;
    }
    QAction *command = random_.Pick(commands);
    note(QStringLiteral("menu command \"%1\" ('%2') of '%3'").arg(command->text(), command->objectName(),
                                                                 top->objectName()));
    // The action is triggered directly, without opening its menu, so its handler runs as if the
    // command had been chosen.
    command->trigger();
}

void Driver::openFromHome()
{
    std::vector<QWidget *> entries;
    // Only entries listed by HomeEntries that the home window actually has and that are enabled
    // can be picked.
    for (const shell::HomeEntry &e : shell::HomeEntries())
        if (ui::Label *entry = home_.Entry(QString::fromUtf8(e.label)); entry && entry->isEnabled())
            entries.push_back(entry);
    if (entries.empty())
        return;
    QWidget *entry = random_.Pick(entries);
    const QPoint at(random_.Below(entry->width()), random_.Below(entry->height()));
    note(QStringLiteral("open from home: click on %1").arg(describe(entry)));
    mouse(entry, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    mouse(entry, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
}

void Driver::closeWindow(QWidget *top)
{
    note(QStringLiteral("close button of %1").arg(describe(top)));
    // close() goes through the window's close handling, so a quit prompt may refuse it and keep
    // the window open.
    top->close();
}

void Driver::tickTimers(int rounds)
{
    // The timers are gathered once, before any tick. QPointer lets a tick that deletes a timer or
    // its window make later rounds skip it, and timers created by a tick wait for the next call.
    std::vector<QPointer<ui::Timer>> timers;
    for (QWidget *w : QApplication::topLevelWidgets())
        for (ui::Timer *t : w->findChildren<ui::Timer *>())
            timers.emplace_back(t);
    for (int r = 0; r < rounds; ++r) {
        for (const QPointer<ui::Timer> &t : timers) {
            // As the timer would: only while enabled with an interval, never inside another tick.
            if (!t || !t->Enabled() || t->Interval() <= 0)
                continue;
            // The scope is held for exactly one tick emission. This is the diagnostics scope
            // behind the ReentrantTicks count that check reports.
            const ui::diagnostics::TickScope scope;
            emit t->Tick();
            ++ticks_;
        }
    }
}

QString Driver::badText(QWidget *top) const
{
    // A shown value must never read as "nan" or "inf" (what a non-finite number would print).
    static const QRegularExpression bad(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    for (QLabel *label : top->findChildren<QLabel *>())
        if (label->isVisible() && bad.match(label->text()).hasMatch())
            return describe(label);
    // Only read-only fields are scanned, because an editable one may hold whatever text type
    // entered.
    for (QLineEdit *field : top->findChildren<QLineEdit *>())
        if (field->isVisible() && field->isReadOnly() && bad.match(field->text()).hasMatch())
            return describe(field) + QStringLiteral(" showing \"%1\"").arg(field->text());
    return {};
}

// The failures are checked in order: non-finite drawings first, then nested ticks, then bad text.
// failure_ temporarily holds badText's result and stays empty when nothing was found. The
// diagnostics counters are cumulative since the reset, so once one is non-zero every later check
// fails.
bool Driver::check()
{
    if (ui::NonFiniteDrawings() > 0)
        failure_ = QStringLiteral("a drawing operation (%1) was given a value that is not a finite number")
                       .arg(QString::fromStdString(ui::LastNonFiniteDrawing()));
    else if (ui::ReentrantTicks() > 0)
        failure_ = QStringLiteral("a timer tick started while another tick handler was running");
    else if (QWidget *top = front(); top && !(failure_ = badText(top)).isEmpty())
        failure_ = QStringLiteral("a shown value reads as a non-finite number: ") + failure_;
    return failure_.isEmpty();
}

void Driver::OpenEveryWindow()
{
    for (const shell::HomeEntry &e : shell::HomeEntries()) {
        ui::Label *entry = home_.Entry(QString::fromUtf8(e.label));
        if (!entry || !entry->isEnabled())
            continue;
        note(QStringLiteral("open '%1' from its entry on the home window").arg(QString::fromUtf8(e.window)));
        // Each window's simulations are seeded from the seed and the event number before it opens,
        // so opening them in turn replays from the seed.
        num::SeedRandom(seed_ ^ static_cast<std::uint64_t>(index_));
        const QPoint centre = entry->rect().center();
        mouse(entry, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        mouse(entry, QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        settle();
        ++index_;
        // Its quit prompt is answered at random: the close button is pressed until it hides.
        for (int attempt = 0; attempt < 50; ++attempt) {
            QWidget *w = QApplication::activeModalWidget();
            if (!w || w == &home_)
                break;
            note(QStringLiteral("close button of '%1'").arg(w->objectName()));
            w->close();
            settle();
            ++index_;
        }
    }
}

QStringList Driver::WindowsVisited() const
{
    QStringList lines;
    // The lines come in order of first visit, as "name: count".
    for (const auto &[name, count] : visits_)
        lines << QStringLiteral("%1: %2").arg(name).arg(count);
    return lines;
}

void Driver::step()
{
    // The simulations' random numbers start anew before each event, from the seed and the event's
    // number: a window that reseeds from the clock is replayed all the same.
    num::SeedRandom(seed_ * 0x9E3779B97F4A7C15ULL + static_cast<std::uint64_t>(index_));
    QWidget *top = front();
    if (!top) {
        // "Oui" to the home window's quit prompt ended the program: start it again.
        note(QStringLiteral("the program was quit: the home window is shown again"));
        ++restarts_;
        // The home window is shown again and this step sends no action. Run still counts the step
        // as an event and checks afterwards.
        ui::ShowMaximized(&home_);
        return;
    }
    const QString name = top->objectName().isEmpty() ? QString::fromLatin1(top->metaObject()->className())
                                                     : top->objectName();
    auto visit = std::find_if(visits_.begin(), visits_.end(), [&](const auto &v) { return v.first == name; });
    if (visit == visits_.end())
        visits_.emplace_back(name, 1);
    else
        ++visit->second;

    const bool popup = top == QApplication::activePopupWidget();
    const bool atHome = top == &home_;
    // Weights of click, double click, drag, hover, wheel, key, typing, menu, close, open from home.
    const std::vector<int> weights = popup  ? std::vector<int>{40, 3, 8, 10, 8, 30, 0, 0, 1, 0}
                                     : atHome ? std::vector<int>{14, 3, 5, 6, 3, 6, 0, 4, 1, 58}
                                              : std::vector<int>{28, 5, 12, 4, 8, 14, 14, 6, 1, 0};
    int total = 0;
    for (const int w : weights)
        total += w;
    int pick = random_.Below(total);
    int kind = 0;
    // This subtracts weights until the remainder falls inside one. For example, with pick 40 in an
    // ordinary window: 40 − 28 = 12, then 12 − 5 = 7, and 7 is below 12, so kind 2, a drag, is
    // chosen. Zero weights are passed over, since pick is never negative.
    while (pick >= weights[kind])
        pick -= weights[kind++];
    switch (kind) {
    case 0: click(top); break;
    case 1: doubleClick(top); break;
    case 2: drag(top); break;
    case 3: hover(top); break;
    case 4: wheel(top); break;
    case 5: key(top); break;
    case 6: type(top); break;
    case 7: menu(top); break;
    case 8: closeWindow(top); break;
    default: openFromHome(); break;
    }
    settle();
    // The timers go on between the user's actions: a few ticks mostly, now and then a long run.
    const int rounds = random_.Chance(0.02) ? random_.Between(20, 300) : random_.Chance(0.5) ? random_.Between(1, 3) : 0;
    if (rounds > 0) {
        // A burst of ticks counts as an event of its own, so its log line has a number distinct
        // from the action before it.
        ++index_;
        note(QStringLiteral("%1 ticks of every running timer").arg(rounds));
        tickTimers(rounds);
        settle();
    }
}

bool Driver::Run(long events, double seconds)
{
    QElapsedTimer clock;
    clock.start();
    // The limit is relative to the current index_, so a second Run adds its events after the
    // first. A count of zero or less removes the event limit, and zero or less seconds removes the
    // time limit. With neither limit, only a failure stops the loop.
    const long last = events > 0 ? index_ + events : -1;
    while (true) {
        if (last >= 0 && index_ >= last)
            break;
        // The clock is read only between events, so a slow step can run past the time limit.
        if (seconds > 0 && clock.elapsed() >= seconds * 1000)
            break;
        step();
        ++index_;
        if (!check()) {
            // The first failure stops the run and is printed to the log.
            Log().Print(2, failure_.toLocal8Bit().constData());
            return false;
        }
    }
    return true;
}

} // namespace stress
