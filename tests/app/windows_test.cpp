// Every simulation window of the catalogue, opened from the home window as a pupil opens it: its
// title is its caption exactly, its picture can be taken, every control the keyboard reaches has a
// name a screen reader can announce, and Alt with an access key reaches every menu bar entry.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <cstdlib>

#include "app/windowcatalog.h"
#include "shell/frametable.h"
#include "shell/homewindow.h"
#include "shell/simulationwindow.h"
#include "ui/canvas.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/keyboard.h"

namespace {

// The menu bar's titles as shown, the access key's "&" left out.
QStringList MenuTitles(QMainWindow *window)
{
    QStringList titles;
    for (QAction *a : window->menuBar()->actions())
        titles << QString(a->text()).remove(u'&');
    return titles;
}

// Every entry of a menu bar or a menu has an access key, distinct from its neighbours'.
void ExpectDistinctAccessKeys(const QList<QAction *> &actions)
{
    QString keys;
    for (QAction *a : actions) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        const qsizetype at = a->text().indexOf(u'&');
        ASSERT_TRUE(at >= 0 && at + 1 < a->text().size()) << a->text().toStdString();
        const QChar key = a->text()[at + 1].toLower();
        EXPECT_FALSE(keys.contains(key)) << a->text().toStdString();
        keys += key;
        if (a->menu())
            ExpectDistinctAccessKeys(a->menu()->actions());
    }
}

// A caption that is only a value (" 0", "-2,5") or a unit says nothing of what a control is.
bool IsValueOrUnit(const QString &name)
{
    static const QStringList units = {"s", "mL", "mol.L", "mol/L", "kg", "m/s", "N", "K", "m", "km", "Hz", "%", "L"};
    bool number = false;
    QString(name).replace(u',', u'.').trimmed().toDouble(&number);
    return number || units.contains(name.trimmed()) || units.contains(QString(name).remove(u'-').trimmed());
}

} // namespace

TEST(EveryWindow, OpensWithItsCaptionItsPictureMenuAndNamedControls)
{
    ui::ScriptedDialogs dialogs;
    shell::HomeWindow home(app::Windows());
    ui::ShowMaximized(&home);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&home));
    EXPECT_EQ(home.windowHandle()->title(), "Orvelane.");
    for (const auto &[name, factory] : app::Windows()) {
        SCOPED_TRACE(name.toStdString());
        home.OpenWindow(name);
        shell::SimulationWindow *window = home.Window(name);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // The caption the window shows (the optical bench replaces its own at load), with nothing after it.
        EXPECT_EQ(window->windowHandle()->title(), window->windowTitle());
        if (name != QStringLiteral("Bancoptique1"))
            EXPECT_EQ(window->windowTitle(), QString::fromUtf8(shell::FrameRowOf(name).caption));

        // "Image" stands between the window's own menus and "?", followed by "Données" in a window
        // that hands over its numbers.
        const QStringList menus = MenuTitles(window);
        const auto image = menus.indexOf(QStringLiteral("Image"));
        ASSERT_GE(image, 0) << menus.join(u'|').toStdString();
        const bool data = window->DataTableCount() > 0;
        // Every simulation hands over its numbers; the satellites' chooser only leads to two of them.
        EXPECT_EQ(data, name != QStringLiteral("Gravintro")) << name.toStdString();
        if (data)
            EXPECT_EQ(menus.value(image + 1), QString::fromUtf8("Données")) << menus.join(u'|').toStdString();
        // Then "Séance", in a window whose settings a teacher can save.
        const bool seance = window->HasSeance();
        const auto afterData = image + (data ? 2 : 1);
        if (seance)
            EXPECT_EQ(menus.value(afterData), QString::fromUtf8("Séance")) << menus.join(u'|').toStdString();
        if (menus.contains(QStringLiteral("?")))
            EXPECT_EQ(afterData + (seance ? 1 : 0), menus.indexOf(QStringLiteral("?")));
        EXPECT_FALSE(window->Picture().isNull());
        // Alt and a letter reach every menu.
        ExpectDistinctAccessKeys(window->menuBar()->actions());

        // The content stands in the middle of the client area, not in its top-left corner.
        QRect content;
        for (QWidget *child : window->Client()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow() && !ui::IsFocusMark(child))
                content |= QRect(child->mapTo(window->centralWidget(), QPoint(0, 0)), child->size());
        const QRect area = window->centralWidget()->rect();
        if (content.width() < area.width())
            EXPECT_LE(std::abs(content.left() - (area.right() - content.right())), 2) // halves of odd widths
                << content.left() << " " << area.right() - content.right();

        for (QWidget *control : window->findChildren<QWidget *>()) {
            if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisibleTo(window) || !control->isEnabled())
                continue;
            const auto *button = qobject_cast<QAbstractButton *>(control);
            const QString spoken = !control->accessibleName().isEmpty() ? control->accessibleName()
                                   : button                               ? button->text()
                                                                          : QString();
            EXPECT_FALSE(spoken.trimmed().isEmpty() && !control->objectName().startsWith(QLatin1String("qt_")))
                << control->metaObject()->className() << " " << control->objectName().toStdString();
            EXPECT_FALSE(IsValueOrUnit(spoken)) << control->objectName().toStdString() << " named \""
                                                << spoken.toStdString() << '"';
        }
        window->hide();
    }
}

namespace {

// The access key of a menu bar entry ("&Quitter" gives 'q'), as a character to type.
char AccessKeyOf(const QAction *entry)
{
    const qsizetype at = entry->text().indexOf(u'&');
    return at >= 0 && at + 1 < entry->text().size() ? entry->text()[at + 1].toLower().toLatin1() : '\0';
}

// Puts `window` back in front, alone with the home window: whatever an entry opened (a help
// window, another simulation window, a menu) is closed, the menu bar left.
void BackTo(shell::SimulationWindow *window)
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top != window && top->isVisible() && top->isWindow() && !qobject_cast<shell::HomeWindow *>(top))
            top->hide();
    if (window->menuBar()->hasFocus())
        QTest::keyClick(window->menuBar(), Qt::Key_Escape);
    if (!window->isVisible())
        window->Open(nullptr);
    window->raise();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
}

} // namespace

TEST(EveryWindow, AltAndAnAccessKeyReachEveryMenuBarEntry)
{
    // A pupil holds Alt and types the underlined letter, or presses Alt alone and then the letter:
    // either way a menu opens, a command runs (the quit prompts are answered "Annuler").
    ui::ScriptedDialogs dialogs;
    shell::HomeWindow home(app::Windows());
    ui::ShowMaximized(&home);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&home));
    for (const auto &[name, factory] : app::Windows()) {
        SCOPED_TRACE(name.toStdString());
        home.OpenWindow(name);
        shell::SimulationWindow *window = home.Window(name);
        ASSERT_NE(window, nullptr);
        BackTo(window);
        for (QAction *entry : window->menuBar()->actions()) {
            if (entry->isSeparator() || !entry->isVisible() || !entry->isEnabled())
                continue; // a disabled command ("Exporter la courbe…" before a curve) runs no way
            const char key = AccessKeyOf(entry);
            ASSERT_NE(key, '\0') << entry->text().toStdString();
            for (const bool held : {true, false}) {
                SCOPED_TRACE(entry->text().toStdString() + (held ? " (Alt tenue)" : " (Alt puis la lettre)"));
                dialogs.AnswerMsgBox(ui::ResultCancel);
                QSignalSpy triggered(entry, &QAction::triggered);
                QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : window;
                if (held) {
                    QTest::keyClick(focus, key, Qt::AltModifier);
                } else {
                    QTest::keyClick(focus, Qt::Key_Alt);
                    ASSERT_EQ(QApplication::focusWidget(), window->menuBar());
                    QTest::keyClick(window->menuBar(), key);
                }
                if (QMenu *menu = entry->menu())
                    EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 1000));
                else
                    EXPECT_EQ(triggered.count(), 1);
                BackTo(window);
            }
        }
        window->hide();
    }
}

TEST(EveryWindow, OpensWithTheFocusOnAControlThatShowsIt)
{
    // Opened, and opened again, a window has the keyboard on one of its controls, framed, so that
    // Tab, the arrows and Enter act where the class sees.
    ui::ScriptedDialogs dialogs;
    shell::HomeWindow home(app::Windows());
    ui::ShowMaximized(&home);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&home));
    for (const auto &[name, factory] : app::Windows()) {
        for (int opening = 1; opening <= 2; ++opening) {
            SCOPED_TRACE(name.toStdString() + " opening " + std::to_string(opening));
            home.activateWindow(); // a pupil opens it from the home window, which has the keyboard
            ASSERT_TRUE(QTest::qWaitFor([&home] { return QApplication::activeWindow() == &home; }));
            home.OpenWindow(name);
            shell::SimulationWindow *window = home.Window(name);
            ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
            QApplication::processEvents();
            QWidget *focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            EXPECT_EQ(focus->window(), window);
            EXPECT_NE(focus, window->menuBar());
            bool marked = false;
            for (QWidget *mark : window->findChildren<QWidget *>())
                marked = marked || (ui::IsFocusMark(mark) && mark->isVisible());
            EXPECT_TRUE(marked) << focus->metaObject()->className() << " " << focus->objectName().toStdString();
            window->hide();
        }
    }
}

TEST(EveryWindow, OpensFromItsKeyAsTheCommandLineAndTheSeancesAskIt)
{
    ui::ScriptedDialogs dialogs;
    shell::HomeWindow home(app::Windows());
    ui::ShowMaximized(&home);
    for (const shell::FrameRow &row : shell::FrameRows()) {
        SCOPED_TRACE(row.key);
        shell::SimulationWindow *window = home.OpenWindowOfKey(QString::fromUtf8(row.key));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->objectName(), QString::fromUtf8(row.window));
        EXPECT_TRUE(window->isVisible());
        window->hide();
        // A window opened from another one stands over it; both go away for the next.
        if (row.openedFrom) {
            shell::SimulationWindow *opener = home.Window(QString::fromUtf8(row.openedFrom));
            ASSERT_NE(opener, nullptr);
            EXPECT_TRUE(opener->isVisible());
            opener->hide();
        }
    }
    EXPECT_EQ(home.OpenWindowOfKey(QStringLiteral("pendule")), nullptr);
}
