#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTextBrowser>
#include <cmath>
#include <gtest/gtest.h>

#include "satellites/chooserwindow.h"
#include "satellites/farwindow.h"
#include "satellites/nearwindow.h"
#include "shell/helpwindow.h"
#include "tabletext.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/label.h"
#include "ui/sprites.h"
#include "ui/surface.h"
#include "ui/text.h"
#include "ui/timer.h"

using namespace satellites;

namespace {

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kCyan = 0xFF00FFFF;
constexpr QRgb kWhite = 0xFFFFFFFF;

QString U(const char *utf8) { return QString::fromUtf8(utf8); }

// The windows with their drawing steps within reach of the tests.
template <typename Window> struct Reachable : Window {
    using Window::DrawFigures;
    using Window::EraseFigures;
};

template <typename Window> struct SatelliteTest : ::testing::Test {
    ui::ScriptedDialogs dialogs;
    QWidget chooser;
    Reachable<Window> window;

    void SetUp() override { window.Open(&chooser); }
    QRgb Pixel(double x, double y) const
    {
        return window.controls.sceneSurface->Image().pixel(static_cast<int>(std::lround(x)),
                                                           static_cast<int>(std::lround(y)));
    }
    QRgb Background(double x, double y) const
    {
        return window.controls.sceneSurface->Picture().pixel(static_cast<int>(std::lround(x)),
                                                             static_cast<int>(std::lround(y)));
    }
    double BodyX() const { return window.Model().ScreenX(window.Geometry()); }
    double BodyY() const { return window.Model().ScreenY(window.Geometry()); }
    void Type(const char *answer, ui::CommandButton *button)
    {
        dialogs.AnswerInput(U(answer));
        button->click();
    }
    void Launch() { window.controls.startStopButton->click(); }
    // Ticks until the motion stops or `limit` ticks have run; returns the number of ticks run.
    int RunUntilStop(int limit)
    {
        for (int tick = 1; tick <= limit; ++tick) {
            window.onMotionTimer();
            if (!window.Moving())
                return tick;
        }
        return limit;
    }
    // The drawing with the body and its arrows erased: the background picture and the trace.
    QImage WithoutFigures()
    {
        window.EraseFigures();
        const QImage image = window.controls.sceneSurface->Image();
        window.DrawFigures();
        return image;
    }
};

using Near = SatelliteTest<NearWindow>;
using Far = SatelliteTest<FarWindow>;

// Time to fall from rest at r0 to r under GM: sqrt(r0³ / (2GM)) (sqrt(x (1 - x)) + arccos(sqrt(x))),
// x = r / r0.
double RadialFallTime(double r0, double r, double GM)
{
    const double x = r / r0;
    return std::sqrt(r0 * r0 * r0 / (2 * GM)) * (std::sqrt(x * (1 - x)) + std::acos(std::sqrt(x)));
}

// Typed 0 or nearly: the body falls straight down at the rate of a fall from rest under the window's
// own G·M, and lands on the tick that time gives (within one tick), drawn outside the Earth till then.
template <typename Test> void ExpectSmallSpeedsFallAtTheRadialRate(Test &t)
{
    for (const char *typed : {"0", "1e-9", "0.0009", "0.01"}) {
        t.Type(typed, t.window.controls.changeSpeedButton);
        const Orbit &orbit = t.window.Model();
        const double r0 = 1000 * orbit.launchRadiusKm;
        const double landing = RadialFallTime(r0, earthRadius, orbit.GM) / orbit.timeStep; // ticks
        t.Launch();
        int moved = 0;
        while (t.window.Moving() && moved < 1000) {
            t.window.onMotionTimer();
            if (!t.window.Moving())
                break;
            ++moved;
            if (moved < landing - 1) {
                ASSERT_GT(orbit.orbitRadius, earthRadius) << typed << " tick " << moved;
            }
        }
        EXPECT_NEAR(moved, landing, 1.0) << typed;
        EXPECT_EQ(t.window.controls.distanceLabel->Caption(), " 6400 km") << typed;
    }
}

// Opened, the window's focus is on "ACTION", so that Enter launches; every time it is opened.
template <typename Test> void ExpectEnterLaunchesOnOpening(Test &t)
{
    for (int opening = 0; opening < 2; ++opening) {
        QApplication::processEvents();
        ASSERT_EQ(t.window.focusWidget(), t.window.controls.startStopButton) << opening;
        QTest::keyClick(t.window.focusWidget(), Qt::Key_Return);
        EXPECT_EQ(t.window.controls.startStopButton->Caption(), "STOP");
        EXPECT_TRUE(t.dialogs.Log().empty()); // no speed box
        t.window.controls.startStopButton->click();
        // Elsewhere when the window goes, back on "ACTION" when it comes again.
        t.window.controls.changeSpeedButton->setFocus();
        t.window.controls.returnAction->trigger();
        t.window.Open(&t.chooser);
    }
}

// The texts both windows share, word for word.
template <typename Window> void ExpectSharedTexts(const Window &w)
{
    EXPECT_EQ(w.controls.gravitationLabel->Caption(), "GRAVITATION:");
    EXPECT_EQ(w.controls.gravitationBox->Value(), 1);
    EXPECT_EQ(w.controls.gravitationHintLabel->Caption(), U("(Décocher pour la supprimer)"));
    EXPECT_EQ(w.controls.distanceTitleLabel->Caption(), "Distance Terre-satellite:");
    EXPECT_EQ(w.controls.speedTitleLabel->Caption(), "Vitesse du satellite:");
    EXPECT_EQ(w.controls.startStopButton->Caption(), "ACTION");
    EXPECT_TRUE(w.controls.startStopButton->isDefault());
    EXPECT_EQ(w.controls.launchSpeedTitleLabel->Caption(), "Vitesse initiale");
    EXPECT_EQ(w.controls.launchSpeedTitleLabel->objectName(), U("étiquette1"));
    EXPECT_EQ(w.controls.changeSpeedButton->Caption(), "Changer");
    EXPECT_EQ(w.controls.launchRadiusTitleLabel->Caption(), "Distance Terre-satellite initiale.");
    EXPECT_EQ(w.controls.launchRadiusTitleLabel->objectName(), U("étiquette2"));
    EXPECT_EQ(w.controls.changeRadiusButton->Caption(), "Changer");
    EXPECT_EQ(w.controls.chronoTitleLabel->Caption(), U("Chronomètre:"));
    EXPECT_EQ(w.controls.chronoLabel->Caption(), "0");
    EXPECT_EQ(w.controls.chronoUnitLabel->Caption(), "s");
    EXPECT_EQ(w.controls.chronoResetButton->Caption(), "RAZ");
    EXPECT_EQ(w.controls.chronoFreezeButton->Caption(), "STOP");
    EXPECT_EQ(w.controls.animationSpeedLabel->Caption(), "Vitesse de l'animation");
    EXPECT_EQ(w.controls.fasterButton->Caption(), "+");
    EXPECT_EQ(w.controls.slowerButton->Caption(), "-");
    EXPECT_EQ(w.controls.returnAction->text(), "&Retour"); // access keys given when shown
    EXPECT_EQ(w.controls.clearAction->text(), "&Effacer");
    EXPECT_EQ(w.controls.motionTimer->Interval(), 10);
    EXPECT_FALSE(w.controls.motionTimer->Enabled());
    EXPECT_EQ(w.controls.launchSpeedLabel->Caption(), "V= 1.5 km/s");
    EXPECT_EQ(w.controls.speedLabel->Caption(), " 1.5 km/s");
    EXPECT_EQ(w.controls.sceneSurface->InnerWidth(), 743);
    EXPECT_EQ(w.controls.sceneSurface->InnerHeight(), 615);
}

TEST(Chooser, OpensEachWindowAndRetourComesBack)
{
    ui::ScriptedDialogs dialogs;
    QWidget home;
    ChooserWindow chooser(&home);
    chooser.Open(&home);
    EXPECT_EQ(chooser.windowTitle(), "Mouvements des satellites");
    EXPECT_EQ(chooser.controls.instructionLabel->Caption(), "CHOISIR UN DES DEUX CAS DE FIGURE");
    EXPECT_EQ(chooser.controls.nearButton->Caption(), "Au voisinnage de la Terre");
    EXPECT_EQ(chooser.controls.farButton->Caption(), "Loin de la Terre");
    EXPECT_EQ(chooser.QuitAction()->text(), "&Quitter");
    EXPECT_EQ(chooser.HelpAction()->text(), "&?");
    EXPECT_FALSE(chooser.controls.cannonCaptionLabel->Caption().isEmpty());
    EXPECT_EQ(chooser.Near(), nullptr); // created on first opening

    const struct { ui::CommandButton *button; const char *caption;
    } choices[] = {{chooser.controls.nearButton, "Au voisinnage de la Terre"},
                   {chooser.controls.farButton, "Loin de la Terre"}};
    for (const auto &choice : choices) {
        choice.button->click();
        SatelliteWindow *opened = choice.button == chooser.controls.nearButton
                                      ? static_cast<SatelliteWindow *>(chooser.Near())
                                      : chooser.Far();
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->isVisible());
        EXPECT_EQ(opened->windowTitle(), choice.caption);
        EXPECT_EQ(opened->windowModality(), Qt::ApplicationModal);

        // Some state to find again, then "Retour": no prompt, the chooser in front again.
        dialogs.AnswerInput(QStringLiteral("2"));
        opened->controls.changeSpeedButton->click();
        opened->controls.returnAction->trigger();
        EXPECT_FALSE(opened->isVisible());
        EXPECT_TRUE(chooser.isVisible());
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &chooser);

        choice.button->click(); // the same window, its settings kept
        EXPECT_EQ(opened, choice.button == chooser.controls.nearButton
                              ? static_cast<SatelliteWindow *>(chooser.Near())
                              : chooser.Far());
        EXPECT_EQ(opened->controls.launchSpeedLabel->Caption(), "V= 2 km/s");
        opened->controls.returnAction->trigger();
    }
    for (const auto &shown : dialogs.Log())
        EXPECT_EQ(shown.kind, "InputBox"); // "Retour" asks nothing

    // "?" shows the gravitation help; the quit prompt names the subject.
    chooser.HelpAction()->trigger();
    ASSERT_NE(chooser.Help(), nullptr);
    EXPECT_TRUE(chooser.Help()->isVisible());
    EXPECT_TRUE(chooser.Help()->Text()->toPlainText().startsWith("GRAVITATION"));
    chooser.Help()->OkButton()->click();
    dialogs.AnswerMsgBox(ui::ResultNo);
    chooser.QuitAction()->trigger();
    EXPECT_TRUE(chooser.isVisible());
    EXPECT_EQ(dialogs.Log().back().text, "Voulez-vous quitter << Mouvements des satellites >> ?");
    EXPECT_EQ(dialogs.Log().back().buttons, ui::YesNoCancel);
    dialogs.AnswerMsgBox(ui::ResultYes);
    chooser.QuitAction()->trigger();
    EXPECT_FALSE(chooser.isVisible());
}

TEST_F(Near, FirstDisplay)
{
    ExpectSharedTexts(window);
    EXPECT_EQ(window.windowTitle(), "Au voisinnage de la Terre");
    EXPECT_TRUE(window.controls.changeRadiusButton->isHidden());
    EXPECT_EQ(window.controls.launchRadiusLabel->Caption(), "R= 7400 km");
    EXPECT_EQ(window.controls.distanceLabel->Caption(), " 7400 km");
    // The body at the launch point, 1000 km above the ground: red over the black sky.
    EXPECT_NEAR(window.Geometry().centreY - BodyY(), 7400.0 / 6400 * 743 / 4, 1e-9);
    EXPECT_EQ(Pixel(BodyX() + 2, BodyY() + 2), kRed);
}

TEST_F(Near, OrbitWithTraceReadoutsAndChronometer)
{
    Type("7.2", window.controls.changeSpeedButton);
    EXPECT_EQ(dialogs.Log().back().text, "Vitesse initiale en km/s (40 km/s au maximum)");
    EXPECT_EQ(window.controls.launchSpeedLabel->Caption(), "V= 7.2 km/s");
    EXPECT_EQ(window.focusWidget(), window.controls.startStopButton);
    Launch();
    EXPECT_EQ(window.controls.startStopButton->Caption(), "STOP");
    EXPECT_TRUE(window.controls.motionTimer->Enabled());

    window.onMotionTimer();
    const double firstX = BodyX(), firstY = BodyY();
    EXPECT_EQ(window.controls.chronoLabel->Caption(), "50");
    for (int tick = 0; tick < 9; ++tick)
        window.onMotionTimer();
    EXPECT_EQ(window.controls.chronoLabel->Caption(), "500");
    EXPECT_EQ(window.controls.distanceLabel->Caption(), QString::fromStdString(window.Model().Distance()));
    EXPECT_EQ(window.controls.speedLabel->Caption(), QString::fromStdString(window.Model().Speed()));
    // A near circle: still about 7400 km up and above 7.2 km/s.
    EXPECT_NEAR(window.Model().orbitRadius, 7400e3, 200e3);
    EXPECT_TRUE(window.controls.speedLabel->Caption().startsWith(" 7."));
    // The trace stays white where the body was; under the body it shows white XOR red.
    EXPECT_EQ(Pixel(firstX, firstY), kWhite);
    EXPECT_EQ(Pixel(BodyX(), BodyY()), kCyan);

    // "STOP" freezes the chronometer's display, the count goes on; "RAZ" shows 0 and runs again.
    window.controls.chronoFreezeButton->click();
    window.onMotionTimer();
    EXPECT_EQ(window.controls.chronoLabel->Caption(), "500");
    EXPECT_EQ(window.Chrono().elapsedTime, 550);
    window.controls.chronoResetButton->click();
    EXPECT_EQ(window.controls.chronoLabel->Caption(), "0");
    window.onMotionTimer();
    EXPECT_EQ(window.controls.chronoLabel->Caption(), "50");

    // "STOP" of the motion, then "ACTION" resumes from where it stopped.
    Launch();
    EXPECT_EQ(window.controls.startStopButton->Caption(), "ACTION");
    EXPECT_FALSE(window.controls.motionTimer->Enabled());
    const double angle = window.Model().orbitAngle;
    Launch();
    window.onMotionTimer();
    EXPECT_LT(window.Model().orbitAngle, angle);
    EXPECT_GT(window.Model().orbitAngle, angle - 0.1);
}

TEST_F(Near, CrashShowsTheGroundAndTheNextLaunchStartsAgain)
{
    Launch(); // 1.5 km/s from 7400 km falls almost straight down
    const int ticks = RunUntilStop(500);
    EXPECT_LT(ticks, 500);
    EXPECT_EQ(window.controls.startStopButton->Caption(), "ACTION");
    EXPECT_FALSE(window.controls.motionTimer->Enabled());
    EXPECT_EQ(window.controls.distanceLabel->Caption(), " 6400 km");
    // The body stays drawn where it hit, below the ground line.
    EXPECT_LT(std::hypot(BodyX() - window.Geometry().centreX, BodyY() - window.Geometry().centreY),
              743.0 / 4);
    EXPECT_EQ(window.Chrono().elapsedTime, 50 * (ticks - 1));

    // "ACTION" launches again from the launch point, along the same path.
    const double hitX = BodyX(), hitY = BodyY();
    Launch();
    window.onMotionTimer();
    EXPECT_NEAR(window.Model().orbitRadius, 7400e3, 100e3);
    EXPECT_EQ(Pixel(hitX + 2, hitY + 2), Background(hitX + 2, hitY + 2)); // gone from where it hit
    EXPECT_EQ(RunUntilStop(500), ticks - 1);
    EXPECT_EQ(BodyX(), hitX);
    EXPECT_EQ(BodyY(), hitY);
}

TEST_F(Near, WithoutGravitationTheBodyGoesStraight)
{
    window.controls.gravitationBox->click();
    EXPECT_EQ(window.controls.gravitationBox->Value(), 0);
    EXPECT_DOUBLE_EQ(window.Model().gravity, 6.67E-17);
    EXPECT_EQ(Pixel(BodyX() + 2, BodyY() + 2), kRed); // drawn again at the launch point
    Launch();
    for (int tick = 0; tick < 100; ++tick)
        window.onMotionTimer();
    EXPECT_TRUE(window.Moving());
    EXPECT_NEAR(window.Model().Y, 7400e3, 1e3);
    EXPECT_NEAR(window.Model().X, 1500.0 * 50 * 100, 1500.0 * 50 * 100 * 0.02);
    window.controls.gravitationBox->click();
    EXPECT_DOUBLE_EQ(window.Model().gravity, 6.67E-11);
    EXPECT_EQ(window.Model().X, 0); // back at the launch point
}

TEST_F(Near, SpeedInputTakesOnlyWhatThePromptAllows)
{
    Launch();
    window.onMotionTimer();
    const double angle = window.Model().orbitAngle;
    const QImage drawn = window.controls.sceneSurface->Image();
    // Refused answers stop the motion and change nothing else.
    for (const char *refused : {"", "45", "-45", "-0.0009"}) {
        Launch();
        Type(refused, window.controls.changeSpeedButton);
        EXPECT_FALSE(window.Moving()) << refused;
        EXPECT_EQ(window.controls.startStopButton->Caption(), "ACTION");
        EXPECT_EQ(window.controls.launchSpeedLabel->Caption(), "V= 1.5 km/s") << refused;
        EXPECT_EQ(window.Model().orbitAngle, angle) << refused;
        EXPECT_EQ(window.controls.sceneSurface->Image(), drawn) << refused;
    }
    const struct { const char *typed; const char *caption; const char *readout; } taken[] = {
        {"39.99", "V= 39.99 km/s", " 39.99 km/s"}, {"0", "V= 0 km/s", " 0 km/s"}, {"abc", "V= 0 km/s", " 0 km/s"},
        {"1e400", "V= 0 km/s", " 0 km/s"}, // too large to read: as unreadable as "abc"
        {"-3", "V=-3 km/s", "-3 km/s"},
    };
    for (const auto &t : taken) {
        Type(t.typed, window.controls.changeSpeedButton);
        EXPECT_EQ(window.controls.launchSpeedLabel->Caption(), t.caption) << t.typed;
        EXPECT_EQ(window.controls.speedLabel->Caption(), t.readout) << t.typed;
        EXPECT_EQ(window.Model().orbitAngle, piValue / 2) << t.typed;
    }
}

TEST_F(Near, SmallSpeedsFallAtTheRadialRate) { ExpectSmallSpeedsFallAtTheRadialRate(*this); }
TEST_F(Far, SmallSpeedsFallAtTheRadialRate) { ExpectSmallSpeedsFallAtTheRadialRate(*this); }
TEST_F(Near, EnterLaunchesOnOpening) { ExpectEnterLaunchesOnOpening(*this); }
TEST_F(Far, EnterLaunchesOnOpening) { ExpectEnterLaunchesOnOpening(*this); }

TEST_F(Near, AnimationSpeedButtons)
{
    window.controls.fasterButton->click(); // "+" at 10 ms changes nothing
    EXPECT_EQ(window.controls.motionTimer->Interval(), 10);
    window.controls.slowerButton->click();
    EXPECT_EQ(window.controls.motionTimer->Interval(), 20);
    window.controls.fasterButton->click();
    EXPECT_EQ(window.controls.motionTimer->Interval(), 10);
    // "-" stops at the largest interval the timer accepts.
    for (int click = 0; click < 7000; ++click)
        window.onSlowerClicked();
    EXPECT_EQ(window.controls.motionTimer->Interval(), 65530);
}

TEST_F(Near, EffacerAndRepaintClearTheDrawingAndGoBackToTheLaunchPoint)
{
    Type("7.2", window.controls.changeSpeedButton);
    const QImage fresh = window.controls.sceneSurface->Image();
    Launch();
    for (int tick = 0; tick < 20; ++tick)
        window.onMotionTimer();
    EXPECT_NE(window.controls.sceneSurface->Image(), fresh);
    window.controls.clearAction->trigger();
    EXPECT_EQ(window.controls.sceneSurface->Image(), fresh);
    EXPECT_EQ(window.Model().orbitAngle, piValue / 2);
    EXPECT_TRUE(window.Moving()); // a running motion goes on from the launch point
    window.onMotionTimer();
    window.Repaint();
    EXPECT_EQ(window.controls.sceneSurface->Image(), fresh);
}

TEST_F(Far, FirstDisplay)
{
    ExpectSharedTexts(window);
    EXPECT_EQ(window.windowTitle(), "Loin de la Terre");
    EXPECT_TRUE(window.controls.changeRadiusButton->isVisible());
    EXPECT_EQ(window.controls.launchRadiusLabel->Caption(), "R= 70000 km");
    EXPECT_EQ(window.controls.distanceLabel->Caption(), " 70000 km");
    EXPECT_EQ(window.controls.traceBox->text(), " Trajectoire");
    EXPECT_EQ(window.controls.traceBox->Value(), 1);
    EXPECT_TRUE(window.controls.traceBox->font().underline());
    EXPECT_EQ(window.controls.speedVectorBox->text(), " Vecteur vitesse");
    EXPECT_EQ(window.controls.speedVectorBox->Value(), 0);
    EXPECT_EQ(window.controls.forceVectorBox->text(), " Vecteur force");
    EXPECT_EQ(window.controls.forceVectorBox->Value(), 0);
    // The body 203.164 px above the centre, red over the black sky.
    EXPECT_NEAR(window.Geometry().centreY - BodyY(), 203.164, 0.0005);
    EXPECT_EQ(Pixel(BodyX() + 2, BodyY() + 2), kRed);
    // The yellow mark from the centre straight up to the ground.
    ASSERT_NE(window.controls.earthRotationMark, nullptr);
    EXPECT_TRUE(window.controls.earthRotationMark->Visible());
    EXPECT_EQ(window.controls.earthRotationMark->BorderColor(), ui::RGB(255, 255, 0));
    EXPECT_EQ(window.controls.earthRotationMark->BorderWidth(), 2);
    EXPECT_FLOAT_EQ(window.controls.earthRotationMark->X1(), 371.5f);
    EXPECT_FLOAT_EQ(window.controls.earthRotationMark->Y1(), 307.5f);
    EXPECT_NEAR(window.controls.earthRotationMark->Y1() - window.controls.earthRotationMark->Y2(), 743.0 / 40,
                1e-6);
}

TEST_F(Far, ArrowsShowAndGoAtRest)
{
    const QImage bodyOnly = window.controls.sceneSurface->Image();
    const double x = BodyX(), y = BodyY();
    window.controls.speedVectorBox->click(); // the velocity arrow: 30 px to the right, magenta
    EXPECT_EQ(Pixel(x + 20, y), Background(x + 20, y) ^ 0x00FF00FFu);
    window.controls.forceVectorBox->click(); // the force arrow: about 17 px down, green
    EXPECT_EQ(Pixel(x, y + 12), Background(x, y + 12) ^ 0x0000FF00u);
    EXPECT_TRUE(window.ShowSpeedVector());
    EXPECT_TRUE(window.ShowForceVector());
    window.controls.speedVectorBox->click();
    window.controls.forceVectorBox->click();
    EXPECT_EQ(window.controls.sceneSurface->Image(), bodyOnly);

    // With gravitation off the force arrow has no length.
    window.controls.gravitationBox->click();
    const QImage off = window.controls.sceneSurface->Image();
    window.controls.forceVectorBox->click();
    EXPECT_EQ(Pixel(x, y + 12), off.pixel(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y + 12))));
    window.controls.forceVectorBox->click();
    EXPECT_EQ(window.controls.sceneSurface->Image(), off);
}

TEST_F(Far, TraceArrowsAndMarkFollowTheBody)
{
    window.controls.speedVectorBox->click();
    window.controls.forceVectorBox->click();
    Launch();
    const double startX = BodyX(), startY = BodyY();
    for (int tick = 0; tick < 43; ++tick)
        window.onMotionTimer();
    EXPECT_EQ(window.controls.chronoLabel->Caption(), "21500");
    // The trace point where the body was, white; the arrows went with the body.
    EXPECT_EQ(Pixel(startX, startY), kWhite);
    EXPECT_NE(Pixel(startX + 20, startY), Background(startX + 20, startY) ^ 0x00FF00FFu);
    // A quarter turn of the Earth: the mark points to the right.
    EXPECT_GT(window.controls.earthRotationMark->X2(), window.controls.earthRotationMark->X1() + 18);
    EXPECT_NEAR(window.controls.earthRotationMark->Y2(), window.controls.earthRotationMark->Y1(), 1.5);

    // Without the trace nothing is laid; erasing the body and its arrows leaves only the trace.
    window.controls.traceBox->click();
    const QImage before = WithoutFigures();
    for (int tick = 0; tick < 10; ++tick)
        window.onMotionTimer();
    EXPECT_EQ(WithoutFigures(), before);

    // A repaint clears the trace and the arrows; the motion goes on from where the body is.
    const double angle = window.Model().orbitAngle;
    window.Repaint();
    EXPECT_EQ(WithoutFigures(), window.controls.sceneSurface->Picture());
    EXPECT_EQ(window.Model().orbitAngle, angle);
    EXPECT_TRUE(window.Moving());
}

TEST_F(Far, RadiusInputAndImpactOnTheSecondTick)
{
    for (const char *refused : {"", "abc", "6400", "100000", "-70000"}) {
        Type(refused, window.controls.changeRadiusButton);
        EXPECT_EQ(window.controls.launchRadiusLabel->Caption(), "R= 70000 km") << refused;
    }
    EXPECT_EQ(dialogs.Log().back().text,
              "Distance entre le centre de la Terre et le satellite.(R > RT ET R < 100 000 km)");
    Type("6401", window.controls.changeRadiusButton);
    EXPECT_EQ(window.controls.launchRadiusLabel->Caption(), "R= 6401 km");
    EXPECT_EQ(window.controls.distanceLabel->Caption(), " 6401 km");
    EXPECT_EQ(window.focusWidget(), window.controls.startStopButton);
    Launch();
    EXPECT_EQ(RunUntilStop(10), 2);
    EXPECT_EQ(window.controls.distanceLabel->Caption(), " 6400 km");
    EXPECT_EQ(window.controls.startStopButton->Caption(), "ACTION");
}

// The stop tick puts the distance back to the launch radius; the velocity arrow drawn on the tick
// before used the old one. Its erase must take away exactly what was drawn.
TEST_F(Far, ArrowsDrawnBeforeAnImpactEraseCleanly)
{
    window.controls.traceBox->click(); // no trace: the drawing is the background and the figures alone
    window.controls.speedVectorBox->click();
    window.controls.forceVectorBox->click();
    Type("6401", window.controls.changeRadiusButton);
    Launch();
    ASSERT_EQ(RunUntilStop(10), 2);
    window.EraseFigures();
    EXPECT_EQ(window.controls.sceneSurface->Image(), window.controls.sceneSurface->Picture());
    window.DrawFigures();
    Launch();
    window.onMotionTimer(); // erases at the place of the impact, draws near the launch point
    window.EraseFigures();
    EXPECT_EQ(window.controls.sceneSurface->Image(), window.controls.sceneSurface->Picture());
}

TEST_F(Far, PassingTheAsymptoteStopsWithoutANegativeDistance)
{
    Type("7000", window.controls.changeRadiusButton);
    Type("25", window.controls.changeSpeedButton);
    const QImage drawn = window.controls.sceneSurface->Image();
    Launch();
    window.onMotionTimer();
    EXPECT_FALSE(window.Moving());
    EXPECT_EQ(window.controls.startStopButton->Caption(), "ACTION");
    EXPECT_EQ(window.controls.distanceLabel->Caption(),
              " 7000 km"); // the last readout, neither negative nor 6400
    EXPECT_EQ(window.controls.chronoLabel->Caption(), "0");
    EXPECT_EQ(window.controls.sceneSurface->Image(), drawn);
}

TEST_F(Far, GeostationaryBodyKeepsUpWithTheMark)
{
    Type("42300", window.controls.changeRadiusButton);
    Type("3.075", window.controls.changeSpeedButton);
    EXPECT_EQ(window.controls.launchSpeedLabel->Caption(), "V= 3.075 km/s");
    Launch();
    for (int tick = 0; tick < 5 * 173; ++tick) {
        window.onMotionTimer();
        // Launched at its perigee: never below the launch distance on the readout.
        ASSERT_NE(window.controls.distanceLabel->Caption(), " 42299 km") << tick;
    }
    // The body's screen direction from the centre and the mark's agree within a few thousandths.
    const double body = std::atan2(window.Geometry().centreY - BodyY(), BodyX() - window.Geometry().centreX);
    const double mark =
        std::atan2(window.controls.earthRotationMark->Y1() - window.controls.earthRotationMark->Y2(),
                   window.controls.earthRotationMark->X2() - window.controls.earthRotationMark->X1());
    EXPECT_LT(std::fabs(std::remainder(body - mark, 2 * piValue)), 0.006);
}

TEST_F(Far, HostileAnswersNeverBreakTheDrawing)
{
    window.controls.speedVectorBox->click();
    window.controls.forceVectorBox->click();
    const char *answers[] = {"", "abc", "1e400", "-0", "NaN", "inf", "99999999999999999999", "0,5", "-1e400",
                             "6400.0000001", "39.9999", "-39.9999", "0.0000001"};
    for (const char *radius : answers) {
        for (const char *speed : answers) {
            Type(radius, window.controls.changeRadiusButton);
            Type(speed, window.controls.changeSpeedButton);
            Launch();
            for (int tick = 0; tick < 20 && window.Moving(); ++tick)
                window.onMotionTimer();
            ASSERT_TRUE(std::isfinite(BodyX()) && std::isfinite(BodyY())) << radius << " " << speed;
            ASSERT_FALSE(window.controls.distanceLabel->Caption().startsWith('-')) << radius << " " << speed;
            if (window.Moving())
                Launch();
        }
    }
    window.controls.traceBox->click();
    window.EraseFigures();
    window.controls.clearAction->trigger();
    window.EraseFigures();
    EXPECT_EQ(window.controls.sceneSurface->Image(), window.controls.sceneSurface->Picture());
}

// The number a readout shows (" 7400 km", " 7.401 km/s").
double Shown(const ui::Label *readout) { return ui::TextToNumber(readout->Caption().trimmed().section(' ', 0, 0)); }

// The last row of the flight table is what the window shows: the distance and speed readouts to their
// rounding, the body where it is drawn, the time of the steps since the launch.
template <typename Test> void ExpectLastRowShown(Test &t, int steps, double firstTime = 0)
{
    const table::Table data = t.window.DataTable();
    ASSERT_EQ(data.RowCount(), static_cast<std::size_t>(steps) + 1);
    const auto last = [&](const char *header) { return tabletext::ColumnOf(data, header).back(); };
    const double r = last("r (km)"), v = last("v (km/s)"), x = last("x (km)"), y = last("y (km)");
    EXPECT_EQ(last("t (s)"), firstTime + steps * t.window.Model().timeStep);
    EXPECT_EQ(std::floor(r), Shown(t.window.controls.distanceLabel)) << steps;
    EXPECT_EQ(std::floor(1000 * v) / 1000, Shown(t.window.controls.speedLabel)) << steps;
    EXPECT_NEAR(std::hypot(x, y), r, 1e-9 * r);
    EXPECT_NEAR(t.window.Geometry().ScreenX(1000 * x), t.BodyX(), 1e-6);
    EXPECT_NEAR(t.window.Geometry().ScreenY(1000 * y), t.BodyY(), 1e-6);
}

// "Données": empty until the first launch, then the flight from the launch point, step by step as the
// readouts show it; a stop and a restart go on with the same flight; the flight stays after an impact
// or a new speed until the body leaves the launch point again.
TEST_F(Near, DataHoldTheCurrentFlightAsTheReadoutsShowIt)
{
    window.RefreshDataActions();
    EXPECT_FALSE(window.CopyDataAction()->isEnabled());
    EXPECT_FALSE(window.SaveDataAction()->isEnabled());

    Type("7.4", window.controls.changeSpeedButton); // 7.4009 km/s, a near circle 1000 km up
    Launch();
    for (int step = 1; step <= 40; ++step) {
        window.onMotionTimer();
        ExpectLastRowShown(*this, step);
        // This first flight's time is the chronometer's.
        EXPECT_EQ(tabletext::ColumnOf(window.DataTable(), "t (s)").back(), Shown(window.controls.chronoLabel));
    }
    table::Table data = window.DataTable();
    const std::vector<double> launch = {0, 0, 7400, 7400, 7.4009};
    for (std::size_t c = 0; c < launch.size(); ++c)
        EXPECT_EQ(data.columns[c].numbers.front(), launch[c]) << data.columns[c].header;
    tabletext::ExpectReadsBack(data);
    window.RefreshDataActions();
    EXPECT_TRUE(window.CopyDataAction()->isEnabled());
    EXPECT_TRUE(window.SaveDataAction()->isEnabled());

    Launch(); // "STOP", then "ACTION": the same flight goes on
    Launch();
    window.onMotionTimer();
    ExpectLastRowShown(*this, 41);

    // A new speed puts the body back at the launch point; the last flight stays until it leaves.
    Type("2", window.controls.changeSpeedButton);
    EXPECT_EQ(window.DataTable().RowCount(), 42U);
    Launch();
    int steps = 0;
    while (window.Model().orbitRadius >= earthRadius && steps < 1000) {
        window.onMotionTimer();
        ++steps;
    }
    ExpectLastRowShown(*this, steps); // where the body reached the Earth, and stays drawn
    window.onMotionTimer();           // finds the Earth reached: nothing moves
    ASSERT_FALSE(window.Moving());
    EXPECT_EQ(window.controls.distanceLabel->Caption(), " 6400 km");
    data = window.DataTable();
    ASSERT_EQ(data.RowCount(), static_cast<std::size_t>(steps) + 1);
    EXPECT_EQ(data.columns[4].numbers.front(), 2.0009);
    EXPECT_LT(data.columns[3].numbers.back(), 6400);

    Launch(); // again from the launch point: a new flight
    window.onMotionTimer();
    ExpectLastRowShown(*this, 1);
}

// Near the Earth, reopening the window puts the body back at the launch point (its repaint does)
// while the motion that went on while it was hidden goes on from there: the table keeps what was
// recorded and numbers the flights of the launch; the second retraces the first. "Effacer" starts
// a new table.
TEST_F(Near, DataKeepTheFlightsOfALaunchThroughAReopeningUntilEffacer)
{
    Type("7.4", window.controls.changeSpeedButton);
    Launch();
    for (int step = 1; step <= 10; ++step)
        window.onMotionTimer();
    window.controls.returnAction->trigger();
    ASSERT_FALSE(window.isVisible());
    for (int step = 11; step <= 15; ++step)
        window.onMotionTimer(); // the timer goes on while the window is hidden
    ExpectLastRowShown(*this, 15);

    window.Open(&chooser);
    EXPECT_EQ(window.Model().orbitAngle, piValue / 2) << "the repaint is back at the launch point";
    ASSERT_TRUE(window.Moving());
    EXPECT_EQ(window.DataTable().RowCount(), 16U) << "the hidden flight stays";
    window.onMotionTimer();
    window.onMotionTimer();
    const table::Table data = window.DataTable();
    tabletext::ExpectReadsBack(data);
    ASSERT_EQ(data.RowCount(), 19U);
    const std::vector<double> flight = tabletext::ColumnOf(data, "vol");
    std::vector<double> expected(16, 1.0);
    expected.insert(expected.end(), 3, 2.0);
    EXPECT_EQ(flight, expected);
    for (std::size_t c = 0; c < 5; ++c)
        for (std::size_t r = 0; r < 3; ++r)
            EXPECT_EQ(data.columns[c].numbers[16 + r], data.columns[c].numbers[r]) << data.columns[c].header << r;
    EXPECT_EQ(std::floor(data.columns[3].numbers.back()), Shown(window.controls.distanceLabel));

    window.controls.clearAction->trigger();
    window.onMotionTimer();
    ExpectLastRowShown(*this, 1);
    EXPECT_EQ(tabletext::ColumnOf(window.DataTable(), "vol"), (std::vector<double>{1, 1}));
}

// Far from the Earth a repaint keeps the body where it is: the flight goes on; "Effacer" starts again.
TEST_F(Far, DataFlightGoesOnThroughARepaintAndRestartsAfterEffacer)
{
    window.RefreshDataActions();
    EXPECT_FALSE(window.CopyDataAction()->isEnabled());
    Launch();
    for (int step = 1; step <= 10; ++step)
        window.onMotionTimer();
    ExpectLastRowShown(*this, 10);
    window.Repaint();
    window.onMotionTimer();
    ExpectLastRowShown(*this, 11);
    EXPECT_EQ(tabletext::ColumnOf(window.DataTable(), "t (s)").back(), 5500);
    EXPECT_EQ(window.DataTable().columns.size(), 5U) << "one flight: no flight numbers";
    tabletext::ExpectReadsBack(window.DataTable());

    window.controls.clearAction->trigger();
    window.onMotionTimer();
    ExpectLastRowShown(*this, 1);
}

} // namespace
