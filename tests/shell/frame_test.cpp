/*
 * Tests the behaviour every simulation window shares, through a probe subclass that counts its
 * load, paint and accepted-quit steps. Each test queues the answers to the quit prompts on a
 * ScriptedDialogs object before it triggers the command, then reads that object's log to check the
 * title, buttons and text of the box that was shown. The tests cover four things: opening with a
 * home widget (the window becomes application-modal and maximized), hiding only on the answer that
 * quits, going back to the opener when a window has no prompt, and the help windows each owner
 * opens from its help menu.
 */
#include <QAction>
#include <QCloseEvent>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "shell/helpwindow.h"
#include "shell/simulationwindow.h"
#include "ui/controls.h"
#include "ui/dialogs.h"

using namespace shell;

namespace {

// Uses the real base behaviour and only counts the hooks; the constructor adds the quit and help
// menus the tests trigger.
class ProbeWindow : public SimulationWindow {
public:
    explicit ProbeWindow(const QString &name) : SimulationWindow(name)
    {
        // Incremented only here, so it counts constructions.
        ++loads;
        AddQuitMenu();
        AddHelpMenu();
    }
    int loads = 0;
    int paints = 0;
    int quits = 0;
    using SimulationWindow::closeEvent;

protected:
    // Compared before and after an action to show that the window was repainted.
    void Paint() override { ++paints; }
    // Counts the quits the window accepted; a refused or cancelled prompt must leave it at zero.
    void QuitAccepted() override { ++quits; }
};

TEST(Frame, OnlyTheQuittingAnswerHides)
{
    // Each row gives the window key, the button set its quit prompt uses, the one answer that
    // quits, and the answers that must leave it open; for example "Equilibrechimique1" asks
    // Yes/No/Cancel, and only Yes hides it.
    const struct { const char *window; int buttons; int quitting; std::vector<int> others; } cases[] = {
        {"dosageacidebase", ui::OKCancel, ui::ResultOK, {ui::ResultCancel}},
        {"Equilibrechimique1", ui::YesNoCancel, ui::ResultYes, {ui::ResultNo, ui::ResultCancel}},
        {"désintégration", ui::OKCancel, ui::ResultOK, {ui::ResultCancel}},
    };
    for (const auto &c : cases) {
        // Built inside the loop, so each case gets its own log and Log().back() is that case's
        // last prompt.
        ui::ScriptedDialogs dialogs;
        QWidget home;
        ProbeWindow window(QString::fromUtf8(c.window));
        window.Open(&home);
        ASSERT_TRUE(window.isVisible());
        EXPECT_EQ(window.windowModality(), Qt::ApplicationModal);
        EXPECT_TRUE(window.isMaximized());
        // Each non-quitting answer is queued just before its own trigger, so every one is used by
        // exactly one prompt.
        for (int answer : c.others) {
            dialogs.AnswerMsgBox(answer);
            window.QuitAction()->trigger();
            EXPECT_TRUE(window.isVisible()) << c.window << " answer " << answer;
        }
        dialogs.AnswerMsgBox(c.quitting);
        window.QuitAction()->trigger();
        EXPECT_FALSE(window.isVisible()) << c.window;
        EXPECT_EQ(window.quits, 1);
        // The last logged box is the one answered with the quitting answer, and its text comes
        // from the window's row.
        EXPECT_EQ(dialogs.Log().back().title, "Quitter");
        EXPECT_EQ(dialogs.Log().back().buttons, c.buttons);
        EXPECT_EQ(dialogs.Log().back().text, QString::fromUtf8(window.Row().prompt));

        // Reopening shows the same window; its load step does not run again, its paint step does.
        const int paints = window.paints;
        window.Open(&home);
        EXPECT_EQ(window.loads, 1);
        EXPECT_EQ(window.paints, paints + 1);
    }
}

// A window opened over another window and not over home quits without asking and brings its opener
// back.
TEST(Frame, WindowsWithoutPromptReturnToTheirOpener)
{
    ui::ScriptedDialogs dialogs;
    ProbeWindow rope(QStringLiteral("Ondeprogressive1"));
    ProbeWindow superposition(QStringLiteral("Ondeprogressive3"));
    rope.Open(nullptr);
    superposition.Open(&rope);
    const int ropePaints = rope.paints;
    superposition.QuitAction()->trigger();
    EXPECT_TRUE(dialogs.Log().empty());
    EXPECT_FALSE(superposition.isVisible());
    EXPECT_EQ(rope.paints, ropePaints + 1); // the rope window is repainted, in front again
    EXPECT_EQ(superposition.QuitAction()->text(), "&Quitter");

    ProbeWindow near(QStringLiteral("Gravitation3"));
    EXPECT_EQ(near.QuitAction()->text(), "Retour");
    EXPECT_EQ(near.windowTitle(), "Au voisinnage de la Terre");
}

// closeEvent is public on the probe, so the test calls it directly; a Cancel answer must leave the
// event ignored and the window shown, with exactly one prompt logged.
TEST(Frame, TitleBarCloseIsTheQuitCommand)
{
    ui::ScriptedDialogs dialogs;
    ProbeWindow window(QStringLiteral("Harmoniques"));
    window.Open(nullptr);
    dialogs.AnswerMsgBox(ui::ResultCancel);
    QCloseEvent close;
    window.closeEvent(&close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(dialogs.Log().size(), 1u);
    EXPECT_EQ(dialogs.Log()[0].text, "Voulez-vous quitter << Modes propres d'une guitare >> ?");
}

TEST(Frame, AMinimisedWindowComesBackMaximised)
{
    // A window manager that gives every window a minimise button (openbox) would otherwise hide the
    // window and leave the home window waiting for it, with no task bar to bring it back.
    QWidget home;
    ProbeWindow window(QStringLiteral("bulle"));
    window.Open(&home);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.setWindowState(Qt::WindowMinimized);
    // Polls for up to 1000 ms, since the window manager changes the state asynchronously.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !(window.windowState() & Qt::WindowMinimized); }, 1000));
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
}

TEST(HelpWindows, CaptionTitleLineAndOkButton)
{
    // Each row pairs a Help value with the owner window whose row names it and with the first line
    // that help page must show.
    const struct { Help help; const char *owner; const char *title; } cases[] = {
        {Help::Reaction, "Equilibrechimique1", "MODELE D'UNE TRANSFORMATION CHIMIQUE"},
        {Help::Titration, "dosageacidebase", "SIMULATION D'UN DOSAGE ACIDE BASE"},
        {Help::Rope, "Ondeprogressive1",
         "ANIMATION DE LA PROPAGATION D'UNE ONDE PROGRESSIVE LE LONG D'UNE CORDE."},
        {Help::OpticalBench, "Bancoptique1", "SIMULATION D'UN BANC D'OPTIQUE"},
        {Help::Inertia, "Inertie1", "JOUEZ AVEC L'INERTIE"},
        {Help::FreeFall, "satellitechutelibre1", "CHUTE LIBRE OU SATELLISATION"},
        {Help::Sinusoids, "additionsinus1", "ADDITIONNEZ LES SINUS"},
        {Help::Modes, "Harmoniques", "LES MODES PROPRES D'UNE CORDE TENDUE"},
        {Help::Satellites, "Gravintro", "GRAVITATION"},
        {Help::Decay, "désintégration", "DESINTEGRATION DES NOYAUX"},
    };
    for (const auto &c : cases) {
        ProbeWindow owner(QString::fromUtf8(c.owner));
        // Stops the case early if the owner's row names another help, because every check below
        // depends on it.
        ASSERT_EQ(owner.Row().help, c.help) << c.owner;
        owner.Open(nullptr);
        owner.HelpAction()->trigger();
        HelpWindow *help = owner.Help();
        ASSERT_NE(help, nullptr) << c.owner;
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(help->windowTitle(), "Aide");
        EXPECT_EQ(help->objectName(), HelpWindowName(c.help));
        EXPECT_TRUE(help->Text()->isReadOnly());
        const QString text = help->Text()->toPlainText();
        EXPECT_EQ(text.section(u'\n', 0, 0), QString::fromUtf8(c.title)) << c.owner;
        EXPECT_GT(text.size(), 150) << c.owner; // the explanations follow the title
        EXPECT_TRUE(help->Text()->toHtml().contains(QStringLiteral("font-weight:700")));
        EXPECT_EQ(help->OkButton()->text(), "OK");
        // Every help window except the titration one makes OK the default button.
        EXPECT_EQ(help->OkButton()->isDefault(), c.help != Help::Titration) << c.owner;
        // Only the inertia help has a fixed size; it is also the only one without a minimise
        // button.
        const bool fixed = c.help == Help::Inertia;
        EXPECT_EQ(help->minimumSize() == help->maximumSize(), fixed) << c.owner;
        EXPECT_EQ(bool(help->windowFlags() & Qt::WindowMinimizeButtonHint), !fixed) << c.owner;

        const int paints = owner.paints;
        // Closing with OK must hide the help window and repaint its owner once.
        help->OkButton()->click();
        EXPECT_FALSE(help->isVisible());
        EXPECT_EQ(owner.paints, paints + 1); // the owner is repainted, in front again
    }
}

TEST(HelpWindows, TitrationHelpTellsOfTheComparisonTheMarksAndTheData)
{
    const QString text = HelpText(Help::Titration).simplified(); // as the page shows it, lines joined
    for (const char *words : {"« Comparer »", "« Points mesurés… »", "« Coller les points mesurés »",
                              "« Garder la courbe »", "« Points d'équivalence »", "« Méthode des tangentes »",
                              "« Données »"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words;
}

} // namespace
