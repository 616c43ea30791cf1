// Every simulation window of the catalogue, opened from the home window as a pupil opens it: its
// title is its caption exactly, its picture can be taken, and every control the keyboard reaches
// has a name a screen reader can announce.
#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <cstdlib>

#include "app/windowcatalog.h"
#include "shell/frametable.h"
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
