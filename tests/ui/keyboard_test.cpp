// A class that works from the keyboard and a screen reader: arrow keys on scroll bars, Enter in menus
// and on the default button, a visible focus mark, access keys, names from the right caption,
// readable disabled captions and fields of bounded length. Run at factor 1 and at a projector's
// 1.40625.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

#include "ui/accessibility.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/keyboard.h"
#include "ui/label.h"
#include "ui/listbox.h"
#include "ui/surface.h"

using namespace ui;

namespace {

void ShowActive(QWidget &window)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// A window with a field, a menu bar (a menu and a command) and a default button among others.
struct MenuWindow {
    QMainWindow window;
    QWidget *client = new QWidget(&window);
    TextBox *field = new TextBox(client, QStringLiteral("Text1"));
    CommandButton *other = new CommandButton(client, QStringLiteral("Command1"), QStringLiteral("Lancer"));
    CommandButton *validation = new CommandButton(client, QStringLiteral("valider"), QStringLiteral("VALIDATION"));
    QMenu *imageMenu = nullptr;
    QAction *copyAction = nullptr, *saveAction = nullptr, *backCommand = nullptr;
    int validations = 0, copies = 0, saves = 0, backs = 0;

    MenuWindow()
    {
        window.setCentralWidget(client);
        field->setGeometry(10, 10, 100, 24);
        other->setGeometry(10, 40, 100, 24);
        validation->setGeometry(10, 70, 100, 24);
        backCommand = AddMenuCommand(window.menuBar(), QStringLiteral("Retour"), QStringLiteral("quit"));
        imageMenu = AddMenu(window.menuBar(), QStringLiteral("Image"), QStringLiteral("image"));
        copyAction = AddMenuItem(imageMenu, QStringLiteral("Copier l'image"), QStringLiteral("copierimage"));
        saveAction = AddMenuItem(imageMenu, QStringLiteral("Enregistrer l'image…"), QStringLiteral("enregistrerimage"));
        QObject::connect(validation, &CommandButton::Click, [this] { ++validations; });
        QObject::connect(copyAction, &QAction::triggered, [this] { ++copies; });
        QObject::connect(saveAction, &QAction::triggered, [this] { ++saves; });
        QObject::connect(backCommand, &QAction::triggered, [this] { ++backs; });
        validation->SetDefault(true);
        window.resize(400, 200);
        ShowActive(window);
    }
};

QChar KeyOf(const QString &caption)
{
    const qsizetype at = caption.indexOf(u'&');
    return at >= 0 && at + 1 < caption.size() ? caption[at + 1].toLower() : QChar();
}

} // namespace

TEST(Keyboard, HorizontalScrollBarsMoveAsTheirArrowButtons)
{
    // Left and Down go towards the left end, Right and Up towards the right end, as the arrow
    // buttons do; a vertical bar's Up goes towards its top end. The ends are Min and Max as given.
    const struct {
        Qt::Orientation orientation;
        int min, max;
        Qt::Key key;
        int expected; // from 5
    } cases[] = {
        {Qt::Horizontal, 1, 10, Qt::Key_Left, 4},   {Qt::Horizontal, 1, 10, Qt::Key_Down, 4},
        {Qt::Horizontal, 1, 10, Qt::Key_Right, 6},  {Qt::Horizontal, 1, 10, Qt::Key_Up, 6},
        {Qt::Horizontal, 10, 1, Qt::Key_Left, 6},   {Qt::Horizontal, 10, 1, Qt::Key_Right, 4},
        {Qt::Vertical, 1, 10, Qt::Key_Up, 4},       {Qt::Vertical, 1, 10, Qt::Key_Down, 6},
    };
    for (const auto &c : cases) {
        QWidget window;
        window.resize(300, 300);
        auto *bar = new ScrollBar(c.orientation, &window, QStringLiteral("HScroll1"));
        bar->setGeometry(10, 10, c.orientation == Qt::Horizontal ? 200 : 17, c.orientation == Qt::Horizontal ? 17 : 200);
        bar->SetRange(c.min, c.max);
        bar->SetValue(5);
        ShowActive(window);
        bar->setFocus();
        QTest::keyClick(bar, c.key);
        EXPECT_EQ(bar->Value(), c.expected) << c.orientation << " " << c.min << ".." << c.max << " key " << c.key;
        // The arrow button on the same side agrees.
        const bool towardsMin = (c.orientation == Qt::Horizontal && (c.key == Qt::Key_Left || c.key == Qt::Key_Down)) ||
                                (c.orientation == Qt::Vertical && c.key == Qt::Key_Up);
        bar->SetValue(5);
        bar->triggerAction(towardsMin ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(bar->Value(), c.expected);
    }
}

TEST(Keyboard, EnterOnAMenuBarOrInAMenuChoosesTheEntry)
{
    MenuWindow w;
    w.field->setFocus();
    // Alt puts the menu bar in keyboard mode on its first entry, "Retour": Enter runs it.
    QTest::keyClick(w.field, Qt::Key_Alt);
    ASSERT_EQ(QApplication::focusWidget(), w.window.menuBar());
    QTest::keyClick(w.window.menuBar(), Qt::Key_Return);
    EXPECT_EQ(w.backs, 1);
    EXPECT_EQ(w.validations, 0);

    // Alt, Right to "Image", Enter opens the menu; Enter there chooses the highlighted entry.
    w.field->setFocus();
    QTest::keyClick(w.field, Qt::Key_Alt);
    ASSERT_EQ(QApplication::focusWidget(), w.window.menuBar());
    QTest::keyClick(w.window.menuBar(), Qt::Key_Right);
    QTest::keyClick(w.window.menuBar(), Qt::Key_Return);
    EXPECT_EQ(w.validations, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.imageMenu->isVisible(); }));
    QTest::keyClick(w.imageMenu, Qt::Key_Down);
    QTest::keyClick(w.imageMenu, Qt::Key_Return);
    EXPECT_EQ(w.copies + w.saves, 1);
    EXPECT_EQ(w.validations, 0);
    EXPECT_FALSE(w.imageMenu->isVisible());

    // Back in the window's own controls, Enter presses the default button.
    w.field->setFocus();
    QTest::keyClick(w.field, Qt::Key_Return);
    EXPECT_EQ(w.validations, 1);
}

TEST(Keyboard, ACommandChosenFromTheMenuBarGivesTheKeyboardBackToTheWindow)
{
    // Alt, then the command's letter or Enter on it: the command opens a box (a real one, closed
    // from inside its own loop), and once it is closed the keyboard is back on the window's field,
    // not left on the menu bar.
    MenuWindow w;
    QAction *option = AddMenuCommand(w.window.menuBar(), QStringLiteral("Option"), QStringLiteral("Optio"));
    int boxes = 0;
    QObject::connect(option, &QAction::triggered, [&] {
        QDialog box(&w.window);
        QTimer::singleShot(0, &box, [&box] {
            QTest::qWait(20);
            box.accept();
        });
        box.exec();
        ++boxes;
    });
    GiveAccessKeys(w.window.menuBar()); // as showing the window gives them
    for (const bool byLetter : {true, false}) {
        SCOPED_TRACE(byLetter ? "la lettre" : "Entrée");
        w.field->setFocus();
        QTest::keyClick(w.field, Qt::Key_Alt);
        ASSERT_EQ(QApplication::focusWidget(), w.window.menuBar());
        if (byLetter) {
            QTest::keyClick(w.window.menuBar(), 'o');
        } else {
            w.window.menuBar()->setActiveAction(option);
            QTest::keyClick(w.window.menuBar(), Qt::Key_Return);
        }
        EXPECT_EQ(boxes, byLetter ? 1 : 2);
        w.window.activateWindow(); // as the window manager does once the box has gone
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == w.field; }, 1000))
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "rien");
    }
}

TEST(Keyboard, TheDefaultButtonStaysTheDefaultWhateverTheFocusDid)
{
    MenuWindow w;
    // Tab over the default button and beyond, and back into the field.
    w.field->setFocus();
    for (QWidget *stop : std::initializer_list<QWidget *>{w.other, w.validation, w.other, w.field})
        stop->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(w.validation->isDefault());
    QTest::keyClick(w.field, Qt::Key_Return);
    EXPECT_EQ(w.validations, 1);
    // Another button focused takes Enter itself, and the default comes back after it.
    w.other->setFocus(Qt::TabFocusReason);
    w.field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.field, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(w.validations, 2);
    // Giving the default away still works.
    w.validation->SetDefault(false);
    w.other->setFocus(Qt::TabFocusReason);
    w.field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.field, Qt::Key_Return);
    EXPECT_EQ(w.validations, 2);
}

// How wide the focus mark is on each side of `control`: on the line through the middle of the side,
// the run of device pixels that differ with and without the focus, counted from the first one
// met coming from outside. `with` and `without` show `around` (the control's place and more).
struct MarkWidths {
    int left = 0, right = 0, top = 0, bottom = 0;
    int Narrowest() const { return std::min({left, right, top, bottom}); }
};

MarkWidths MarkWidthsOf(const QImage &with, const QImage &without, const QRect &around, const QRect &control,
                        double scale)
{
    auto run = [&](QPoint from, QPoint step, int length) {
        int count = 0;
        for (int i = 0; i < length; ++i, from += step) {
            const bool differs = with.pixel(from) != without.pixel(from);
            if (differs)
                ++count;
            else if (count > 0)
                break;
        }
        return count;
    };
    const QPoint mid((control.center().x() - around.left()) * scale, (control.center().y() - around.top()) * scale);
    const int w = with.width(), h = with.height();
    MarkWidths m;
    m.left = run(QPoint(0, mid.y()), QPoint(1, 0), mid.x());
    m.right = run(QPoint(w - 1, mid.y()), QPoint(-1, 0), w - mid.x());
    m.top = run(QPoint(mid.x(), 0), QPoint(0, 1), mid.y());
    m.bottom = run(QPoint(mid.x(), h - 1), QPoint(0, -1), h - mid.y());
    return m;
}

TEST(Keyboard, EveryFocusMarkIsAsWideAsAColouredButtonsFrame)
{
    // Every control the keyboard reaches, on the windows' light grey and on a drawing: with the
    // focus, a frame around it at least as wide on every side as the frame a coloured button
    // (whose style draws its own) wears, at the factor the test runs at.
    QWidget window;
    window.resize(640, 420);
    QPalette grey = window.palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    window.setPalette(grey);
    window.setAutoFillBackground(true);
    auto *coloured = new CommandButton(&window, QStringLiteral("Command3"), QStringLiteral("EFFACER"));
    coloured->SetBackColor(RGB(255, 128, 0));
    coloured->setGeometry(20, 20, 100, 30);
    auto *field = new TextBox(&window, QStringLiteral("Text1"));
    field->setGeometry(20, 80, 80, 22);
    auto *button = new CommandButton(&window, QStringLiteral("Command1"), QStringLiteral("Loin de la Terre"));
    button->setGeometry(150, 20, 160, 40);
    auto *hbar = new ScrollBar(Qt::Horizontal, &window, QStringLiteral("HScroll1"));
    hbar->setGeometry(20, 130, 200, 17);
    auto *vbar = new ScrollBar(Qt::Vertical, &window, QStringLiteral("VScroll1"));
    vbar->setGeometry(250, 80, 17, 150);
    auto *box = new CheckBox(&window, QStringLiteral("Check1"), QStringLiteral("Rouge"));
    box->setGeometry(20, 180, 100, 20);
    auto *combo = new ComboBox(&window, QStringLiteral("Combo1"));
    combo->AddItem(QStringLiteral("acide chlorhydrique"));
    combo->setGeometry(20, 230, 180, 24);
    auto *list = new ListBox(&window, QStringLiteral("List1"));
    list->AddItem(QStringLiteral("un"));
    list->AddItem(QStringLiteral("deux"));
    list->setGeometry(20, 290, 120, 80);
    auto *screen = new Surface(&window, 200, 120);
    screen->move(320, 80);
    screen->setFocusPolicy(Qt::StrongFocus);
    auto *picture = new Canvas(&window, true); // a picture used as a switch
    picture->setGeometry(320, 240, 40, 20);
    picture->SetBackColor(colors::Black);
    picture->setFocusPolicy(Qt::StrongFocus);
    auto *mark = new Label(screen, QStringLiteral("Rouge"), QStringLiteral(" ")); // a mark moved on a drawing
    mark->SetBackColor(RGB(255, 0, 0));
    mark->Move(80, 50, 5, 5);
    mark->setFocusPolicy(Qt::TabFocus);
    ShowActive(window);

    const double scale = window.devicePixelRatioF();
    auto widthsOf = [&](QWidget *control) {
        const QRect place(control->mapTo(&window, QPoint(0, 0)), control->size());
        const int reach = 2 * (focusMarkWidth + focusMarkGap);
        const QRect around = place.adjusted(-reach, -reach, reach, reach);
        QWidget *elsewhere = control == field ? static_cast<QWidget *>(hbar) : field;
        elsewhere->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QImage without = window.grab(around).toImage();
        control->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QImage with = window.grab(around).toImage();
        EXPECT_EQ(with.size(), without.size());
        return MarkWidthsOf(with, without, around, place, scale);
    };
    const int frame = widthsOf(coloured).Narrowest();
    EXPECT_GE(frame, static_cast<int>(focusMarkWidth * scale)) << "the coloured button's own frame";
    for (QWidget *control : std::initializer_list<QWidget *>{field, button, hbar, vbar, box, combo, list, screen,
                                                              picture, mark}) {
        const MarkWidths m = widthsOf(control);
        EXPECT_GE(m.Narrowest(), frame) << control->objectName().toStdString() << ": " << m.left << " " << m.right
                                        << " " << m.top << " " << m.bottom << " device pixels";
    }
    // A drawing's own picture (what "Image" saves) carries no mark.
    field->setFocus();
    QApplication::processEvents();
    const QImage own = screen->grab().toImage();
    screen->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(screen->grab().toImage(), own);
}

TEST(Keyboard, EveryMenuGetsADistinctAccessKey)
{
    MenuWindow w;
    QMenu *options = AddMenu(w.window.menuBar(), QStringLiteral("Options"), QStringLiteral("options"));
    AddMenuItem(options, QStringLiteral("Marque rouge"), QStringLiteral("rouge"));
    AddMenuItem(options, QStringLiteral("Marque bleue"), QStringLiteral("bleue"));
    options->addSeparator();
    AddMenuItem(options, QStringLiteral("Ralentir"), QStringLiteral("ralentir"));
    AddMenuCommand(w.window.menuBar(), QStringLiteral("&Quitter"), QStringLiteral("quitter"));
    AddMenuCommand(w.window.menuBar(), QStringLiteral("Quelle étoile"), QStringLiteral("etoile"));
    AddMenuCommand(w.window.menuBar(), QStringLiteral("?"), QStringLiteral("aide"));
    // Given when the window is shown (again).
    w.window.hide();
    ShowActive(w.window);

    auto distinct = [](const QList<QAction *> &actions, const char *where) {
        QString keys;
        for (QAction *action : actions) {
            if (action->isSeparator())
                continue;
            const QChar key = KeyOf(action->text());
            EXPECT_FALSE(key.isNull()) << where << ": " << action->text().toStdString();
            EXPECT_FALSE(keys.contains(key)) << where << ": " << action->text().toStdString();
            keys += key;
        }
    };
    distinct(w.window.menuBar()->actions(), "barre de menus");
    distinct(w.imageMenu->actions(), "Image");
    distinct(options->actions(), "Options");
    EXPECT_EQ(w.window.menuBar()->actions()[3]->text(), "&Quitter"); // a key written in the caption stays
    EXPECT_EQ(w.imageMenu->menuAction()->text(), "&Image");
    EXPECT_EQ(w.imageMenu->title(), "&Image");

    // Alt and the letter opens the menu.
    w.field->setFocus();
    QTest::keyClick(w.field, Qt::Key_I, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.imageMenu->isVisible(); }));
    w.imageMenu->hide();
}

TEST(Keyboard, ControlsAreNamedAfterTheCaptionBeforeThem)
{
    // A row "Volume de la burette:" [field] "mL", a bar with its caption above and its value beside
    // it, a field with only a unit after it inside a frame.
    QWidget window;
    window.resize(600, 300);
    auto label = [&](const char *text, int x, int y, int width) {
        auto *l = new QLabel(QString::fromUtf8(text), &window);
        l->setGeometry(x, y, width, 20);
        return l;
    };
    label("Volume de la burette:", 10, 10, 150);
    auto *volume = new TextBox(&window, QStringLiteral("Text2"));
    volume->setGeometry(200, 10, 60, 20);
    label("mL", 262, 10, 30);
    label("Nombre de molécules", 10, 60, 150);
    auto *bar = new ScrollBar(Qt::Horizontal, &window, QStringLiteral("HScroll1"));
    bar->setGeometry(10, 82, 150, 17);
    label("0", 162, 82, 20);
    auto *frame = new Frame(&window, QStringLiteral("Frame1"), QStringLiteral("Demi-vie"));
    frame->setGeometry(300, 10, 200, 80);
    auto *halfLife = new TextBox(frame, QStringLiteral("Text3"));
    halfLife->setGeometry(10, 30, 60, 20);
    auto *unit = new QLabel(QStringLiteral("s"), frame);
    unit->setGeometry(72, 30, 20, 20);
    auto *box = new CheckBox(&window, QStringLiteral("Check1"), QString());
    box->setGeometry(10, 150, 16, 16);
    label("Afficher la courbe", 30, 150, 120);

    NameControlsAfterTheirLabels(&window);
    EXPECT_EQ(volume->accessibleName(), "Volume de la burette:");
    EXPECT_EQ(bar->accessibleName(), QString::fromUtf8("Nombre de molécules"));
    EXPECT_EQ(halfLife->accessibleName(), "Demi-vie");
    EXPECT_EQ(box->accessibleName(), "Afficher la courbe"); // a box's caption stands after it
}

TEST(Keyboard, DisabledCaptionsStayReadableOnTheirOwnBackground)
{
    // On the windows' light grey and on a dark ground alike.
    for (const QColor ground : {QColor(192, 192, 192), QColor(255, 255, 255), QColor(0, 0, 128), QColor(128, 128, 128)}) {
        QWidget window;
        QPalette p = window.palette();
        p.setColor(QPalette::Window, ground);
        window.setPalette(p);
        window.setAutoFillBackground(true);
        auto *box = new CheckBox(&window, QStringLiteral("Check1"), QString::fromUtf8("Elimination instantanée de C:"));
        auto *caption = new QLabel(QStringLiteral("Vitesse"), &window);
        caption->move(0, 30);
        auto *later = new QLabel(QStringLiteral("Durée"), &window);
        later->move(0, 60);
        later->setEnabled(false); // disabled before it is shown
        window.show();
        box->setEnabled(false);   // and while shown, as during a run
        caption->setEnabled(false);
        for (QWidget *w : std::initializer_list<QWidget *>{box, caption, later}) {
            const QPalette q = w->palette();
            EXPECT_GE(ContrastRatio(q.color(QPalette::Disabled, QPalette::WindowText), ground), 4.5)
                << ground.name().toStdString() << " " << w->metaObject()->className();
            // still told apart from an enabled caption
            EXPECT_NE(q.color(QPalette::Disabled, QPalette::WindowText), q.color(QPalette::Active, QPalette::WindowText));
        }
    }
}

TEST(Keyboard, FieldsTakeAtMost64Characters)
{
    QWidget window;
    auto *field = new TextBox(&window, QStringLiteral("Text1"));
    ShowActive(window);
    field->setFocus();
    QTest::keyClicks(field, QString(100, u'9'));
    EXPECT_EQ(field->Text(), QString(64, u'9'));
    field->SetText(QString(30000, u'1'));
    EXPECT_EQ(field->Text().size(), 64);
    // A field that only shows what the program writes is not cut.
    field->SetDisplayOnly();
    field->SetText(QString(100, u'1'));
    EXPECT_EQ(field->Text().size(), 100);
}
