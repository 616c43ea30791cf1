/*
 * Tests the home window built from a catalog that maps window keys to factories; here the catalog
 * holds only a fake free-fall window, so every other entry has no window behind it. The tests
 * check the captions, fonts, colours and two-column layout of the entries, hover highlighting
 * driven by synthetic mouse moves, opening and reusing a window, the about box, the quit prompt
 * and keyboard navigation. The counters created and ended are file-level globals shared by the
 * tests, so each test that reads them resets them first. The quit test installs a hook to count
 * program ends and removes it before returning.
 */
#include "shell/homewindow.h"

#include <QAction>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "shell/aboutwindow.h"
#include "shell/simulationwindow.h"
#include "ui/canvas.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/label.h"
#include "ui/sprites.h"
#include "ui/timer.h"

using namespace shell;

namespace {

// Counts the windows the catalog factories build; a second click on an entry must not raise it.
int created = 0;
// Raised by CountEnd, which the quit test installs as the end-program hook so the count can be
// checked.
int ended = 0;
void CountEnd() { ++ended; }

// Registered under the free-fall key; it only adds a quit menu and a timer, so the home window's
// handling is tested without the real simulation.
class FakeFreeFall : public SimulationWindow {
public:
    explicit FakeFreeFall(QWidget *parent) : SimulationWindow(QStringLiteral("satellitechutelibre1"), parent)
    {
        ++created;
        AddQuitMenu();
        // The quit test checks that this timer is still enabled once the window is hidden, and
        // disabled after the program ends.
        timer = new ui::Timer(this, QStringLiteral("Timer1"), 20, true);
    }
    ui::Timer *timer;
};

// A single entry, so only Label7 opens anything; Label3, for example, stays disabled and
// OpenWindow("Bancoptique1") builds nothing.
WindowCatalog Catalog()
{
    return {{QStringLiteral("satellitechutelibre1"), [](QWidget *parent) -> SimulationWindow * {
                 return new FakeFreeFall(parent);
             }}};
}

// Delivers a button-less mouse move synchronously at a point local to the widget, so its effect
// can be checked on the next line; the global position is derived with mapToGlobal.
void MoveOver(QWidget *widget, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

TEST(HomeWindow, EntriesLevelsAndLooks)
{
    HomeWindow home(Catalog());
    EXPECT_EQ(home.windowTitle(), "Orvelane.");
    EXPECT_EQ(home.controls.titleLabel->Caption(), "Orvelane");
    EXPECT_EQ(home.controls.titleLabel->ForeColor(), ui::RGB(0, 192, 192));
    EXPECT_EQ(home.controls.titleLabel->font().pointSizeF(), 24);
    EXPECT_TRUE(home.controls.titleLabel->font().bold() && home.controls.titleLabel->font().underline());
    EXPECT_EQ(home.controls.chemistryTitle->Caption(), "CHIMIE");
    EXPECT_EQ(home.controls.physicsTitle->Caption(), "PHYSIQUE");
    EXPECT_EQ(home.controls.chemistryTitle->font().pointSizeF(), 18);
    EXPECT_EQ(home.controls.quitCommand->text(), "&Quitter");
    EXPECT_EQ(home.controls.infoCommand->text(), "Info");
    EXPECT_EQ(home.controls.usageNotice->ForeColor(), ui::RGB(255, 0, 0));

    // Each row gives the entry's label name, its caption, the index of its level label and that
    // level's caption.
    const struct { const char *label; const char *caption; int level; const char *levelCaption; } entries[] = {
        {"Label1", "Du microscopique au macroscopique (modèle d'une transformation chimique)", 2, "(Terminale S)"},
        {"Label14", "L'agitation moléculaire dans un gaz", 9, "(Seconde)"},
        {"Label15", "Interprétation microscopique de la pression d'un gaz", 10, "(Seconde)"},
        {"Label16", "Dosages acide base", 11, "(Terminale S)"},
        {"Label2", "Les ondes progressives le long d'une corde", 0, "(Terminale S)"},
        {"Label3", "Simulation d'un banc d'optique", 1, "(Première et Terminale S)"},
        {"Label6", "Petit jeu sur l'inertie", 6, "(Seconde, Première et Terminale S)"},
        {"Label7", "Chute libre ou satellisation ?", 5, "(Seconde et Terminale S)"},
        {"Label8", "Composition de sinusoïdes", 4, "(Terminale S spécialité)"},
        {"Label10", "Mouvements des satellites", 3, "(Seconde et Terminale S)"},
        {"Label22", "Les modes propres d'une corde de guitare", 7, "(Terminale S spécialité)"},
        {"Label13", "Désintégration de noyaux", 8, "(Terminale S)"},
    };
    // Starting at -1 lets the first entry of each column pass the strictly-greater check.
    int previousChemistryTop = -1, previousPhysicsTop = -1;
    for (const auto &e : entries) {
        ui::Label *entry = home.Entry(QString::fromUtf8(e.label));
        ASSERT_NE(entry, nullptr) << e.label;
        EXPECT_EQ(entry->Caption(), QString::fromUtf8(e.caption));
        EXPECT_EQ(entry->font().pointSizeF(), 9.75);
        EXPECT_TRUE(entry->font().bold());
        EXPECT_EQ(entry->ForeColor(), ui::colors::Black);
        EXPECT_EQ(home.Level(e.level)->Caption(), QString::fromUtf8(e.levelCaption)) << e.label;
        EXPECT_EQ(home.Level(e.level)->font().pointSizeF(), 8.25);
        // Only the decay entry keeps the ordinary pointer.
        EXPECT_EQ(entry->cursor().shape() == Qt::BitmapCursor, QString::fromUtf8(e.label) != "Label13");
        // Two columns, in the listed order from top to bottom.
        const bool chemistry = entry->x() < home.controls.columnRule[0]->X1();
        // A reference, so the assignment below updates the tracker of the entry's own column.
        int &previous = chemistry ? previousChemistryTop : previousPhysicsTop;
        EXPECT_GT(entry->y(), previous) << e.label;
        previous = entry->y();
    }
    // Dosages sits in the chemistry column and the rope waves in the physics column, one on each
    // side of the rule.
    EXPECT_LT(home.Entry("Label16")->x(), home.controls.columnRule[0]->X1());
    EXPECT_GT(home.Entry("Label2")->x(), home.controls.columnRule[0]->X1());
    // Only the windows that exist can be opened.
    EXPECT_TRUE(home.Entry("Label7")->isEnabled());
    EXPECT_FALSE(home.Entry("Label3")->isEnabled());
}

TEST(HomeWindow, HoverHighlighting)
{
    HomeWindow home(Catalog());
    home.show();
    ui::Label *chute = home.Entry("Label7");
    ui::Label *dosage = home.Entry("Label16");
    MoveOver(chute, QPoint(3, 3));
    EXPECT_EQ(chute->ForeColor(), ui::RGB(255, 0, 0));
    MoveOver(home.Client(), dosage->geometry().topLeft() + QPoint(3, 3)); // greyed: passed to the form
    EXPECT_EQ(chute->ForeColor(), ui::RGB(255, 0, 0)); // stays red: no timer, no leave event

    // Over a level label, the title, the notice or a rule: nothing changes.
    MoveOver(home.Level(5), QPoint(2, 2));
    MoveOver(home.controls.titleLabel, QPoint(2, 2));
    MoveOver(home.controls.usageNotice, QPoint(2, 2));
    // A point on the first column rule, far enough down to lie between the entries.
    const QPoint onRule(static_cast<int>(home.controls.columnRule[0]->X1()), 300);
    MoveOver(home.Client(), onRule);
    EXPECT_EQ(chute->ForeColor(), ui::RGB(255, 0, 0));

    // Over the bare background: every entry back to black.
    MoveOver(home.Client(), onRule + QPoint(40, 0));
    // Checks every entry in the list, not only the one that was highlighted.
    for (const HomeEntry &e : HomeEntries())
        EXPECT_EQ(home.Entry(QString::fromUtf8(e.label))->ForeColor(), ui::colors::Black) << e.label;
}

// The window is built on the first click, kept when it is hidden, and shown again on the next
// click.
TEST(HomeWindow, OpensEachWindowOnceAndKeepsIt)
{
    created = 0;
    ui::ScriptedDialogs dialogs;
    HomeWindow home(Catalog());
    home.show();
    QTest::mouseClick(home.Entry("Label7"), Qt::LeftButton);
    SimulationWindow *window = home.Window("satellitechutelibre1");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
    window->QuitAction()->trigger(); // scripted "Oui"
    EXPECT_FALSE(window->isVisible());
    // The second click must find the kept window: the same pointer, with created still at 1.
    QTest::mouseClick(home.Entry("Label7"), Qt::LeftButton);
    EXPECT_EQ(home.Window("satellitechutelibre1"), window);
    EXPECT_EQ(created, 1);
    // An entry whose window does not exist yet opens nothing.
    home.OpenWindow(QStringLiteral("Bancoptique1"));
    EXPECT_EQ(home.Window("Bancoptique1"), nullptr);
}

// Triggering the info command creates and shows the about box; clicking its default OK button
// hides it.
TEST(HomeWindow, AboutBox)
{
    HomeWindow home(Catalog());
    home.controls.infoCommand->trigger();
    AboutWindow *about = home.About();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowTitle(), "A propos");
    EXPECT_EQ(about->controls.nameLabel->Caption(), "Orvelane.");
    EXPECT_EQ(about->controls.nameLabel->font().pointSizeF(), 13.5);
    EXPECT_EQ(about->controls.versionLabel->Caption(), "Version 2004.05");
    EXPECT_EQ(about->controls.resolutionLabel->Caption(), QString::fromUtf8("Résolution de l'écran exigée: 1024*768"));
    EXPECT_EQ(about->controls.usageNotice->ForeColor(), ui::RGB(255, 0, 0));
    EXPECT_EQ(about->controls.okButton->Caption(), "OK");
    EXPECT_TRUE(about->controls.okButton->isDefault());
    about->controls.okButton->click();
    EXPECT_FALSE(about->isVisible());
}

// Neither No from the quit command nor Cancel from the close button ends the program; Yes ends it,
// stops the timer of a window that is hidden but still alive, and hides home.
TEST(HomeWindow, QuitPromptEndsTheProgramOnlyOnYes)
{
    // Installed before the block, so the home window inside it uses the counting hook; it is
    // removed after the block so later tests do not count.
    ui::SetEndProgramHook(CountEnd);
    ended = 0;
    {
        ui::ScriptedDialogs dialogs;
        HomeWindow home(Catalog());
        home.show();
        home.OpenWindow(QStringLiteral("satellitechutelibre1"));
        auto *window = static_cast<FakeFreeFall *>(home.Window("satellitechutelibre1"));
        window->QuitAction()->trigger(); // hidden, its timer still running
        ASSERT_TRUE(window->timer->Enabled());

        // Two refusals by two routes, so both the command and the close button show that the
        // prompt is what decides.
        dialogs.AnswerMsgBox(ui::ResultNo);
        home.controls.quitCommand->trigger();
        dialogs.AnswerMsgBox(ui::ResultCancel);
        home.close(); // the close button asks the same question
        EXPECT_EQ(ended, 0);
        EXPECT_TRUE(home.isVisible());

        dialogs.AnswerMsgBox(ui::ResultYes);
        home.controls.quitCommand->trigger();
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(window->timer->Enabled());
        EXPECT_FALSE(home.isVisible());
        const auto &last = dialogs.Log().back();
        EXPECT_EQ(last.text, "Voulez-vous quitter le logiciel ?");
        EXPECT_EQ(last.title, "Quitter le logiciel");
        EXPECT_EQ(last.buttons, ui::YesNoCancel);
    }
    ui::SetEndProgramHook(nullptr);
}

} // namespace

// A decay factory is added to the catalog, so two entries have windows: Down from Label7 reaches
// Label13, past every entry without one, and Down from Label13 wraps back to Label7.
TEST(HomeWindow, EntriesAreChosenAndOpenedFromTheKeyboard)
{
    created = 0;
    ui::ScriptedDialogs dialogs;
    WindowCatalog catalog = Catalog();
    // Counts its builds with the same counter, so after Return and Space the two factories
    // together give created == 2.
    catalog[QString::fromUtf8("désintégration")] = [](QWidget *parent) -> SimulationWindow * {
        ++created;
        return new SimulationWindow(QString::fromUtf8("désintégration"), parent);
    };
    HomeWindow home(catalog);
    // Shown, exposed and activated before focus is given, since a widget can only hold keyboard
    // focus in an active window.
    ui::ShowMaximized(&home);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&home));
    home.activateWindow();
    ui::Label *freeFall = home.Entry(QStringLiteral("Label7"));
    ui::Label *decay = home.Entry(QStringLiteral("Label13"));
    freeFall->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(freeFall->hasFocus());
    EXPECT_EQ(freeFall->ForeColor(), ui::RGB(255, 0, 0)); // the focus shows as the pointer's highlight
    EXPECT_TRUE(freeFall->font().underline());
    EXPECT_EQ(freeFall->accessibleName(), freeFall->Caption());

    // Down and Up walk the entries, past those whose window is not there, wrapping round.
    QTest::keyClick(freeFall, Qt::Key_Down);
    EXPECT_TRUE(decay->hasFocus());
    EXPECT_FALSE(freeFall->font().underline());
    EXPECT_EQ(freeFall->ForeColor(), ui::RGB(0, 0, 0));
    QTest::keyClick(decay, Qt::Key_Down);
    EXPECT_TRUE(freeFall->hasFocus());
    QTest::keyClick(freeFall, Qt::Key_Up);
    EXPECT_TRUE(decay->hasFocus());

    // Enter opens the entry's window, Space as well.
    QTest::keyClick(decay, Qt::Key_Return);
    EXPECT_EQ(created, 1);
    ASSERT_NE(home.Window(QString::fromUtf8("désintégration")), nullptr);
    EXPECT_TRUE(home.Window(QString::fromUtf8("désintégration"))->isVisible());
    home.Window(QString::fromUtf8("désintégration"))->hide();
    freeFall->setFocus(Qt::TabFocusReason);
    QTest::keyClick(freeFall, Qt::Key_Space);
    EXPECT_EQ(created, 2);
    // Hides the free-fall window opened by Space, as was done for the decay window above.
    home.Window(QStringLiteral("satellitechutelibre1"))->hide();
}
