// The windows under a real window manager (openbox on a virtual 1920 x 1080 screen, so at the
// projector's factor 1.40625): every simulation window, reopened again and again, comes back
// maximised, with its title bar on the screen. The test starts the display and the window
// manager, then runs its own program part on that display as the program runs (its scale chosen
// from the screen).
#include <QApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <memory>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include "app/windowcatalog.h"
#include "satellites/chooserwindow.h"
#include "satellites/farwindow.h"
#include "satellites/nearwindow.h"
#include "shell/homewindow.h"
#include "shell/simulationwindow.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/display.h"
#include "waves/ropewindow.h"
#include "waves/superpositionwindow.h"

namespace {

const char kChildVariable[] = "ORVELANE_WM_TEST_CHILD";
std::string programPath;

xcb_atom_t Atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = r ? r->atom : XCB_ATOM_NONE;
    std::free(r);
    return atom;
}

std::vector<std::uint32_t> Property(xcb_connection_t *c, xcb_window_t window, const char *name, xcb_atom_t type)
{
    std::vector<std::uint32_t> values;
    xcb_get_property_reply_t *r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, Atom(c, name), type, 0, 64), nullptr);
    if (r && r->format == 32) {
        const auto *v = static_cast<const std::uint32_t *>(xcb_get_property_value(r));
        values.assign(v, v + xcb_get_property_value_length(r) / 4);
    }
    std::free(r);
    return values;
}

// What the window manager reports of a window: maximised both ways, and where its title bar stands.
struct Placement {
    bool maximised = false;
    int titleBarTop = -10000; // root pixels: the top of the frame around the window
    int titleBarHeight = 0;
};

Placement PlacementOf(xcb_connection_t *c, xcb_window_t window)
{
    Placement p;
    const std::vector<std::uint32_t> state = Property(c, window, "_NET_WM_STATE", XCB_ATOM_ATOM);
    const xcb_atom_t vertical = Atom(c, "_NET_WM_STATE_MAXIMIZED_VERT");
    const xcb_atom_t horizontal = Atom(c, "_NET_WM_STATE_MAXIMIZED_HORZ");
    p.maximised = std::find(state.begin(), state.end(), vertical) != state.end() &&
                  std::find(state.begin(), state.end(), horizontal) != state.end();
    // The frame the window manager put around the window: the ancestor just below the root.
    xcb_window_t frame = window;
    xcb_window_t root = XCB_WINDOW_NONE;
    for (int depth = 0; depth < 10; ++depth) {
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, frame), nullptr);
        if (!tree)
            return p;
        root = tree->root;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (parent == root || parent == XCB_WINDOW_NONE)
            break;
        frame = parent;
    }
    xcb_translate_coordinates_reply_t *client =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr);
    xcb_translate_coordinates_reply_t *outer =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, frame, root, 0, 0), nullptr);
    if (client && outer && frame != window) {
        p.titleBarTop = outer->dst_y;
        p.titleBarHeight = client->dst_y - outer->dst_y;
    }
    std::free(client);
    std::free(outer);
    return p;
}

// Asks `done` again and again, 50 ms apart, until it answers yes or `milliseconds` have passed.
bool WaitUntil(int milliseconds, const std::function<bool()> &done)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

// A simulation window as a pupil reaches it, how many times it is reopened, and how it is quit.
struct Reopened {
    QString name;
    int openings;
    std::function<shell::SimulationWindow *()> open; // shows it (its opener first)
    std::function<void()> quit;                      // quits it (and its opener)
};

// The program part: every simulation window (those of the home window, the two satellite windows
// opened from their chooser, the superposition opened from the rope), reopened as a pupil does and
// quit through its prompt. A window seen to lose its state about every other reopening is reopened
// 20 times (the modes and the chooser, where it was seen first), every other one 8 times: a fault
// at one reopening in two is then missed once in 256 runs.
TEST(UnderAWindowManager, DISABLED_AReopenedWindowComesBackMaximisedWithItsTitleBarOnScreen)
{
    if (qEnvironmentVariableIsEmpty(kChildVariable))
        GTEST_SKIP() << "partie du test lancée par le test lui-même sur son écran virtuel";
    // Run by the test below, on its display, with --gtest_also_run_disabled_tests.
    EXPECT_DOUBLE_EQ(qApp->devicePixelRatio(), 1.40625);
    ui::ScriptedDialogs dialogs; // "Oui" or "OK" at every quit prompt
    shell::HomeWindow home(app::Windows());
    ui::ShowMaximized(&home);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&home));
    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    ASSERT_FALSE(xcb_connection_has_error(c));

    auto fromHome = [&home](const QString &name) {
        home.OpenWindow(name);
        return home.Window(name);
    };
    std::vector<Reopened> windows;
    for (const auto &[name, factory] : app::Windows()) {
        const bool seenFirst = name == QStringLiteral("Harmoniques") || name == QStringLiteral("Gravintro");
        windows.push_back({name, seenFirst ? 20 : 8, [name, fromHome] { return fromHome(name); },
                           [name, &home] { home.Window(name)->QuitCommand(); }});
    }
    auto chooser = [fromHome] { return static_cast<satellites::ChooserWindow *>(fromHome(QStringLiteral("Gravintro"))); };
    auto rope = [fromHome] { return static_cast<waves::RopeWindow *>(fromHome(QStringLiteral("Ondeprogressive1"))); };
    windows.push_back({QStringLiteral("Gravintro > près de la Terre"), 8,
                       [chooser] {
                           chooser()->controls.nearButton->click();
                           return static_cast<shell::SimulationWindow *>(chooser()->Near());
                       },
                       [chooser] {
                           chooser()->Near()->QuitCommand();
                           chooser()->QuitCommand();
                       }});
    windows.push_back({QStringLiteral("Gravintro > loin de la Terre"), 8,
                       [chooser] {
                           chooser()->controls.farButton->click();
                           return static_cast<shell::SimulationWindow *>(chooser()->Far());
                       },
                       [chooser] {
                           chooser()->Far()->QuitCommand();
                           chooser()->QuitCommand();
                       }});
    windows.push_back({QStringLiteral("Ondeprogressive1 > Ondeprogressive3"), 8,
                       [rope] {
                           rope()->controls.superpositionAction->trigger();
                           return static_cast<shell::SimulationWindow *>(rope()->OpenedSuperpositionWindow());
                       },
                       [rope] {
                           rope()->OpenedSuperpositionWindow()->QuitCommand();
                           rope()->QuitCommand();
                       }});

    for (const Reopened &reopened : windows) {
        const std::string name = reopened.name.toStdString();
        for (int opening = 1; opening <= reopened.openings; ++opening) {
            shell::SimulationWindow *window = reopened.open();
            ASSERT_NE(window, nullptr) << name;
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window)) << name;
            Placement p;
            for (int wait = 0; wait < 100; ++wait) {
                p = PlacementOf(c, static_cast<xcb_window_t>(window->winId()));
                if (p.maximised && p.titleBarTop >= 0 && p.titleBarHeight > 0)
                    break;
                QTest::qWait(20);
            }
            EXPECT_TRUE(p.maximised) << name << ", ouverture " << opening;
            // The caption and the close button can be reached: the title bar stands on the screen.
            EXPECT_GE(p.titleBarTop, 0) << name << ", ouverture " << opening;
            EXPECT_GT(p.titleBarHeight, 0) << name << ", ouverture " << opening;
            reopened.quit();
            ASSERT_FALSE(window->isVisible()) << name;
            QTest::qWait(50); // the hidden window gives its native window back meanwhile
        }
    }
    xcb_disconnect(c);
}

// Starts Xvfb and openbox, then the program part above on that display.
TEST(UnderAWindowManager, RunsTheWindowsOnOpenboxAtTheProjectorsFactor)
{
    if (!qEnvironmentVariableIsEmpty(kChildVariable))
        GTEST_SKIP();
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (xvfb.isEmpty() || openbox.isEmpty())
        GTEST_SKIP() << "Xvfb ou openbox manque (paquets xvfb et openbox) : le comportement sous un "
                        "gestionnaire de fenêtres n'est pas vérifié";
    // -noreset: without it the server starts afresh whenever its last client leaves, and refuses
    // connections meanwhile ("Failed to open the display"); the checks below connect and leave.
    QProcess display;
    display.setProcessChannelMode(QProcess::SeparateChannels);
    display.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                         QStringLiteral("0"), QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp"), QStringLiteral("-noreset")});
    ASSERT_TRUE(display.waitForStarted(10000));
    QByteArray number;
    while (!number.contains('\n') && display.waitForReadyRead(10000))
        number += display.readAllStandardOutput();
    ASSERT_TRUE(number.contains('\n')) << "Xvfb ne donne pas de numéro d'écran";
    const QString name = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    const QByteArray displayName = name.toLocal8Bit();

    // On a loaded machine the display just started may not answer at once: the window manager is
    // started only once it does. The connection stays open till the end, so that the display
    // always has a client.
    xcb_connection_t *watcher = nullptr;
    ASSERT_TRUE(WaitUntil(30000, [&] {
        if (watcher)
            xcb_disconnect(watcher);
        watcher = xcb_connect(displayName.constData(), nullptr);
        return !xcb_connection_has_error(watcher);
    })) << "l'écran virtuel " << name.toStdString() << " ne répond pas";
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t *)> keptOpen(watcher, xcb_disconnect);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), name);
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    env.remove(QStringLiteral("ORVELANE_SCALE"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    qputenv("DISPLAY", displayName);
    // openbox is ready once it publishes its work area. Should it give up all the same, it is
    // started again after a pause, longer each time, for up to a minute; without it the test stops
    // here rather than checking windows that no manager places.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(watcher)).data->root;
    auto managerReady = [&] { return !Property(watcher, root, "_NET_WORKAREA", XCB_ATOM_CARDINAL).empty(); };
    QProcess manager;
    manager.setProcessEnvironment(env);
    manager.setProcessChannelMode(QProcess::MergedChannels);
    bool ready = false;
    QByteArray managerOutput;
    const QDeadlineTimer patience(60000);
    for (int attempt = 1; !ready && !patience.hasExpired(); ++attempt) {
        if (attempt > 1)
            QThread::msleep(static_cast<unsigned long>(std::min(attempt, 10) * 200));
        manager.start(openbox, {});
        ASSERT_TRUE(manager.waitForStarted(10000));
        while (!ready && manager.state() == QProcess::Running && !patience.hasExpired()) {
            ready = managerReady();
            if (!ready)
                manager.waitForFinished(20); // returns after 20 ms while openbox runs
        }
        managerOutput += manager.readAll();
    }
    if (!ready) {
        manager.kill();
        manager.waitForFinished(5000);
    }
    ASSERT_TRUE(ready) << "openbox ne gère pas l'écran virtuel " << name.toStdString() << " : "
                       << managerOutput.toStdString();

    QProcess part;
    env.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
    part.setProcessEnvironment(env);
    part.setProcessChannelMode(QProcess::MergedChannels);
    part.start(QString::fromStdString(programPath),
               {QStringLiteral("--gtest_filter=UnderAWindowManager.DISABLED_AReopenedWindow*"),
                QStringLiteral("--gtest_also_run_disabled_tests")});
    const bool finished = part.waitForFinished(270000);
    const QString output = QString::fromLocal8Bit(part.readAll());
    manager.terminate();
    manager.waitForFinished(5000);
    display.terminate();
    display.waitForFinished(5000);
    ASSERT_TRUE(finished) << output.toStdString();
    EXPECT_EQ(part.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

} // namespace

int main(int argc, char **argv)
{
    programPath = argv[0];
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty(kChildVariable)) {
        QCoreApplication app(argc, argv);
        return RUN_ALL_TESTS();
    }
    // As the program starts: the scale from the screen, French, the platform's own windows.
    const ui::DisplayProbe probe = ui::ProbeDisplay();
    if (!probe.usable)
        return 2;
    ui::PrepareScaling(probe);
    ui::PrepareFrenchLocale();
    QApplication app(argc, argv);
    ui::PrepareApplication(app);
    return RUN_ALL_TESTS();
}
