// What every window gets from the platform layer for a class: exact titles, Enter on the default
// button, readable values, the wheel only on a focused control, French whatever the machine, and no
// configuration written.
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QAbstractFileIconProvider>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/savefile.h"

using namespace ui;

namespace {

// WCAG contrast ratio of two colours.
double Contrast(const QColor &a, const QColor &b)
{
    // Relative luminance: each channel in 0..1 is linearised (divided by 12.92 at or below
    // 0.03928, otherwise put through the 2.4 power curve), then weighted 0.2126, 0.7152 and
    // 0.0722, so white gives 1 and black gives 0.
    auto luminance = [](const QColor &c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter luminance goes over the darker, each plus 0.05, so the order of a and b does not
    // matter: black on white gives (1 + 0.05) / (0 + 0.05) = 21, and two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Members are built in declaration order, so window exists before the controls that take it as
// their parent. The two counters record each button's Click, which lets a test tell which button a
// key pressed.
struct Window {
    QWidget window;
    TextBox *field = new TextBox(&window, QStringLiteral("Text1"));
    CommandButton *other = new CommandButton(&window, QStringLiteral("Command1"), QStringLiteral("démarrer"));
    CommandButton *validation = new CommandButton(&window, QStringLiteral("Command2"), QStringLiteral("VALIDATION"));
    int otherClicks = 0, validations = 0;
    Window()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        layout->addWidget(validation);
        QObject::connect(other, &CommandButton::Click, [this] { ++otherClicks; });
        QObject::connect(validation, &CommandButton::Click, [this] { ++validations; });
        // With validation as the default, Return in the text box is expected to click it rather
        // than other.
        validation->SetDefault(true);
        window.show();
        // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in
        // functions returning void, not in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
    }
};

} // namespace

TEST(Classroom, TitlesAreTheCaptionsExactly)
{
    // The title the window system is given, not only the widget's: no " — Orvelane" after it.
    QWidget window;
    window.setWindowTitle(QStringLiteral("Orvelane."));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // windowHandle() gives the title handed to the window system, checked with its final period
    // and nothing added after it.
    EXPECT_EQ(window.windowHandle()->title(), "Orvelane.");
    // With the display name equal to the application name, nothing differs that could be added to
    // a caption.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QGuiApplication::applicationName());

    QString boxTitle;
    // MsgBox blocks in its own event loop until the box closes, so the check is queued first. The
    // zero-delay timer fires inside that loop, while the box is the active modal widget.
    QTimer::singleShot(0, [&] {
        QWidget *box = QApplication::activeModalWidget();
        // A failing ASSERT only leaves the lambda. boxTitle then stays empty, so the check after
        // MsgBox fails as well.
        ASSERT_NE(box, nullptr);
        boxTitle = box->windowHandle()->title();
        box->close();
    });
    QtDialogs().MsgBox(QStringLiteral("Attention"), OKOnly, QStringLiteral("Avertissement"));
    EXPECT_EQ(boxTitle, "Avertissement");
}

TEST(Classroom, EnterPressesTheDefaultButtonOrTheFocusedOne)
{
    Window w;
    w.field->setFocus();
    QTest::keyClicks(w.field, QStringLiteral("100"));
    QTest::keyClick(w.field, Qt::Key_Return);
    EXPECT_EQ(w.validations, 1);
    // The keypad's Enter must reach the default button just as Return does.
    QTest::keyClick(w.field, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(w.validations, 2);
    // A focused push button takes Enter itself.
    w.other->setFocus();
    QTest::keyClick(w.other, Qt::Key_Return);
    EXPECT_EQ(w.otherClicks, 1);
    EXPECT_EQ(w.validations, 2);
    // A disabled or hidden default button is not pressed.
    w.validation->setEnabled(false);
    w.field->setFocus();
    QTest::keyClick(w.field, Qt::Key_Return);
    EXPECT_EQ(w.validations, 2);
}

TEST(Classroom, ShownValuesAndDisabledCaptionsStayReadable)
{
    Window w;
    w.field->SetText(QStringLiteral(" 3430"));
    w.field->SetDisplayOnly();
    EXPECT_TRUE(w.field->isEnabled());
    EXPECT_TRUE(w.field->isReadOnly());
    EXPECT_EQ(w.field->focusPolicy(), Qt::NoFocus);
    const QPalette p = w.field->palette();
    // The text colour must stay the application's normal active one, not a greyed shade; 7:1 below
    // is the stricter WCAG level.
    EXPECT_EQ(p.color(QPalette::Active, QPalette::Text), QApplication::palette().color(QPalette::Active, QPalette::Text));
    EXPECT_GE(Contrast(p.color(QPalette::Text), p.color(QPalette::Base)), 7.0);
    // Keys are sent straight to the read-only field, so the text must stay unchanged.
    QTest::keyClicks(w.field, QStringLiteral("9"));
    EXPECT_EQ(w.field->Text(), " 3430");

    // A disabled caption keeps a contrast of 4.5:1 on the window background.
    const QPalette app = QApplication::palette();
    // On failure, streaming role prints the enum's number, which names the role that failed.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        EXPECT_GE(Contrast(app.color(QPalette::Disabled, role), app.color(QPalette::Window)), 4.5) << role;
}

TEST(Classroom, OnlyAFocusedControlTakesTheWheel)
{
    QWidget window;
    auto *combo = new ComboBox(&window, QStringLiteral("buretteCombo"));
    for (const char *entry : {"a", "b", "c"})
        combo->AddItem(QString::fromLatin1(entry));
    auto *bar = new ScrollBar(Qt::Vertical, &window, QStringLiteral("ascvit"));
    bar->SetRange(0, 100);
    auto *other = new TextBox(&window, QStringLiteral("Text1"));
    combo->setGeometry(0, 0, 100, 24);
    bar->setGeometry(0, 30, 20, 200);
    other->setGeometry(30, 30, 100, 24);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    other->setFocus();
    auto wheel = [](QWidget *target) {
        // One notch downwards: an angle delta of -120 is one step of a standard wheel, aimed at
        // local point (5, 5) inside the target.
        QWheelEvent event(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers at once, so the values can be checked straight after.
        QApplication::sendEvent(target, &event);
    };
    wheel(combo);
    wheel(bar);
    // With focus on the text box, neither control has moved.
    EXPECT_EQ(combo->ListIndex(), 0);
    EXPECT_EQ(bar->Value(), 0);
    combo->setFocus();
    wheel(combo);
    // One notch down moves the list from entry 0 to entry 1.
    EXPECT_EQ(combo->ListIndex(), 1);
    bar->setFocus();
    wheel(bar);
    EXPECT_GT(bar->Value(), 0);
    // and the keyboard moves a focused scroll bar
    const int before = bar->Value();
    QTest::keyClick(bar, Qt::Key_Down);
    // Down moves by one single step; PageDown moves by the larger page step.
    EXPECT_EQ(bar->Value(), before + 1);
    QTest::keyClick(bar, Qt::Key_PageDown);
    EXPECT_GT(bar->Value(), before + 1);
}

TEST(Classroom, FrenchWhateverTheMachineAndNoConfigurationWritten)
{
    EXPECT_EQ(QLocale().language(), QLocale::French);
    // The file dialog writes dates and sizes in the system locale's way.
    EXPECT_EQ(QLocale::system().language(), QLocale::French);
    // Day before month, separated by slashes, with a four-digit year.
    EXPECT_EQ(QLocale::system().toString(QDate(2026, 12, 13), QLocale::ShortFormat), "13/12/2026");
    // Qt's own settings (the file dialog's history) never reach the user's configuration folder.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Qt's own settings file for the dialogs' history must resolve outside the user's
    // configuration folder.
    EXPECT_FALSE(QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName().startsWith(config));
    const QString qtProject = config + QStringLiteral("/QtProject.conf");
    // Recorded first, so a file that already existed cannot fail the test; only the creation of a
    // new one is checked.
    const bool existed = QFile::exists(qtProject);
    QString header;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->locale().language(), QLocale::French);
        // The "Type" column: a folder is a "Dossier", never "Folder".
        ASSERT_NE(dialog->iconProvider(), nullptr);
        EXPECT_EQ(dialog->iconProvider()->type(QFileInfo(QDir::tempPath())), QStringLiteral("Dossier"));
        // Rejecting the dialog cancels it, so SaveFileName returns an empty string.
        dialog->reject();
    });
    EXPECT_EQ(QtDialogs().SaveFileName(QStringLiteral("Exporter la courbe"), QStringLiteral("Fichiers CSV (*.csv)"),
                                       QStringLiteral("dosage.csv")),
              QString());
    if (!existed)
        EXPECT_FALSE(QFile::exists(qtProject));
}

TEST(Classroom, ASaveCutShortNeverReplacesTheOldFile)
{
    // A small file (smaller than any write buffer) on a disk that fills up half way.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("schema.opt"));
    // 7040 bytes, above the 4096-byte limit set below, so the second write is cut short partway.
    const QByteArray old(7040, 'a');
    ASSERT_TRUE(SaveAllOrNothing(path, old));
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default; with the signal
    // ignored, the write fails with EFBIG instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    // Only the soft limit is lowered, which lets the later setrlimit call put the saved value
    // back.
    limit.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &limit);
    QString why;
    const bool written = SaveAllOrNothing(path, QByteArray(7040, 'b'), &why);
    // Restored straight after the save, so the read below and the later tests are not limited.
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_FALSE(written);
    EXPECT_FALSE(why.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The failed save must leave the first 7040 'a' bytes untouched.
    EXPECT_EQ(file.readAll(), old);
}
